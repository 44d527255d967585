// Any bytes read as the input-file block of an equivalent T-stub. A read must
// end with success or failure, never crash or write past a field (the row
// forces are held for 20 rows); a record read back is then checked and
// written once, so that whatever the reader lets through cannot break either.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "component/tstub_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);  // no message windows
    FILE* f = std::tmpfile();
    if (f == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::rewind(f);
    TStubRecord rec;
    TStubRecord_Init(&rec);
    if (TStubRecord_Read(f, &rec) == 0) {
        TStubRecord_Check(&rec, nullptr, 0, 1);
        std::rewind(f);
        TStubRecord_Write(f, &rec);
    }
    std::fclose(f);
    return 0;
}
