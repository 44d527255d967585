// The program's only entry.
#include <malloc.h>

#include "app/program_entry.h"

int main(int argc, char** argv) {
    // The heap only grows: memory given back at its top by a free is soon
    // asked for again, and every page handed out anew costs a fault and
    // clearing. A run's heap stays small (a batch run of the examples under
    // half a megabyte).
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 1 << 20);
    return Program_Main(argc, argv);
}
