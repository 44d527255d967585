// Looking a library section up by name: the values in record units, unknown
// names, trimming, the run's mode switches, and the default names resolving
// in the shipped catalogue.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "section/lixa_link.h"
#include "section/profil_file.h"
#include "section/section_lookup.h"
#include "section/section_record.h"
#include "section/section_text.h"
#include "section_fixture.h"
#include "thinwall/dwqb_model.h"

namespace {

struct FileRecord {
    std::string name;
    std::vector<std::pair<int, float>> values;  // index, value; the rest 0
    const char* code;
};

// A small PROFIL in the test's folder (records sorted by name).
void Write_Profil(const std::string& path, const std::vector<FileRecord>& records) {
    std::ofstream out(path, std::ios::binary);
    for (const FileRecord& r : records) {
        unsigned char raw[kProfilRecordSize] = {};
        std::string name = r.name;
        name.resize(kProfilNameField, ' ');
        for (int i = 0; i < kProfilNameField; ++i) raw[i] = static_cast<unsigned char>(name[i]);
        for (const auto& [index, value] : r.values) Section_Put_F32(raw + kProfilNameField + 4 * index, value);
        for (int i = 0; i < 4; ++i) raw[kProfilNameField + 4 * kProfilValueCount + i] = static_cast<unsigned char>(r.code[i]);
        out.write(reinterpret_cast<char*>(raw), sizeof raw);
    }
}

std::string Padded(const std::string& name) {
    std::string s = name;
    s.resize(39, ' ');
    return s;
}

}  // namespace

class SectionLookupTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Reset_Section_Lookup();
    }
    void TearDown() override {
        Reset_Section_Lookup();
        SectionTest::TearDown();
    }
    void Use_Test_Catalogue() {
        Write_Profil((folder_ / "PROFIL").string(),
                     {
                         // cm-based: h 20, b 10, t_w 0.6, t_f 1.0, A 30, centroid 8 from
                         // the bottom and 2 from the left, tan(alpha) 0.5, I_y 2000,
                         // I_z 150, principal moments 300 and 100, W_pl 220 and 45,
                         // I_T 7, I_w 13000, no root radius, a negative toe radius
                         {"TEST100", {{0, 20}, {1, 10}, {2, 0.6f}, {3, 1.0f}, {4, 30}, {6, 8}, {7, 2}, {8, 0.5f},
                                      {9, 2000}, {10, 150}, {13, 300}, {16, 220}, {18, 100}, {21, 45}, {23, 7},
                                      {24, 13000}, {25, 0}, {26, -1}}, "TSTD"},
                         {"TEST200", {{0, 30}, {1, 15}, {2, 0.7f}, {3, 1.1f}, {25, 1.2f}, {26, 0.6f}}, "TSTD"},
                     });
        setenv("DATA", folder_.c_str(), 1);
    }
};

TEST_F(SectionLookupTest, CopiesTheValuesInRecordUnits) {
    Use_Test_Catalogue();
    SectionLookup lookup;
    EXPECT_EQ(Init_Section_Lookup(&lookup), 0);
    Set_Section_Lookup_Name(&lookup, "TEST100");
    SectionRecord rec;
    rec.kind = 1;
    rec.type = 4;
    rec.A_vz = 99.0;  // the check's values stay as they are
    Copy_Lookup_To_SectionRecord(&lookup, &rec);

    EXPECT_EQ(std::string(rec.name), Padded("TEST100"));
    EXPECT_EQ(rec.rolled, 1);
    EXPECT_EQ(rec.kind, 1);
    EXPECT_EQ(rec.type, 4);
    EXPECT_DOUBLE_EQ(rec.A_vz, 99.0);
    EXPECT_NEAR(rec.h, 200.0, 1e-4);
    EXPECT_NEAR(rec.b_fo, 100.0, 1e-4);
    EXPECT_NEAR(rec.b_fu, 100.0, 1e-4);
    EXPECT_NEAR(rec.t_w, 6.0, 1e-4);
    EXPECT_NEAR(rec.t_fo, 10.0, 1e-4);
    EXPECT_NEAR(rec.t_fu, 10.0, 1e-4);
    // No root radius in the data: the flange thickness takes its place.
    EXPECT_NEAR(rec.r_o, 10.0, 1e-4);
    EXPECT_NEAR(rec.r_u, 10.0, 1e-4);
    EXPECT_EQ(rec.r2_o, 0.0);  // a negative toe radius counts as none
    EXPECT_EQ(rec.r2_u, 0.0);
    EXPECT_NEAR(rec.A, 3000.0, 1e-3);
    EXPECT_NEAR(rec.y_s, -20.0, 1e-4);        // -10 * 2
    EXPECT_NEAR(rec.z_s, 120.0, 1e-4);        // 10 * (20 - 8)
    EXPECT_NEAR(rec.I_y, 2.0e7, 1.0);
    EXPECT_NEAR(rec.I_z, 1.5e6, 1.0);
    EXPECT_NEAR(rec.alpha, 26.56505118, 1e-6);  // atan 0.5
    // sin(-2 alpha) = -2 tan / (1 + tan^2) = -0.8; -0.8 * (300 - 100) * 5000
    EXPECT_NEAR(rec.I_yz, -800000.0, 0.1);
    EXPECT_NEAR(rec.W_pl_y, 220000.0, 0.1);
    EXPECT_NEAR(rec.W_pl_z, 45000.0, 0.1);
    EXPECT_NEAR(rec.I_T, 70000.0, 0.1);
    EXPECT_NEAR(rec.I_w, 1.3e10, 1e3);
    EXPECT_EQ(rec.y_M, 0.0);  // no database entry
    EXPECT_EQ(rec.z_M, 0.0);
}

