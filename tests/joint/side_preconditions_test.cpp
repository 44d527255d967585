// The checks of one connection side take the record and one of its two
// sides: a null record or a side outside the record's table is the caller's
// fault, not a side that holds.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "joint/angle_legs.h"
#include "joint/bolt_group_check.h"
#include "joint/model_safety.h"
#include "joint/nt_plate_checks.h"
#include "joint/side_check.h"
#include "joint/side_components.h"
#include "side_check_support.h"

namespace {

// The record `rec` and the combination result `comb` used below come from the SideCheckTest
// fixture; the subclass only gives these tests a suite name of their own.
class SidePreconditions : public SideCheckTest {};

struct SideCall {
    const char* what;
    // One common signature lets a single loop drive checks with different parameter lists; a check
    // that takes no combination result ignores that argument.
    std::function<void(ConnectionRecord*, CombinationResult*, int side)> call;
    // The condition text expected in the failure message for a null record. It repeats the check's
    // own parameter name, so it differs between rec, r and record and must follow a rename there.
    const char* record_condition;
};

TEST_F(SidePreconditions, ANullRecordOrASideOutsideTheTableIsABrokenPrecondition) {
    const SideCall calls[] = {
        {"side", [](ConnectionRecord* r, CombinationResult*, int s) { Check_Side(r, s, 0, nullptr, 1, 0); },
         "rec != nullptr"},
        {"side components",
         [](ConnectionRecord* r, CombinationResult* c, int s) { Check_SideComponents(r, c, 0, s, nullptr, 1, 0, 0); },
         "rec != nullptr"},
        {"required thickness",
         [](ConnectionRecord* r, CombinationResult*, int s) { Check_RequiredThicknessHT(r, s, nullptr, 1.0, 1); },
         "rec != nullptr"},
        {"model safety HT", [](ConnectionRecord* r, CombinationResult*, int s) { Check_ModelSafetyHT(r, s, nullptr, 0); },
         "r != nullptr"},
        {"model safety NT", [](ConnectionRecord* r, CombinationResult*, int s) { Check_ModelSafetyNT(r, s, nullptr, 0); },
         "r != nullptr"},
        {"bolt group",
         [](ConnectionRecord* r, CombinationResult* c, int s) { Check_BoltGroup(r, c, s, nullptr, 1, 0, 0); },
         "record != nullptr"},
        {"angle legs",
         [](ConnectionRecord* r, CombinationResult* c, int s) { Check_AngleLegs(r, c, s, nullptr, 1, 0, 0); },
         "record != nullptr"},
        {"plate checks without normal force",
         [](ConnectionRecord* r, CombinationResult* c, int s) {
             NtPlateCheck check;
             NtPlate_Setup(&check, r, c, s, nullptr, 1, 0, 0);
         },
         "rec != nullptr"},
    };
    for (const SideCall& c : calls) {
        SCOPED_TRACE(c.what);
        // The death assertion runs the call in a child process, so the loop goes on after each
        // abort.
        EXPECT_DEATH(c.call(nullptr, &comb, kSideRight), std::string("precondition broken: ") + c.record_condition);
        // The record is valid here, so only the side can break the precondition.
        for (int side : {-1, 2}) {
            SCOPED_TRACE(side);
            // The pattern is a regular expression: unescaped bars would mean alternatives, and the
            // full condition would no longer be required.
            EXPECT_DEATH(c.call(rec.get(), &comb, side),
                         "precondition broken: side == kSideRight \\|\\| side == kSideLeft");
        }
    }
}

}  // namespace
