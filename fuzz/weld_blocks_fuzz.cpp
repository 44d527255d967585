// Any bytes read as the input-file blocks of welds: a weld, a weld joint,
// and the blocks of basic components 8 and 19. A read must end with success
// or failure, never crash or write past a field; a joint read back is then
// designed once, so that whatever a reader lets through cannot break the
// check either.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "base/run_switches.h"
#include "component/beam_web_tension_component.h"
#include "component/weld_component.h"
#include "component/weld_joint_design.h"
#include "component/weld_joint_record.h"
#include "component/weld_record.h"
#include "material/safety_factor_set.h"

namespace {

FILE* Bytes_File(const uint8_t* data, size_t size) {
    FILE* f = std::tmpfile();
    if (f == nullptr) return nullptr;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::rewind(f);
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Set_Batch_Mode(1);  // no message windows
    if (FILE* f = Bytes_File(data, size)) {
        WeldRecord weld;
        Init_Weld(&weld);
        Read_Weld(f, &weld);
        std::fclose(f);
    }
    if (FILE* f = Bytes_File(data, size)) {
        SafetyFactorSet factors;
        Init_Safety_Factors(&factors);
        factors.gamma_M2 = 1.25;
        WeldJointRecord joint;
        Init_Weld_Joint(&joint);
        joint.verify = 1;
        if (Read_Weld_Joint(f, &joint) == 0) {
            joint.safety = &factors;
            Design_Weld_Joint(&joint, nullptr, 0, 0, "");
        }
        std::fclose(f);
    }
    if (FILE* f = Bytes_File(data, size)) {
        BeamWebTensionComponent web;
        BeamWebTensionComponent_Init(&web);
        if (BeamWebTensionComponent_Read(f, &web) == 0 && BeamWebTensionComponent_Check(&web, nullptr, 0, 0) == 0) {
            BeamWebTensionComponent_Calc(&web, nullptr, 0);
        }
        std::fclose(f);
    }
    if (FILE* f = Bytes_File(data, size)) {
        WeldComponent weld;
        WeldComponent_Init(&weld);
        if (WeldComponent_Read(f, &weld) == 0) WeldComponent_Calc(&weld, nullptr, 0);
        std::fclose(f);
    }
    return 0;
}
