#include <gtest/gtest.h>

#include "base/precondition.h"

namespace {

TEST(Preconditions, ABrokenOneEndsTheRunNamingItsCondition) {
    ASSERT_TRUE(Preconditions_Checked());
    const int index = 7;
    GK_EXPECT(index < 8);
    EXPECT_DEATH(GK_EXPECT(index < 7), "precondition_test.cpp:[0-9]+: precondition broken: index < 7");
}

}  // namespace
