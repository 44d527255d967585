// The thin-walled model builder: the stored key and its cache, the sections
// given by values, the turned sections, catalogue and formula values, the
// database templates and the imported blocks of the cross-section program's
// input file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "builder_fixture.h"
#include "section/profil_data.h"
#include "section/section_text.h"
#include "thinwall/section_calc.h"

namespace {

// These tests hand a Description to Build and then read what it left behind: the model in Model(),
// the stress point tables in State() and the stored key in Thin_Walled_Model_Key(). That state is
// shared between builds, so a value needed for comparison must be copied before the next Build.
// Zero or a negative code counts as success, a positive one as failure. Value options have to be
// set before Build. A test that repeats a description with other surroundings calls
// Reset_Thin_Walled_Model_Cache first, because an unchanged description is answered from the
// cache.
constexpr double kPi = 3.141592653589793;

// The tests read v by catalogue index: 4 is the area, 13 and 18 the two principal moments of
// inertia, 15 the fibre distance belonging to 13, 17 and 22 the plastic moduli, 23 I_T and 24
// I_omega.
struct Catalogue {
    float v[kProfilValueCount];
    int number;
};

// The lookup also fills a short code, which is dropped here. A number above zero means the name
// was found, so callers that depend on the values should check it.
Catalogue Catalogue_Values(const char* name) {
    Catalogue c{};
    char code[5];
    c.number = Lookup_Rolled_Section(name, c.v, code);
    return c;
}

// Rewinding is needed because the builder has just written through the same stream. Reading on to
// end of file also permits a later build to write to it again without repositioning. The character
// is held in an int so that EOF stays distinct from a byte of value 255.
std::string Read_All(FILE* f) {
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    return s;
}

TEST_F(BuilderTest, SameDescriptionIsNotBuiltTwice) {
    Use_Built_Catalogue();
    Description ipe = Description::Rolled("IPE300");
    ASSERT_GT(ipe.ints[3], 0);
    EXPECT_LE(ipe.Build(2), 0);
    EXPECT_EQ(State().force_mode, 2);
    EXPECT_STREQ(Model().label, "IPE300");
    Model().label[0] = 'X';  // a rebuild would write the name again
    // Only the force mode differs from the first build, so the model is kept and just the mode is
    // updated; the altered label survives as proof.
    EXPECT_EQ(ipe.Build(1), 0);
    EXPECT_EQ(State().force_mode, 1);
    EXPECT_EQ(Model().label[0], 'X');

    // Placed elsewhere: rebuilt, the catalogue values taken from the stored key.
    Catalogue c = Catalogue_Values("IPE300");
    // With the catalogue folder unset and the lookup cache emptied, the name can't be looked up
    // afresh from there. The expected values therefore had to be fetched just before.
    unsetenv("DATA");
    Reset_Rolled_Section_Cache();
    const double placement[3] = {1.0, 2.0, 0.0};
    // A placement is part of what is compared with the stored key, so adding one forces a rebuild,
    // and the label altered above is written again.
    EXPECT_LE(ipe.Build(2, placement), 0);
    EXPECT_STREQ(Model().label, "IPE300");
    EXPECT_NEAR(Model().values.A, c.v[4], 1e-4);
    EXPECT_EQ(Thin_Walled_Model_Key()->placed, 1);
}

TEST_F(BuilderTest, FailedDescriptionFailsAtOnceUntilTheCacheIsReset) {
    Description zero = Description::Parametric(1, {0.0f, 0.0f, 0.0f, 0.0f});
    int first = zero.Build(2);
    EXPECT_GE(first, 2);  // the calculation's code: lines without length
    EXPECT_EQ(State().force_mode, 0);
    // A remembered failure gives the plain code 1 without a new calculation. The calculation's own
    // code, 2 or more, comes back only after the reset.
    EXPECT_EQ(zero.Build(2), 1);
    EXPECT_EQ(zero.Build(2), 1);
    Reset_Thin_Walled_Model_Cache();
    EXPECT_EQ(zero.Build(2), first);
}

TEST_F(BuilderTest, UnknownRolledNameIsReportedOncePerBuild) {
    Use_Built_Catalogue();
    Description nope = Description::Rolled("IPE300");
    // Only the name is replaced; the other fields keep what Rolled found for IPE300, so the
    // failure arises inside Build. The name field holds four blanks, then the name padded to 35
    // characters.
    std::snprintf(nope.name, sizeof nope.name, "    %-35s", "NOPE300");
    FILE* messages = std::tmpfile();
    ASSERT_NE(messages, nullptr);
    EXPECT_GE(nope.Build(2, nullptr, nullptr, messages), 1);
    // The second call is answered from the remembered failure, which is why the message file still
    // holds a single line afterwards.
    EXPECT_EQ(nope.Build(2, nullptr, nullptr, messages), 1);
    EXPECT_EQ(Read_All(messages), " Profil nicht bekannt.\n");
    std::fclose(messages);
}

TEST_F(BuilderTest, FlatBarIsGivenByItsValues) {
    // Kind 11: 10 cm along z, 1 cm along y.
    Description flat = Description::Parametric(11, {10.0f, 1.0f});
    EXPECT_EQ(flat.Build(1), 0);
    // Mode 1 was requested, but a section given by its values ends up in mode 5 with four points.
    // Mode 3, requested further down, is kept and has two points.
    EXPECT_EQ(State().force_mode, 5);
    EXPECT_EQ(State().tables->n_points, 4);
    EXPECT_EQ(Dwqb_Line_Count(), 0);
    EXPECT_NEAR(Model().values.A, 10.0, 1e-6);
    // Width times depth cubed over 12: 1 · 10³ / 12 = 83.33 cm⁴. With the edge 5 cm away the
    // modulus is 16.67 cm³, so the moment factors below are ±0.06.
    EXPECT_NEAR(Model().values.I_y, 10.0 * 100.0 / 12.0, 1e-4);
    EXPECT_NEAR(State().tables->points[0].c_N, 0.1, 1e-7);
    EXPECT_NEAR(State().tables->points[0].z, 5.0, 1e-6);
    EXPECT_NEAR(State().tables->points[0].y, 0.5, 1e-6);
    EXPECT_NEAR(State().tables->points[0].t, 1.0, 1e-6);
    // The upper edge has the positive modulus about y, the right edge the one about z.
    EXPECT_NEAR(State().tables->points[0].c_M1, 1.0 / (83.3333 / 5.0), 1e-5);
    EXPECT_NEAR(State().tables->points[2].c_M1, -1.0 / (83.3333 / 5.0), 1e-5);
    EXPECT_NEAR(State().tables->points[1].c_V2, 1.5 / 10.0, 1e-7);  // solid: 1.5 / A

    // A changed mode alone would not rebuild an unchanged description, so the reset makes sure the
    // table is filled anew for mode 3.
    Reset_Thin_Walled_Model_Cache();
    EXPECT_EQ(flat.Build(3), 0);
    EXPECT_EQ(State().force_mode, 3);
    EXPECT_EQ(State().tables->n_points, 2);
    // The shear area is two thirds of 10 cm², which gives 0.15, the same factor as 1.5 / A above.
    EXPECT_NEAR(State().tables->points[0].c_V2, 1.0 / (2.0 * 10.0 / 3.0), 1e-6);
    EXPECT_EQ(State().tables->points[0].c_M2, 0.0);
}

TEST_F(BuilderTest, ValuesWithNegativeModuliKeepTheirSides) {
    // The input is in metres and the model in centimetres: 0.001 m² becomes 10 cm², 1e-6 m⁴
    // becomes 100 cm⁴, and the moduli become 10 and 20 cm³. Both are given as negative, yet the
    // fourth value must end up positive on the maximum side and the third negative on the minimum
    // side.
    Description values = Description::By_Values(0.001f, 1e-6f, -1e-5f, -2e-5f);
    EXPECT_EQ(values.Build(1), 0);
    EXPECT_NEAR(Model().values.A, 10.0, 1e-5);
    EXPECT_NEAR(Model().values.I_y, 100.0, 1e-3);
    EXPECT_NEAR(Model().values.W_1_zeta_max, 20.0, 1e-4);
    EXPECT_NEAR(Model().values.W_1_zeta_min, -10.0, 1e-4);
}

TEST_F(BuilderTest, PlacedValuesMoveTheirPoints) {
    Description flat = Description::Parametric(11, {10.0f, 2.0f});
    const double placement[3] = {3.0, 4.0, 0.0};
    EXPECT_EQ(flat.Build(1, placement), 0);
    EXPECT_NEAR(Model().values.y_s, 3.0, 1e-9);
    EXPECT_NEAR(Model().values.z_s, 4.0, 1e-9);
    // Half the depth is 5 and half the width 1, so the centroid at (3, 4) puts the upper edge at z
    // = 4 + 5 = 9, the lower at 4 - 5 = -1 and the right edge at y = 3 + 1 = 4.
    EXPECT_NEAR(State().tables->points[0].z, 9.0, 1e-6);
    EXPECT_NEAR(Model().values.z_min, -1.0, 1e-6);
    EXPECT_NEAR(Model().values.y_max, 4.0, 1e-6);
}

TEST_F(BuilderTest, TurnedISectionExchangesWidthAndDepth) {
    Description upright = Description::Parametric(1, {30.0f, 15.0f, 0.71f, 1.07f});
    ASSERT_LE(upright.Build(2), 0);
    // These are copied now because building the turned section overwrites the same model. No cache
    // reset is needed in between, since the kind differs.
    double width = Model().values.y_max - Model().values.y_min, depth = Model().values.z_max - Model().values.z_min;
    double I1 = Model().values.I_1;
    EXPECT_NEAR(width, 15.0, 1e-6);
    EXPECT_NEAR(depth, 30.0, 1e-6);
    Description turned = Description::Parametric(14, {30.0f, 15.0f, 0.71f, 1.07f});
    ASSERT_LE(turned.Build(2), 0);
    EXPECT_EQ(Thin_Walled_Model_Key()->turn, '-');
    EXPECT_NEAR(Model().values.y_max - Model().values.y_min, 30.0, 1e-6);
    EXPECT_NEAR(Model().values.z_max - Model().values.z_min, 15.0, 1e-6);
    EXPECT_NEAR(Model().values.I_2, I1, 1e-3 * I1);
}

TEST_F(BuilderTest, RolledIpeTakesTheCatalogueValues) {
    Use_Built_Catalogue();
    Catalogue c = Catalogue_Values("IPE300");
    ASSERT_GT(c.number, 0);
    Set_Section_Value_Options(kSectionValueOptionsForRecords);
    Description ipe = Description::Rolled("IPE300");
    ASSERT_LE(ipe.Build(2), 0);
    EXPECT_NEAR(Model().values.A, c.v[4], 1e-4);
    EXPECT_NEAR(Model().values.I_1, c.v[13], 1e-2);
    EXPECT_NEAR(Model().values.I_T, c.v[23], 1e-4);
    EXPECT_NEAR(Model().values.I_omega, c.v[24], 1.0);
    EXPECT_NEAR(Model().values.W_pl_y, c.v[17], 1e-3);
    EXPECT_NEAR(Model().values.y_s, 0.0, 1e-9);  // a symmetric section: on its middle line
    EXPECT_NEAR(Model().values.z_s, 0.0, 1e-4);
    // The moduli follow from the catalogue's fibre distances: W = I / e.
    EXPECT_NEAR(Model().values.W_1_zeta_max, c.v[13] / c.v[15], 1e-2);
    EXPECT_NEAR(Model().values.W_1_zeta_max, 557.1, 0.5);  // IPE 300: W_y = 557.1 cm³
    EXPECT_LT(Model().values.W_1_zeta_min, 0.0);
    // These four option bits are set when the catalogue values have been taken over; the test with
    // options 0 finds them clear.
    EXPECT_EQ(Model().options & 0x1E, 0x1Eu);

    // Turned: the principal values exchange and the centroid turns.
    Description turned = Description::Rolled("IPE300", true);
    ASSERT_LE(turned.Build(2), 0);
    EXPECT_NEAR(Model().values.I_1, c.v[18], 1e-2);
    EXPECT_NEAR(Model().values.I_2, c.v[13], 1e-2);
    EXPECT_NEAR(Model().values.W_2_eta_max, c.v[13] / c.v[15], 1e-2);
    EXPECT_NEAR(Model().values.W_pl_y, c.v[22], 1e-3);
    EXPECT_NEAR(Model().values.y_max - Model().values.y_min, 30.0, 1e-6);
}

TEST_F(BuilderTest, WithoutOptionsTheFamilyModelGivesItsOwnValues) {
    Use_Built_Catalogue();
    Set_Section_Value_Options(0);
    Description ipe = Description::Rolled("IPE300");
    ASSERT_LE(ipe.Build(2), 0);
    // The family model has no fillets: A = 51.88 cm², I_y = 7999 cm⁴ (see the formula test).
    EXPECT_NEAR(Model().values.A, 51.88, 0.005 * 51.88);
    EXPECT_NEAR(Model().values.I_1, 7998.8, 0.005 * 7998.8);
    EXPECT_EQ(Model().options & 0x1E, 0u);
    EXPECT_EQ(State().tables->n_points, 5 * 33);
    EXPECT_EQ(State().tables->plate_kind[2], 2);
}

// The tube's model is sixteen straight walls between nodes on the mean
// radius, so its area is the 16-gon's: 16 chords 2 r_m sin(π/16) times t.
// Tube d 10 cm, t 0.8 cm, r_m = 4.6 cm: 32 · 4.6 · 0.195090 · 0.8 = 147.2 ·
// 0.195090 · 0.8 = 22.974 cm², 0.64 % (the chord's share of the arc,
// sin(π/16)/(π/16) = 0.99359) below the ring's π (5² − 4.2²) = 23.122 cm²;
// no wall piece is lost.
TEST_F(BuilderTest, TubeModelIsTheSixteenGonOfItsMeanRadius) {
    constexpr double kPi = 3.141592653589793;
    const double r_m = 4.6, t = 0.8;
    const double polygon = 32.0 * r_m * std::sin(kPi / 16.0) * t;
    const double ring = kPi * (25.0 - 4.2 * 4.2);
    // The ring's area equals 2π r_m t, because 25 - 17.64 = 7.36 = 2 · 4.6 · 0.8. Radius and
    // thickness cancel, which leaves the pure ratio of chord to arc.
    EXPECT_NEAR(polygon / ring, std::sin(kPi / 16.0) / (kPi / 16.0), 1e-12);
    EXPECT_NEAR(ring, 23.122, 5e-4);
    Description tube = Description::Parametric(7, {10.0f, 0.0f, 0.8f});
    ASSERT_LE(tube.Build(2), 0);
    EXPECT_NEAR(Model().values.A, polygon, 1e-5);
    EXPECT_NEAR(Model().values.A, 22.974, 5e-4);
}

TEST_F(BuilderTest, ParametricSectionTakesTheFormulaValues) {
    Set_Section_Value_Options(0x6000);
    Description i = Description::Parametric(1, {30.0f, 15.0f, 0.71f, 1.07f});
    ASSERT_LE(i.Build(2), 0);
    // The key keeps the name padded with blanks to 15 characters, so the comparison must include
    // the two at the end.
    EXPECT_EQ(std::string(Thin_Walled_Model_Key()->name), "I-Querschnitt  ");
    EXPECT_NEAR(Model().values.I_T, 15.41, 0.01);
    EXPECT_NEAR(Model().values.I_1, 7998.8, 0.5);
    // Z: the width used is 2 b - t_w.
    Reset_Thin_Walled_Model_Cache();
    Description z = Description::Parametric(6, {20.0f, 8.0f, 1.0f, 1.0f});
    ASSERT_LE(z.Build(2), 0);
    // From b = 8 and t_w = 1 follows 2 · 8 - 1 = 15. The key stores this derived width, not the 8
    // that was given.
    EXPECT_FLOAT_EQ(Thin_Walled_Model_Key()->values[1], 15.0f);
    EXPECT_NEAR(Model().values.y_max - Model().values.y_min, 15.0, 1e-6);
}

// The profile database with one IPE 300 entry (shape D) and the manager.
class TemplateTest : public BuilderTest {
protected:
    // Puts a one-record database and an executable manager file into the test's folder, points
    // DATA and EXEC there, and switches the manager mode on last, when both are in place.
    void SetUp() override {
        BuilderTest::SetUp();
        unsigned char raw[kProfilDataRecordSize] = {};
        raw[0] = 0 << 4;  // shape D, no scrambling
        raw[1] = 6;
        raw[3] = 1;
        std::memcpy(raw + 5, "IPE300", 6);
        float fields[39] = {};
        fields[0] = 30.0f, fields[1] = 15.0f, fields[2] = 0.71f, fields[3] = 1.07f;
        fields[4] = 53.81f;  // field 13: A
        fields[35 - 9] = 1.5f;
        // The float fields start at byte 44 and are numbered from 9, so field n has index n - 9.
        // The root radius, field 35, is index 26 and lands at byte 44 + 4 · 26 = 148.
        for (int i = 0; i < 39; ++i) Section_Put_F32(raw + 44 + 4 * i, fields[i]);
        std::ofstream((folder_ / "ProfilData.bin").string(), std::ios::binary).write(reinterpret_cast<char*>(raw), sizeof raw);
        std::ofstream((folder_ / "Tubilox.exe").string()) << "stand-in";
        chmod((folder_ / "Tubilox.exe").c_str(), 0755);
        setenv("DATA", folder_.c_str(), 1);
        setenv("EXEC", folder_.c_str(), 1);
        Enable_Profile_Manager_Mode();
    }
};

TEST_F(TemplateTest, RolledSectionFromTheDatabaseLineModel) {
    ASSERT_EQ(Profile_Manager_Present(), 1);
    Set_Section_Value_Options(0);
    Description ipe = Description::Rolled("IPE300");
    // Confirms that the name was resolved by the database and not by the built-in catalogue;
    // otherwise the node and line counts below would test another path.
    ASSERT_EQ(ipe.ints[3], kProfilDatabaseResult);
    ASSERT_LE(ipe.Build(2), 0);
    EXPECT_EQ(Dwqb_Node_Count(), 6);
    EXPECT_EQ(Dwqb_Line_Count(), 5);
    // With its root radii the outline comes close to the tabulated 53.81 cm².
    EXPECT_NEAR(Model().values.A, 53.81, 0.005 * 53.81);
    // Four root fillets add 4 · (1 - π/4) · 1.5² = 1.93 cm² to the 51.88 of the plain plates,
    // giving 53.81. The bound fails if the radii are ignored.
    EXPECT_GT(Model().values.A, 51.88 + 1.5);
    EXPECT_EQ(State().force_mode, 2);
    // The plate data come from the calculation's plate strips.
    EXPECT_EQ(State().tables->plate_kind[2], 2);
}

// The cross-section program's input file with one thin-walled block.
std::string Imported_Block(int nodes, const char* name_line, int unknown_node = 0) {
    std::string s = "\n#Q000001\n 1 0 /\n";
    s += name_line;
    s += "\n " + std::to_string(nodes) + " /\n";
    for (int i = 1; i <= nodes; ++i) {
        char line[64];
        // The first coordinate alternates between 1 and 0 while the second grows by 1, so
        // neighbouring nodes never coincide and no line has zero length.
        std::snprintf(line, sizeof line, " %d %f %f /\n", i, (i % 2) * 1.0, i * 1.0);
        s += line;
    }
    int lines = nodes - 1;
    s += " " + std::to_string(lines) + " /\n";
    for (int i = 1; i <= lines; ++i) {
        char line[64];
        // A nonzero unknown_node replaces the end of the first line only; 0 keeps the plain chain
        // in which line i joins nodes i and i + 1.
        int end = i == 1 && unknown_node ? unknown_node : i + 1;
        std::snprintf(line, sizeof line, " %d %d %d %f /\n", i, i, end, 0.1);
        s += line;
    }
    return s;
}

class ImportedBlockTest : public BuilderTest {
protected:
    // The temporary stream is closed at the end of its statement, so the text is complete on disk
    // before the file is opened for reading. The path is the same for each call, and the caller
    // closes the returned file.
    FILE* Input(const std::string& text) {
        std::string path = (folder_ / "input.QIN").string();
        std::ofstream(path) << text;
        return std::fopen(path.c_str(), "r");
    }
    Description Imported() {
        Description d;
        d.ints[5] = kDescriptionImported;
        // The tag must match the one Imported_Block writes, #Q000001, as it is how the block is
        // found in the input file.
        std::snprintf(d.name, sizeof d.name, "    #Q%06d", 1);
        return d;
    }
};

TEST_F(ImportedBlockTest, HundredNodesAreReadAndMoreAreRefused) {
    FILE* in = Input(Imported_Block(100, " 'Zickzack                ' /"));
    FILE* messages = std::tmpfile();
    EXPECT_LE(Imported().Build(2, nullptr, in, messages), 0);
    EXPECT_EQ(Dwqb_Node_Count(), 100);
    EXPECT_EQ(Dwqb_Line_Count(), 99);
    EXPECT_STREQ(Model().label, "Zickzack                ");
    EXPECT_EQ(Model().kind, 1);
    EXPECT_EQ(Read_All(messages), "");
    std::fclose(in);

    // The description stays the same and only the file's content changes, which the cache does not
    // notice. Without the reset the earlier success would be returned.
    Reset_Thin_Walled_Model_Cache();
    in = Input(Imported_Block(101, " 'Zickzack' /"));
    EXPECT_EQ(Imported().Build(2, nullptr, in, messages), 99);
    EXPECT_EQ(Read_All(messages), " Es sind zuviele Knoten im Q8-LIXA-Profil vorhanden.\n");
    EXPECT_EQ(State().force_mode, 0);
    std::fclose(in);
    std::fclose(messages);
}

TEST_F(ImportedBlockTest, NameWithoutQuoteAndUnknownNodes) {
    FILE* in = Input(Imported_Block(3, " Ohne Hochkomma /"));
    EXPECT_LE(Imported().Build(2, nullptr, in, nullptr), 0);
    // A missing quote is no error: the build succeeds and a placeholder label is used.
    EXPECT_STREQ(Model().label, " ?????");
    std::fclose(in);

    Reset_Thin_Walled_Model_Cache();
    in = Input(Imported_Block(3, " 'X' /", 77));
    // The block has three nodes, but its first line ends at node 77, so the block is refused.
    EXPECT_EQ(Imported().Build(2, nullptr, in, nullptr), 99);
    std::fclose(in);

    // After a failure the reset matters too: a remembered failure would answer 1 instead of 99.
    Reset_Thin_Walled_Model_Cache();
    EXPECT_EQ(Imported().Build(2, nullptr, nullptr, nullptr), 99);  // no input file

    Reset_Thin_Walled_Model_Cache();
    in = Input(Imported_Block(3, " 'X' /").substr(0, 40));  // cut in the node lines
    // The first 29 characters reach the end of the node count line, so 40 cuts node 1 right after
    // its first coordinate.
    EXPECT_EQ(Imported().Build(2, nullptr, in, nullptr), 99);
    std::fclose(in);

    Reset_Thin_Walled_Model_Cache();
    in = Input("\n#Q000002\n 1 0 /\n");  // another section's block only
    // The search for #Q000001 runs to the end of the file without a match and fails with the same
    // code as a damaged block.
    EXPECT_EQ(Imported().Build(2, nullptr, in, nullptr), 99);
    std::fclose(in);
}

}  // namespace
