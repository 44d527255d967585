// Looking at a list stream from the outside (see stream_probe.h). Nothing
// here writes to the stream or moves a file offset; a stream is only flushed,
// so that its bytes can be read back from its file.

#include "platform/listlib/stream_probe.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the byte at the offset of the open file. A descriptor opened for
// writing only cannot be read; the file is then opened again for reading
// through /proc, which also reaches a file that has been unlinked.
int Read_Byte_At(int descriptor, long offset) {
    unsigned char byte = 0;
    ssize_t got = pread(descriptor, &byte, 1, offset);
    if (got == 1) return byte;
    if (got < 0 && errno == EBADF) {
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", descriptor);
        int reader = open(path, O_RDONLY | O_CLOEXEC);
        if (reader < 0) return -1;
        got = pread(reader, &byte, 1, offset);
        close(reader);
        if (got == 1) return byte;
    }
    return -1;
}

// Whether two descriptors stand for one file (device and inode).
bool Same_File(int a, int b) {
    struct stat sa, sb;
    return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

long Stream_Position(FILE* stream) {
    if (stream == nullptr) return -1;
    const int saved_errno = errno;
    long position = std::ftell(stream);
    errno = saved_errno;
    return position;
}

int Stream_Last_Byte(FILE* stream, long position) {
    if (stream == nullptr || position <= 0) return -1;
    const int descriptor = fileno(stream);
    if (descriptor < 0) return -1;
    const int saved_errno = errno;
    const int byte = std::fflush(stream) == 0 ? Read_Byte_At(descriptor, position - 1) : -1;
    errno = saved_errno;
    return byte;
}

StreamIdentity Stream_Identity(FILE* stream) {
    StreamIdentity identity;
    const int descriptor = stream ? fileno(stream) : -1;
    if (descriptor >= 0) identity.descriptor = fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    identity.by_address = identity.descriptor < 0;
    return identity;
}

bool Stream_Is(FILE* stream, const StreamIdentity& identity) {
    if (identity.by_address) return true;
    const int descriptor = stream ? fileno(stream) : -1;
    if (descriptor < 0) return false;
    return Same_File(descriptor, identity.descriptor);
}

void Release_Stream_Identity(StreamIdentity* identity) {
    if (identity->descriptor >= 0) close(identity->descriptor);
    identity->descriptor = -1;
}
