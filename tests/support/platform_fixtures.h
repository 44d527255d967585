// Small fixtures for tests that touch the file system and the environment:
// a fresh folder removed with its content afterwards, an environment
// variable set for the lifetime of an object, and a file's bytes.

#ifndef GK_TESTS_SUPPORT_PLATFORM_FIXTURES_H
#define GK_TESTS_SUPPORT_PLATFORM_FIXTURES_H

#include <string>
#include <vector>

namespace platform_test {

// A new folder below the system's temporary folder; removed, with everything
// in it, when the object goes. path() ends without '/'.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes the bytes into the named file below the folder (folders on the
    // way are made); false on failure.
    bool write(const std::string& name, const std::string& bytes) const;
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

// Sets (value not null) or unsets a variable; the earlier state comes back
// when the object goes.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    std::string name_;
    std::string old_;
    bool had_old_ = false;
};

// Binds a Unix domain socket at the path and closes it, which leaves the
// socket's name in the folder; false when it cannot.
bool Make_Socket(const std::string& path);

// The whole content of the file; empty when it cannot be read.
std::string File_Content(const std::string& path);
bool Path_Exists(const std::string& path);

}  // namespace platform_test

#endif
