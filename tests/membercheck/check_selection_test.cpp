// The check selection word from the option words and the code words of a
// description, the member check's settings and the grade services.

#include <gtest/gtest.h>

#include "material/alloy_grade.h"
#include "material/material_record.h"
#include "member_fixture.h"
#include "membercheck/plastic_section_code.h"
#include "thinwall/section_description.h"

namespace {

constexpr std::uint32_t kEn = 1, kAlu = 2, kDin = 0;

// A parametric description (shape 1, a welded I) with the code words.
Description Welded_I(unsigned c0, unsigned c1, unsigned c2, unsigned c3) {
    Description d = Description::Parametric(1, {30.0f, 15.0f, 0.71f, 1.07f});
    Set_Codes(&d, c0, c1, c2, c3);
    return d;
}

std::uint32_t Flags(const Description& d, std::uint32_t word0, int space = 0, std::uint32_t word1 = 0) {
    MemberCheckOptions options{word0, word1};
    return Member_Check_Flags(&options, d.ints, d.name, d.floats, space);
}

TEST(CheckSelection, CodeWordsAreTruncatedAndSplitByMode) {
    // 131074.1 is the float nearest 0x20002 + 0.1: code 2 in both halves.
    EXPECT_EQ(Check_Code_Word(131074.1f, 1), 2u);
    EXPECT_EQ(Check_Code_Word(131074.1f, 0), 2u);
    EXPECT_EQ(Check_Code_Word(268439552.0f, 1), 0x1000u);  // 0x10001000
    EXPECT_EQ(Check_Code_Word(268439552.0f, 0), 0x1000u);
    EXPECT_EQ(Check_Code_Word(-5.0f, 1), 0u);
    Description d = Welded_I(2, 0, 4, 0);
    d.floats[16] = 131074.1f;
    for (std::uint32_t mode : {kEn, kDin, kAlu}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Flags(d, mode) & kCheckPlastic, 0u);
    }
}

TEST(CheckSelection, PlasticMethodNeedsAValidPlateBlock) {
    Description d = Welded_I(3, 0, 4, 0);
    // Without bit 24 of the plastic section code: the elastic default bits (EN 0x10,
    // DIN 0x3FC, of which the rolled-section rule 0x80 goes on a welded section).
    EXPECT_EQ(Flags(d, kEn), 0x10u);
    EXPECT_EQ(Flags(d, kDin), 0x3FCu & ~0x80u);
    // With a valid TSV plate block of kind 3 the method stays and clears them.
    Set_Plastic_Section_Code(nullptr, d.floats, 0x1000000u | 3u);
    EXPECT_EQ(Flags(d, kEn), kCheckTsv);
    EXPECT_EQ(Flags(d, kDin), kCheckTsv);
    // A kept method with c3 bit 0x1000 adds the no-shape-limit bit.
    Set_Codes(&d, 3, 0, 4, 0x1000);
    EXPECT_EQ(Flags(d, kEn), kCheckTsv | kCheckNoShapeLimit);
    // A plate block of a kind TSV does not handle drops TSV, not PLO.
    Set_Plastic_Section_Code(nullptr, d.floats, 0x1000000u | 7u);
    EXPECT_EQ(Flags(d, kEn), 0x10u);
    Set_Codes(&d, 4, 0, 4, 0);
    EXPECT_EQ(Flags(d, kEn), kCheckPlo);
}

TEST(CheckSelection, InteractionFormulasOnlyInThePlaneWithAType) {
    Description d = Welded_I(1, 0, 4, 0);
    d.ints[6] = 0;
    EXPECT_EQ(Flags(d, kEn), 0x10u);
    d.ints[6] = 3;
    EXPECT_EQ(Flags(d, kEn), kCheckInteraction);
    EXPECT_EQ(Flags(d, kEn, 1), 0x10u);  // space
    EXPECT_EQ(Flags(d, kDin), kCheckInteraction);
}

TEST(CheckSelection, BucklingBitsOnlyForEnSteel) {
    Description d = Welded_I(2, 0, 4, 0x700);
    EXPECT_EQ(Flags(d, kEn) & kCheckBuckling, 0x70000u);
    EXPECT_EQ(Flags(d, kDin) & kCheckBuckling, 0u);
    EXPECT_EQ(Flags(d, kAlu) & kCheckBuckling, 0u);
    EXPECT_EQ(Flags(d, kEn | kOptionNoBuckling) & kCheckBuckling, 0u);
    // No in-plane buckling: in the plane the out-of-plane check stays, in
    // space only the third bit.
    EXPECT_EQ(Flags(d, kEn | kOptionNoPlaneBuckling, 0) & kCheckBuckling, 0x60000u);
    EXPECT_EQ(Flags(d, kEn | kOptionNoPlaneBuckling, 1) & kCheckBuckling, 0x40000u);
    // No section checks: only buckling bits remain.
    EXPECT_EQ(Flags(d, kEn | kOptionNoSectionChecks), 0x70000u);
}

TEST(CheckSelection, FlatAndRoundBarsNeverGetTheCtCheck) {
    for (int shape : {11, 12}) {
        Description d = Description::Parametric(shape, {10.0f, 1.0f});
        Set_Codes(&d, 2, 1, 4, 0);
        EXPECT_EQ(Flags(d, kEn) & kCheckCt, 0u) << shape;
    }
    Description welded = Welded_I(2, 1, 4, 0);
    EXPECT_EQ(Flags(welded, kEn) & kCheckCt, kCheckCt);
    // A rolled name of family 11 (flats) and of family 1.
    Description flat = Welded_I(2, 1, 4, 0);
    flat.ints[3] = 7;
    flat.ints[5] = 0;
    std::snprintf(flat.name, sizeof flat.name, "    %-35s", "FL100X10");
    EXPECT_EQ(Flags(flat, kEn) & kCheckCt, 0u);
    std::snprintf(flat.name, sizeof flat.name, "    %-35s", "IPE300");
    EXPECT_EQ(Flags(flat, kEn) & kCheckCt, kCheckCt);
}

