// A component's calculation and its input check take a record: a null one
// is the caller's fault, neither a component that holds nor an input without
// fault. The other operations of the family stay null-safe.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "component/beam_web_tension_component.h"
#include "component/bolt_bearing_component.h"
#include "component/bolt_shear_component.h"
#include "component/bolt_tension_component.h"
#include "component/column_flange_component.h"
#include "component/end_plate_component.h"
#include "component/plate_component.h"
#include "component/weld_component.h"

namespace {

struct NullRecordCall {
    const char* what;
    std::function<void()> call;
    const char* condition;
};

TEST(ComponentPreconditions, ANullRecordInCalcOrCheckIsABrokenPrecondition) {
    const NullRecordCall calls[] = {
        {"web in tension, Calc", [] { BeamWebTensionComponent_Calc(nullptr, nullptr, 1); }, "c != nullptr"},
        {"web in tension, Check", [] { BeamWebTensionComponent_Check(nullptr, nullptr, 0, 0); }, "c != nullptr"},
        {"plate, Calc", [] { PlateComponent_Calc(nullptr, nullptr, 1); }, "c != nullptr"},
        {"plate, Check", [] { PlateComponent_Check(nullptr, nullptr, 0, 0); }, "c != nullptr"},
        {"bolts in tension, Calc", [] { BoltTensionComponent_Calc(nullptr, nullptr, 1); }, "c != nullptr"},
        {"bolts in tension, Check", [] { BoltTensionComponent_Check(nullptr, nullptr, 0, 0); }, "c != nullptr"},
        {"bolts in shear, Calc", [] { BoltShearComponent_Calc(nullptr, nullptr, 1); }, "c != nullptr"},
        {"bolts in shear, Check", [] { BoltShearComponent_Check(nullptr, nullptr, 0, 0); }, "c != nullptr"},
        {"bearing, Calc", [] { BoltBearingComponent_Calc(nullptr, nullptr, 1); }, "c != nullptr"},
        {"bearing, Check", [] { BoltBearingComponent_Check(nullptr, nullptr, 0, 0); }, "c != nullptr"},
        {"weld, Calc", [] { WeldComponent_Calc(nullptr, nullptr, 1); }, "c != nullptr"},
        {"weld, Check", [] { WeldComponent_Check(nullptr, nullptr, 0, 0); }, "c != nullptr"},
        {"column flange, Calc", [] { ColumnFlangeBendingComponent_Calc(nullptr, nullptr, 1); }, "rec != nullptr"},
        {"column flange, Check", [] { ColumnFlangeBendingComponent_Check(nullptr, nullptr, 0, 0); }, "rec != nullptr"},
        {"end plate, Calc", [] { EndPlateBendingComponent_Calc(nullptr, nullptr, 1); }, "rec != nullptr"},
        {"end plate, Check", [] { EndPlateBendingComponent_Check(nullptr, nullptr, 0, 0); }, "rec != nullptr"},
    };
    for (const NullRecordCall& c : calls) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.call(), std::string("precondition broken: ") + c.condition);
    }
}

TEST(ComponentPreconditions, TheRecordOperationsAnswerANullRecordAsBefore) {
    // Init, defaults, factors and copy do nothing; results stay null; the
    // text block's writer and reader report the missing record.
    BoltShearComponent_Init(nullptr);
    BoltShearComponent_SetDefaults(nullptr);
    BoltShearComponent_UpdateSafetyFactors(nullptr);
    BoltShearComponent_Copy(nullptr, nullptr);
    EXPECT_EQ(BoltShearComponent_ClearResults(nullptr), nullptr);
    EXPECT_EQ(BoltShearComponent_Write(stdout, nullptr), 1);
    EXPECT_EQ(BoltShearComponent_Read(stdin, nullptr), 1u);
    ColumnFlangeBendingComponent_Init(nullptr);
    EXPECT_EQ(ColumnFlangeBendingComponent_Read(stdin, nullptr), 1);
}

}  // namespace
