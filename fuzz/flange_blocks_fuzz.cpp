// Any bytes read as the input-file block of a T-stub flange in compression,
// of a column flange in bending or of an end plate in bending; the first
// byte selects the record (its value modulo 3), the rest is the block. A
// read must end with success or failure, never crash or write past a field
// (the rows, distances and stiffeners are held for 20); a record read back
// is then checked, calculated and written once, so that whatever the reader
// lets through cannot break them either.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "component/column_flange_component.h"
#include "component/end_plate_component.h"
#include "component/tstub_compression_record.h"
#include "section/section_record.h"

namespace {

FILE* Bytes_File(const uint8_t* data, size_t size) {
    FILE* f = std::tmpfile();
    if (f == nullptr) return nullptr;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::rewind(f);
    return f;
}

void Compression(FILE* f) {
    static TStubCompressionOwner owner;
    Init_Safety_Factors(&owner.factors);
    owner.factors.gamma_M0 = 1.0;
    owner.check_loads = 1;
    TStubCompressionRecord_Init(&owner.tstub);
    if (TStubCompressionRecord_Read(f, &owner.tstub) != 0) return;
    TStubCompressionRecord_Link(&owner);
    TStubCompressionRecord_Check(&owner.tstub, nullptr, 0, 1);
    TStubCompressionRecord_Calc(&owner.tstub, nullptr, 0);
    std::rewind(f);
    TStubCompressionRecord_Write(f, &owner.tstub);
}

// The section a record reads may hold an imported outline (its nodes and
// lines on the heap, also after a read that failed part way): it is released
// before the record is initialised for the next input.
void Column_Flange(FILE* f) {
    static ColumnFlangeBendingComponent rec;
    ColumnFlangeBendingComponent_Init(&rec);
    if (ColumnFlangeBendingComponent_Read(f, &rec) == 0) {
        std::rewind(f);
        ColumnFlangeBendingComponent_Write(f, &rec);
        if (ColumnFlangeBendingComponent_Check(&rec, nullptr, 0, 0) == 0) ColumnFlangeBendingComponent_Calc(&rec, nullptr, 0);
    }
    Release_Section_Record(&rec.column_section);
}

void End_Plate(FILE* f) {
    static EndPlateBendingComponent rec;
    EndPlateBendingComponent_Init(&rec);
    if (EndPlateBendingComponent_Read(f, &rec) == 0) {
        std::rewind(f);
        EndPlateBendingComponent_Write(f, &rec);
        if (EndPlateBendingComponent_Check(&rec, nullptr, 0, 0) == 0) EndPlateBendingComponent_Calc(&rec, nullptr, 0);
    }
    Release_Section_Record(&rec.beam_section);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);  // no message windows
    if (size == 0) return 0;
    FILE* f = Bytes_File(data + 1, size - 1);
    if (f == nullptr) return 0;
    switch (data[0] % 3) {
    case 0: Compression(f); break;
    case 1: Column_Flange(f); break;
    default: End_Plate(f); break;
    }
    std::fclose(f);
    return 0;
}
