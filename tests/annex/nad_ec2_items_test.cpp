// The EC2 item choice by registry strings and by application number, and the
// EC2 page row.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "annex/nad_ec2_items.h"
#include "annex_pages/nad_ec2_page.h"
#include "annex_fixture.h"

namespace {

// Checks which of the EC2 items are on for an application, given its registry text and its number.
// Items_For runs the selection from a clean state and returns the indices that are on, so a test
// compares whole lists. Positions 30 and 31 stand for the buildings and the bridges part.
class NadEc2Items : public AnnexTest {
protected:
    std::vector<int> Items_For(int app, const std::string& definition) {
        Reset_Annex_State();
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(exec.write("Q8/APP0" + std::to_string(app) + ".DEF", definition));
        // The override ends with this function, so the selection has to run inside it.
        platform_test::EnvironmentOverride number("KSV_APPLICATION_NUMBER", std::to_string(app).c_str());
        NAD_EC2_Select_Items();
        std::vector<int> on;
        for (int i = 0; i < kNadEc2ItemCount; ++i) if (NAD_EC2_Item(i)) on.push_back(i);
        return on;
    }
};

TEST_F(NadEc2Items, RegistryStringsThatSwitchOffBothPartsGetTheirPartByNumber) {
    // Both 30 and 31 are off here while 0 and 1 are on; the number then adds 30 for application 56
    // and 31 for 115.
    const std::string off = "#NADS -1\n1 1 1100000000000000000000000000000 1 1 1 1 1 1 1\n";
    EXPECT_EQ(Items_For(56, off), (std::vector<int>{0, 1, 30}));
    EXPECT_EQ(Items_For(115, off), (std::vector<int>{0, 1, 31}));
    // A short string switches off every position beyond its end.
    EXPECT_EQ(Items_For(56, "#NADS -1\n1 1 0000000000000000000000000000001 1 1 1 1 1 1 1\n"),
              (std::vector<int>{30}));
}

TEST_F(NadEc2Items, ApplicationsWithoutStringsByTheirNumber) {
    EXPECT_EQ(Items_For(58, "#NADS 1\n"), (std::vector<int>{0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}));
    EXPECT_EQ(Items_For(114, "#NADS 1\n"), (std::vector<int>{0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}));
    const std::vector<int> bridges = Items_For(115, "#NADS 1\n");
    EXPECT_EQ(std::count(bridges.begin(), bridges.end(), 30), 0);
    EXPECT_EQ(std::count(bridges.begin(), bridges.end(), 31), 1);
    // A number without a list of its own gets this short default.
    EXPECT_EQ(Items_For(999, "#NADS 1\n"), (std::vector<int>{0, 2, 30}));
}

TEST_F(NadEc2Items, WithoutRegistryEverythingIsShown) {
    NAD_EC2_Select_Items();
    for (int i = 0; i < kNadEc2ItemCount; ++i) EXPECT_EQ(NAD_EC2_Item(i), 1) << i;
    // Positions run from 0 to 32, so 33 is just past the end and reads as off.
    EXPECT_EQ(NAD_EC2_Item(33), 0);
    // The row returns the height for the next one: 40 + 18 = 58.
    EXPECT_EQ(NAD_EC2_Draw_Row(0, 40, 18, "6.2.2", "", "", 4096), 58);
}

}  // namespace
