// Stress-strain lines: the compiled segments of built-in and made-up lines,
// the bilinear steel values, exact name lookup and the stress of a line at
// one strain.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gensection/section_model.h"
#include "gensection/strain_plane.h"
#include "gensection/stress_strain_line.h"

namespace {

struct WantSegment {
    double e_up;
    int kind;
    double s0, s1, c, p;
};

void Expect_Segments(const StressStrainLine& line, const std::vector<WantSegment>& want) {
    ASSERT_EQ(line.eval.count, static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i));
        const LawSegment& s = line.eval.segments[i];
        EXPECT_DOUBLE_EQ(s.e_up, want[i].e_up);
        EXPECT_EQ(s.kind, want[i].kind);
        if (want[i].kind < 0) continue;
        EXPECT_DOUBLE_EQ(s.s0, want[i].s0);
        EXPECT_DOUBLE_EQ(s.s1, want[i].s1);
        if (want[i].kind > 0) {
            EXPECT_DOUBLE_EQ(s.c, want[i].c);
            if (want[i].kind >= 3) {
                EXPECT_DOUBLE_EQ(s.p, want[i].p);
            }
        }
    }
}

double Stress(const StressStrainLine* line, double eps) {
    double sigma = -1.0;
    EXPECT_EQ(Stress_Strain_Line_Stress(line, eps, &sigma), 1);
    return sigma;
}

