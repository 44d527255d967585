// A component's calculation takes a record: a null one is the caller's
// fault, not a component that holds.
#include <gtest/gtest.h>

#include "component/bolt_bearing_component.h"

namespace {

TEST(ComponentPreconditions, ANullBoltBearingRecordIsABrokenPrecondition) {
    EXPECT_DEATH(BoltBearingComponent_Calc(nullptr, nullptr, 1), "precondition broken: c != nullptr");
}

}  // namespace
