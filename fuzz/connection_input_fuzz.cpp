// Fuzz target: any bytes as the component's input file and as the exchange
// file. The record's reader must stay inside its fields and bounds, refuse
// what it cannot read and leave a record that can be copied, compared,
// written and read again; the annex block behind it is read as well.

#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"

namespace {

// Reads the bytes once as the input file (import flag clear) or as the
// exchange file (set).
void Read_As(const uint8_t* data, size_t size, int import_flag) {
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (in == nullptr) return;
    Set_Import_Flag(import_flag);
    ConnectionRecord record;
    const int result = ConnectionRecord_Read(in, &record);
    if ((result & ~2) == 0) {
        ConnectionRecord copy;
        ConnectionRecord_Copy(&record, &copy);
        ConnectionRecord_Compare(&record, &copy);
        if (FILE* out = std::fopen("/dev/null", "w")) {
            ConnectionRecord_Write(out, &copy);
            std::fclose(out);
        }
        JointLoads_DropZero(&copy.loads);
        CombinationResults_Alloc(&copy);
        ConnectionRecord_Release(&copy);
        if (import_flag == 0) Read_Connection_Annex_Block(in);
    }
    ConnectionRecord_Release(&record);
    std::fclose(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);  // no message windows
    Read_As(data, size, 0);
    Read_As(data, size, 1);
    Set_Import_Flag(0);
    return 0;
}
