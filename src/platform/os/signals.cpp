// The program's answer to the file-size limit. By default the system ends a
// process that writes beyond RLIMIT_FSIZE with SIGXFSZ, without a word and
// with its new files left behind; with the signal ignored the write fails
// with EFBIG instead, and the failure takes the same road as a full disk.

#include "platform/os/os.h"

#include <csignal>

void Ignore_File_Size_Signal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}