TEST_F(SectionLookupTest, UnknownNameGivesQuestionMarks) {
    Use_Test_Catalogue();
    SectionLookup lookup;
    Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, "TEST999");
    EXPECT_EQ(lookup.values, nullptr);
    EXPECT_EQ(std::string(lookup.name), Padded("TEST999"));
    SectionRecord rec;
    rec.kind = 1;
    rec.type = 5;
    rec.h = rec.t_w = rec.b_fo = rec.t_fo = rec.r_o = rec.r2_u = 1.0;
    rec.rolled = 1;
    rec.A = rec.I_y = rec.W_pl_z = 1.0;
    Copy_Lookup_To_SectionRecord(&lookup, &rec);
    EXPECT_EQ(std::string(rec.name), Padded("???"));
    EXPECT_EQ(rec.rolled, 0);
    for (double v : {rec.h, rec.t_w, rec.b_fo, rec.t_fo, rec.r_o, rec.r2_u, rec.A, rec.I_y, rec.W_pl_z}) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(rec.kind, 1);
    EXPECT_EQ(rec.type, 5);
}

TEST_F(SectionLookupTest, NameFoundTrimmedAndStoredPadded) {
    Use_Test_Catalogue();
    SectionLookup lookup;
    Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, "   TEST200  ");
    ASSERT_NE(lookup.values, nullptr);
    EXPECT_EQ(std::string(lookup.name), Padded("TEST200"));
    SectionRecord rec;
    Copy_Lookup_To_SectionRecord(&lookup, &rec);
    EXPECT_EQ(std::string(rec.name), Padded("TEST200"));
    EXPECT_NEAR(rec.r_o, 12.0, 1e-4);
    EXPECT_NEAR(rec.r2_u, 6.0, 1e-4);
}

// A lookup whose values are gone looks its own name up again.
TEST_F(SectionLookupTest, CopyRepeatsTheLookupWithoutValues) {
    Use_Test_Catalogue();
    SectionLookup lookup;
    Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, "TEST200");
    lookup.values = nullptr;
    SectionRecord rec;
    Copy_Lookup_To_SectionRecord(&lookup, &rec);
    EXPECT_NEAR(rec.h, 300.0, 1e-4);
}

TEST_F(SectionLookupTest, FirstInitSwitchesTheRunsModesOnce) {
    setenv("EXEC", folder_.c_str(), 1);
    std::ofstream((folder_ / "Tubilox.exe").string()) << "stand-in";
    chmod((folder_ / "Tubilox.exe").c_str(), 0755);
    Reset_DWQB_Module();
    EXPECT_EQ(Lixa_Link_Enabled(), 0);

    EXPECT_EQ(Init_Section_Lookup(nullptr), 1);  // probes although no lookup is given
    EXPECT_EQ(Get_DWQB_Outline_Switch(), 1);
    EXPECT_EQ(Get_DWQB_Thick_Wall_Switch(), 1);
    EXPECT_EQ(Lixa_Link_Enabled(), 1);
    std::remove((folder_ / "Tubilox.exe").c_str());
    SectionLookup lookup;
    lookup.name[0] = 'X';
    lookup.values = reinterpret_cast<ProfilValues*>(&lookup);
    Reset_DWQB_Module();
    EXPECT_EQ(Init_Section_Lookup(&lookup), 1);  // the same answer for the run
    EXPECT_EQ(Get_DWQB_Outline_Switch(), 0);     // switched once per run only
    EXPECT_EQ(lookup.name[0], '\0');
    EXPECT_EQ(lookup.values, nullptr);
    EXPECT_EQ(lookup.entry, nullptr);
}

