// Fuzz target: one section block of the input file, read from arbitrary
// bytes. The reader must refuse what does not fit without reading or
// writing past a field, and a record read in part must release cleanly.

#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "section/imported_section.h"
#include "section/section_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (in == nullptr) return 0;
    SectionRecord rec;
    if (Read_Section_Record(in, &rec) == 0) {
        FILE* out = std::tmpfile();
        if (out) {
            Write_Section_Record(out, &rec);
            std::fclose(out);
        }
    }
    std::fclose(in);
    Release_Section_Record(&rec);
    Purge_Imported_Sections();
    return 0;
}
