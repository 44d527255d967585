// The window program's entry: every command line, the interactive run with
// its window as well as the batch run.
#include "app/program_entry.h"
#include "platform/os/os.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails and is reported like a
    // full disk.
    Ignore_File_Size_Signal();
    return Program_Main(argc, argv);
}
