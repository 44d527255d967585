// Section values of a section record: closed forms for stocky flat and round
// bars, the engine's values with the per-type references, the refusals, and
// a rolled IPE 300 against its published values.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "builder_fixture.h"
#include "section/record_values.h"
#include "section/section_values.h"
#include "thinwall/section_calc.h"
#include "thinwall/outline_model.h"

namespace {

class RecordValuesTest : public BuilderTest {
protected:
    void TearDown() override {
        Set_Plastic_Values_Flag(0);
        BuilderTest::TearDown();
    }
    static SectionRecord Section(int type, double h, double t_w, double b = 0, double t_f = 0) {
        SectionRecord r;
        Init_Section_Record(&r);
        r.type = type, r.h = h, r.t_w = t_w, r.b_fo = r.b_fu = b, r.t_fo = r.t_fu = t_f;
        return r;
    }
};

TEST_F(RecordValuesTest, StockyFlatBarByItsClosedForm) {
    SectionRecord bar = Section(1, 40, 10);
    ASSERT_EQ(Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(bar.A, 400.0);
    EXPECT_DOUBLE_EQ(bar.z_s, 20.0);
    EXPECT_DOUBLE_EQ(bar.y_s, -5.0);
    EXPECT_NEAR(bar.I_y, 53333.333, 1e-3);
    EXPECT_NEAR(bar.I_z, 3333.333, 1e-3);
    EXPECT_NEAR(bar.I_T, 0.281 * 40 * 1000, 1e-9);  // n = 4: 0.281 L t³ = 11240
    EXPECT_EQ(bar.I_w, 0.0);
    EXPECT_EQ(bar.W_pl_y, 0.0);  // no plastic moduli without the switch
    Set_Plastic_Values_Flag(1);
    Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(bar.W_pl_y, 10 * 1600 / 4.0);
    EXPECT_DOUBLE_EQ(bar.W_pl_z, 40 * 100 / 4.0);
}

TEST_F(RecordValuesTest, SlenderFlatBarsTakeTheEngine) {
    for (auto dims : {std::pair<double, double>{60, 10}, {10, 60}}) {
        SectionRecord bar = Section(1, dims.first, dims.second);
        ASSERT_EQ(Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr), 0);
        EXPECT_NEAR(bar.A, 600.0, 1e-6);
        EXPECT_NEAR(bar.I_T, Dwqb_Current_Model()->values.I_T * 10000.0, 1e-6);
        EXPECT_GT(std::fabs(bar.I_T - Rect_Torsion_Constant(dims.first, dims.second, nullptr)), 1.0);
        EXPECT_NEAR(bar.y_s, Dwqb_Current_Model()->values.y_s * 10.0 - dims.second / 2.0, 1e-6);
    }
}

TEST_F(RecordValuesTest, RoundBarByItsClosedForm) {
    SectionRecord bar = Section(2, 20, 0);
    ASSERT_EQ(Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(bar.A, 314.159, 1e-3);
    EXPECT_NEAR(bar.I_y, 7853.98, 1e-2);
    EXPECT_NEAR(bar.I_z, 7853.98, 1e-2);
    EXPECT_NEAR(bar.I_T, 15707.96, 1e-2);
    EXPECT_DOUBLE_EQ(bar.y_s, -10.0);
    EXPECT_DOUBLE_EQ(bar.z_s, 10.0);
    EXPECT_EQ(bar.W_pl_y, 0.0);
    Set_Plastic_Values_Flag(1);
    Update_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(bar.W_pl_y, 1333.33, 1e-2);  // 4/3 R³
    EXPECT_NEAR(bar.W_pl_z, 1333.33, 1e-2);
}

TEST_F(RecordValuesTest, RefusedSectionsLeaveTheValuesZero) {
    SectionRecord none = Section(0, 100, 10);
    none.A = none.I_y = none.W_pl_z = none.alpha = 5.0;
    EXPECT_EQ(Update_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr), 1);
    for (double v : {none.A, none.y_s, none.z_s, none.y_M, none.z_M, none.I_y, none.I_z, none.I_yz, none.I_T,
                     none.I_w, none.alpha, none.W_pl_y, none.W_pl_z}) {
        EXPECT_EQ(v, 0.0);
    }
    // A corrupt stiffener count builds nothing.
    SectionRecord ipe = Section(4, 300, 8, 150, 10);
    StiffenerGroup groups[3];
    groups[1].count = -2;
    EXPECT_EQ(Update_Section_Values(&ipe, groups, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(ipe.A, 0.0);
    groups[1].count = 0;
    EXPECT_EQ(Update_Section_Values(&ipe, groups, nullptr, 0, 0, nullptr), 0);
    EXPECT_GT(ipe.A, 0.0);
    // A stress point on no line.
    SectionStressPoint lost;
    lost.id = 3, lost.flags = kPointWeb, lost.y = 0, lost.z = 500;
    EXPECT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 1, &lost), 1);
    EXPECT_GT(ipe.A, 0.0);  // the values are filled all the same
}

TEST_F(RecordValuesTest, SymmetricIAndItsRootRadius) {
    SectionRecord ipe = Section(4, 300, 8, 150, 10);
    ASSERT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(ipe.y_s, -75.0, 1e-9);
    EXPECT_EQ(ipe.y_M, 0.0);    // below 0.001: stored as 0
    EXPECT_EQ(ipe.I_yz, 0.0);
    EXPECT_EQ(ipe.alpha, 0.0);
    EXPECT_NEAR(ipe.z_s, 150.0, 1e-6);
    double plain_IT = ipe.I_T;

    ipe.rolled = 1;
    ipe.r_o = ipe.r_u = 12;  // above every plate thickness
    Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr);
    EXPECT_NEAR(ipe.I_T, 1.3 * Dwqb_Current_Model()->values.I_T * 10000.0, 1e-6);
    EXPECT_GT(ipe.I_T, plain_IT);
}

