// The data check of the DIN 18800 road refuses what the typified
// connections cannot design, each finding one error line that names the
// field, its value and the reason, and a message window outside a batch
// run. A silent check that remembers an earlier answer still reads the
// loads anew.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "base/cp850.h"
#include "data_check_fixture.h"
#include "joint/joint_loads.h"
#include "material/fastener_record.h"
#include "material/fastener_tables.h"

namespace {

class DinRoadCheck : public DataCheckTest {
protected:
    void SetUp() override {
        DataCheckTest::SetUp();
        r->loads.lateral_shear_off = 0;  // as after reading an input file
        r->code = kCodeDin18800;
        JointLoads_Alloc(&r->loads, 2, kLoadTableFirst);
        r->loads.cases_a[0].V1z = 40000.0;
    }
    JointLoadCase& Case(int i = 0) { return r->loads.cases_a[i]; }
    // The error lines of the check with a list, without their marks.
    std::vector<std::string> Findings() {
        cap.clear();
        Check();
        std::vector<std::string> out;
        const std::string mark = std::string(" ") + Mark_Error();
        for (std::string line : Error_Lines()) {
            const size_t at = line.rfind(mark);
            if (at != std::string::npos) line.erase(at);
            out.push_back(line);
        }
        return out;
    }
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// A steel of the user's own: f_y = 100, f_u = 180 N/mm² at every thickness.
MaterialRecord Own_Steel() {
    MaterialRecord own;
    Init_Material_Checked(&own);
    own.user_values = 1;
    own.fy1 = own.fy2 = own.fy3 = 100.0;
    own.fu1 = own.fu2 = own.fu3 = 180.0;
    return own;
}

// The right side's top notch, on, with the given corner and radius.
void Notch(ConnectionRecord* c, int drilled, double radius) {
    ConnectionSide& s = c->side[kSideRight];
    s.notch_ep_o = 1;
    s.e_o = 30.0, s.a_o = 100.0;
    s.notch_drilled = drilled;
    s.r_notch = radius;
}

TEST_F(DinRoadCheck, TheDefaultConnectionPasses) {
    EXPECT_EQ(Check(), 0) << cap.bytes();
    EXPECT_TRUE(Error_Lines().empty());
}

TEST_F(DinRoadCheck, EachInputTheRoadCannotDesignIsRefusedByName) {
    struct Case_ {
        const char* what;
        std::function<void(ConnectionRecord*)> change;
        const char* line;  // the finding, code page 850
    };
    const Case_ cases[] = {
        {"tension", [](ConnectionRecord* c) { c->loads.cases_a[0].N1 = 2e6; },
         cp850("Träger rechts: Fehler DIN 18800 Lk 1: Normalkraft N╬\\1,Ed╬r = 2000.0 kN wird bei DIN 18800 nicht "
               "berücksichtigt")},
        {"compression in the second case", [](ConnectionRecord* c) { c->loads.cases_a[1].N1 = -4e5; },
         cp850("Träger rechts: Fehler DIN 18800 Lk 2: Normalkraft N╬\\1,Ed╬r = -400.0 kN wird bei DIN 18800 nicht "
               "berücksichtigt")},
        {"a normal force of 2 N", [](ConnectionRecord* c) { c->loads.cases_a[0].N1 = 2.0; },
         cp850("Träger rechts: Fehler DIN 18800 Lk 1: Normalkraft N╬\\1,Ed╬r = 0.002 kN wird bei DIN 18800 nicht "
               "berücksichtigt")},
        {"lateral shear", [](ConnectionRecord* c) { c->loads.cases_a[0].V1y = 2e5; },
         cp850("Träger rechts: Fehler DIN 18800 Lk 1: seitliche Querkraft V╬\\1y,Ed╬r = 200.0 kN wird bei DIN 18800 "
               "nicht berücksichtigt")},
        {"a shear force on the side without a beam", [](ConnectionRecord* c) { c->loads.cases_a[0].V2z = 4e5; },
         cp850("Träger links: Fehler DIN 18800 Lk 1: Querkraft V╬\\2z,Ed╬r = 400.0 kN ohne Träger wird bei DIN 18800 "
               "nicht berücksichtigt")},
        {"gamma_M below 1", [](ConnectionRecord* c) { c->gamma_M = 0.95; },
         cp850("Fehler Teilsicherheitsbeiwert: γ╬\\M╬r = 0.950, zulässig ≥ 1.0 (DIN 18800)")},
        {"gamma_M negative", [](ConnectionRecord* c) { c->gamma_M = -1.1; },
         cp850("Fehler Teilsicherheitsbeiwert: γ╬\\M╬r = -1.100, zulässig ≥ 1.0 (DIN 18800)")},
        {"a drilled notch radius of 12 mm", [](ConnectionRecord* c) { Notch(c, 1, 12.0); },
         cp850("Träger rechts: Fehler DIN 18800: Bohrradius r╬\\b╬r = 12.0 mm wird bei DIN 18800 nicht berücksichtigt "
               "(nur 8.5 mm: Bohrung bzw. Ausrundung mit 17 mm Durchmesser)")},
        {"a rounded notch of 0.85 mm", [](ConnectionRecord* c) { Notch(c, 0, 0.85); },
         cp850("Träger rechts: Fehler DIN 18800: Ausrundungsradius r╬\\a╬r = 0.8 mm wird bei DIN 18800 nicht "
               "berücksichtigt (nur 8.5 mm: Bohrung bzw. Ausrundung mit 17 mm Durchmesser)")},
        {"support on a plate", [](ConnectionRecord* c) { c->support = kSupportPlate; },
         cp850("Fehler DIN 18800: Anschluss an ein Blech wird bei DIN 18800 nicht berücksichtigt (nur an einen "
               "Trägersteg)")},
        {"a slip-resistant connection",
         [](ConnectionRecord* c) {
             c->fastener.class_index = 5;  // 8.8, preloaded
             c->fastener.preloaded = 1;
             c->fastener.slip_resistant = 1;
         },
         cp850("Fehler DIN 18800: gleitfeste Verbindung wird bei DIN 18800 nicht berücksichtigt (nur "
               "Scher-Lochleibungsverbindungen)")},
        // The road takes its bolts from the table by size: a 21 mm shank
        // would be designed as the M20 nearest to it (last: it stays).
        {"a bolt size of its own",
         [](ConnectionRecord* c) {
             c->fastener.nonstandard_size = 1;
             c->fastener.d = 21.0, c->fastener.A = 346.4, c->fastener.A_s = 270.0;
         },
         cp850("Fehler DIN 18800: Schraubengröße nicht genormt (d = 21.0 mm) wird bei DIN 18800 nicht berücksichtigt "
               "(nur genormte Größen)")},
    };
    const ConnectionSide& right = r->side[kSideRight];
    const int notch = right.notch_ep_o, drilled = right.notch_drilled;
    const double e_o = right.e_o, a_o = right.a_o, radius = right.r_notch;
    const int bolt_class = r->fastener.class_index;
    for (const Case_& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 2; ++i) Case(i) = JointLoadCase{};
        Case().V1z = 40000.0;
        r->gamma_M = 1.1;
        r->support = kSupportBeamWeb;
        r->fastener.class_index = bolt_class;
        r->fastener.preloaded = r->fastener.slip_resistant = 0;
        Notch(r.get(), drilled, radius);
        r->side[kSideRight].notch_ep_o = notch;
        r->side[kSideRight].e_o = e_o, r->side[kSideRight].a_o = a_o;
        c.change(r.get());
        EXPECT_EQ(Check_Quietly(), 1);
        const std::vector<std::string> found = Findings();
        ASSERT_EQ(found.size(), 1u) << cap.bytes();
        EXPECT_EQ(found[0], c.line);
    }
}

// Every part is designed with the main beam's steel: a part of another
// steel is refused by name (part and both yield strengths), never designed
// with the main beam's values. The DIN road takes one grade for all parts;
// values of the user's own go to the connection parts, the beams keep
// theirs.
TEST_F(DinRoadCheck, APartOfAnotherSteelIsRefused) {
    const MaterialRecord own = Own_Steel();
    r->uniform_material = own;
    EXPECT_EQ(Check_Quietly(), 1);
    const std::string cleats = cp850("Träger rechts: Fehler DIN 18800: Stahl Winkel (f╬\\y╬r = 100 N/mm², f╬\\u╬r = "
                                     "180 N/mm², Vorgabe) ungleich dem des Hauptträgers (f╬\\y╬r = 240 N/mm², "
                                     "f╬\\u╬r = 360 N/mm²) wird bei DIN 18800 nicht berücksichtigt (nur ein Stahl für "
                                     "alle Teile)");
    std::vector<std::string> found = Findings();
    ASSERT_EQ(found.size(), 1u) << cap.bytes();
    EXPECT_EQ(found[0], cleats);
    // The secondary beam of the same values: it and the cleats differ from the main beam.
    r->side[kSideRight].beam.material = own;
    found = Findings();
    ASSERT_EQ(found.size(), 2u) << cap.bytes();
    EXPECT_EQ(found[0], cp850("Träger rechts: Fehler DIN 18800: Stahl Querträger (f╬\\y╬r = 100 N/mm², f╬\\u╬r = "
                              "180 N/mm², Vorgabe) ungleich dem des Hauptträgers (f╬\\y╬r = 240 N/mm², f╬\\u╬r = "
                              "360 N/mm²) wird bei DIN 18800 nicht berücksichtigt (nur ein Stahl für alle Teile)"));
    EXPECT_EQ(found[1], cleats);
    // The main beam too: one steel for all, designed as entered.
    r->main_beam.material = own;
    EXPECT_EQ(Check(), 0) << cap.bytes();
}

// A steel entered for the secondary beam alone (the uniform grade off) is
// designed as entered or refused, never replaced by the uniform grade: the
// quiet check that follows reading a file keeps it, so that the list's
// check still refuses it by name. By DIN 18800-1 a beam of
// f_y,k = 100 N/mm² has τ_R,d = 100 / (√3 · 1.1) = 52.5 N/mm², where the
// S235 put in its place gives 240 / (√3 · 1.1) = 126.0 N/mm².
TEST_F(DinRoadCheck, AnEnteredSteelIsKeptAndRefusedByName) {
    const MaterialRecord own = Own_Steel();
    r->uniform_grade = 0;
    right().beam.material = own;
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(r->uniform_grade, 0);
    EXPECT_EQ(right().beam.material.user_values, 1);
    EXPECT_EQ(right().beam.material.fy1, 100.0);
    std::vector<std::string> found = Findings();
    ASSERT_EQ(found.size(), 1u) << cap.bytes();
    EXPECT_EQ(found[0], cp850("Träger rechts: Fehler DIN 18800: Stahl Querträger (f╬\\y╬r = 100 N/mm², f╬\\u╬r = "
                              "180 N/mm², Vorgabe) ungleich dem des Hauptträgers (f╬\\y╬r = 240 N/mm², f╬\\u╬r = "
                              "360 N/mm²) wird bei DIN 18800 nicht berücksichtigt (nur ein Stahl für alle Teile)"));
    // Every part of the uniform grade: it is taken on, replacing nothing.
    right().beam.material = r->main_beam.material;
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_EQ(r->uniform_grade, 1);
    // Every part of S235 beside a uniform S355 that no part was given:
    // the parts keep S235, one steel for all.
    r->uniform_grade = 0;
    r->uniform_material.index = 2;  // S355
    EXPECT_EQ(Check(), 0) << cap.bytes();
    EXPECT_EQ(r->uniform_grade, 0);
    EXPECT_EQ(r->main_beam.material.index, 0);
    EXPECT_EQ(right().beam.material.index, 0);
    EXPECT_EQ(right().cleat.material.index, 0);
}

// DIN 18800-1, Table 2 rates the bolt classes 4.6, 5.6, 8.8 and 10.9
// (f_ub = 400, 500, 800, 1000 N/mm²); another class is refused by name and
// kept, never designed as one of them (6.8 as 5.6 loses f_ub 600 → 500),
// and refused by DIN alone.
TEST_F(DinRoadCheck, OnlyTheBoltClassesOfDinAreDesigned) {
    const struct {
        int class_index;
        const char* label;
        bool refused;
    } cases[] = {{0, "4.6", false}, {1, "4.8", true}, {2, "5.6", false}, {3, "5.8", true}, {4, "6.8", true},
                 {5, "8.8", false}, {6, "10.9", false}, {7, "50", true}, {8, "70", true}, {9, "80", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        r->fastener.class_index = c.class_index;
        const std::vector<std::string> found = Findings();
        EXPECT_EQ(r->fastener.class_index, c.class_index);
        if (!c.refused) {
            EXPECT_TRUE(found.empty()) << cap.bytes();
            continue;
        }
        const std::string line = std::string(cp850("Fehler DIN 18800: Schrauben der Festigkeitsklasse ")) + c.label +
                                 cp850(" wird bei DIN 18800 nicht berücksichtigt (nur 4.6, 5.6, 8.8, 10.9 nach DIN "
                                       "18800-1, Tab. 2)");
        EXPECT_NE(std::find(found.begin(), found.end(), line), found.end()) << Joined(found);
        // No rule of EN 1993-1-8 decides on this road: the German national
        // annex's refusal of 4.8, 5.8 and 6.8 is not asked beside DIN's.
        for (const std::string& f : found) EXPECT_EQ(f.find("NA-DE"), std::string::npos) << f;
    }
}

// A bolt strength of the user's own ("Vorgabe") is designed as entered with
// the α_a of DIN 18800-1, El. 804 of the class it lies nearest, which the
// record holds (and the form shows greyed). Where that class is none of
// DIN's (f_ub = 600 or 650 N/mm² lie nearest 6.8), the refusal names the
// strength the user entered, not a class the user never chose.
TEST_F(DinRoadCheck, ABoltStrengthOfTheUsersOwnIsRefusedByItsValue) {
    const struct {
        double f_ub;
        const char* nearest;  // empty: a class of DIN's, designed
    } cases[] = {{150.0, ""}, {600.0, "6.8"}, {650.0, "6.8"}, {750.0, ""}, {1200.0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f_ub);
        r->fastener.user_strengths = 1;
        r->fastener.f_ub = c.f_ub;
        r->fastener.f_yb = 0.6 * c.f_ub;
        // The record holds the class the strength lies nearest, as the form
        // and the file leave it.
        Check_Fastener(&r->fastener, nullptr, 0);
        const std::vector<std::string> found = Findings();
        EXPECT_EQ(r->fastener.f_ub, c.f_ub);
        if (*c.nearest == '\0') {
            EXPECT_TRUE(found.empty()) << Joined(found);
            continue;
        }
        char line[400];
        std::snprintf(line, sizeof line,
                      cp850("Fehler DIN 18800: char. Zugfestigkeit der Schrauben f╬\\ub╬r = %.0f N/mm² (Vorgabe) wird "
                            "bei DIN 18800 nicht berücksichtigt (α╬\\a╬r nach DIN 18800-1, El. 804 nur für 4.6, 5.6, "
                            "8.8, 10.9; %.0f N/mm² liegt der Festigkeitsklasse %s am nächsten)"),
                      c.f_ub, c.f_ub, c.nearest);
        EXPECT_NE(std::find(found.begin(), found.end(), std::string(line)), found.end()) << Joined(found);
        for (const std::string& f : found) EXPECT_EQ(f.find("Schrauben der Festigkeitsklasse"), std::string::npos) << f;
    }
}

// The road designs the uniform bolts: without them, a bolt group's own
// bolts or thread are refused by name and kept, never replaced by the
// uniform ones (a thread in the shear plane designed as the shank would
// take A = 3.14 cm² for A_s = 2.45 cm² of an M20: +28 %). Holes other than
// normal ones are refused and kept.
TEST_F(DinRoadCheck, BoltsTheRoadWouldReplaceAreRefusedByName) {
    const int size = r->fastener.size_index;
    r->uniform_bolts = 0;
    right().fastener_b.size_index = size + 1;
    std::vector<std::string> found = Findings();
    EXPECT_EQ(r->uniform_bolts, 0);
    EXPECT_EQ(right().fastener_b.size_index, size + 1);
    ASSERT_EQ(found.size(), 1u) << cap.bytes();
    const std::string bolt_class = Bolt_Class_Label(r->fastener.class_index);
    const std::string own = std::string(Bolt_Size_Label(size + 1)) + " " + bolt_class;
    const std::string uniform = std::string(Bolt_Size_Label(size)) + " " + bolt_class;
    EXPECT_EQ(found[0], cp850("Träger rechts: Fehler DIN 18800: Schrauben am Querträger (") + own +
                            ") ungleich den einheitlichen (" + uniform +
                            cp850(") wird bei DIN 18800 nicht berücksichtigt (nur eine Schraube für alle "
                                  "Verbindungen)"));
    right().fastener_b.size_index = size;
    r->uniform_thread = 0;
    right().bolt_opts_nt = 1;
    found = Findings();
    EXPECT_EQ(right().bolt_opts_nt, 1);
    ASSERT_EQ(found.size(), 1u) << cap.bytes();
    EXPECT_EQ(found[0], cp850("Träger rechts: Fehler DIN 18800: Schrauben am Querträger mit Gewinde in der Scherfuge "
                              "ungleich den einheitlichen (Schaft) wird bei DIN 18800 nicht berücksichtigt"));
    // The same bolts everywhere: the uniform bolts are taken on.
    right().bolt_opts_nt = 0;
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_EQ(r->uniform_bolts, 1);
    r->fastener.hole_kind = kHoleOversized;
    found = Findings();
    EXPECT_EQ(r->fastener.hole_kind, kHoleOversized);
    ASSERT_EQ(found.size(), 1u) << cap.bytes();
    EXPECT_EQ(found[0], cp850("Fehler DIN 18800: Schrauben in übergroßen Löchern oder Langlöchern wird bei DIN 18800 "
                              "nicht berücksichtigt (nur normales Lochspiel)"));
}

// What else the road cannot design is refused by name and kept: a hollow
// secondary beam (never designed as an I section) and a part thicker than
// DIN 18800-1, Table 1's 80 mm (never designed with f_y,k of 40 to 80 mm,
// S235 215 N/mm²).
TEST_F(DinRoadCheck, SectionsGradesAndThicknessesOutsideDinAreRefused) {
    right().beam.type = 8;
    const std::vector<std::string> found = Findings();
    EXPECT_EQ(right().beam.type, 8);
    EXPECT_NE(std::find(found.begin(), found.end(),
                        cp850("Träger rechts: Fehler DIN 18800: Hohlprofil als Querträger wird bei DIN 18800 nicht "
                              "berücksichtigt (nur I-Profile)")),
              found.end())
        << Joined(found);
    right().beam.type = 4;

    r->type = kTypeFinPlate;
    right().plates[kFinPlate].t = 80.0;
    bool thick = false;
    for (const std::string& line : Findings()) thick = thick || line.find("t = 80.0 mm") != std::string::npos;
    EXPECT_FALSE(thick) << cap.bytes();
    right().plates[kFinPlate].t = 80.5;
    thick = false;
    for (const std::string& line : Findings()) {
        thick = thick || line == cp850("Träger rechts: Fehler DIN 18800: Fahnenblech t = 80.5 mm > 80 mm wird bei DIN "
                                       "18800 nicht berücksichtigt (f╬\\y,k╬r nach DIN 18800-1, Tab. 1 nur bis 80 mm)");
    }
    EXPECT_TRUE(thick) << cap.bytes();
}

// DIN 18800-1, Table 1 holds S235, S275 and S355 and the fine-grain S275,
// S355 and S420 (N/NL, M/ML): those are designed as entered. Any other
// grade is refused by name for every part made of it and kept as entered,
// never designed as a grade of the table (S450 was designed as S355 with
// f_y,k = 360 N/mm², S460 N as S420 N, stainless and S700 MC as S235).
TEST_F(DinRoadCheck, AGradeOutsideDinsTableIsRefusedByNameAndKept) {
    struct Case {
        int row;
        const char* name;
        bool held;
    };
    const Case cases[] = {
        {0, "S235", true},          {1, "S275", true},           {2, "S355", true},
        {4, "S275 N/NL", true},     {5, "S355 N/NL", true},      {6, "S420 N/NL", true},
        {8, "S275 M/ML", true},     {9, "S355 M/ML", true},      {10, "S420 M/ML", true},
        {3, "S450", false},         {7, "S460 N/NL", false},     {11, "S460 M/ML", false},
        {14, "S460 Q/QL/QL1", false}, {26, "1.4301", false},     {29, "1.4003", false},
        {43, "S700 MC", false},     {12, "S235 W", false},       {13, "S355 W", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r->uniform_grade = 1;
        r->uniform_material.index = c.row;
        r->main_beam.material.index = right().beam.material.index = right().cleat.material.index = c.row;
        int refused = 0;
        for (const std::string& line : Findings()) {
            if (line.find(cp850("(nur Stähle nach DIN 18800-1, Tab. 1)")) != std::string::npos) ++refused;
        }
        EXPECT_EQ(r->main_beam.material.index, c.row);
        EXPECT_EQ(right().beam.material.index, c.row);
        EXPECT_EQ(right().cleat.material.index, c.row);
        if (c.held) {
            EXPECT_EQ(refused, 0) << cap.bytes();
            continue;
        }
        EXPECT_EQ(refused, 3) << cap.bytes();  // main beam, secondary beam, angles
        const std::vector<std::string> found = Findings();
        EXPECT_NE(std::find(found.begin(), found.end(),
                            std::string(cp850("Träger rechts: Fehler DIN 18800: Stahl Hauptträger ")) + c.name +
                                cp850(" wird bei DIN 18800 nicht berücksichtigt (nur Stähle nach DIN 18800-1, Tab. 1)")),
                  found.end())
            << Joined(found);
    }
}

// DIN 18800-1, El. 519 decides the throat on this road, each broken rule
// one finding: a ≤ 0.7 min t, a ≥ √max t − 0.5 (and 2 mm); where no throat
// meets both, one finding more says so.
//   angles 10 mm, web 7.1 mm: a_max = 0.7 · 7.1 = 4.97 mm, a_min = √10 − 0.5 = 2.66 mm;
//   angles 45 mm: a_min = √45 − 0.5 = 6.21 mm > a_max 4.97 mm: no fillet weld at all.
TEST_F(DinRoadCheck, FilletWeldsFollowDinsOwnRules) {
    ConnectionSide& side = r->side[kSideRight];
    r->type = kTypeCleatsBoltedWelded;
    side.beam.t_w = 7.1;
    struct Case_ {
        double t_angle, a;
        std::vector<std::string> lines;
    };
    const std::string label = cp850("Träger rechts: Fehler DIN 18800: Kehlnähte der Winkel ");
    const Case_ cases[] = {
        {10.0, 4.0, {}},
        {10.0, 8.0,
         {label + cp850("a╬\\w╬r = 8.0 mm > a╬\\max╬r = 0.7·min t = 0.7·7.1 = 4.97 mm (t = 10.0 / 7.1 mm) "
                        "(DIN 18800-1, El. 519)")}},
        {10.0, 2.5,
         {label + cp850("a╬\\w╬r = 2.5 mm < a╬\\min╬r = max t╬/1/2╬r - 0.5 = 10.0╬/1/2╬r - 0.5 = 2.66 mm (t = 10.0 / "
                        "7.1 mm) (DIN 18800-1, El. 519)")}},
        {45.0, 4.0,
         {label + cp850("a╬\\w╬r = 4.0 mm < a╬\\min╬r = max t╬/1/2╬r - 0.5 = 45.0╬/1/2╬r - 0.5 = 6.21 mm (t = 45.0 / "
                        "7.1 mm) (DIN 18800-1, El. 519)"),
          cp850("Träger rechts: Fehler DIN 18800: Kehlnähte der Winkel: keine Nahtdicke möglich, a╬\\min╬r = 6.21 mm > "
                "a╬\\max╬r = 4.97 mm (t = 45.0 / 7.1 mm) (DIN 18800-1, El. 519)")}},
    };
    for (const Case_& c : cases) {
        SCOPED_TRACE(c.a);
        side.cleat.t_w = c.t_angle;
        side.a_w = c.a;
        EXPECT_EQ(Check_Quietly(), c.lines.empty() ? 0 : 1);
        std::vector<std::string> found;
        for (const std::string& line : Findings()) {
            if (line.find("DIN 18800") != std::string::npos) found.push_back(line);
        }
        EXPECT_EQ(found, c.lines) << cap.bytes();
    }
}

// Lateral shears whose columns the loads page switched off are left out on
// every road, this one too.
TEST_F(DinRoadCheck, SwitchedOffLateralShearsAreNotRefused) {
    Case().V1y = 2e5;
    r->loads.lateral_shear_off = 1;
    EXPECT_EQ(Check(), 0) << cap.bytes();
}

// gamma_M of exactly 1.0 is DIN 18800's own least value.
TEST_F(DinRoadCheck, GammaMOfOnePasses) {
    r->gamma_M = 1.0;
    EXPECT_EQ(Check(), 0) << cap.bytes();
}

// A remembered silent answer covers the record, not its loads: a force
// entered after it is refused on the next silent check, and a refused
// record is never remembered as passing.
TEST_F(DinRoadCheck, ASilentCheckReadsTheLoadsAnew) {
    EXPECT_EQ(Check_Quietly(), 0);
    EXPECT_EQ(Check_Quietly(), 0);
    Case().N1 = 10000.0;
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(Check_Quietly(), 1);
    Case().N1 = 0.0;
    EXPECT_EQ(Check_Quietly(), 0);
    r->gamma_M = 0.5;
    EXPECT_EQ(Check_Quietly(), 1);
    EXPECT_EQ(Check_Quietly(), 1);
}

// The notch radius on each type with an active top notch: both kinds of
// cleats refuse any other radius than 8.5 mm; the end plate keeps its own.
TEST_F(DinRoadCheck, TheNotchRadiusIsRefusedOnTheCleatsOnly) {
    const struct {
        int type;
        int refused;
    } cases[] = {{kTypeCleatsBolted, 1}, {kTypeCleatsBoltedWelded, 1}, {kTypeEndPlate, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        r->type = c.type;
        Notch(r.get(), 1, 8.55);
        EXPECT_EQ(Check_Quietly(), 0) << cap.bytes();
        Notch(r.get(), 1, 10.0);
        Check_Quietly();
        cap.clear();
        Check();
        EXPECT_EQ(cap.bytes().find("Bohrradius") != std::string::npos, c.refused == 1) << cap.bytes();
    }
}

// EC 3 designs what DIN 18800 refuses here: none of these findings there.
TEST_F(DinRoadCheck, TheEc3RoadIsNotAsked) {
    Case().N1 = 2e6;
    r->gamma_M = 0.5;
    // On the DIN 18800 road the same input is refused by name ...
    Check();
    EXPECT_NE(cap.bytes().find("DIN 18800"), std::string::npos) << cap.bytes();
    // ... on the EC 3 road it is not.
    cap.clear();
    r->code = kCodeEc3;
    Check();
    EXPECT_EQ(cap.bytes().find("DIN 18800"), std::string::npos);
}

TEST_F(DinRoadCheck, OutsideABatchRunAWindowListsTheFindings) {
    Case().N1 = 2e6;
    Case(1).V1y = 1e4;
    cap.clear();
    Check(1, 1);
    const std::vector<std::string> windows = Windows();
    bool found = false;
    for (const std::string& w : windows) {
        if (w.rfind(cp850("Fehler in den Eingabedaten (DIN 18800) !!"), 0) != 0) continue;
        found = true;
        EXPECT_NE(w.find(cp850("Träger rechts: Lk 1: Normalkraft N1,Ed = 2000.0 kN wird bei DIN 18800 nicht "
                               "berücksichtigt.")),
                  std::string::npos)
            << w;
        EXPECT_NE(w.find(cp850("Träger rechts: Lk 2: seitliche Querkraft V1y,Ed = 10.0 kN wird bei DIN 18800 nicht "
                               "berücksichtigt.")),
                  std::string::npos)
            << w;
    }
    EXPECT_TRUE(found);
}

}  // namespace
