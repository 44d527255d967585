// The older sheets of the typified module, driven headless through the
// input queue: the E/G check of "Materialdaten", the forces of
// "Belastung", the grade list of "STAHLSORTE".

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/window/input.h"
#include "platform/window/screen.h"
#include "typcon_fixture.h"
#include "typified/typcon_older_sheets.h"

namespace {

class TypConOlderSheets : public TypConTest {
protected:
    TypConOlderSheets() {
        TypCon_Reset_Older_Sheets();
        std::memset(&material, 0, sizeof material);
    }
    ~TypConOlderSheets() override { TypCon_Reset_Older_Sheets(); }
    TypConMaterialSet material;
};

TEST_F(TypConOlderSheets, MaterialDataTakesSensibleModuliOnly) {
    struct Case {
        double E, G;
        int want;
    };
    const Case cases[] = {
        {200000, 76923, 1},   // E/2G = 1.3
        {210000, 81000, 1},   // 1.296
        {210000, 70000, 1},   // 1.5, the upper end
        {210000, 105000, 0},  // 1.0 is refused: a message, then cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.E) + " / " + std::to_string(c.G));
        messages.Clear();
        std::memset(&material, 0, sizeof material);
        material.Grade[1].E = c.E;
        material.Grade[1].G = c.G;
        material.Grade[1].Fy = 240;
        material.Grade[1].FyThick = 215;
        // The OK button at (265, 214) of the sheet, centred on the screen
        // (153 left, 121 above the middle).
        Post_Click(NPIXEL_X() / 2 - 153 + 265 + 5, NPIXEL_Y() / 2 - 121 + 214 + 5);
        EXPECT_EQ(Material_Data_Sheet(&material, 1), c.want);
        if (c.want) {
            EXPECT_EQ(material.Grade[0].E, c.E);
            EXPECT_EQ(material.Grade[0].G, c.G);
            EXPECT_EQ(material.Grade[0].Fy, 240.0);
            EXPECT_EQ(material.Grade[0].FyThick, 215.0);
            EXPECT_TRUE(messages.messages().empty());
        } else {
            EXPECT_EQ(material.Grade[0].E, 0.0);
            ASSERT_EQ(messages.messages().size(), 1u);
        }
    }
}

TEST_F(TypConOlderSheets, LoadsSheetStoresMagnitudes) {
    double values[3] = {1.1, -5.0, -7.0};
    // OK at (198, 210) of the sheet (119 left, 119 above the middle).
    Post_Click(NPIXEL_X() / 2 - 119 + 198 + 5, NPIXEL_Y() / 2 - 119 + 210 + 5);
    EXPECT_EQ(Loads_Sheet(values, 2), 1);
    EXPECT_EQ(values[0], 1.1);
    EXPECT_EQ(values[1], 5.0);  // the inactive left side keeps its magnitude
    EXPECT_EQ(values[2], 7.0);
    // Closed without OK: nothing changes.
    values[1] = -3.0;
    EXPECT_EQ(Loads_Sheet(values, 0), 0);
    EXPECT_EQ(values[1], -3.0);
}

TEST_F(TypConOlderSheets, GradeListPositions) {
    EXPECT_EQ(TypCon_Grade_Of_List_Index(0), 5);
    EXPECT_EQ(TypCon_Grade_Of_List_Index(8), 13);
    EXPECT_EQ(TypCon_Grade_Of_List_Index(9), 5);  // above 8
    EXPECT_EQ(Return_One(), 1);
    // Cancelled (closed) grade sheet leaves the material as it was.
    material.Grade[1].Code = 14;
    material.UserBlocks = -1;
    EXPECT_EQ(Steel_Grade_Sheet(&material), 0);
    EXPECT_EQ(material.Grade[0].Code, 0);
    EXPECT_EQ(material.UserBlocks, -1);

    // OK with the grade of block 1 preselected (code 7, position 2): blocks
    // 0 and 1 take the code and its values, the refill flag its magnitude.
    material.Grade[1].Code = 7;
    Post_Click(NPIXEL_X() / 2 - 133 + 225 + 5, NPIXEL_Y() / 2 - 120 + 212 + 5);
    EXPECT_EQ(Steel_Grade_Sheet(&material), 1);
    EXPECT_EQ(material.Grade[0].Code, 7);
    EXPECT_EQ(material.Grade[1].Code, 7);
    EXPECT_EQ(material.Grade[0].E, TypCon_Grade_E(7));
    EXPECT_EQ(material.UserBlocks, 1);
}

}  // namespace