TEST(StressStrainLine, CompiledSegments) {
    const double MAX = kSectionFloatMax;
    const double rigid[14] = {10, 5, -1, 1, 10, 0, 10000, 0, 0, 0, 0, 0, 0, 0};
    const double tension_cracks[14] = {20000, 2000, -2, 0.1, -3.5, 0, 2, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        const char* builtin;  // or null: the values below with flags
        const double* values;
        uint32_t flags;
        SectionModelOptions options;
        std::vector<WantSegment> want;
    };
    const Case cases[] = {
        // The segment below -3.5 (constant -17500) merges into the plateau.
        {"B25", "B25", nullptr, 0, {0, 0},
         {{-2, 0, -17500, 0, 0, 0}, {0, 2, 0, -17500, -0.5, 0}, {MAX, -1, 0, 0, 0, 0}}},
        {"C70/85", "C70/85", nullptr, 0, {0, 0},
         {{-2.4, 0, -70000, 0, 0, 0}, {0, 3, 0, -70000, 1 / -2.4, 1.45}, {MAX, -1, 0, 0, 0, 0}}},
        // Compression and tension pieces of equal slope merge into one.
        {"BSt 500 S", "BSt 500 S", nullptr, 0, {0, 0},
         {{-2.381, 0, -500000, 0, 0, 0},
          {2.381, 1, 0, 500000, 1 / 2.381, 0},
          {MAX, 0, 500000, 0, 0, 0}}},
        // Reduced stiffness beyond +-5: 0.01 * 1e6 / 4.762 instead of the constants.
        {"BSt 500 S reduced", "BSt 500 S", nullptr, 0, {kOptionReducedStiffness, 0.01},
         {{-5, 1, -500000, 0.01 * 1e6 / 4.762, 1, 0},
          {-2.381, 0, -500000, 0, 0, 0},
          {2.381, 1, 0, 500000, 1 / 2.381, 0},
          {5, 0, 500000, 0, 0, 0},
          {MAX, 1, 500000, 0.01 * 1e6 / 4.762, 1, 0}}},
        {"BSt 500 S reduced, two-sided excluded", "BSt 500 S", nullptr, 0,
         {kOptionReducedStiffness | kOptionNoReduceTwoSided, 0.01},
         {{-2.381, 0, -500000, 0, 0, 0},
          {2.381, 1, 0, 500000, 1 / 2.381, 0},
          {MAX, 0, 500000, 0, 0, 0}}},
        {"rigid-plastic", nullptr, rigid, 2, {0, 0}, {{0, 0, -10, 0, 0, 0}, {MAX, 0, 5, 0, 0, 0}}},
        // Linear to 2000 at 0.1, then cracked: no stress above.
        {"one-sided with tension", nullptr, tension_cracks, 1, {0, 0},
         {{-2, 0, -20000, 0, 0, 0},
          {0, 2, 0, -20000, -0.5, 0},
          {0.1, 1, 0, 2000, 1 / 0.1, 0},
          {MAX, -1, 0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StressStrainLine* line =
            c.builtin ? Copy_Stress_Strain_Line(Find_Builtin_Stress_Strain_Line(c.builtin))
                      : Create_Stress_Strain_Line(1, c.flags, nullptr, c.values);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(Compile_Stress_Strain_Line(line, &c.options), 1);
        Expect_Segments(*line, c.want);
        Free_Stress_Strain_Line(line);
    }
}

TEST(StressStrainLine, StressAtStrains) {
    const StressStrainLine* b25 = Find_Builtin_Stress_Strain_Line("B25");
    // Parabola: -17500 x (2 - x), x = e / -2; at e = -1: x = 0.5, -17500 * 0.75.
    EXPECT_DOUBLE_EQ(Stress(b25, -1.0), -13125.0);
    EXPECT_DOUBLE_EQ(Stress(b25, -3.0), -17500.0);
    EXPECT_DOUBLE_EQ(Stress(b25, 0.5), 0.0);
    const StressStrainLine* steel = Find_Builtin_Stress_Strain_Line("BSt 500 S");
    EXPECT_NEAR(Stress(steel, 1.0), 500000.0 / 2.381, 1e-9);
    EXPECT_DOUBLE_EQ(Stress(steel, 7.0), 500000.0);
    // A rigid-plastic line: strain 0 belongs to the compression segment.
    const double rigid[14] = {10, 5, -1, 1, 10, 0, 10000, 0, 0, 0, 0, 0, 0, 0};
    StressStrainLine* line = Create_Stress_Strain_Line(1, 2, nullptr, rigid);
    EXPECT_EQ(Stress(line, -3.0), -10.0);
    EXPECT_EQ(Stress(line, 0.0), -10.0);
    EXPECT_EQ(Stress(line, 1e-9), 5.0);
    Free_Stress_Strain_Line(line);
}

TEST(StressStrainLine, BilinearSteelValues) {
    double v[14];
    ASSERT_EQ(Init_Bilinear_Law_Values(210000, 360, 0, 0, v), 1);
    const double epsy = 360000.0 / 210000.0;  // 1.7142857...
    const double want[14] = {210000 * epsy, 210000 * epsy, -epsy, epsy, 150, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 14; ++i) EXPECT_DOUBLE_EQ(v[i], want[i]) << i;
    EXPECT_NEAR(v[0], 360000.0, 1e-9);
    // A hardening slope above E is clamped to 0.9999 E.
    Init_Bilinear_Law_Values(210000, 360, 0, 300000, v);
    EXPECT_DOUBLE_EQ(v[kSteigung], 0.9999 * 210000);
    // A strength that epsu cannot reach raises E: 1000 * 360 / 1 = 360000.
    Init_Bilinear_Law_Values(210000, 360, 1, 0, v);
    EXPECT_DOUBLE_EQ(v[kEpsZ], 1.0);
    EXPECT_EQ(Init_Bilinear_Law_Values(1, 1, 1, 1, nullptr), 0);
}

TEST(StressStrainLine, NamesAreMatchedExactly) {
    EXPECT_EQ(Builtin_Stress_Strain_Line_Count(), 25);
    EXPECT_NE(Find_Builtin_Stress_Strain_Line("B25"), nullptr);
    EXPECT_EQ(Find_Builtin_Stress_Strain_Line("B25 "), nullptr);
    EXPECT_EQ(Find_Builtin_Stress_Strain_Line("B2"), nullptr);
    EXPECT_EQ(Find_Builtin_Stress_Strain_Line(nullptr), nullptr);
    const StressStrainLine* sb = Find_Builtin_Stress_Strain_Line("BSt 500 SB");
    ASSERT_NE(sb, nullptr);
    EXPECT_EQ(sb->header.number, -5002);
    EXPECT_EQ(sb->header.use_count, 1);
    // Freeing a built-in line is refused.
    Free_Stress_Strain_Line(const_cast<StressStrainLine*>(sb));
    EXPECT_EQ(Find_Builtin_Stress_Strain_Line("BSt 500 SB"), sb);
}

TEST(StressStrainLine, EveryBuiltinCompilesWithinTenSegments) {
    const SectionModelOptions reduced{kOptionReducedStiffness, 0.05};
    for (int i = 0; i < Builtin_Stress_Strain_Line_Count(); ++i) {
        StressStrainLine* line = Copy_Stress_Strain_Line(Builtin_Stress_Strain_Line_At(i));
        SCOPED_TRACE(line->name);
        for (uint32_t form = 0; form <= 9; ++form) {
            line->flags = (line->flags & 0xffffff) | (form << 24);
            ASSERT_EQ(Compile_Stress_Strain_Line(line, &reduced), 1);
            EXPECT_LE(line->eval.count, 10);
            for (int k = 1; k < line->eval.count; ++k)
                EXPECT_LE(line->eval.segments[k - 1].e_up, line->eval.segments[k].e_up);
        }
        Free_Stress_Strain_Line(line);
    }
}

TEST(StressStrainLine, ReferencesAndCopies) {
    StressStrainLine* a = Create_Stress_Strain_Line(1, 2, "a", Find_Builtin_Stress_Strain_Line("B35")->values);
    StressStrainLine* b = Create_Stress_Strain_Line(2, 2, "b", Find_Builtin_Stress_Strain_Line("B25")->values);
    Set_Stress_Strain_Line_Reference(a, b, 0.5);
    EXPECT_EQ(Element_Use_Count(b), 1);
    StressStrainLine* c = Copy_Stress_Strain_Line(a);
    EXPECT_EQ(Element_Use_Count(b), 2);
    EXPECT_STREQ(c->name, "a");
    EXPECT_NE(c->name, a->name);
    Copy_Stress_Strain_Line_Into(c, b);
    EXPECT_STREQ(c->name, "b");
    EXPECT_EQ(Element_Use_Count(b), 1);  // c no longer refers to b; b refers to nothing
    Set_Stress_Strain_Line_Reference(a, nullptr, -1.0);
    EXPECT_EQ(Element_Use_Count(b), 0);
    double lower, upper;
    EXPECT_EQ(Stress_Strain_Line_Range(a, &lower, &upper), 2);
    Free_Stress_Strain_Line(c);
    Free_Stress_Strain_Line(b);
    Free_Stress_Strain_Line(a);
}

}  // namespace
