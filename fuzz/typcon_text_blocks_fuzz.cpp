// Fuzz target: the text blocks of the typified connections (material set,
// bolt, local grade) and the text form of a connection's part model. The
// bytes are read as one block of each kind in turn; every reader must stay
// inside its fields, and what it returns must write and release cleanly.

#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "typified/conn_part_model.h"
#include "typified/typcon_bolt_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);  // no message windows
    FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (in == nullptr) return 0;
    FILE* out = std::fopen("/dev/null", "w");

    TypConMaterialSet set{};
    if (TypCon_Read_Material_Set(in, &set) == 0 && out) TypCon_Write_Material_Set(out, &set);
    TypConBolt bolt{};
    if (TypCon_Read_Bolt(in, &bolt) == 0 && out) TypCon_Write_Bolt(out, &bolt);
    TypConLocalGrade grade{};
    if (TypCon_Read_Local_Grade(in, &grade) == 0 && out) TypCon_Write_Local_Grade(out, &grade);
    ConnPartModel* model = ConnPartModel_Read(in);
    if (model != nullptr && out) ConnPartModel_Write(out, model);
    ConnPartModel_Free(model);

    std::fclose(in);
    if (out) std::fclose(out);
    return 0;
}
