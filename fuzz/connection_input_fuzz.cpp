// Fuzz target: any bytes as the component's input file and as the exchange
// file. The record's reader must stay inside its fields and bounds, refuse
// what it cannot read and leave a record that can be copied, compared,
// written and read again; the annex block behind it is read as well. An
// input file the data check passes must come back as it was written: its
// writing read again is read, writes the same bytes and compares equal
// (a record the data check changes in place on the reader's own check
// would otherwise be designed as another than the file says). A breach
// aborts, so that the fuzzer keeps the input.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/run_switches.h"
#include "joint/connection_data_check.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"

namespace {

std::string Written(ConnectionRecord* record) {
    char* bytes = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&bytes, &length);
    if (out == nullptr) std::abort();
    ConnectionRecord_Write(out, record);
    std::fclose(out);
    std::string text(bytes, length);
    std::free(bytes);
    return text;
}

// The record's writing read again gives the same record and the same bytes.
void Read_Back(ConnectionRecord* record) {
    const std::string first = Written(record);
    FILE* in = fmemopen(const_cast<char*>(first.data()), first.size(), "r");
    if (in == nullptr) return;
    ConnectionRecord again;
    if (ConnectionRecord_Read(in, &again) != 0) std::abort();
    std::fclose(in);
    if (Written(&again) != first || ConnectionRecord_Compare(record, &again) != 1) std::abort();
    ConnectionRecord_Release(&again);
}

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
        if (result == 0 && import_flag == 0 && Check_Connection_Data(copy.code, &copy, nullptr, 0, 0) == 0) {
            Read_Back(&copy);
        } else if (FILE* out = std::fopen("/dev/null", "w")) {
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
