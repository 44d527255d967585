// The window program's entry: every command line, the interactive run with
// its window as well as the batch run.
#include "app/program_entry.h"

int main(int argc, char** argv) { return Program_Main(argc, argv); }