// IPE 300 with its root radius against the producer's published values
// (ArcelorMittal sales programme, EN 10365 dimensions): A = 53.81 cm²,
// I_y = 8356 cm⁴, I_z = 603.8 cm⁴, W_pl,y = 628.4 cm³, W_pl,z = 125.2 cm³.
TEST_F(RecordValuesTest, RolledIpe300AgainstPublishedValues) {
    SectionRecord ipe = Section(4, 300, 7.1, 150, 10.7);
    ipe.rolled = 1;
    ipe.r_o = ipe.r_u = 15;
    ASSERT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(ipe.A, 5381.0, 0.01 * 5381.0);
    EXPECT_NEAR(ipe.I_y, 8356e4, 0.01 * 8356e4);
    EXPECT_NEAR(ipe.I_z, 603.8e4, 0.01 * 603.8e4);
    EXPECT_NEAR(ipe.z_s, 150.0, 1e-6);
    Set_Plastic_Values_Flag(1);
    ASSERT_EQ(Update_Section_Values(&ipe, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_NEAR(ipe.W_pl_y, 628.4e3, 0.01 * 628.4e3);
    EXPECT_NEAR(ipe.W_pl_z, 125.2e3, 0.01 * 125.2e3);
}

TEST_F(RecordValuesTest, AngleReferencesAndImportedSections) {
    SectionRecord angle = Section(3, 100, 10, 100, 10);
    ASSERT_EQ(Update_Section_Values(&angle, nullptr, nullptr, 0, 0, nullptr), 0);
    double y_s = angle.y_s, alpha = angle.alpha;
    EXPECT_NEAR(std::fabs(alpha), 45.0, 1e-6);
    Update_Section_Values(&angle, nullptr, nullptr, 1, 0, nullptr);
    // Mirrored: the model's centroid changes its side, the record's reference with it.
    EXPECT_NEAR(angle.y_s, y_s, 1e-6);
    EXPECT_NEAR(angle.alpha, -alpha, 1e-6);

    SectionRecord imported;
    Init_Section_Record(&imported);
    imported.kind = 2;
    imported.poly_kind = 1;
    imported.A = 7.0;
    EXPECT_EQ(Update_Section_Values(&imported, nullptr, nullptr, 0, 0, nullptr), 1);
    EXPECT_EQ(imported.A, 7.0);  // handed to the library, the values left alone
    Reset_Section_Values();
}

// --- Each section calculated once per description ---------------------------

// The value fields of a record, bit for bit.
struct Values {
    double v[13];
    int result;
    bool operator==(const Values& o) const { return std::memcmp(v, o.v, sizeof v) == 0 && result == o.result; }
};

Values Values_Of(const SectionRecord& s, int result) {
    return {{s.A, s.y_s, s.z_s, s.y_M, s.z_M, s.I_y, s.I_z, s.I_yz, s.I_T, s.I_w, s.alpha, s.W_pl_y, s.W_pl_z}, result};
}

class SectionValuesCacheTest : public RecordValuesTest {
protected:
    void TearDown() override {
        Set_DWQB_Thick_Wall_Switch(0);
        RecordValuesTest::TearDown();
    }
    // A welded I section with unequal flanges and fillet welds, so that every
    // dimension, throat and radius field takes part.
    static SectionRecord Welded_I() {
        SectionRecord r = Section(4, 300, 8, 160, 12);
        r.b_fu = 140, r.t_fu = 10, r.a_o = 5, r.a_u = 4;
        std::memcpy(r.name, "geschweisst", 11);
        return r;
    }
    // Calculates through the cache; calculated says whether the model was
    // built anew (a kept entry leaves the emptied model as it was).
    static Values Through_Cache(SectionRecord s, int mirror, bool* calculated) {
        Reset_DWQB_Model();
        int result = Update_Section_Values(&s, nullptr, nullptr, mirror, 0, nullptr);
        *calculated = Model().table.node_count > 0 || Model().values.A != 0.0;
        return Values_Of(s, result);
    }
    // The values of a calculation with nothing kept.
    static Values Fresh(SectionRecord s, int mirror) {
        Reset_Section_Values_Cache();
        int result = Update_Section_Values(&s, nullptr, nullptr, mirror, 0, nullptr);
        Values v = Values_Of(s, result);
        Reset_Section_Values_Cache();
        return v;
    }
};

TEST_F(SectionValuesCacheTest, TheSameDescriptionIsCalculatedOnce) {
    SectionRecord ipe = Welded_I();
    bool calculated = false;
    const Values first = Through_Cache(ipe, 0, &calculated);
    EXPECT_TRUE(calculated);
    ASSERT_EQ(first.result, 0);
    EXPECT_GT(first.v[0], 0.0);
    // The values already in the record (from an earlier check) do not matter:
    // the calculation clears them before it reads anything.
    SectionRecord again = ipe;
    again.A = 1.0, again.I_y = 2.0, again.W_pl_y = 3.0, again.U = 4.0, again.A_vz = 5.0, again.d_w = 6.0;
    EXPECT_EQ(Through_Cache(again, 0, &calculated), first);
    EXPECT_FALSE(calculated);
    EXPECT_EQ(Fresh(ipe, 0), first);
}

// Every field of the description, changed alone, is a new calculation whose
// values are those of the changed section calculated with nothing kept.
TEST_F(SectionValuesCacheTest, EverySingleFieldChangeIsANewCalculation) {
    struct Change {
        const char* what;
        std::function<void(SectionRecord*, int* mirror)> apply;
    };
    const Change changes[] = {
        {"kind", [](SectionRecord* r, int*) { r->kind = 1; }},
        {"type", [](SectionRecord* r, int*) { r->type = 5; }},
        {"h", [](SectionRecord* r, int*) { r->h = 300.5; }},
        {"t_w", [](SectionRecord* r, int*) { r->t_w = 8.5; }},
        {"b_fo", [](SectionRecord* r, int*) { r->b_fo = 161; }},
        {"t_fo", [](SectionRecord* r, int*) { r->t_fo = 12.5; }},
        {"b_fu", [](SectionRecord* r, int*) { r->b_fu = 141; }},
        {"t_fu", [](SectionRecord* r, int*) { r->t_fu = 10.5; }},
        {"b_uo", [](SectionRecord* r, int*) { r->b_uo = 1; }},
        {"b_uu", [](SectionRecord* r, int*) { r->b_uu = 1; }},
        {"rolled", [](SectionRecord* r, int*) { r->rolled = 1; }},
        {"r_o", [](SectionRecord* r, int*) { r->r_o = 3; }},
        {"r_u", [](SectionRecord* r, int*) { r->r_u = 3; }},
        {"r2_o", [](SectionRecord* r, int*) { r->r2_o = 2; }},
        {"r2_u", [](SectionRecord* r, int*) { r->r2_u = 2; }},
        {"a_o", [](SectionRecord* r, int*) { r->a_o = 6; }},
        {"a_u", [](SectionRecord* r, int*) { r->a_u = 6; }},
        {"weld_o", [](SectionRecord* r, int*) { r->weld_o = 1; }},
        {"weld_u", [](SectionRecord* r, int*) { r->weld_u = 1; }},
        {"hot_finished", [](SectionRecord* r, int*) { r->hot_finished = 1; }},
        {"poly_kind", [](SectionRecord* r, int*) { r->poly_kind = 1; }},
        {"name", [](SectionRecord* r, int*) { r->name[0] = 'G'; }},
        {"h by the last bit", [](SectionRecord* r, int*) { r->h = std::nextafter(r->h, 1000.0); }},
        {"b_uo to -0", [](SectionRecord* r, int*) { r->b_uo = -0.0; }},
        {"mirrored", [](SectionRecord*, int* mirror) { *mirror = 1; }},
        {"plastic moduli", [](SectionRecord*, int*) { Set_Plastic_Values_Flag(1); }},
        {"thick walls", [](SectionRecord*, int*) { Set_DWQB_Thick_Wall_Switch(1); }},
        {"no outlines", [](SectionRecord*, int*) { Set_DWQB_Outline_Switch(0); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Set_Plastic_Values_Flag(0);
        Set_DWQB_Thick_Wall_Switch(0);
        Set_DWQB_Outline_Switch(1);
        Reset_Section_Values_Cache();
        bool calculated = false;
        const SectionRecord base = Welded_I();
        Through_Cache(base, 0, &calculated);
        ASSERT_TRUE(calculated);

        SectionRecord changed = base;
        int mirror = 0;
        c.apply(&changed, &mirror);
        const Values through = Through_Cache(changed, mirror, &calculated);
        EXPECT_TRUE(calculated);
        EXPECT_EQ(through, Fresh(changed, mirror));
    }
}

// Sections calculated side by side, more than the table keeps, each keep
// their own values however often they come back.
TEST_F(SectionValuesCacheTest, DifferentSectionsNeverShareAnEntry) {
    std::vector<SectionRecord> sections;
    std::vector<Values> fresh;
    for (int i = 0; i < 40; ++i) {
        SectionRecord r = Welded_I();
        r.h = 200.0 + 10.0 * i;
        r.t_w = 6.0 + 0.5 * (i % 3);
        sections.push_back(r);
        fresh.push_back(Fresh(r, 0));
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(i);
            bool calculated = false;
            // Alternating with the first, as the two beams of a connection do.
            EXPECT_EQ(Through_Cache(sections[0], 0, &calculated), fresh[0]);
            EXPECT_EQ(Through_Cache(sections[i], 0, &calculated), fresh[i]);
        }
    }
    for (int i = 1; i < 40; ++i) EXPECT_FALSE(fresh[i] == fresh[i - 1]);
}

// Stiffeners, openings and stress points are not kept: with them the
// section is calculated every time.
TEST_F(SectionValuesCacheTest, StiffenedSectionsAreCalculatedEveryTime) {
    SectionRecord ipe = Welded_I();
    StiffenerGroup groups[3];
    for (int i = 0; i < 2; ++i) {
        Reset_DWQB_Model();
        EXPECT_EQ(Update_Section_Values(&ipe, groups, nullptr, 0, 0, nullptr), 0);
        EXPECT_GT(Model().values.A, 0.0);
    }
}

}  // namespace
