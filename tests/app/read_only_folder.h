// A folder that no one can write into while the object lives: its mode
// becomes 0555 and, where that does not stop the user running the tests
// (root), the folder is made immutable as well. Writable() tells whether it
// worked; the folder is writable again when the object goes.

#ifndef GK_TESTS_APP_READ_ONLY_FOLDER_H
#define GK_TESTS_APP_READ_ONLY_FOLDER_H

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        chmod(folder_.c_str(), 0555);
        if (!Writable()) return;
        const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
    }
    ~ReadOnlyFolder() {
        if (immutable_) {
            const int fd = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd >= 0) {
                int flags = 0;
                if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                    flags &= ~FS_IMMUTABLE_FL;
                    ioctl(fd, FS_IOC_SETFLAGS, &flags);
                }
                close(fd);
            }
        }
        chmod(folder_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // True when a new file can still be made in the folder.
    bool Writable() const {
        const std::string probe = folder_ + "/.probe";
        FILE* f = std::fopen(probe.c_str(), "w");
        if (f == nullptr) return false;
        std::fclose(f);
        std::remove(probe.c_str());
        return true;
    }

private:
    std::string folder_;
    bool immutable_ = false;
};

#endif
