// The typified record: clearing, the material set filled from a DIN 18800
// grade code, and the grade accessors.

#include <gtest/gtest.h>

#include <string>

#include "base/cp850.h"
#include "typcon_fixture.h"
#include "typified/typcon_record.h"

namespace {

// Checks how a record is cleared, how a grade code fills its material set and what the grade
// accessors return. Tests that fill the set clear the record first and then set UserBlocks, which
// decides whether the code may overwrite the grade blocks: -1 lets it fill them, 0 keeps the
// values entered in block 1. The grade text ends up in the module's shared state, not in the
// record alone.
class TypConRecordTest : public TypConTest {
protected:
    TypConRecord record{};
};

TEST_F(TypConRecordTest, GradeCodeFillsAllFourSubBlocks) {
    TypCon_InitRecord(&record);
    record.Steel.UserBlocks = -1;
    EXPECT_EQ(TypCon_SetSteelGradeCode(&record.Steel, 5), 0);
    for (const TypConGrade& g : record.Steel.Grade) {
        EXPECT_EQ(g.Code, 5);
        EXPECT_DOUBLE_EQ(g.Fy, 240.0);
        EXPECT_DOUBLE_EQ(g.FyThick, 215.0);
        EXPECT_DOUBLE_EQ(g.E, 210000.0);
        EXPECT_DOUBLE_EQ(g.G, 81000.0);
        EXPECT_STREQ(g.Name, "S235 (St37)");
        // The code leaves Fu alone; it keeps the 0 from clearing.
        EXPECT_DOUBLE_EQ(g.Fu, 0.0);
    }
}

TEST_F(TypConRecordTest, CodesAboveFourteenAreRefusedAndChangeNothing) {
    // Negative codes are refused like those above 14. The Fy of 0 left by clearing proves that
    // nothing was written.
    for (int code : {15, -1, 40}) {
        SCOPED_TRACE(code);
        TypCon_InitRecord(&record);
        record.Steel.UserBlocks = -1;
        EXPECT_EQ(TypCon_SetSteelGradeCode(&record.Steel, code), 1);
        EXPECT_EQ(TypCon_Grade_Invalid(&record.Steel), 1);
        for (const TypConGrade& g : record.Steel.Grade) EXPECT_DOUBLE_EQ(g.Fy, 0.0);
    }
    record.Steel.UserBlocks = -1;
    // 14 is the highest code accepted.
    EXPECT_EQ(TypCon_SetSteelGradeCode(&record.Steel, 14), 0);
    EXPECT_STREQ(record.Steel.Grade[3].Name, "S 240 GP");
    EXPECT_DOUBLE_EQ(record.Steel.Grade[3].Fy, 240.0);
}

TEST_F(TypConRecordTest, UserBlocksKeepTheirValues) {
    TypCon_InitRecord(&record);
    record.Steel.UserBlocks = 0;
    record.Steel.Grade[1].Fy = 123.0;
    TypCon_Copy_Text(record.Steel.Grade[1].Name, "eigene", sizeof record.Steel.Grade[1].Name);
    // Keeping the user's block is not an error: the result is still 0.
    EXPECT_EQ(TypCon_SetSteelGradeCode(&record.Steel, 7), 0);
    EXPECT_DOUBLE_EQ(record.Steel.Grade[1].Fy, 123.0);
    EXPECT_STREQ(record.Steel.Grade[1].Name, "eigene");
}

TEST_F(TypConRecordTest, ClearingKeepsOnlyTheMainLegLayout) {
    // Each field starts with a value other than its cleared one, so both clearing and keeping
    // show. LayoutRows goes from 4 to 0 while LayoutMainRows stays 3.
    record.Type = 3;
    record.Layout.LayoutRows = 4;
    record.Layout.LayoutMainRows = 3;
    record.Layout.LayoutMainEdge = 45;
    record.Layout.LayoutMainPitch = 70;
    TypCon_Copy_Text(record.MainBeam.Name, "HEA300", sizeof record.MainBeam.Name);
    TypCon_InitRecord(&record);
    EXPECT_EQ(record.Type, 0);
    EXPECT_EQ(record.Layout.LayoutRows, 0);
    EXPECT_STREQ(record.MainBeam.Name, "");
    EXPECT_EQ(record.Layout.LayoutMainRows, 3);
    EXPECT_EQ(record.Layout.LayoutMainEdge, 45);
    EXPECT_EQ(record.Layout.LayoutMainPitch, 70);
}

TEST_F(TypConRecordTest, GradeAccessorsReadTheDinRows) {
    EXPECT_DOUBLE_EQ(TypCon_Grade_AlphaW(5), 0.95);
    EXPECT_DOUBLE_EQ(TypCon_Grade_AlphaW(7), 0.8);
    EXPECT_DOUBLE_EQ(TypCon_Grade_AlphaW(12), 0.6);
    EXPECT_DOUBLE_EQ(TypCon_Grade_FyThick(7), 325.0);  // DIN 18800-1, Table 1: S355 above 40 mm
    EXPECT_DOUBLE_EQ(TypCon_Grade_E(6), 210000.0);
    EXPECT_DOUBLE_EQ(TypCon_Grade_G(6), 81000.0);
}

TEST_F(TypConRecordTest, GradeTextNamesCodesAboveThirteenSpecialMaterial) {
    TypCon_InitRecord(&record);
    // Only the code is set, so the text must come from it and not from a stored name.
    record.Steel.Grade[1].Code = 7;
    TypCon_Set_Grade_Text(&record);
    EXPECT_STREQ(TypCon_Module().TypConGradeText, "S355 (St52)");
    record.Steel.Grade[1].Code = 14;
    TypCon_Set_Grade_Text(&record);
    // Code 14 also renames block 1 in the record, whereas filling by the same code names it "S 240
    // GP".
    EXPECT_STREQ(record.Steel.Grade[1].Name, "Sondermaterial");
    EXPECT_STREQ(TypCon_Module().TypConGradeText, "Sondermaterial");
}

// The size counts the terminator: 5 bytes keep "IPE3". A null source gives an empty text.
TEST(TypConCopyText, CutsAndAlwaysEnds) {
    char field[5] = "xxxx";
    TypCon_Copy_Text(field, "IPE300", sizeof field);
    EXPECT_STREQ(field, "IPE3");
    TypCon_Copy_Text(field, nullptr, sizeof field);
    EXPECT_STREQ(field, "");
}

}  // namespace