TEST(CheckSelection, ElementRulesAddTheStressChecks) {
    // Rule 750 on a welded section is dropped; 0x31C is still added.
    Description welded = Welded_I(2, 0, 0, 0x4);
    EXPECT_EQ(Flags(welded, kEn), 0x31Cu);
    // On a rolled I it stays.
    Description rolled = welded;
    rolled.ints[3] = 12;
    rolled.ints[5] = 0;
    std::snprintf(rolled.name, sizeof rolled.name, "    %-35s", "HEB200");
    EXPECT_EQ(Flags(rolled, kEn), 0x31Cu | kCheckRule750);
    // An imported section never counts as rolled.
    rolled.ints[5] = 99;
    EXPECT_EQ(Flags(rolled, kEn), 0x31Cu);
    // Fire only with option word 1 bit 0x10000.
    Description fire = Welded_I(2, 0, 4, 0x2000);
    EXPECT_EQ(Flags(fire, kEn) & kCheckFire, 0u);
    EXPECT_EQ(Flags(fire, kEn, 0, kOptionFireAllowed) & kCheckFire, kCheckFire);
}

TEST(CheckSelection, ValuesOnlyDescriptions) {
    Description v = Description::By_Values(0.005f, 1e-5f, -1e-4f, 1e-4f);
    Set_Codes(&v, 3, 1, 4, 0x300);
    EXPECT_EQ(Flags(v, kEn, 0), kCheckSigma);  // plane: final without buckling
    EXPECT_EQ(Flags(v, kEn, 1), kCheckSigma | 0x30000u);
    Set_Codes(&v, 3, 1, 2, 0x300);
    EXPECT_EQ(Flags(v, kEn, 0), 0u);
    EXPECT_EQ(Flags(v, kEn | kOptionNoSectionChecks, 1), 0x30000u);
}

TEST(CheckSelection, SymmetryCaseAndSettings) {
    Reset_Member_Check_Settings();
    EXPECT_EQ(Effective_Symmetry_Case(1, 0), 4);
    EXPECT_EQ(Effective_Symmetry_Case(12, 1), 7);
    EXPECT_EQ(Effective_Symmetry_Case(1, 1), 1);
    // A change of the case forgets the described model.
    Thin_Walled_Model_Key()->kind = 5;
    EXPECT_EQ(Set_Symmetry_Case(2), kSymmetryAutomatic);
    EXPECT_EQ(Thin_Walled_Model_Key()->kind, 99999);
    EXPECT_EQ(Effective_Symmetry_Case(12, 1), 2);
    EXPECT_EQ(Set_Alloy_C(-1.0), 1.2);
    EXPECT_EQ(Get_Alloy_C(), 1.2);
    EXPECT_EQ(Set_Keep_Plastic_Data(7), 0);
    EXPECT_EQ(Get_Keep_Plastic_Data(), 1);
    EXPECT_NE(Kept_Plastic_Data(), nullptr);
    EXPECT_EQ(Set_Symbol_Style(1), 0u);
    Reset_Member_Check_Settings();
    EXPECT_EQ(Kept_Plastic_Data(), nullptr);
    EXPECT_EQ(Get_Symmetry_Case(), kSymmetryAutomatic);
}

// The option word and the material record count material kinds apart (EN
// steel 1 in the one, 0 in the other); both headers go into one unit.
TEST(CheckSelection, OptionWordAndMaterialRecordKeepTheirOwnKinds) {
    static_assert(kCheckMaterialEnSteel == kEn && kCheckMaterialAluminium == kAlu);
    static_assert(kMaterialEn == 0 && kMaterialDin18800 == 1 && kMaterialAluminium == 2);
    MemberCheckOptions alu{kCheckMaterialAluminium, 0};
    EXPECT_STREQ(Grade_Name_For_Options(&alu, 0), Alloy_Name(0));
}

TEST(CheckSelection, GradeServicesForOptions) {
    EXPECT_EQ(Grade_Code_For_Options(nullptr, 5), 0x10005u);
    MemberCheckOptions din{kDin, 0}, en{kEn, 0}, alu{kAlu, 0};
    EXPECT_EQ(Grade_Code_For_Options(&din, 5), 5u);
    EXPECT_EQ(Grade_Code_For_Options(&en, 5), 0x10005u);
    EXPECT_EQ(Grade_Code_For_Options(&alu, 5), 5u);
    EXPECT_EQ(Yield_Strength_For_Options(nullptr, 7, 10.0), 235.0);
    EXPECT_EQ(Yield_Strength_For_Options(&en, 0x10007, 10.0), 355.0);  // S355 up to 40 mm
    EXPECT_EQ(Yield_Strength_For_Options(&en, 0x10007, 50.0), 335.0);
    double G = 0.0;
    EXPECT_EQ(Moduli_For_Options(nullptr, 5, &G), 210000.0);
    EXPECT_EQ(G, 81000.0);
    EXPECT_STREQ(Grade_Name_For_Options(nullptr, 5), "?????");
    EXPECT_STREQ(Grade_Name_For_Options(&en, 0x10005), "S235");
}

}  // namespace
