// Any bytes read as the input-file blocks of basic components 9 to 12 (plate,
// bolts in tension, shear and bearing). A read must end with success or
// failure, never crash or write past a field; a block read back is then
// checked and calculated once, so that whatever a reader lets through (counts,
// hole kinds, classes) cannot break the resistances either.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "component/bolt_bearing_component.h"
#include "component/bolt_shear_component.h"
#include "component/bolt_tension_component.h"
#include "component/plate_component.h"

namespace {

FILE* Bytes_File(const uint8_t* data, size_t size) {
    FILE* f = std::tmpfile();
    if (f == nullptr) return nullptr;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::rewind(f);
    return f;
}

// Read, then calculate what was read (without a check, as a caller might),
// then check and calculate again.
template <typename Record, typename Init, typename Read, typename Check, typename Calc>
void Exercise(const uint8_t* data, size_t size, Init init, Read read, Check check, Calc calc) {
    FILE* f = Bytes_File(data, size);
    if (f == nullptr) return;
    Record record;
    init(&record);
    if (read(f, &record) == 0) {
        calc(&record, nullptr, 0);
        check(&record, nullptr, 0, 0);
        calc(&record, nullptr, 0);
    }
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);  // no message windows
    Exercise<PlateComponent>(data, size, PlateComponent_Init, PlateComponent_Read, PlateComponent_Check,
                             PlateComponent_Calc);
    Exercise<BoltTensionComponent>(data, size, BoltTensionComponent_Init, BoltTensionComponent_Read,
                                   BoltTensionComponent_Check, BoltTensionComponent_Calc);
    Exercise<BoltShearComponent>(data, size, BoltShearComponent_Init, BoltShearComponent_Read,
                                 BoltShearComponent_Check, BoltShearComponent_Calc);
    Exercise<BoltBearingComponent>(data, size, BoltBearingComponent_Init, BoltBearingComponent_Read,
                                   BoltBearingComponent_Check, BoltBearingComponent_Calc);
    return 0;
}