TEST(CatalogueSectionName, FormsOfTheCatalogue) {
    struct Case { const char* name; const char* form; int differs; };
    const Case cases[] = {
        {cp850("½ IPE200"), "1/2IPE200", 1},
        {"R 88.9 x 5.0(w)", "R88.9X5", 1},
        {"R 88.9 x 12.50", "R88.9X12.5", 1},
        {"R 101.6 x 10", "R101.6X10", 1},
        {"L 150 X 100 X 10", "L150X100X10", 1},
        {"  IPE200  ", "IPE200", 0},
        // A cold-formed tube has no form of its own in the catalogue.
        {"R 88.9 x 5.0(k)", "R88.9X5.0(K)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        char form[40];
        EXPECT_EQ(Catalogue_Section_Name(c.name, form, sizeof form), c.differs);
        EXPECT_STREQ(form, c.form);
    }
}

// The sections the connection's defaults and the default sections name,
// found in the shipped catalogue with the dimensions of the product
// standards (EN 10365 for I and H, EN 10056-1 for angles, EN 10210-2 for
// the tube; the halved IPE 200 is cut at mid-depth).
TEST_F(SectionLookupTest, DefaultNamesResolveInTheShippedCatalogue) {
    Use_Built_Catalogue();
    struct Case { const char* given; const char* stored; double h, b, t_w, t_f, r; };
    const Case cases[] = {
        {"IPE400", "IPE400", 400, 180, 8.6, 13.5, 21},
        {"IPE300", "IPE300", 300, 150, 7.1, 10.7, 15},
        {"IPE200", "IPE200", 200, 100, 5.6, 8.5, 12},
        {"HE280A", "HE280A", 270, 280, 8, 13, 24},
        {"L100X10", "L100X10", 100, 100, 10, 10, 12},
        {"L120X10", "L120X10", 120, 120, 10, 10, 13},
        {"L150X100X10", "L150X100X10", 150, 100, 10, 10, 12},
        {cp850("½ IPE200"), "1/2IPE200", 100, 100, 5.6, 8.5, 12},
        // No root radius for a tube: the wall thickness takes its place.
        {"R 88.9 x 5.0(w)", "R88.9X5", 88.9, 88.9, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SectionLookup lookup;
        Init_Section_Lookup(&lookup);
        Set_Section_Lookup_Name(&lookup, c.given);
        SectionRecord rec;
        Copy_Lookup_To_SectionRecord(&lookup, &rec);
        EXPECT_EQ(std::string(rec.name), Padded(c.stored));
        EXPECT_EQ(rec.rolled, 1);
        EXPECT_NEAR(rec.h, c.h, 1e-4);
        EXPECT_NEAR(rec.b_fo, c.b, 1e-4);
        EXPECT_NEAR(rec.t_w, c.t_w, 1e-4);
        EXPECT_NEAR(rec.t_fo, c.t_f, 1e-4);
        EXPECT_NEAR(rec.r_o, c.r, 1e-4);
    }
    SectionLookup lookup;
    Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, "R 88.9 x 5.0(k)");
    EXPECT_EQ(lookup.values, nullptr);
}

// An equal-leg angle's principal axes lie at 45 degrees: the product moment
// is half the difference of the principal moments. Producer's values of
// L 100 x 100 x 10: I_u = 280.7 cm^4, I_v = 72.65 cm^4, I_y = 176.7 cm^4;
// (280.7 - 72.65) / 2 = 104.0 cm^4 = 1.040e6 mm^4.
TEST_F(SectionLookupTest, AngleProductMomentFromThePrincipalMoments) {
    Use_Built_Catalogue();
    SectionLookup lookup;
    Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, "L100X10");
    SectionRecord rec;
    Copy_Lookup_To_SectionRecord(&lookup, &rec);
    EXPECT_NEAR(rec.alpha, 45.0, 0.01);
    EXPECT_NEAR(std::fabs(rec.I_yz), 1.040e6, 0.01 * 1.040e6);
    EXPECT_NEAR(rec.I_y, 176.7e4, 0.01 * 176.7e4);
}
