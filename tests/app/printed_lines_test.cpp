// The lines of the bundled examples' lists that state a formula and the
// values it takes: each one's result is worked again from the values the
// line (or the block it stands in) prints, as an engineer checking the list
// by hand would do it. The examples run as they are bundled and, to reach
// the lines of the ECCS method, once more with that method; the fin plate
// also under the load that brings its connection just past its resistance.
//
// Worked by hand, each within the rounding of the printed values:
//   bolt i      V_Rd,i = V_Ed / U_i
//   bearing     V_Rd = V_Ed / max U_i with U_i = max(U_z,i, U_y,i) or, ECCS,
//               (U_z,i² + U_y,i²)^½; or V_Rd = min V_Rd,i where so printed
//   ECCS bolts  U_v = ΣU_i / (0.8·n), V_Rd = V_Ed / U_v
//   tension     N_Rd = n·F (F the bolt's F_t,Rd or B_p,Rd, the smaller)
//   z_lim       ((z - s)² + (b_F/2 + ü_u - e_u)²)^½
//   verdict     V_Ed / min V_Rd, passing above 1 only with the tolerance named

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "joint/joint_loads.h"
#include "listout/report_markup.h"
#include "support/connection_fixture.h"
#include "support/printed_relations.h"

namespace {

using platform_test::EnvironmentOverride;
using platform_test::File_Content;
using platform_test::TempFolder;

struct Variant {
    const char* folder;
    bool eccs;
    double load_factor;  // on every load of the bundled input
    int results_level = -1;   // the bundled one when negative
    int intermediate = -1;    // "Zwischenergebnisse": the bundled one when negative
    double V_y = 0.0;         // N, added as the lateral shear of each side that carries V_z, where the
                              // design takes one (the data check refuses it elsewhere)
    double fin_plate_t = 0.0; // mm, the fin plate's thickness on both sides when above 0
    double V_y_alone = 0.0;   // N, when not 0 the first case carries only this V_y on the right side
    int bolt_columns = 0;     // bolt columns at the secondary beam when above 0,
    double column_pitch = 0.0;  // mm, spaced so, the fin plate longer by the added pitches
    double N = 0.0;             // N, added as the normal force of each side that carries V_z
    double tolerance = -1.0;    // %, the final result's tolerance when not negative
};

// The batch list of the bundled example, changed as the variant says.
std::string Variant_List(const Variant& v) {
    const std::string source = std::string(GK_SOURCE_DIR) + "/examples/" + v.folder;
    TempFolder work;
    OwnedRecord record;
    FILE* in = std::fopen((source + "/POS1_01.INP").c_str(), "r");
    EXPECT_NE(in, nullptr);
    if (in == nullptr) return "";
    EXPECT_EQ(ConnectionRecord_Read(in, record.get()), 0);
    Read_Connection_Annex_Block(in);
    std::fclose(in);
    ConnectionRecord* r = record.get();
    if (v.eccs) r->method = kMethodEccs;
    if (v.results_level >= 0) r->print_control.results_level = v.results_level;
    if (v.tolerance >= 0.0) r->print_control.tolerance = v.tolerance;
    if (v.intermediate >= 0) r->print_control.intermediate_results = v.intermediate;
    if (v.fin_plate_t > 0.0) {
        for (ConnectionSide& s : r->side) s.plates[kFinPlate].t = v.fin_plate_t;
    }
    if (v.bolt_columns > 0) {
        for (ConnectionSide& s : r->side) {
            s.plates[kFinPlate].l += (v.bolt_columns - s.n_y) * v.column_pitch;
            for (int k = 1; k < v.bolt_columns; ++k) s.d_y[k] = v.column_pitch;
            s.n_y = v.bolt_columns;
        }
    }
    for (int i = 0; i < r->loads.count; ++i) {
        for (JointLoadCase* c : {&r->loads.cases_a[i], &r->loads.cases_b[i]}) {
            c->N1 *= v.load_factor, c->V1z *= v.load_factor, c->V1y *= v.load_factor;
            c->N2 *= v.load_factor, c->V2z *= v.load_factor, c->V2y *= v.load_factor;
            const double V_y = JointLoads_DesignTakesLateralShear(r) ? v.V_y : 0.0;
            if (c->V1z != 0.0) c->V1y += V_y, c->N1 += v.N;
            if (c->V2z != 0.0) c->V2y += V_y, c->N2 += v.N;
        }
    }
    if (v.V_y_alone != 0.0 && r->loads.count > 0) {
        for (JointLoadCase* c : {&r->loads.cases_a[0], &r->loads.cases_b[0]}) {
            c->N1 = c->V1z = c->N2 = c->V2z = c->V2y = 0.0;
            c->V1y = v.V_y_alone;
        }
    }
    FILE* out = std::fopen(work.file("POS1_01.INP").c_str(), "w");
    EXPECT_NE(out, nullptr);
    if (out == nullptr) return "";
    EXPECT_EQ(ConnectionRecord_Write(out, r), 0);
    Write_Connection_Annex_Block(out);
    EXPECT_EQ(std::fclose(out), 0);
    std::filesystem::copy(source + "/POS1_01.TXT", work.file("POS1_01.TXT"));
    EnvironmentOverride exec_env("EXEC", GK_BIN_DIR);
    EnvironmentOverride data_env("DATA", GK_SOURCE_DIR "/data");
    EnvironmentOverride temp_env("TEMP", work.path().c_str());
    EnvironmentOverride dram_env("DRAM", work.path().c_str());
    const std::string command = std::string(GK_BIN_DIR) + "/gelenkanschl '" + work.file("POS1") +
                                "' 0 1 1 -refresh > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    return File_Content(work.file("POS1_01.VUZ"));
}

bool Has(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

// The number right after `key` in `line` (searching from `from`); false when
// the key or the number is missing. `at` receives the position after it.
bool Number_After(const std::string& line, const std::string& key, double* value, size_t from = 0,
                  size_t* at = nullptr) {
    const size_t k = line.find(key, from);
    if (k == std::string::npos) return false;
    const char* start = line.c_str() + k + key.size();
    char* end = nullptr;
    *value = std::strtod(start, &end);
    if (end == start) return false;
    if (at) *at = static_cast<size_t>(end - line.c_str());
    return true;
}

// A result worked from printed values: equal within their rounding.
void Expect_Worked(const char* what, double printed, double worked, double rounding, const std::string& line) {
    EXPECT_NEAR(printed, worked, rounding) << what << ": " << line;
}

// The kinds of lines worked, per variant, to tell that each was reached.
using Seen = std::map<std::string, int>;

// One bearing or bolt block: its rule and the bolts' printed values.
struct Block {
    bool active = false;
    bool root = false;        // U_i = (U_z² + U_y²)^½
    bool min_of_bolts = false;  // V_Rd = min V_Rd,i
    bool eccs_mean = false;   // U_v = ΣU_i / (0.8·n)
    double U_max = 0.0;
    double V_min = 1e300;
    double U_sum = 0.0;
    int bolts = 0;
};

void Work_List(const std::string& list, Seen* seen) {
    const std::string V_Ed_keys[] = {cp850("V╬\\1,Ed╬r = "), cp850("V╬\\1,Ed╬r╬S = "), cp850("V╬\\2,Ed╬r = "),
                                     cp850("V╬\\2,Ed╬r╬S = ")};
    const std::string bolt_U = cp850("╬tU╬\\");
    const std::string bolt_V = cp850("╬tV╬\\Rd,");
    const std::string U_z = cp850("╬tU╬\\z,"), U_y = cp850("╬tU╬\\y,");
    const std::string total = cp850("Querkrafttragfähigkeit gesamt:  V╬\\Rd,");
    double V_Ed = 0.0;
    double min_V_Rd = 0.0;
    Block block;
    for (const std::string& line : Lines_Of(list)) {
        // The shear force of the block: the last one stated.
        for (const std::string& key : V_Ed_keys) {
            double v;
            if (Number_After(line, key, &v) && Has(line, " kN")) V_Ed = v;
        }
        // A formula line opens a block.
        if (Has(line, cp850("U╬\\i╬r╬S = T╬\\i╬r╬S / ")) || Has(line, cp850("U╬\\z,i╬r╬S = T╬\\z,i╬r╬S / F"))) {
            block = Block{};
            block.active = Has(line, cp850("V╬\\Rd"));  // the shear half
            block.root = Has(line, cp850("²)╬/1/2╬r"));
            block.min_of_bolts = Has(line, cp850("V╬\\Rd╬r╬S = min V╬\\Rd,i╬r╬S"));
            block.eccs_mean = Has(line, cp850("▓U╬\\i╬r╬S / (0.8"));
            if (block.root) {
                EXPECT_FALSE(Has(line, cp850("U╬\\y,i╬r╬S²),"))) << "the root stands in the line: " << line;
            }
            continue;
        }
        if (!block.active) {
            // Lines outside a shear block.
        } else if (Has(line, "Schraube ") && Has(line, bolt_U) && !Has(line, U_z) && !Has(line, U_y)) {
            // "Schraube i: U_i = u  V_Rd,i = v kN"
            const size_t eq_U = line.find("= ", line.find(bolt_U));
            const double U = eq_U != std::string::npos ? std::strtod(line.c_str() + eq_U + 2, nullptr) : 0.0;
            double V = 0.0;
            block.U_sum += U;
            block.bolts += 1;
            block.U_max = std::max(block.U_max, U);
            const size_t v_at = line.find(bolt_V);
            if (v_at != std::string::npos && U > 0.0) {
                const size_t eq = line.find("= ", v_at);
                V = std::strtod(line.c_str() + eq + 2, nullptr);
                block.V_min = std::min(block.V_min, V);
                // U to three places: V_Ed/U is known to V_Ed·0.0005/U².
                Expect_Worked("V_Rd,i = V_Ed / U_i", V, V_Ed / U, 0.06 + V_Ed * 0.0005 / (U * U), line);
                (*seen)["bolt"] += 1;
            }
        } else if (Has(line, "Schraube ") && (Has(line, U_z) || Has(line, U_y))) {
            // "Schraube i: F_b,z,i = a kN  U_z,i = uz  F_b,y,i = b kN  U_y,i = uy"
            double uz = 0.0, uy = 0.0;
            size_t k = line.find(U_z);
            if (k != std::string::npos) uz = std::strtod(line.c_str() + line.find("= ", k) + 2, nullptr);
            k = line.find(U_y);
            if (k != std::string::npos) uy = std::strtod(line.c_str() + line.find("= ", k) + 2, nullptr);
            const double U = block.root ? std::sqrt(uz * uz + uy * uy) : std::max(uz, uy);
            block.U_max = std::max(block.U_max, U);
            block.bolts += 1;
        }
        if (block.active && Has(line, cp850("für Abscheren mit Zug:  U╬\\v╬r = ▓U╬\\i╬r / (0.8╬/.╬r"))) {
            // "U_v = ΣU_i / (0.8·n) = u"
            double n = 0.0, U = 0.0;
            size_t at = 0;
            ASSERT_TRUE(Number_After(line, cp850("(0.8╬/.╬r"), &n, 0, &at)) << line;
            ASSERT_TRUE(Number_After(line, ") = ", &U, at)) << line;
            EXPECT_EQ(static_cast<int>(n), block.bolts) << line;
            Expect_Worked("U_v = ΣU_i / (0.8·n)", U, block.U_sum / (0.8 * n), 0.0006 + 0.0005 * n / (0.8 * n), line);
            (*seen)["eccs mean"] += 1;
        }
        if (Has(line, total)) {
            // "V_Rd,k = R kN", with ECCS followed by "  (V_Rd,k,h = ...)".
            const std::string head = line.substr(0, line.find("  ("));
            const size_t eq = head.rfind(" = ");
            const double R = std::strtod(head.c_str() + eq + 3, nullptr);
            if (Has(line, cp850("╬r = V╬\\1,Ed╬r / U╬\\v╬r = ")) || Has(line, cp850("╬r = V╬\\2,Ed╬r / U╬\\v╬r = "))) {
                // "V_Rd,k = V_Ed / U_v = a / b = c kN"
                double a = 0.0, b = 0.0;
                size_t at = 0;
                ASSERT_TRUE(Number_After(line, cp850("U╬\\v╬r = "), &a, 0, &at)) << line;
                ASSERT_TRUE(Number_After(line, " / ", &b, at)) << line;
                Expect_Worked("V_Rd = V_Ed / U_v", R, a / b, 0.06 + a * 0.0005 / (b * b), line);
                (*seen)["eccs total"] += 1;
            } else if (block.active && block.bolts > 0 && head.find(" = ", head.find(total)) == eq) {
                if (block.min_of_bolts) {
                    Expect_Worked("V_Rd = min V_Rd,i", R, block.V_min, 0.06, line);
                    (*seen)["min of bolts"] += 1;
                } else if (!block.eccs_mean && block.U_max > 0.0) {
                    Expect_Worked("V_Rd = V_Ed / max U_i", R, V_Ed / block.U_max,
                                  0.06 + V_Ed * 0.0008 / (block.U_max * block.U_max), line);
                    (*seen)[block.root ? "bearing root" : "bearing max"] += 1;
                }
            }
            block = Block{};
        }
        // "N_Rd,k = n·B_p,Rd = n·F = t kN  (B_p,Rd < F_t,Rd = G kN)"
        const size_t times = line.find(cp850("╬/.╬rF╬\\t,Rd╬r = "));
        const size_t times_p = line.find(cp850("╬/.╬rB╬\\p,Rd╬r = "));
        if ((Has(line, cp850("Zugtragfähigkeit gesamt:  N╬\\Rd,")) ||
             Has(line, cp850("Normalkrafttragfähigkeit gesamt:  N╬\\Rd,"))) &&
            (times != std::string::npos || times_p != std::string::npos)) {
            const size_t from = times != std::string::npos ? times : times_p;
            double n = 0.0, F = 0.0, t = 0.0;
            size_t at = 0;
            ASSERT_TRUE(Number_After(line, " = ", &n, from, &at)) << line;
            ASSERT_TRUE(Number_After(line, cp850("╬/.╬r"), &F, at, &at)) << line;
            ASSERT_TRUE(Number_After(line, " = ", &t, at, &at)) << line;
            Expect_Worked("N_Rd = n·F", t, n * F, 0.06 + n * 0.005, line);
            double other = 0.0;
            if (Number_After(line, "Rd\xCEr = ", &other, at)) {
                EXPECT_LE(F, other + 0.005) << "the smaller one governs: " << line;
            }
            (*seen)["tension"] += 1;
        }
        // "Hebelarm z = z mm,  z_lim = (...)^½ = ((z-s)² + (b/2+ü-e)²)^½ = L mm"
        // (the bolt group's own lever line names no z_lim)
        if (Has(line, "Hebelarm z = ") && Has(line, cp850("z╬\\lim╬r"))) {
            double z = 0.0, z1 = 0.0, s = 0.0, b = 0.0, ue = 0.0, e = 0.0, L = 0.0;
            size_t at = 0;
            ASSERT_TRUE(Number_After(line, "Hebelarm z = ", &z)) << line;
            ASSERT_TRUE(Number_After(line, cp850(")╬/1/2╬r = (("), &z1, 0, &at)) << line;
            ASSERT_TRUE(Number_After(line, "-", &s, at, &at)) << line;
            ASSERT_TRUE(Number_After(line, cp850("² + ("), &b, at, &at)) << line;
            ASSERT_TRUE(Number_After(line, "/2+", &ue, at, &at)) << line;
            ASSERT_TRUE(Number_After(line, "-", &e, at, &at)) << line;
            ASSERT_TRUE(Number_After(line, cp850("╬r = "), &L, at)) << line;
            EXPECT_EQ(z1, z) << line;
            const double q = b / 2.0 + ue - e;
            Expect_Worked("z_lim", L, std::sqrt((z - s) * (z - s) + q * q), 0.12, line);
            // Parentheses balance in the formula.
            EXPECT_EQ(std::count(line.begin(), line.end(), '('), std::count(line.begin(), line.end(), ')')) << line;
            (*seen)["z_lim"] += 1;
        }
        // The governing resistance the verdict divides by.
        // (its summary lines, not a formula line "╬S ... V_Rd = min V_Rd,i").
        if (Has(line, cp850("min V╬\\Rd")) && Has(line, " kN") && !Has(line, cp850("V╬\\Ed╬r / min")) &&
            !Has(line, cp850("╬S"))) {
            // The first number after it: "min V_Rd = 77.6 kN,  min N_Rd = 8.6 kN".
            for (size_t eq = line.find(" = ", line.find(cp850("min V╬\\Rd"))); eq != std::string::npos;
                 eq = line.find(" = ", eq + 3)) {
                char* end = nullptr;
                const double v = std::strtod(line.c_str() + eq + 3, &end);
                if (end != line.c_str() + eq + 3) {
                    min_V_Rd = v;
                    break;
                }
            }
        }
        // "V_Ed = a kN: V_Ed / min V_Rd = u  sign  1  [(1% Toleranz)]  mark"
        if (Has(line, cp850("V╬\\Ed╬r / min V╬\\Rd╬r = "))) {
            double V = 0.0, U = 0.0;
            ASSERT_TRUE(Number_After(line, cp850("V╬\\Ed╬r = "), &V)) << line;
            ASSERT_TRUE(Number_After(line, cp850("min V╬\\Rd╬r = "), &U)) << line;
            ASSERT_GT(min_V_Rd, 0.0) << line;
            Expect_Worked("V_Ed / min V_Rd", U, V / min_V_Rd, 0.0006 + 0.05 / min_V_Rd * (1.0 + U), line);
            const bool ok = Has(line, Mark_Ok());
            const bool tolerance = Has(line, "(1% Toleranz)");
            if (U > 1.0005) {
                EXPECT_TRUE(ok == tolerance) << "above 1 it passes only with the tolerance named: " << line;
                if (tolerance) {
                    EXPECT_LT(U, 1.01) << line;
                }
            } else {
                EXPECT_TRUE(ok) << line;
            }
            (*seen)[tolerance ? "ratio with tolerance" : "ratio"] += 1;
        }
    }
}

struct Expected {
    Variant variant;
    std::vector<const char*> kinds;  // the kinds of lines the list must show
};

class PrintedLines : public JointTest {};

TEST_F(PrintedLines, EachResultFollowsFromTheValuesItsLinePrints) {
    const Expected cases[] = {
        {{"cleats_bolted", false, 1.0}, {"bolt", "min of bolts", "bearing max", "tension", "ratio"}},
        {{"cleats_bolted_welded", false, 1.0}, {"bolt", "min of bolts", "ratio"}},
        {{"end_plate", false, 1.0}, {"ratio"}},
        {{"fin_plate", false, 1.0}, {"bolt", "bearing max", "ratio"}},
        {{"cleats_bolted", true, 1.0}, {"bolt", "eccs mean", "eccs total", "bearing root", "tension", "ratio"}},
        {{"fin_plate", true, 1.0}, {"bolt", "bearing root", "z_lim", "ratio"}},
        // 40 kN · 1.67 = 66.8 kN against min V_Rd = 66.2 kN: 1.009, passing
        // only by the tolerance of 1 %, which the line names.
        {{"fin_plate", false, 1.67}, {"ratio with tolerance"}},
    };
    for (const Expected& k : cases) {
        SCOPED_TRACE(std::string(k.variant.folder) + (k.variant.eccs ? " ECCS" : "") + " x" +
                     std::to_string(k.variant.load_factor));
        const std::string list = Variant_List(k.variant);
        ASSERT_FALSE(list.empty());
        Seen seen;
        Work_List(list, &seen);
        for (const char* kind : k.kinds) EXPECT_GT(seen[kind], 0) << "no line of the kind: " << kind;
    }
}

// ------------------------------------------------------------ relation signs
//
// Every relation sign between two printed numbers is the relation they
// have, and every mark after one follows the decision it states
// (support/printed_relations.h holds the rule; the mutation run holds every
// list it writes to the same).

using relations::Plain;
using relations::Printed;
using relations::Read_Number;

// Checks every relation of the list, each line that breaks the rule a
// failure of the test; counts them into seen.
void Check_Relations(const std::string& list, Seen* seen) {
    for (const relations::Fault& f : relations::Relation_Faults(list, seen)) {
        ADD_FAILURE() << f.kind << " (" << f.detail << "): " << f.line;
    }
}

// A list that says proven carries no mark of a failure: only a remark
// ("Hinweis: ...") may carry one.
void Check_Marks_Under_Proof(const std::string& list, Seen* seen) {
    if (relations::Says_Proven(list)) (*seen)["proven list"] += 1;
    for (const std::string& line : relations::Marks_Under_Proof(list)) {
        ADD_FAILURE() << "a mark under a proof: " << relations::Plain(line);
    }
}

// The printed number after `key` in a plain line, with its rounding.
bool Printed_After(const std::string& plain, const std::string& key, Printed* n, size_t from = 0) {
    const size_t k = plain.find(key, from);
    if (k == std::string::npos) return false;
    size_t end = 0;
    return Read_Number(plain, k + key.size(), n, &end);
}

// The lines that state a formula with its values, each worked again from
// what it prints:
//   h_net = e + Σp - k·d_0 = a + b - k·d = a + b - k·d
//   p_22 = 2·e_x,n + (n_x/2-1)·p_x = 2·e + m·p
//   B_p,Rd = (0.6·π·d_m·t_p·f_u) / γ_M2 with d_m and t_p printed beside it
//   I_p' = Σy_i'² + Σz_i'² over the bolts' printed coordinates from the
//          contact point, and T_z,i = V_z'/A' + M_x'/I_p'·y_i',
//          T_y,i = V_y'/A' - M_x'/I_p'·z_i'
// and the texts: a cleat list names no end plate's overhang, and a total of
// bolt utilisations names the sum or the largest.
void Work_Formulas(const std::string& list, bool cleats, Seen* seen) {
    double I_p = -1.0, A = 0.0, V_y = 0.0, V_z = 0.0, M = 0.0, sum_r2 = 0.0, sum_abs = 0.0;
    int bolts = 0;
    auto close_group = [&](const std::string& at) {
        if (I_p >= 0.0 && bolts > 0) {
            // cm² to 2 places from coordinates to 1 place (mm): each r² within 2·|r|·0.05.
            Expect_Worked("I_p' = Σy_i'² + Σz_i'²", I_p, sum_r2 / 100.0, 0.006 + 0.1 * sum_abs / 100.0, at);
            (*seen)["contact I_p"] += 1;
        }
        I_p = -1.0, bolts = 0, sum_r2 = 0.0, sum_abs = 0.0;
    };
    for (const std::string& raw : Lines_Of(list)) {
        const std::string line = Plain(raw);
        Printed a, b, k, d, x;
        size_t end = 0;
        if (Has(line, "h_net = e + ")) {
            const size_t eq = line.find(" = ", line.find("d_0 = "));
            ASSERT_NE(eq, std::string::npos) << raw;
            ASSERT_TRUE(Read_Number(line, eq + 3, &a, &end)) << raw;
            ASSERT_TRUE(Printed_After(line, " + ", &b, end)) << raw;
            ASSERT_TRUE(Printed_After(line, " - ", &k, end)) << raw;
            ASSERT_TRUE(Printed_After(line, "*", &d, line.find(" - ", end))) << raw;
            ASSERT_TRUE(Printed_After(line, " = ", &x, line.find("*", line.find(" - ", end)))) << raw;
            Expect_Worked("h_net = e + Σp - k·d_0", x.value, a.value + b.value - k.value * d.value, 0.2, raw);
            (*seen)["h_net"] += 1;
        }
        if (Has(line, "p_22 = 2*e_x,n + (n_x/2-1)*p_x = 2*")) {
            const size_t at = line.find("p_x = 2*") + 8;
            ASSERT_TRUE(Read_Number(line, at, &a, &end)) << raw;
            ASSERT_TRUE(Printed_After(line, " + ", &k, end)) << raw;
            ASSERT_TRUE(Printed_After(line, "*", &b, line.find(" + ", end))) << raw;
            ASSERT_TRUE(Printed_After(line, " = ", &x, line.find("*", line.find(" + ", end)))) << raw;
            Expect_Worked("p_22 = 2·e_x,n + m·p_x", x.value, 2.0 * a.value + k.value * b.value, 0.15 + 0.05 * k.value, raw);
            (*seen)["p_22"] += 1;
        }
        if (Has(line, "B_p,Rd = (0.6*")) {
            EXPECT_EQ(std::count(line.begin(), line.end(), '('), std::count(line.begin(), line.end(), ')')) << raw;
            EXPECT_TRUE(Has(line, "d_m = ") && Has(line, "t_p = ")) << "the formula's d_m and t_p: " << raw;
            (*seen)["B_p,Rd"] += 1;
        }
        // The web's section shear area is the section's value, with no
        // height behind it that the section does not have; in a notch the
        // tee's, with the tee's own depth.
        if (Has(line, "A_v = A_v,z = ")) {
            EXPECT_FALSE(Has(line, "h = ")) << raw;
            (*seen)["section A_v"] += 1;
        }
        if (Has(line, "(T-Querschnitt neben der Ausklinkung")) {
            EXPECT_TRUE(Has(line, "A_v = ") && Has(line, "h_T = ")) << raw;
            (*seen)["section A_v"] += 1;
        }
        if (cleats) {
            EXPECT_FALSE(Has(line, "des Stirnblechs")) << "a cleat list: " << raw;
        }
        EXPECT_FALSE(Has(line, "mid U")) << raw;
        // The contact-point group.
        if (Has(line, "I_p' = ") && Has(line, "Kontaktpunkt")) {
            close_group(raw);
            ASSERT_TRUE(Printed_After(line, "A' = n_x*n_z = ", &a)) << raw;
            const size_t eq = line.rfind(" = ");
            ASSERT_TRUE(Read_Number(line, eq + 3, &x, &end)) << raw;
            I_p = x.value, A = a.value;
            continue;
        }
        if (I_p >= 0.0 && Has(line, "V_y' = ") && Has(line, "M_x' = ")) {
            Printed vy, vz, m;
            ASSERT_TRUE(Printed_After(line, "V_y' = ", &vy) && Printed_After(line, "V_z' = ", &vz)) << raw;
            const size_t eq = line.rfind(" = ", line.find(" kNm"));
            ASSERT_TRUE(Read_Number(line, eq + 3, &m, &end)) << raw;
            V_y = vy.value, V_z = vz.value, M = m.value;
        }
        if (I_p >= 0.0 && Has(line, "Schraube ") && Has(line, "' = ")) {
            Printed y, z;
            const size_t y_at = line.find("y_");
            ASSERT_TRUE(Printed_After(line, "' = ", &y, y_at)) << raw;
            ASSERT_TRUE(Printed_After(line, "' = ", &z, line.find("z_", y_at))) << raw;
            sum_r2 += y.value * y.value + z.value * z.value;
            sum_abs += std::fabs(y.value) + std::fabs(z.value);
            ++bolts;
            Printed T_y, T_z;
            if (I_p > 0.001 && Printed_After(line, "T_y,", &T_y) && Printed_After(line, "T_z,", &T_z)) {
                Printed ty, tz;
                ASSERT_TRUE(Printed_After(line, " = ", &ty, line.find("T_y,"))) << raw;
                ASSERT_TRUE(Printed_After(line, " = ", &tz, line.find("T_z,"))) << raw;
                // kNm / cm² · mm: M·10³ / (I_p·10²) · y kN.
                const double r = M * 10.0 / I_p;
                Expect_Worked("T_z,i = V_z'/A' + M_x'/I_p'·y_i'", tz.value, V_z / A + r * y.value,
                              0.006 + 0.005 * std::fabs(y.value) / I_p * 10.0 + std::fabs(r) * 0.05 + 0.05 / A, raw);
                Expect_Worked("T_y,i = V_y'/A' - M_x'/I_p'·z_i'", ty.value, V_y / A - r * z.value,
                              0.006 + 0.005 * std::fabs(z.value) / I_p * 10.0 + std::fabs(r) * 0.05 + 0.05 / A, raw);
                (*seen)["contact T"] += 1;
            }
            continue;
        }
        if (I_p >= 0.0 && !Has(line, "Schraube ") && Has(line, "Punktequerschnitt")) close_group(raw);
    }
    close_group("the list's end");
}

struct Reach {
    const char* folder;
    bool eccs;
    double fin_plate_t = 0.0;  // mm, when above 0
    int bolt_columns = 0;      // with this pitch (mm), when above 0
    double column_pitch = 0.0;
};

void PrintTo(const Reach& r, std::ostream* os) {
    *os << r.folder << (r.eccs ? " ECCS" : "");
    if (r.fin_plate_t > 0.0) *os << " t_F = " << r.fin_plate_t;
    if (r.bolt_columns > 0) *os << " " << r.bolt_columns << " columns at " << r.column_pitch;
}

class RelationSigns : public JointTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(RelationSigns, EachSignIsTheRelationOfItsNumbersAndEachMarkItsDecision) {
    const Reach reach = GetParam();
    Seen total;
    // Each list as bundled and, so that every force's lines are printed,
    // with a normal force of 5 kN (tension, then compression) and a lateral
    // shear of 2 kN beside each side's shear force.
    for (const double added : {0.0, 1.0, -1.0}) {
        const bool all_forces = added != 0.0;
        for (int level : {kResultsMinimal, kResultsStandard, kResultsDetailed, kResultsTabular, kResultsGoverning}) {
            for (int intermediate : {0, 1}) {
                if (level == kResultsMinimal && intermediate == 1) continue;  // the minimal list has none
                SCOPED_TRACE(std::string(reach.folder) + (reach.eccs ? " ECCS" : "") + " level " +
                             std::to_string(level) + " intermediate " + std::to_string(intermediate) +
                             (all_forces ? (added > 0 ? " with N and V_y" : " with -N and -V_y") : ""));
                Variant v{reach.folder, reach.eccs, 1.0};
                v.fin_plate_t = reach.fin_plate_t;
                v.bolt_columns = reach.bolt_columns;
                v.column_pitch = reach.column_pitch;
                v.results_level = level;
                v.intermediate = intermediate;
                if (all_forces) v.N = 5000.0 * added, v.V_y = 2000.0 * added;
                const std::string list = Variant_List(v);
                ASSERT_FALSE(list.empty()) << "the run wrote no list";
                Check_Relations(list, &total);
                Check_Marks_Under_Proof(list, &total);
                Work_Formulas(list, std::string(reach.folder).find("cleats") == 0 || std::string(reach.folder) == "work",
                              &total);
            }
        }
    }
    EXPECT_GT(total["marked relation"], 0) << "no marked relation was read";
    EXPECT_GT(total["proven list"], 0) << "no proven list was read";
}

// The formula lines the sweep above works are reached: each kind in some
// bundled list at the detailed level with intermediate results.
TEST_F(PrintedLines, TheFormulaLinesWithTheirValuesAreReached) {
    Seen seen;
    for (const char* folder : {"cleats_bolted", "end_plate", "work", "fin_plate"}) {
        for (bool eccs : {false, true}) {
            for (double added : {0.0, 1.0}) {
                Variant v{folder, eccs, 1.0};
                v.results_level = kResultsDetailed;
                v.intermediate = 1;
                v.N = 5000.0 * added, v.V_y = 2000.0 * added;
                SCOPED_TRACE(std::string(folder) + (eccs ? " ECCS" : "") + (added != 0.0 ? " with N and V_y" : ""));
                Work_Formulas(Variant_List(v), std::string(folder) != "end_plate" && std::string(folder) != "fin_plate",
                              &seen);
            }
        }
    }
    for (const char* kind : {"h_net", "p_22", "B_p,Rd", "contact I_p", "contact T", "section A_v"}) {
        EXPECT_GT(seen[kind], 0) << "no line of the kind: " << kind;
    }
}

// Type 0 (bolted/welded cleats) has no ECCS method: it falls back.
INSTANTIATE_TEST_SUITE_P(EveryBundledList, RelationSigns,
                         ::testing::Values(Reach{"cleats_bolted", false}, Reach{"cleats_bolted", true},
                                           Reach{"cleats_bolted_welded", false}, Reach{"end_plate", false},
                                           Reach{"end_plate", true}, Reach{"fin_plate", false},
                                           Reach{"fin_plate", true}, Reach{"work", false}, Reach{"work", true}),
                         [](const ::testing::TestParamInfo<Reach>& info) {
                             return std::string(info.param.folder) + (info.param.eccs ? "_eccs" : "");
                         });

// The bundled fin plate with an 11 mm plate, where the weld check comes
// close to its limit: erf a_w = 0.8/√2 · 235/360 · 1.25/1.0 · 11 = 5.08 mm
// lies above the 5.0 mm weld, which passes by the 0.1 mm the line names.
INSTANTIATE_TEST_SUITE_P(FinPlateNearItsLimits, RelationSigns,
                         ::testing::Values(Reach{"fin_plate", false, 11.0}),
                         [](const ::testing::TestParamInfo<Reach>& info) {
                             return std::string(info.param.eccs ? "eccs_" : "") + "t_F_" +
                                    std::to_string(static_cast<int>(info.param.fin_plate_t * 10));
                         });

// The bundled fin plate under ECCS with two bolt columns: its list prints the
// redistribution's reciprocal-square condition "1/V_Rd,2,h² + 1/V_Rd,2,v² ≥
// max(1/V_Rd,1,h² + 1/V_Rd,1,v², 1/V_Rd,7²)". From t_F = 9 mm on the plate
// is too short to buckle (z_F = 60 mm ≤ t_F/0.15): its V_Rd,7 only repeats
// the bending V_Rd,6, no brittle mode, and the condition holds the bearing
// against the bolts alone, "≥ (1/V_Rd,1,h² + 1/V_Rd,1,v²)" (read as a
// brittle mode, the bending carried the condition across a limit between
// the column pitches 55.8 and 55.9 mm, failing joints whose every
// resistance held). Below t_F = 9 mm buckling is left to a check of its own
// (z_F > t_F/0.15, V_Rd,7 unlimited) and the bolts give the right side as
// well.
struct TwoColumns {
    double t_F;               // mm
    double pitch;             // mm
    bool plate_bearing_holds; // the condition of the fin plate's bearing
    bool within_rounding;     // so near its limit that the printed resistances cannot tell
};

const TwoColumns kTwoColumnCases[] = {
    {10.0, 55.6, true, false}, {10.0, 55.8, true, false}, {10.0, 55.9, true, false},
    {10.0, 56.2, true, false}, {9.7, 55.9, true, false},  {8.9, 60.0, true, false},
};

std::string Two_Column_Name(double t_F, double pitch) {
    return "eccs_t_F_" + std::to_string(static_cast<int>(std::lround(t_F * 10))) + "_pitch_" +
           std::to_string(static_cast<int>(std::lround(pitch * 10)));
}

std::vector<Reach> Two_Column_Reaches() {
    std::vector<Reach> out;
    for (const TwoColumns& c : kTwoColumnCases) out.push_back(Reach{"fin_plate", true, c.t_F, 2, c.pitch});
    return out;
}

INSTANTIATE_TEST_SUITE_P(FinPlateTwoColumns, RelationSigns, ::testing::ValuesIn(Two_Column_Reaches()),
                         [](const ::testing::TestParamInfo<Reach>& info) {
                             return Two_Column_Name(info.param.fin_plate_t, info.param.column_pitch);
                         });

// A sum of 1/V² over resistances printed in kN to 0.1 kN, in N^-2: the
// least and the greatest value the printed resistances allow.
struct Bounds {
    double lo = 0.0, hi = 0.0;
};

Bounds Inverse_Squares(std::initializer_list<double> V_kN) {
    Bounds b;
    for (const double V : V_kN) {
        if (V <= 0.0) continue;
        b.lo += 1e-6 / ((V + 0.05) * (V + 0.05));
        b.hi += 1e-6 / ((V - 0.05) * (V - 0.05));
    }
    return b;
}

void PrintTo(const TwoColumns& c, std::ostream* os) { *os << "t_F = " << c.t_F << ", pitch " << c.pitch; }

class RedistributionCondition : public JointTest, public ::testing::WithParamInterface<TwoColumns> {};

// Each printed condition is worked again from the resistances printed before
// it, and the decision its sign and mark state is the one they give wherever
// their rounding (0.05 kN each) leaves no doubt. By hand, t_F = 10 mm:
// (The bolts' lever is measured from the hinge at the face.)
//   pitch 56.2 mm: V_Rd,2,h = 226.4, V_Rd,2,v = 117.6 kN;
//     C = 1/226.4² + 1/117.6² = 1.951e-5 + 7.231e-5 = 9.182e-5 kN^-2
//       = 9.182·10^-11 N^-2 (printed 9.1879),
//     A = 1/V_Rd,1,h² + 1/V_Rd,1,v² = 1/394.1² + 1/270.6² = 0.201·10^-10, as
//       V_Rd,7 = V_Rd,6 = 100.0 kN is no buckling: C > A, it holds, ">" "ok"
//       (with 1/V_Rd,7² = 1.000·10^-10 as the larger it failed by 8 %);
//   pitch 55.6 mm: V_Rd,2,h = 221.8, V_Rd,2,v = 115.5 kN;
//     C = 1/221.8² + 1/115.5² = 2.033e-5 + 7.496e-5 = 0.9529·10^-10 > A.
TEST_P(RedistributionCondition, FollowsFromThePrintedResistancesOnBothSidesOfItsLimit) {
    const TwoColumns row = GetParam();
    Variant v{"fin_plate", true, 1.0};
    v.fin_plate_t = row.t_F;
    v.bolt_columns = 2;
    v.column_pitch = row.pitch;
    v.results_level = kResultsDetailed;
    v.intermediate = 1;
    const std::string list = Variant_List(v);
    ASSERT_FALSE(list.empty());
    std::map<std::string, double> V;  // kN, as last printed
    int plate_lines = 0, decided = 0;
    for (const std::string& raw : Lines_Of(list)) {
        const std::string line = Plain(raw);
        for (const char* key : {"V_Rd,1,h", "V_Rd,1,v", "V_Rd,2,h", "V_Rd,2,v", "V_Rd,8,h", "V_Rd,8,v"}) {
            double value = 0.0;
            if (Number_After(line, std::string(key) + " = ", &value)) V[key] = value;
        }
        if (Has(line, "gesamt:  V_Rd,7 = ")) V["V_Rd,7"] = std::strtod(line.c_str() + line.rfind(" = ") + 3, nullptr);
        if (Has(line, "Beulen ist gesondert zu untersuchen")) V["V_Rd,7"] = 0.0;  // no limit from buckling
        const size_t head = line.find("1/V_Rd,");
        const bool with_max = Has(line, "max(");
        if (head == std::string::npos || !(with_max || Has(line, "(1/V_Rd,1,h"))) continue;
        const bool with_buckling = Has(line, "1/V_Rd,7");
        SCOPED_TRACE(line);
        const std::string k = line.substr(head + 7, 1);
        ASSERT_TRUE(k == "2" || k == "8");
        const std::string square = "\xFD";
        ASSERT_TRUE(Has(line, "+1/V_Rd," + k + ",v" + square)) << "two columns: the v part is formed";
        ASSERT_TRUE(V.count("V_Rd," + k + ",h") && V.count("V_Rd," + k + ",v") && V.count("V_Rd,1,h") &&
                    V.count("V_Rd,1,v") && (V.count("V_Rd,7") || !with_buckling))
            << "a resistance of the condition is printed nowhere before it";
        Printed C, A;
        size_t end = 0;
        const size_t c_at = line.find(square + " = ");
        const size_t a_at = line.find(") = ");
        ASSERT_NE(c_at, std::string::npos);
        ASSERT_NE(a_at, std::string::npos);
        ASSERT_TRUE(Read_Number(line, c_at + square.size() + 3, &C, &end));
        ASSERT_TRUE(Read_Number(line, a_at + 4, &A, &end));
        const Bounds c = Inverse_Squares({V["V_Rd," + k + ",h"], V["V_Rd," + k + ",v"]});
        const Bounds bolts = Inverse_Squares({V["V_Rd,1,h"], V["V_Rd,1,v"]});
        const Bounds buckling = with_buckling ? Inverse_Squares({V["V_Rd,7"]}) : Bounds{};
        const Bounds a{std::max(bolts.lo, buckling.lo), std::max(bolts.hi, buckling.hi)};
        EXPECT_GE(C.value + C.half_unit, c.lo);
        EXPECT_LE(C.value - C.half_unit, c.hi);
        EXPECT_GE(A.value + A.half_unit, a.lo);
        EXPECT_LE(A.value - A.half_unit, a.hi);
        const bool ok = Has(line, " ok");
        // Not met: "nicht erfüllt", or the remark "(Hinweis)" where another
        // alternative condition holds.
        const bool not_met = Has(line, cp850("nicht erfüllt")) || Has(line, "(Hinweis)");
        EXPECT_NE(ok, not_met) << "one mark";
        // The sign states the decision, and the printed sums agree with it.
        const std::string sign =
            std::string(ok ? (C.value > A.value ? " >" : " \xF2") : (C.value < A.value ? " <" : " \xF3")) +
            (with_max ? " max(" : " (1/V_Rd,1,h");
        EXPECT_TRUE(Has(line, sign)) << "expected" << sign;
        if (ok) EXPECT_GE(C.value + C.half_unit, A.value - A.half_unit);
        else EXPECT_LE(C.value - C.half_unit, A.value + A.half_unit);
        // The resistances decide it where their rounding leaves no doubt.
        if (c.lo > a.hi || c.hi < a.lo) {
            EXPECT_EQ(ok, c.lo > a.hi);
            ++decided;
        }
        if (k == "2") {
            EXPECT_EQ(ok, row.plate_bearing_holds);
            ++plate_lines;
        }
    }
    EXPECT_EQ(plate_lines, 1) << "the fin plate's condition, once";
    if (!row.within_rounding) {
        EXPECT_GT(decided, 0) << "the printed resistances decide none of the conditions";
    }
}

INSTANTIATE_TEST_SUITE_P(FinPlateTwoColumns, RedistributionCondition, ::testing::ValuesIn(kTwoColumnCases),
                         [](const ::testing::TestParamInfo<TwoColumns>& info) {
                             return Two_Column_Name(info.param.t_F, info.param.pitch);
                         });

// Marks beside a proof, on every road: a list that says proven carries a
// "!!", "<====", "nicht ok" or "unzulässig" only on a remark ("Hinweis").
TEST(MarksUnderProof, OnlyARemarkCarriesAMarkUnderAProof) {
    const std::string proven = std::string(" \xCE" "B") + Verdict_Proven() + "\n";
    struct Case {
        const char* what;
        std::string list;
        size_t found;
    };
    const Case cases[] = {
        {"a failure mark", std::string(" V = 1.0 kN ") + Mark_Error() + "\n" + proven, 1},
        {"a note mark", std::string(" Beulen ist gesondert zu untersuchen ") + Mark_Note() + "\n" + proven, 1},
        {"a remark", std::string(" Hinweis: Beulen ist gesondert zu untersuchen ") + Mark_Note() + "\n" + proven, 0},
        {"a remark after the side label",
         cp850(" Träger rechts: Hinweis: Das Anschlussblech ragt oben in die Ausrundung ") + std::string(Mark_Note()) +
             "\n" + proven,
         0},
        {"nicht ok", std::string(" U = 1.2 > 1 ") + Mark_Not_Ok() + "\n" + proven, 1},
        {"an arrow", cp850(" Ausnutzung V/V = 1.49 > 1 <====\n") + proven, 1},
        {"unzulässig", cp850(" Achtung, unzulässige Schraubenabstände!\n") + proven, 1},
        {"the typified words of a proof", cp850(" Achtung, unzulässige Schraubenabstände!\n Nachweis erfüllt!\n"), 1},
        {"no proof", std::string(" V = 1.0 kN ") + Mark_Error() + "\n Nachweis nicht erbracht\n", 0},
        {"a remark mark beside its relation", cp850(" p = 250.0 mm > 140.0 mm  ") + std::string(Mark_Remark(nullptr)) +
                                                  "\n" + proven,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(relations::Marks_Under_Proof(c.list).size(), c.found);
    }
}

// The remarks the EC 3 road writes beside a proof, each reached: the fin
// plate of 5 mm under its 5 mm weld (a_max = 0.7 · 5 = 3.5 mm) at 0.3 times
// its load, and the bolted cleats by ECCS (the rotation capacity). Each list says proven,
// names its remarks as such, and explains them once.
TEST_F(PrintedLines, TheRemarksBesideAProofSayTheyAreRemarks) {
    Variant thin{"fin_plate", false, 0.3};
    thin.fin_plate_t = 5.0;
    thin.results_level = kResultsDetailed;
    Variant eccs{"cleats_bolted", true, 1.0};
    eccs.results_level = kResultsDetailed;
    eccs.intermediate = 1;
    for (const Variant& v : {thin, eccs}) {
        SCOPED_TRACE(v.folder);
        const std::string list = Variant_List(v);
        ASSERT_TRUE(relations::Says_Proven(list)) << list;
        EXPECT_TRUE(Has(list, "Hinweis: ")) << "no remark reached";
        EXPECT_TRUE(Has(list, cp850("Hinweis: eine Anmerkung, keine Bedingung des Nachweises")));
        EXPECT_TRUE(relations::Marks_Under_Proof(list).empty());
    }
}

// The check reads the marks as the list writer writes them.
TEST(RelationSignCheck, KnowsTheMarksTheListWrites) {
    EXPECT_EQ(relations::kMarkOk, Mark_Ok());
    EXPECT_EQ(relations::kMarkNotOk, Mark_Not_Ok());
    EXPECT_EQ(relations::kMarkError, Mark_Error());
    EXPECT_EQ(relations::kMarkNote, Mark_Note());
}

// The check itself, on lines of the kinds it must catch and pass.
TEST(RelationSignCheck, CatchesASignOrAMarkAgainstItsNumbers) {
    const std::string ok = Mark_Ok(), note = Mark_Note(), error = Mark_Error(), not_ok = Mark_Not_Ok();
    struct Case {
        const char* what;
        std::string line;
        bool faulty;
    };
    const Case cases[] = {
        {"a utilisation within 1", cp850(" U╬\\╠╬r = 0.170  <  1  ") + ok, false},
        {"1.006 above 1, passing by the tolerance it names",
         cp850(" V╬\\Ed╬r / min V╬\\Rd╬r = 1.006  >  1  (1% Toleranz)  ") + ok, false},
        {"a sign against its numbers", cp850(" U╬\\╠╬r = 1.200  <  1  ") + ok, true},
        // 5.0 < 5.08 states that the weld is too thin, yet it is marked ok.
        {"a weld below the required throat", cp850(" a╬\\w╬r = 5.0 mm < erf a╬\\w╬r = 5.08 mm ") + ok, true},
        {"a weld passing by the tolerance it names",
         cp850(" a╬\\w╬r = 5.0 mm < erf a╬\\w╬r = 5.08 mm (0.1 mm Toleranz) ") + ok, false},
        {"a weld below the tolerance it names",
         cp850(" a╬\\w╬r = 5.0 mm < erf a╬\\w╬r = 5.28 mm (0.1 mm Toleranz) ") + ok, true},
        {"a weld above the required throat", cp850(" a╬\\w╬r = 5.2 mm > erf a╬\\w╬r = 5.08 mm ") + ok, false},
        // C = 0.031 < A = 0.032: the redistribution condition C ≥ A fails.
        {"a redistribution condition against its sign",
         cp850(" 1/V╬\\Rd,2,h╬r² = 0.031╬/.╬r10╬/-10╬r < max(1/V╬\\Rd,1,h╬r², 1/V╬\\Rd,7╬r²) = "
               "0.032╬/.╬r10╬/-10╬r ") + ok,
         true},
        // Sums at 10^-11 that differ by 0.05 %: "≥" against their numbers.
        {"a redistribution condition whose sums deny its equality bar",
         std::string(cp850(" 1/V╬\\Rd,2,h╬r²+1/V╬\\Rd,2,v╬r² = 9.9549╬/.╬r10╬/-11╬r")) + " \xF2 " +
             cp850("max(1/V╬\\Rd,1,h╬r²+1/V╬\\Rd,1,v╬r², 1/V╬\\Rd,7╬r²) = 9.9603╬/.╬r10╬/-11╬r ") + ok,
         true},
        {"a redistribution condition met with the equality bar",
         std::string(cp850(" 1/V╬\\Rd,2,h╬r²+1/V╬\\Rd,2,v╬r² = 9.9603╬/.╬r10╬/-11╬r")) + " \xF2 " +
             cp850("max(1/V╬\\Rd,1,h╬r²+1/V╬\\Rd,1,v╬r², 1/V╬\\Rd,7╬r²) = 9.9603╬/.╬r10╬/-11╬r ") + ok,
         false},
        {"a failing condition marked as such", cp850(" V╬\\Rd,6╬r = 146.9 kN > 2/3╬/.╬rmin(V╬\\Rd,1╬r, V╬\\Rd,7╬r) = 96.1 kN ") + note,
         false},
        {"a spacing above its least value", cp850(" vertikal: ╬te╬\\1╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm"), false},
        {"a spacing sign against its numbers", cp850(" vertikal: ╬te╬\\1╬r = 20.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm"), true},
        {"a chain of unequal values", cp850(" V╬\\Rd╬r = 26.4 kN = 27.4 kN"), true},
        // An error line states the requirement its values break.
        {"an error line with its error mark",
         cp850(" Träger rechts: Fehler NT an HT: h╬\\o╬r+e╬\\o╬r = 10.0 mm < t╬\\fo╬r = 15.0 mm ") + error, false},
        {"an error line marked ok", cp850(" Träger rechts: Fehler NT an HT: h╬\\o╬r+e╬\\o╬r = 10.0 mm < t╬\\fo╬r = 15.0 mm ") + ok,
         true},
        // "%g" prints a huge hole as "5e+08".
        {"a value printed with its exponent",
         cp850(" Fehler Lochbild Fahnenblech: oberer Randabstand e╬\\z,0╬r = 40.0 mm ≤ d╬\\0╬r/2 = 5e+08 mm ") + error, false},
        {"a value printed with its exponent, against its sign",
         cp850(" Fehler Lochbild Fahnenblech: oberer Randabstand e╬\\z,0╬r = 40.0 mm ≥ d╬\\0╬r/2 = 5e+08 mm ") + error, true},
        {"a plate shorter than the least dimension", cp850(" Träger rechts: Blechlänge l = 0.0 mm < 1.0 mm  ") + not_ok,
         false},
        {"a modulus below the least value of the data check",
         cp850(" Hauptträger: E-Modul E = -210000.0 N/mm² < 1.0 N/mm²  ") + not_ok, false},
        {"a modulus below the least value marked ok",
         cp850(" Hauptträger: E-Modul E = -210000.0 N/mm² < 1.0 N/mm²  ") + ok, true},
        // The ductility condition: the thinnest part at most the largest
        // thickness it requires.
        {"a thickness above the largest it may have",
         cp850(" keine Bedingung erfüllt ") + error + cp850("  ê  min t = 8.6 mm > max erf t = 3.68 mm"), false},
        {"a thickness above the largest it may have marked ok",
         cp850(" keine Bedingung erfüllt ") + ok + cp850("  ê  min t = 8.6 mm > max erf t = 3.68 mm"), true},
        // a_max = 0.7·t_min names a greatest value, though its formula holds a least one.
        {"a throat above its greatest value",
         cp850(" Nahtdicke a = 8.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm  ") + error, false},
        {"a throat above its greatest value marked ok",
         cp850(" Nahtdicke a = 8.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm  ") + ok, true},
        // A force per length above its resistance, passing only by the band
        // of a utilisation counted as 1.
        {"a force per length above its resistance beside U = 1",
         cp850(" F╬\\w,Ed╬r = 831.80 kN/m  >  F╬\\w,Rd╬r = 831.38 kN/m  ⇒  U╬\\w╬r = 1.000  ≤  1  ") + ok, true},
        {"a force per length above its resistance, the band named",
         cp850(" F╬\\w,Ed╬r = 831.80 kN/m  >  F╬\\w,Rd╬r = 831.38 kN/m  ⇒  U╬\\w╬r = 1.000  ≤  1  (0.1% Toleranz)  ") + ok,
         false},
        // The clause after a sign ends at the arrow of its conclusion.
        {"two relations joined by an arrow",
         cp850(" ==> S╬\\d╬r = 11.8 kN < V╬\\R,d╬r = 112.6 kN ==> ╬bAusnutzung S╬\\d╬r╬b/S╬\\R,d╬r╬b = 0.104 < 1╬r"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen seen;
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            Check_Relations(c.line + "\n", &seen);
        }
        EXPECT_EQ(results.size() > 0, c.faulty) << c.line;
    }
}

// A lateral shear entered for a connection whose design does not take it
// (the end plate and the bolted cleats), or without the shear force it goes
// with (the fin plate), would be left out under a proof: the first case
// with V_1y = 12 kN alone is refused by the data check, which names it, and
// nothing is designed.
TEST_F(PrintedLines, ALateralShearTheDesignDoesNotTakeIsRefused) {
    for (const char* folder : {"end_plate", "cleats_bolted", "fin_plate"}) {
        SCOPED_TRACE(folder);
        Variant v{folder, false, 1.0};
        v.V_y_alone = 12000.0;
        v.results_level = kResultsStandard;
        const std::string list = Variant_List(v);
        ASSERT_FALSE(list.empty());
        EXPECT_TRUE(Has(list, cp850("Fehler Schnittgröße Lk 1: seitliche Querkraft V╬\\1y,Ed╬r = 12.0 kN")));
        EXPECT_TRUE(Has(list, cp850("Fehler in den Eingabedaten !!")));
        EXPECT_FALSE(Has(list, Verdict_Proven()));
        EXPECT_FALSE(Has(list, Mark_Purple_Text(cp850("nicht berücksichtigt"))));
    }
}

// The welded legs of the bolted/welded cleats under a normal force, at the
// most detailed level: the torsion of the weld group sums a moment taken as
// it is and moments of forces with their lever arms, one of which lies
// below the axis (a negative lever). The line reads
// "M_x,Ed' = V_z,Ed·e_x + N_Ed·e_z = M" and its sum holds on its printed
// values: 40 kN·e_x + 5 kN·e_z.
TEST_F(PrintedLines, TheWeldGroupsTorsionSumsItsTermsWithTheirSignedLevers) {
    Variant v{"cleats_bolted_welded", false, 1.0};
    v.results_level = kResultsDetailed;
    v.N = 5000.0;
    const std::string list = Variant_List(v);
    ASSERT_FALSE(list.empty()) << "the run wrote no list";
    int torsion_lines = 0;
    for (size_t at = 0, end; at < list.size(); at = end + 1) {
        end = list.find('\n', at);
        if (end == std::string::npos) end = list.size();
        const std::string line = Plain(list.substr(at, end - at));
        if (!Has(line, "Torsionsmoment M_x,Ed'")) continue;
        ++torsion_lines;
        double e_x = 0.0, e_z = 0.0, M = 0.0;
        size_t after = 0;
        ASSERT_TRUE(Number_After(line, "V_z,Ed*", &e_x, 0, &after)) << line;
        ASSERT_TRUE(Number_After(line, "N_Ed*", &e_z, after, &after)) << line;
        ASSERT_TRUE(Number_After(line, "= ", &M, after, &after)) << line;
        EXPECT_NEAR(40.0 * e_x + 5.0 * e_z, M, 0.005 + 0.0005 * 45.0) << line;
    }
    EXPECT_GT(torsion_lines, 0) << "no torsion line with a normal force was reached";
}

// The main-beam bearing at the most detailed level: each bolt's share
// "U_z,i = T_z,i / F_b,Rd = T / F = U" names the numbers it divides, and F
// is the F_b,Rd the derivation printed just before it. In the work example
// (S235, f_u = 360, M20 in 22 mm holes, angle leg t = 10 mm) the first
// bearing on the leg is the one the standard level lists as F_b,z,Rd =
// 87.27 kN: k_1 = 2.5, α_b = e_1/(3·d_0) = 40/66 = 0.606, F_b,Rd =
// 2.5·0.606·360·20·10/1.25 = 87.27 kN.
TEST_F(PrintedLines, TheMainBeamBearingLinesPrintTheValuesTheyDivide) {
    // Without intermediate results the bolt forces are printed nowhere else.
    for (int intermediate : {1, 0}) {
        SCOPED_TRACE(intermediate);
        Variant v{"work", false, 1.0};
        v.results_level = kResultsDetailed;
        v.intermediate = intermediate;
        const std::string list = Variant_List(v);
        ASSERT_FALSE(list.empty());
        bool in_main_beam = false;
        std::vector<double> derived;  // the F_b,Rd printed since the last bolt line
        int worked = 0;
        bool saw_87 = false;
        for (const std::string& raw : Lines_Of(list)) {
            const std::string line = Plain(raw);
            if (Has(line, "mit Lochleibung")) in_main_beam = Has(line, "(HT) mit") || Has(line, "Winkelschenkel 2");
            if (Has(line, "Winkelschenkel am Nebentr")) in_main_beam = false;
            double F = 0.0;
            if (Has(line, "Lochleibungstragf") && Number_After(line, "_M2 = ", &F)) {
                derived.push_back(F);
                if (std::fabs(F - 87.27) < 0.005) saw_87 = true;
            }
            if (!in_main_beam) continue;
            for (const char* key : {"U_z,", "U_y,"}) {
                const size_t at = line.find(key);
                if (at == std::string::npos || !Has(line, "/ F_b,Rd = ")) continue;
                double T = 0.0, Fp = 0.0, U = 0.0;
                size_t next = 0;
                ASSERT_TRUE(Number_After(line, "/ F_b,Rd = ", &T, at, &next)) << raw;
                ASSERT_TRUE(Number_After(line, " / ", &Fp, next, &next)) << raw;
                ASSERT_TRUE(Number_After(line, " = ", &U, next)) << raw;
                const bool printed_before =
                    std::any_of(derived.begin(), derived.end(), [&](double d) { return std::fabs(d - Fp) < 0.005; });
                EXPECT_TRUE(printed_before) << "the F_b,Rd is derived before its use: " << raw;
                Expect_Worked("U = T / F_b,Rd", U, T / Fp, 0.0006 + 0.005 * T / (Fp * Fp), raw);
                ++worked;
            }
            if (Has(line, "U_") && Has(line, "V_Rd,") && !Has(line, "/ F_b,Rd")) derived.clear();
        }
        EXPECT_GT(worked, 0);
        EXPECT_TRUE(saw_87) << "the bearing on the leg, 87.27 kN";
    }
}


// Whether `printed` (rounded to half_unit) can be f of values within the
// rounding of its printed arguments: f is worked at every corner of their
// rounding intervals.
bool Within_Rounding(double printed, double half_unit, const std::vector<Printed>& args,
                     const std::function<double(const std::vector<double>&)>& f) {
    double lo = 1e300, hi = -1e300;
    const size_t corners = size_t{1} << args.size();
    for (size_t c = 0; c < corners; ++c) {
        std::vector<double> v;
        for (size_t i = 0; i < args.size(); ++i) v.push_back(args[i].value + ((c >> i) & 1 ? 1 : -1) * args[i].half_unit);
        const double y = f(v);
        lo = std::min(lo, y), hi = std::max(hi, y);
    }
    return printed + half_unit >= lo - 1e-9 && printed - half_unit <= hi + 1e-9;
}

// The T-stub's modes 1 and 2 (EN 1993-1-8 Table 6.2) and the bolt group's
// moment, each worked from the values the list prints with them. In the
// bundled cleats (L 100 × 10, M20 10.9, one row of two bolts in tension in
// load case 2) the list prints n = 38.0, m = 30.4, e_w = 9.2 mm, M_pl,Rd =
// 0.44 kNm and ΣF_t,Rd = 352.80 kN:
//   F_T,1,Rd = (8·38.0 − 2·9.2)·0.44 / (2·30.4·38.0 − 9.2·(30.4+38.0)) · 10³
//            = 285.6·0.44 / 1681.1 · 10³ = 74.8 kN (74.98 from the unrounded
//            e_w = 9.25 and M_pl,Rd = 0.4406 kNm)
//   F_T,2,Rd = (2·0.44·10³ + 38.0·352.80) / (30.4 + 38.0) = 208.9 kN
// and M_x' = V_z'·e_y = 30.0 kN · 64.3 mm = 1.93 kNm.
TEST_F(PrintedLines, TheTStubModesAndTheGroupMomentFollowFromTheValuesPrintedWithThem) {
    Variant v{"cleats_bolted", false, 1.0};
    v.results_level = kResultsDetailed;
    v.intermediate = 1;
    const std::string list = Variant_List(v);
    ASSERT_FALSE(list.empty());
    Printed n, m, e_w, M_pl, sum_F_t;
    bool have_n = false, have_e_w = false, have_M = false, have_F_t = false;
    Seen seen;
    for (const std::string& raw : Lines_Of(list)) {
        const std::string line = Plain(raw);
        if (Has(line, "Grenzzugkraft des T-Stummelflanschs")) have_n = have_e_w = have_M = have_F_t = false;
        if (Has(line, "n = min(") && Printed_After(line, ") = ", &n) && Printed_After(line, "m = ", &m, line.find("mm,  e_min"))) {
            have_n = true;
        }
        if (Printed_After(line, "e_w = d_w/4 = ", &e_w)) have_e_w = true;
        if (Has(line, "M_pl,Rd = (") && Printed_After(line, "_M0 = ", &M_pl)) have_M = true;
        if (Printed_After(line, "F_t,Rd = 2*n_b*F_t,Rd = ", &sum_F_t)) have_F_t = true;
        Printed F;
        if (Has(line, "F_T,1,Rd = ((8*n-2*e_w)*M_pl,1,Rd) / (2*m*n-e_w*(m+n)) = ") &&
            Printed_After(line, "(m+n)) = ", &F)) {
            ASSERT_TRUE(have_n && have_e_w && have_M) << "m, n, e_w and M_pl,Rd are printed before: " << raw;
            EXPECT_TRUE(Within_Rounding(F.value, F.half_unit, {n, m, e_w, M_pl}, [](const std::vector<double>& x) {
                return (8 * x[0] - 2 * x[2]) * x[3] * 1e3 / (2 * x[1] * x[0] - x[2] * (x[1] + x[0]));
            })) << raw;
            seen["mode 1"] += 1;
        }
        if (Has(line, "F_T,2,Rd = (2*M_pl,2,Rd + n*") && Printed_After(line, "/ (m+n) = ", &F)) {
            ASSERT_TRUE(have_n && have_M && have_F_t) << "m, n, M_pl,Rd and the bolts' sum are printed before: " << raw;
            EXPECT_TRUE(Within_Rounding(F.value, F.half_unit, {n, m, M_pl, sum_F_t}, [](const std::vector<double>& x) {
                return (2 * x[2] * 1e3 + x[0] * x[3]) / (x[1] + x[0]);
            })) << raw;
            seen["mode 2"] += 1;
        }
        // "V_y' = a kN,  V_z' = b kN,  M_x' = V_z'*e_y [+ V_y'*e_z] = c kNm,  e_y = d mm[,  e_z = e mm]"
        if (Has(line, "M_x' = ")) {
            Printed V_y, V_z, M, e_y, e_z;
            ASSERT_TRUE(Printed_After(line, "V_y' = ", &V_y) && Printed_After(line, "V_z' = ", &V_z)) << raw;
            const size_t eq = line.rfind(" = ", line.find(" kNm"));
            size_t end = 0;
            ASSERT_TRUE(eq != std::string::npos && Read_Number(line, eq + 3, &M, &end)) << raw;
            const bool with_z = Printed_After(line, ",  e_y = ", &e_y);
            const bool with_y = Printed_After(line, ",  e_z = ", &e_z);
            ASSERT_TRUE(with_z || with_y) << "the lever arm is printed: " << raw;
            if (!with_z) e_y = Printed{};
            if (!with_y) e_z = Printed{};
            EXPECT_TRUE(Within_Rounding(M.value, M.half_unit, {V_z, e_y, V_y, e_z}, [](const std::vector<double>& x) {
                return (x[0] * x[1] + x[2] * x[3]) * 1e-3;
            })) << raw;
            seen["group moment"] += 1;
        }
    }
    EXPECT_GT(seen["mode 1"], 0);
    EXPECT_GT(seen["mode 2"], 0);
    EXPECT_GT(seen["group moment"], 0);
}

// One judgement of each number in a list. The bundled cleats' first load
// case at V = 30 · 3.024 = 90.72 kN: the bearing of the beam web (band
// 0.1 %, V_Rd,5 = 90.36 kN with the lever of 60 mm from the face) fails at
// V_Ed / min V_Rd = 1.004, so the ratio line that judges the same value by
// its own 1 % must not call it ok. The fin plate 10.6 mm thick at 40 · 1.79175
// = 71.67 kN: a bolt in the web fails at U = 1.001 beyond its 0.1 % (T_y =
// 61.43 kN over F_b,Rd = 61.34 kN), and the governing plate bending 1.004
// (within 1 % on its own) does not stand as ok above the failure. With a
// final tolerance of 5 %, 40 · 1.68 = 67.2 kN on the 10 mm plate gives 1.015:
// the case is accepted, and its lines say so with the 5 % named and no red
// mark.
TEST_F(PrintedLines, AListJudgesEachNumberOnce) {
    struct Case {
        Variant variant;
        bool proven;
    };
    Variant cleats{"cleats_bolted", false, 90.72 / 30.0};
    Variant fin{"fin_plate", false, 1.79175};
    fin.fin_plate_t = 10.6;
    Variant fin_5{"fin_plate", false, 1.68};
    fin_5.tolerance = 5.0;
    const Case cases[] = {{cleats, false}, {fin, false}, {fin_5, true}};
    for (const Case& c : cases) {
        for (int level : {kResultsStandard, kResultsDetailed, kResultsTabular}) {
            Variant v = c.variant;
            v.results_level = level;
            SCOPED_TRACE(std::string(v.folder) + " x" + std::to_string(v.load_factor) + " level " + std::to_string(level));
            const std::string list = Variant_List(v);
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(Has(list, Verdict_Proven()), c.proven);
            int ratios_above_1 = 0;
            for (const std::string& raw : Lines_Of(list)) {
                const std::string line = Plain(raw);
                double U = 0.0;
                const bool ratio = Number_After(line, "/ min V_Rd = ", &U) || Number_After(line, "max U = ", &U);
                if (c.proven) {
                    // Under a proof nothing is red: no "nicht ok", no failure.
                    EXPECT_FALSE(Has(raw, Mark_Not_Ok())) << raw;
                    EXPECT_FALSE(Has(line, "Versagen")) << raw;
                    if (ratio && U > 1.0005) {
                        EXPECT_TRUE(Has(line, "(5% Toleranz)")) << "the accepting band is named: " << raw;
                        ++ratios_above_1;
                    }
                } else if (ratio && U > 1.0005) {
                    // The failing case's ratios above 1 are not ok, by any band.
                    EXPECT_TRUE(Has(raw, Mark_Not_Ok())) << raw;
                    EXPECT_FALSE(Has(line, "Toleranz")) << raw;
                    ++ratios_above_1;
                }
                // A band note below the table names only a value that passes.
                if (!c.proven && Has(line, "Lk ") && Has(line, "Toleranz")) ADD_FAILURE() << raw;
            }
            EXPECT_GT(ratios_above_1, 0);
        }
    }
}

// A bolt's bearing that its 0.1 % counts as 1 says so: the fin plate at
// 40 · 1.79 = 71.6 kN loads the beam web's bolts horizontally with T_y =
// 71.6 · 60 · 35 / 2450 = 61.37 kN (the lever from the face), just above
// their F_b,Rd of 61.34 kN, and the line "U_y,k = T_y,k / F_b,Rd = 1.000"
// names the band that made the 1.
TEST_F(PrintedLines, ABoltCountedAsOneNamesItsBand) {
    Variant v{"fin_plate", false, 1.79};
    v.results_level = kResultsDetailed;
    const std::string list = Variant_List(v);
    ASSERT_FALSE(list.empty());
    int named = 0;
    for (const std::string& raw : Lines_Of(list)) {
        const std::string line = Plain(raw);
        if (Has(line, "/ F_b,Rd = 1.000")) {
            EXPECT_TRUE(Has(line, "= 1.000  (0.1% Toleranz)")) << raw;
            ++named;
        }
    }
    EXPECT_GT(named, 0);
}

// The tolerance note of a value its band lets pass names the band, a
// stress just above its resistance among them (0.1 %, the section check's).
TEST_F(PrintedLines, AStressAboveItsResistanceNamesTheBandThatCountsItAsOne) {
    // The relation rule: a stress above its resistance beside U = 1 ok
    // needs its band.
    const std::string bare = cp850(" ╬tσ╬\\v╬r = 235.23 N/mm²  >  σ╬\\v,Rd╬r = 235.00 N/mm²  ⇒  U╬\\σ╬r = 1.000  ≤  1  ") +
                             std::string(Mark_Ok()) + "\n";
    const std::string named = cp850(" ╬tσ╬\\v╬r = 235.23 N/mm²  >  σ╬\\v,Rd╬r = 235.00 N/mm²  ⇒  U╬\\σ╬r = 1.000  ≤  1  "
                                    "(0.1% Toleranz)  ") +
                              std::string(Mark_Ok()) + "\n";
    Seen seen;
    EXPECT_FALSE(relations::Relation_Faults(bare, &seen).empty());
    EXPECT_TRUE(relations::Relation_Faults(named, &seen).empty());
}

}  // namespace
