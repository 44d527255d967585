// Fuzz target: the text blocks of materials, plates, partial safety factors
// and fasteners as the input file holds them. The bytes are read as one
// block of each kind in turn; every reader must stay inside its fields and
// leave a record that a check and a write can handle.

#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "material/fastener_record.h"
#include "material/plate_record.h"
#include "material/safety_factor_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);  // no message windows
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (in == nullptr) return 0;
    FILE* out = std::fopen("/dev/null", "w");

    MaterialRecord material;
    Init_Material(&material);
    if (Read_Material(in, &material) == 0) Write_Material(out, &material);

    PlateRecord plate;
    Init_Plate(&plate);
    if (Read_Plate(in, &plate) == 0) {
        Check_Plate(&plate, nullptr, 0, 0x1FF, "");
        Write_Plate(out, &plate);
    }

    SafetyFactorSet factors;
    Init_Safety_Factors(&factors);
    if (Read_Safety_Factors(in, &factors) == 0) Write_Safety_Factors(out, &factors);

    FastenerRecord fastener;
    Init_Fastener(&fastener);
    if (Read_Fastener(in, &fastener) == 0) {
        Check_Fastener(&fastener, nullptr, 0);
        Write_Fastener(out, &fastener);
    }

    std::fclose(in);
    if (out) std::fclose(out);
    return 0;
}
