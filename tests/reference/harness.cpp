#include "reference/harness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

#include "mutation/mutation.h"
#include "reference/din_road_model.h"
#include "reference/ec3_model.h"
#include "reference/sections.h"
#include "support/connection_fixture.h"
#include "support/platform_fixtures.h"

namespace reference {

namespace {

const char* const kTypeNames[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};
const char* const kSupportNames[] = {"web", "column", "plate"};

// The list's code-page-850 letters that its headings and names use, as UTF-8.
std::string Utf8(const std::string& cp850) {
    std::string out;
    for (unsigned char c : cp850) {
        switch (c) {
        case 0x84: out += "\xC3\xA4"; break;  // ä
        case 0x94: out += "\xC3\xB6"; break;  // ö
        case 0x81: out += "\xC3\xBC"; break;  // ü
        case 0x8E: out += "\xC3\x84"; break;  // Ä
        case 0x99: out += "\xC3\x96"; break;  // Ö
        case 0x9A: out += "\xC3\x9C"; break;  // Ü
        case 0xE1: out += "\xC3\x9F"; break;  // ß
        case 0xA3: out += "\xC3\xBA"; break;  // ú (the list's delta)
        case 0xD6: out += "tau"; break;          // the symbol font's tau
        case 0xCC: out += "sigma"; break;        // and sigma
        default: out += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// A numbered heading "2.2.1. Winkelschenkel am Hauptträger": its text.
bool Numbered_Heading(const std::string& line, std::string* text) {
    size_t p = line.find_first_not_of(' ');
    if (p == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[p]))) return false;
    size_t q = p;
    while (q < line.size() && (std::isdigit(static_cast<unsigned char>(line[q])) || line[q] == '.')) ++q;
    if (q >= line.size() || line[q] != ' ' || line[q - 1] != '.') return false;
    *text = Trim(line.substr(q));
    return true;
}

}  // namespace

std::string Road::Name() const {
    return std::string(kTypeNames[type]) + (method == kMethodEccs ? "/eccs/" : "/conventional/") +
           kSupportNames[support] + (notch ? "/notch" : "/plain");
}

std::vector<Road> All_Roads() {
    std::vector<Road> roads;
    for (int type = 0; type < 4; ++type)
        for (int method = 0; method < 2; ++method)
            for (int support = 0; support < 3; ++support)
                for (bool notch : {false, true})
                    // A beam on a column flange or a plate is not notched.
                    if (!notch || support == kSupportBeamWeb) roads.push_back(Road{type, method, support, notch});
    return roads;
}

PrintedList Model::Printed(const std::string& list) const { return Printed_Ec3_Form(list); }

const std::vector<OpenFault>& Model::Open_Faults() const {
    static const std::vector<OpenFault> none;
    return none;
}

const std::vector<DeliberateDifference>& Model::Deliberate() const {
    static const std::vector<DeliberateDifference> none;
    return none;
}

std::vector<Road> Model::Roads() const { return All_Roads(); }

bool Model::Adapt(const Road&, uint64_t, ConnectionRecord*, std::string*) const { return true; }

const Model* Model_For(int code) {
    static const Ec3Model ec3;
    static const DinModel din18800;
    if (code == kCodeEc3) return &ec3;
    if (code == kCodeDin18800) return &din18800;
    return nullptr;
}

PrintedList Printed_Ec3_Form(const std::string& list) {
    PrintedList out;
    out.has_list = !list.empty();
    out.proven = list.find("Nachweis erbracht") != std::string::npos;
    std::string group, force = "V", mode;
    int load_blocks = 0;
    double group_least = -1.0;
    bool in_block = false;
    std::map<std::string, int> turns;
    for (const std::string& raw : mutation::Text_Lines(list)) {
        const std::string line = Utf8(raw);
        std::string heading;
        if (Numbered_Heading(line, &heading)) {
            if (heading.rfind("Lk ", 0) == 0) {
                ++load_blocks;
                in_block = load_blocks == 1;
                group.clear();
                force = "V";
                mode.clear();
            } else if (Contains(heading, "Schweißnahtnachweis")) {
                group.clear(), force = "W", mode = "Schweißnaht";
            } else if (Contains(heading, "am Hauptträger")) {
                group = "HT", force = "V", mode.clear();
            } else if (Contains(heading, "am Nebenträger")) {
                group = "NT", force = "V", mode.clear();
            } else if (Contains(heading, "Normalkrafttragfähigkeit")) {
                force = "N", mode.clear();
            } else if (Contains(heading, "Querkrafttragfähigkeit")) {
                force = "V", mode.clear();
            } else {
                mode.clear();
            }
            continue;
        }
        const std::string text = Trim(line);
        // The data check's refusals, each by its reason, before any load case.
        if (load_blocks == 0 && Contains(text, "!!")) out.refusal += (out.refusal.empty() ? "" : " | ") + text;
        else if (out.refusal.empty() && Contains(text, "Fehler") && Contains(text, "!!")) out.refusal = text;
        if (!in_block) continue;
        if (text.find('=') == std::string::npos) {
            if (Contains(text, " mit ") && text.rfind("Nachweis", 0) != 0) {
                mode = text;
                while (!mode.empty() && mode.back() == ':') mode.pop_back();
            }
            continue;
        }
        // A group's least ends its modes.
        const bool group_min = Contains(text, "fähigkeit: min");
        // The least resistance: the joint's "min V_Rd = ..." or, with one
        // group, the group's "Querkrafttragfähigkeit: min V_Rd,F = ...".
        std::string bolt;
        const bool bolt_line = text.rfind("Schraube ", 0) == 0;
        if (bolt_line) bolt = "@" + text.substr(9, text.find(':') - 9);
        // A mode's total ("Querkrafttragfähigkeit gesamt:  V_Rd,3 = ...") is
        // named by what it is, not by its number, which moves with the method.
        // The bolts' utilisation under V and N together ("Ausnutzung unter
        // V_1,Ed und N_1,Ed:  U = max U_i = 0.158"), where the conventional
        // method prints no resistance of the group.
        if (!mode.empty() && Contains(text, "Ausnutzung unter")) {
            const std::vector<mutation::Printed> u = mutation::Printed_Values(line);
            if (!u.empty()) out.values.push_back({group + "|" + force + "|" + mode + "|U", u.back().value, u.back().decimals});
            continue;
        }
        const bool total = Contains(text, "fähigkeit gesamt:");
        // A weld's own line names it: "Naht 2: a_w = ...".
        std::string weld_no;
        if (force == "W" && text.rfind("Naht ", 0) == 0 && text.find(':') != std::string::npos)
            weld_no = "@" + text.substr(5, text.find(':') - 5);
        bool first = true;
        // The ECCS total's parts in its brackets ("V_Rd,2 = 233.4 kN  (V_Rd,2,h
        // = 481.7 kN, V_Rd,2,v = 266.8 kN)"), each under "gesamt,h" or
        // "gesamt,v": read apart, or the bracket would continue the total's chain.
        const size_t parts_at = total ? line.find("kN  (") : std::string::npos;
        std::vector<mutation::Printed> values =
            mutation::Printed_Values(parts_at == std::string::npos ? line : line.substr(0, parts_at + 2));
        const size_t first_part = values.size();
        if (parts_at != std::string::npos)
            for (const mutation::Printed& p : mutation::Printed_Values(" " + line.substr(parts_at + 5)))
                values.push_back(p);
        for (size_t v = 0; v < values.size(); ++v) {
            mutation::Printed p = values[v];
            if (v >= first_part && p.name.size() > 2 && p.name[p.name.size() - 2] == ',')
                p.name = std::string("gesamt,") + p.name.back();
            const bool total_value = total && first;
            first = false;
            if (p.name == "min V_Rd" && text.rfind("min V_Rd", 0) == 0) out.least = p.value;
            // The group's least ends its chain ("min V_Rd,F = V_Rd,8 = 31.0
            // kN"): the line's last value, whatever name precedes it.
            if (v + 1 == values.size() && p.unit == "kN" && Contains(text, "Querkrafttragfähigkeit: min V_Rd,")) {
                group_least = group_least < 0 ? p.value : std::min(group_least, p.value);
            }
            // The welds: their design strengths and the governing end's
            // stresses (N/mm²) or force per length (kN/m), the utilisation,
            // the offset moment with its lever arms, and each weld's throat
            // and length under its number ("Naht 2: a_w = 4.0 mm l_w = 160.0 mm").
            if (force == "W") {
                if (weld_no.empty() && p.name.rfind("f_", 0) == 0 && p.name.find("w,d") != std::string::npos)
                    out.values.push_back({"|W|Schweißnaht|" + p.name, p.value, p.decimals});
                static const char* const kWeldNames[] = {"sigma_1,w,Ed", "sigma_2,w,Ed", "F_w,Ed", "F_w,Rd", "U_w",
                                                         "M_y,Ed", "M_x,Ed", "M_z,Ed", "e_x", "e_y", "e_z"};
                const bool offset = Contains(text, "Versatzmoment");
                const bool result = text.rfind("Max:", 0) == 0 || Contains(text, "f_2w,d");
                for (const char* n : kWeldNames)
                    if (p.name == n && ((offset && n[0] != 'U') || (result && n[0] != 'M' && n[0] != 'e')))
                        out.values.push_back({"|W|Schweißnaht|" + p.name, p.value, p.decimals});
                if (!weld_no.empty() && (p.name == "a_w" || p.name == "l_w"))
                    out.values.push_back({"|W|Schweißnaht|" + p.name + weld_no, p.value, p.decimals});
                continue;
            }
            if (mode.empty() || group_min || p.unit != "kN") continue;
            // A bolt's line: its bearing resistances (its V_Rd,i = V / U_i
            // only restates the force).
            if (bolt_line && p.name.rfind("F_b,", 0) != 0) continue;
            if (p.name.find(",Ed") != std::string::npos) continue;
            std::string key = group + "|" + force + "|" + mode + "|" + (total_value ? std::string("gesamt") : p.name) + bolt;
            // A name printed twice in one mode (the plate's shear at the
            // support and in the bolt line) is told apart by its turn.
            const int turn = ++turns[key];
            if (turn > 1) key += "#" + std::to_string(turn);
            out.values.push_back({key, p.value, p.decimals});
        }
        if (group_min) mode.clear();
    }
    if (out.least < 0) out.least = group_least;
    return out;
}

const char* Key_Unit(const std::string& key) {
    if (key.find("|W|") == std::string::npos) return "kN";
    const std::string name = key.substr(key.rfind('|') + 1);
    if (name.rfind("M_", 0) == 0) return "kNm";
    if (name.rfind("e_", 0) == 0 || name.rfind("l_w", 0) == 0 || name.rfind("a_w", 0) == 0) return "mm";
    if (name.rfind("F_w", 0) == 0) return "kN/m";
    if (name.rfind("U", 0) == 0) return "";
    return "N/mm²";
}

std::string Key_Stem(const std::string& key) {
    std::string stem = key;
    const size_t at = stem.find('@');
    if (at != std::string::npos) stem = stem.substr(0, at);
    // "F_b,z,2" names its bolt by its last index.
    const size_t bar = stem.rfind('|');
    std::string name = stem.substr(bar + 1);
    if (name.rfind("F_b,", 0) == 0 && name.size() > 6 && std::isdigit(static_cast<unsigned char>(name.back()))) {
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
        name += "#";
    }
    return stem.substr(0, bar + 1) + name;
}

// ------------------------------------------------------------ cases

namespace {

struct Bolt {
    int size_index;
    double d, A_s;
    double s, e;  // the head's and nut's widths across flats and corners (ISO 4014, 4032)
    double d_p;   // the washer's outer diameter (ISO 7089)
};
constexpr Bolt kBolts[] = {{5, 16, 157, 24, 26.17, 30},
                           {6, 20, 245, 30, 32.95, 37},
                           {7, 22, 303, 34, 37.29, 39},
                           {8, 24, 353, 36, 39.55, 44}};
struct BoltGrade {
    int class_index;
    double f_yb, f_ub;
};
constexpr BoltGrade kGrades[] = {{0, 240, 400}, {5, 640, 800}, {6, 900, 1000}};
struct Steel {
    int index;
    double fy1, fu1, fy2, fu2;
    double beta_w;
};
constexpr Steel kSteels[] = {{0, 235, 360, 215, 360, 0.8}, {2, 355, 490, 335, 470, 0.9}};

class Draw {
public:
    explicit Draw(uint64_t seed) : rng_(seed) {}
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // A length from lo to hi, rounded up to whole 5 mm.
    double Length(double lo, double hi) { return std::ceil(Real(lo, std::max(lo, hi)) / 5.0) * 5.0; }
    template <class T, size_t N>
    const T& Pick(const T (&a)[N]) {
        return a[static_cast<size_t>(Int(0, static_cast<int>(N) - 1))];
    }

private:
    std::mt19937_64 rng_;
};

// A row layout: count rows, the first distance and the pitches; its
// length from the first distance to the last row.
double Rows(Draw& draw, int rows, double d0, double* layout) {
    layout[0] = draw.Length(1.3 * d0, 2.0 * d0);
    double reach = layout[0];
    const double pitch = draw.Length(2.4 * d0, 3.4 * d0);
    for (int k = 1; k < rows; ++k) {
        layout[k] = pitch;
        reach += pitch;
    }
    return reach;
}

// Draws the right side's geometry of the road on the example's record; false
// when none fits.
bool Draw_Geometry(Draw& draw, const Road& road, ConnectionRecord* r, std::string* what) {
    r->method = road.method;
    r->support = road.support;
    r->hinge_at_main_beam = 1;
    r->check_spacings = 1;
    ConnectionSide& s = r->side[0];
    r->side[1].present = 0;
    const Bolt& bolt = draw.Pick(kBolts);
    // The ECCS road asks ductile bolts (d/t >= 2.8 (f_y/f_ub)^0.5 of the
    // plate or its support): no 4.6 there.
    const BoltGrade& grade = road.method == kMethodEccs ? kGrades[draw.Int(1, 2)] : draw.Pick(kGrades);
    const Steel& steel = draw.Pick(kSteels);
    r->uniform_bolts = 1;
    r->fastener.size_index = bolt.size_index;
    r->fastener.class_index = grade.class_index;
    r->fastener.d = bolt.d;
    r->fastener.clearance = 2.0;
    r->fastener.A = M_PI * bolt.d * bolt.d / 4.0;
    r->fastener.A_s = bolt.A_s;
    r->fastener.s = bolt.s;
    r->fastener.e = bolt.e;
    r->fastener.d_p = bolt.d_p;
    r->fastener.nonstandard_size = 0;
    // One case in seven: a bolt of the user's own size (its areas from its
    // own diameter), the head and nut of the example's.
    double d = bolt.d;
    if (road.method == kMethodConventional && draw.Int(0, 6) == 0) {
        d = draw.Pick({14.0, 18.0, 21.0});
        r->fastener.nonstandard_size = 1;
        r->fastener.d = d;
        r->fastener.A = M_PI * d * d / 4.0;
        r->fastener.A_s = std::round(0.75 * r->fastener.A);
    }
    // One case in eight: a bolt whose stored shank and areas are not its
    // size's: a standard size keeps an 8 mm shank's (designed by its size),
    // a size of its own the 20 mm's (refused by name).
    // (the EC 3 road; the DIN 18800 road's model draws its own variants)
    const bool ec3 = r->code == kCodeEc3;
    if (ec3 && draw.Int(0, 7) == 0) {
        const double other = r->fastener.nonstandard_size ? 20.0 : 8.0;
        r->fastener.d = r->fastener.nonstandard_size ? d : other;
        r->fastener.A = M_PI * other * other / 4.0;
        r->fastener.A_s = other == 20.0 ? 245.0 : 36.6;
    }
    r->fastener.f_yb = grade.f_yb;
    r->fastener.f_ub = grade.f_ub;
    r->uniform_thread = draw.Int(0, 1);
    r->uniform_grade = 1;
    MaterialRecord& m = r->uniform_material;
    m.index = steel.index;
    m.user_values = 0;
    m.fy1 = m.fy = steel.fy1, m.fu1 = m.fu = steel.fu1;
    m.fy2 = steel.fy2, m.fu2 = steel.fu2;
    m.fy3 = steel.fy2, m.fu3 = steel.fu2;
    m.beta_w = steel.beta_w;
    const double d0 = d + 2.0;

    const SectionRecord& beam = s.beam;
    const double flange_root = beam.t_fo + beam.r_o;
    s.notch_ep_o = road.notch && road.support == kSupportBeamWeb ? 1 : 0;
    s.notch_ep_u = 0;
    s.e_u = s.a_u = 0.0;
    // An end plate's beam, notched at the top, is notched at the bottom as
    // well in one case of three.
    const bool bottom_notch = ec3 && road.notch && road.type == kTypeEndPlate && draw.Int(0, 2) == 0;
    // The beam's top flange clears the main beam's flange and its root: a
    // notch reaches below them, or the beam lies lower.
    const SectionRecord& main = r->main_beam;
    const double main_flange = road.support == kSupportBeamWeb ? main.t_fo + main.r_o : 0.0;
    s.e_o = road.notch ? draw.Length(main_flange + 5, main_flange + 25) : 0.0;
    s.h_o = road.notch || road.support != kSupportBeamWeb ? 0.0 : draw.Length(main_flange + 5, main_flange + 20);
    // A beam on a main beam's web stays above the main beam's lower flange
    // and root (a notched beam's top is flush with the main beam's).
    if (road.support == kSupportBeamWeb && !road.notch && s.h_o + beam.h > main.h - main.t_fu - main.r_u) return false;
    // A notch reaches past the main beam's flange (s + a_o beyond half of it).
    const double past_flange = 0.5 * (main.b_fo - main.t_w) + 5.0;
    const double top_free = road.notch ? s.e_o + 10.0 : flange_root;
    const double room = beam.h - flange_root - top_free;  // web height the element may take
    s.s = 10.0;

    int rows = draw.Int(1, 4);
    double layout[kLayoutSlots] = {};
    double reach = 0, height = 0;
    for (;; --rows) {
        if (rows < 1) return false;
        reach = Rows(draw, rows, d0, layout);
        height = reach + draw.Length(1.3 * d0, 2.0 * d0);
        if (rows == 1) height = std::max(height, 2 * layout[0]);
        if (height <= room) break;
    }
    s.ue_o = draw.Length(top_free, top_free + std::min(30.0, room - height));
    if (s.ue_o + height > beam.h - flange_root) s.ue_o = top_free;
    if (bottom_notch) {
        // Below the plate or into its length (the plate then stands free there).
        s.notch_ep_u = 1;
        s.e_u = draw.Length(beam.t_fu + beam.r_u + 5, std::max(beam.t_fu + beam.r_u + 5, beam.h - s.ue_o - height + 40));
        s.e_u = std::min(s.e_u, beam.h - s.ue_o - 0.5 * height);
        s.a_u = draw.Length(60, 120);
    }
    if (ec3 && road.type == kTypeEndPlate && draw.Int(0, 2) == 0) {
        // The plate reaches past the notch's edge (not into the main beam's
        // flange and root) or beyond the beam's depth (not past the main
        // beam's lower root when the beam sits on its web): only what lies on
        // the beam carries.
        const double main_root = main.t_fo + main.r_o;
        if (road.notch && s.e_o - 5 > main_root) {
            s.ue_o = draw.Length(main_root, s.e_o - 5);
        } else {
            const double below = road.support == kSupportBeamWeb ? main.h - main_root - s.h_o - beam.h : 60.0;
            if (below > 5) s.ue_o = std::max(s.ue_o, beam.h - height + draw.Length(5, std::min(60.0, below)));
        }
    }
    s.ue_u = beam.h - s.ue_o - height;
    // On a main beam's web the element stays clear of its lower flange and root.
    if (road.support == kSupportBeamWeb && s.h_o + s.ue_o + height > main.h - main.t_fu - main.r_u) return false;
    const char* kind = kTypeNames[road.type];
    char line[320];
    // A plate's thickness: on the ECCS road thin enough for the bolts'
    // ductility (d/t_p >= 2.8 (f_y/f_ub)^0.5).
    auto plate_thickness = [&]() {
        double t = draw.Pick({8.0, 10.0, 12.0, 15.0});
        if (road.method == kMethodEccs) {
            const double t_max = d / (2.8 * std::sqrt(steel.fy1 / grade.f_ub));
            while (t > 8.0 && t > t_max) t -= 2.0;
        }
        return t;
    };
    const double t_element = road.type == kTypeFinPlate || road.type == kTypeEndPlate ? plate_thickness() : s.cleat.t_fo;
    // The welds at full strength of the welded part (EN 1993-1-8 4.9(6)):
    // a >= beta_w / sqrt 2 * f_y / f_u * gamma_M2 / gamma_M0 * t.
    const double t_welded = road.type == kTypeFinPlate ? t_element : std::max(beam.t_w, t_element);
    const double a_req = steel.beta_w / std::sqrt(2.0) * steel.fy1 / steel.fu1 * r->safety.gamma_M2 /
                         r->safety.gamma_M0 * (road.type == kTypeFinPlate ? t_element : beam.t_w);
    (void)t_welded;
    // No throat above 0.7 of the thinner part it joins.
    // (a fin plate is welded to a column's flange, a main beam's web or the plate)
    const double t_support = road.support == kSupportColumnFlange ? main.t_fo : main.t_w;
    const double t_joined = road.type == kTypeFinPlate ? std::min(t_element, t_support)
                            : road.type == kTypeCleatsBolted ? t_element
                                                             : std::min(t_element, beam.t_w);
    const double a_w = std::min(std::ceil(a_req) + draw.Int(0, 2), std::floor(0.7 * t_joined));
    if (a_w < a_req && road.type != kTypeCleatsBolted) return false;
    // Nor below the national annex's sqrt(t_max) - 0.5 of the thicker part.
    const double t_thicker = road.type == kTypeFinPlate ? std::max(t_element, t_support) : std::max(t_element, beam.t_w);
    if (road.type != kTypeCleatsBolted && a_w < std::sqrt(t_thicker) - 0.5) return false;
    // On the ECCS road a cleat's leg is thin enough for the bolts' ductility.
    if (road.method == kMethodEccs && road.type <= kTypeCleatsBolted &&
        d / t_element < 2.8 * std::sqrt(steel.fy1 / grade.f_ub))
        return false;
    s.a_w = a_w;
    // The gap to the main beam leaves room for the weld's throat.
    s.s = std::max(10.0, a_w + 2.0);

    auto set_main_bolts = [&](double gauge_edge) {
        s.n_z_ht = rows;
        for (int k = 0; k < kLayoutSlots; ++k) s.e_z_ht[k] = layout[k];
        s.n_x_ht = 2;
        s.e_x0_ht = gauge_edge;
        s.p_x_ht = 0.0;
    };
    double reach_x = 0.0;
    if (road.type == kTypeFinPlate || road.type == kTypeCleatsBolted) {
        s.n_z = rows;
        for (int k = 0; k < kLayoutSlots; ++k) s.d_z[k] = layout[k];
        // A group at the secondary beam carries its eccentricity: two bolts
        // at least.
        const int columns = road.type == kTypeFinPlate ? (rows == 1 ? 2 : draw.Int(1, 2)) : 1;
        if (road.type == kTypeCleatsBolted && rows < 2) return false;
        s.n_y = columns;
        s.d_y[0] = draw.Length(1.3 * d0, 2.0 * d0);
        reach_x = s.d_y[0];
        for (int k = 1; k < columns; ++k) {
            s.d_y[k] = draw.Length(2.4 * d0, 3.2 * d0);
            reach_x += s.d_y[k];
        }
    }
    if (road.type == kTypeFinPlate) {
        PlateRecord& p = s.plates[kFinPlate];
        p.t = t_element;
        p.b = height;
        // Past the last column: the beam's end (s from the face) at least
        // 1.3 d_0 from the bolts.
        p.l = reach_x + s.s + draw.Length(1.3 * d0, 2.0 * d0);
        s.a_o = road.notch ? std::max(draw.Length(p.l - s.s + 10, p.l - s.s + 60), past_flange) : 0.0;
        std::snprintf(line, sizeof line, "t_F %.0f, b_F %.0f, l_F %.0f", p.t, p.b, p.l);
    } else if (road.type == kTypeEndPlate) {
        PlateRecord& p = s.plates[kEndPlate];
        p.t = t_element;
        p.l = height;
        const double edge = draw.Length(1.3 * d0, 2.0 * d0);
        // The gauge leaves room for the web, its welds and a wrench; on a
        // column flange the bolts keep 1.3 d_0 from the flange's edges.
        const double gauge_max = road.support == kSupportColumnFlange ? main.b_fo - 2.6 * d0 : 120.0;
        // (a bolt of the user's size keeps the example's M20 head).
        const double wrench = r->fastener.nonstandard_size ? 35.0 : 1.5 * d + 5.0;
        double gauge_min = std::max({2.4 * d0, beam.t_w + 2 * a_w * 1.5 + 3 * d, beam.t_w + 2 * wrench});
        // On a column flange the washers clear the column's web and its
        // roots (EN 1993-1-8 6.2.6.4's m at least the washer's radius).
        if (road.support == kSupportColumnFlange)
            gauge_min = std::max(gauge_min, main.t_w + 1.6 * main.r_o + r->fastener.d_p + 2.0);
        if (gauge_min > gauge_max) return false;
        const double gauge = std::max(gauge_min, std::floor(draw.Real(gauge_min, gauge_max) / 5.0) * 5.0);
        p.b = gauge + 2 * edge;
        set_main_bolts(edge);
        // A notch reaches past the main beam's flange.
        s.a_o = road.notch ? draw.Length(past_flange, past_flange + 40) : 0.0;
        std::snprintf(line, sizeof line, "t_p %.0f, b_p %.0f, l_p %.0f, e_2 %.0f", p.t, p.b, p.l, edge);
    } else {
        // Cleats of the example's angle; height b_a.
        s.b_a = height;
        const double leg = s.cleat.b_fo;
        // The bolts at the main beam: 1.3 d_0 from the toe at least, room for
        // a wrench at the heel; on a column flange 1.3 d_0 inside its edges.
        double lo = 1.3 * d0;
        // (beside the web the washer's half, the web's, the corner and the
        // other leg; a bolt of the user's size keeps the example's M20 washer).
        const double washer = r->fastener.nonstandard_size ? 37.0 : d == 16 ? 30.0 : d == 20 ? 37.0 : d == 22 ? 39.0 : 44.0;
        const double hi =
            std::min(2.0 * d0, leg - s.cleat.t_fo - s.cleat.r_o - (washer + beam.t_w) / 2.0 - 1.0);
        if (road.support == kSupportColumnFlange) lo = std::max(lo, leg - 0.5 * (main.b_fo - beam.t_w) + 1.3 * d0 + 1.0);
        if (lo > hi) return false;
        set_main_bolts(draw.Length(lo, hi));
        if (s.e_x0_ht > hi) return false;  // rounded up past the room
        s.a_o = road.notch ? std::max(draw.Length(leg - s.s + 10, leg - s.s + 60), past_flange) : 0.0;
        std::snprintf(line, sizeof line, "b_a %.0f, %s", s.b_a, s.cleat.name);
        if (road.type == kTypeCleatsBolted) {
            if (leg - s.s < 2.6 * d0) return false;
            s.d_y[0] = draw.Length(1.3 * d0, std::min(2.0 * d0, leg - s.s - 1.3 * d0));
            if (s.d_y[0] > leg - s.s - 1.3 * d0) return false;
        }
    }
    char extra[80] = "";
    if (s.notch_ep_u || s.ue_u < 0 || (road.notch && s.ue_o < s.e_o) || r->fastener.d != d)
        std::snprintf(extra, sizeof extra, " (e_u %.0f ue_u %.0f, stored shank %.0f)", s.e_u, s.ue_u, r->fastener.d);
    char bolts[260];
    std::snprintf(bolts, sizeof bolts, "; M%.0f %s%s, %d rows e_z0 %.0f p %.0f, %s, e_o %.0f a_o %.0f ue_o %.0f%s",
                  d, grade.class_index == 0 ? "4.6" : grade.class_index == 5 ? "8.8" : "10.9",
                  r->uniform_thread ? " thread" : "", rows, layout[0], rows > 1 ? layout[1] : 0.0,
                  steel.index == 0 ? "S235" : "S355", s.e_o, s.a_o, s.ue_o, extra);
    *what = std::string(kind) + ": " + line + bolts;
    if (road.type == kTypeFinPlate) {
        char c[80];
        std::snprintf(c, sizeof c, ", %d columns e_x0 %.0f", s.n_y, s.d_y[0]);
        *what += c;
    }
    return true;
}

// The input of an example with its record changed; the annex block after
// the record stays as it is.
std::string Input_Of(const std::string& example_bytes, const std::function<bool(ConnectionRecord*)>& change,
                     OwnedRecord* record) {
    TextFile in(example_bytes);
    if (ConnectionRecord_Read(in.get(), record->get()) != 0) return "";
    const long block_end = std::ftell(in.get());
    if (block_end <= 0 || !change(record->get())) return "";
    const std::string block = Written_Record(record->get());
    if (block.empty()) return "";
    return block + example_bytes.substr(static_cast<size_t>(block_end));
}

}  // namespace

Case Make_Case(const Model& model, const std::string& source_dir, const Road& road, uint64_t seed, size_t k) {
    Case c;
    c.number = k;
    c.road = road;
    c.example = kTypeNames[road.type];
    static std::map<std::string, std::string> examples;
    std::string& bytes = examples[c.example];
    if (bytes.empty()) bytes = platform_test::File_Content(source_dir + "/examples/" + c.example + "/POS1_01.INP");
    uint64_t mix = seed * 0x9E3779B97F4A7C15ull + k * 0xBF58476D1CE4E5B9ull;
    mix ^= static_cast<uint64_t>(road.type * 1000 + road.method * 100 + road.support * 10 + road.notch) << 40;
    // A draw that fits no sound geometry is drawn again.
    for (int attempt = 0; attempt < 50 && c.input.empty(); ++attempt) {
        Draw draw(mix + static_cast<uint64_t>(attempt) * 0x94D049BB133111EBull);
        OwnedRecord record;
        const double factor = draw.Real(0.3, 1.2);
        // Drawn apart from the geometry's draws (after them), so that the
        // shear cases stay those drawn without a normal force.
        double tie = 1.0, factor_N = 0.0;
        auto change = [&](ConnectionRecord* r) {
            r->code = model.code();
            r->type = road.type;
            std::string sections;
            if (r->code == kCodeEc3 && !Draw_Sections(source_dir, road.support, [&](int lo, int hi) { return draw.Int(lo, hi); }, r,
                               &sections))
                return false;
            if (!Draw_Geometry(draw, road, r, &c.what)) return false;
            c.what += sections;
            if (!model.Adapt(road, mix ^ 0xD1B54A32D192ED03ull, r, &c.what)) return false;
            {
                Draw tie_draw(mix ^ 0x7A11E5F0ECull);
                tie = tie_draw.Real(0.0, 1.0);
                factor_N = tie_draw.Real(0.3, 1.2);
            }
            // The load: the factor times the model's least under 1 kN.
            if (r->loads.count < 1) return false;
            r->loads.count = 1;
            JointLoadCase& lc = r->loads.cases_a[0];
            lc.N1 = lc.V1y = lc.N2 = lc.V2y = lc.V2z = 0.0;
            lc.V1z = 1000.0;
            const ModelAnswer unit = model.Modes(*r);
            if (unit.least <= 0.0) return false;
            lc.V1z = std::round(factor * unit.least * 10.0) * 100.0;  // N, to 0.1 kN
            if (lc.V1z <= 0.0) return false;
            // A third of the cases carry a normal force (a quarter of those
            // in compression): the factor times the model's least tie
            // resistance under 1 kN.
            if (tie < 1.0 / 3.0) {
                // (the ECCS method takes tension only: it refuses a load
                // case in compression by name)
                lc.N1 = tie < 1.0 / 12.0 && road.method == kMethodConventional ? -1000.0 : 1000.0;
                const ModelAnswer with_N = model.Modes(*r);
                if (with_N.least_N <= 0.0 && lc.N1 < 0 && model.code() == kCodeEc3) {
                    // A compression the model knows no resistance to (at
                    // the main beam only): drawn from the shear's least, so
                    // that the list is still held to every mode it prints.
                    lc.N1 = -std::max(1.0, std::round(factor_N * unit.least * 10.0)) * 100.0;
                } else if (with_N.least_N <= 0.0) {
                    lc.N1 = 0.0;
                } else {
                    lc.N1 = (lc.N1 < 0 ? -1.0 : 1.0) * std::max(1.0, std::round(factor_N * with_N.least_N * 10.0)) * 100.0;
                }
            }
            return true;
        };
        c.input = Input_Of(bytes, change, &record);
        if (!c.input.empty()) {
            char load[64];
            std::snprintf(load, sizeof load, "; V %.1f kN (%.2f of the least)",
                          record->loads.cases_a[0].V1z / 1000.0, factor);
            c.what += load;
            c.load = record->loads.cases_a[0].V1z / 1000.0;
            c.load_N = record->loads.cases_a[0].N1 / 1000.0;
            if (c.load_N != 0.0) {
                std::snprintf(load, sizeof load, "; N %.1f kN", c.load_N);
                c.what += load;
            }
            c.model = model.Modes(*record.get());
        }
    }
    return c;
}

// ------------------------------------------------------------ comparison

namespace {

// Every blank-separated word of pattern is part of text ("*" matches all).
bool Matches(const std::string& text, const std::string& pattern) {
    if (pattern == "*") return true;
    std::istringstream words(pattern);
    std::string word;
    while (words >> word)
        if (text.find(word) == std::string::npos) return false;
    return true;
}

const OpenFault* Open_Match(const Model& model, const std::string& key, const std::string& road, int sign,
                            const std::string& what) {
    for (const OpenFault& f : model.Open_Faults()) {
        if (f.sign != 0 && f.sign != sign) continue;
        const bool key_ok = f.key_part == "*" || key.find(f.key_part) != std::string::npos;
        const bool road_ok = Matches(road, f.road_part);
        const bool what_ok = f.what_part.empty() || what.find(f.what_part) != std::string::npos;
        if (key_ok && road_ok && what_ok) return &f;
    }
    return nullptr;
}

// A tie-force resistance: a value of a "Normalkrafttragfähigkeit" block.
bool Tie_Key(const std::string& key) { return key.find("|N|") != std::string::npos; }

// A utilisation: the bolts' under V and N together, a weld's.
bool Utilisation_Key(const std::string& key) { return key.size() >= 2 && key.compare(key.size() - 2, 2, "|U") == 0; }

double Least_Joint(const std::vector<ModeValue>& values, bool tie) {
    // (a resistance of 0 is the least: the joint carries nothing)
    double least = 0.0;
    bool found = false;
    for (const ModeValue& v : values)
        if (v.resistance_of_joint && Tie_Key(v.key) == tie && (!found || v.value < least)) least = v.value, found = true;
    return least;
}

}  // namespace

double Least_Shear(const std::vector<ModeValue>& values) { return Least_Joint(values, false); }
double Least_Tie(const std::vector<ModeValue>& values) { return Least_Joint(values, true); }

ModelVerdict Verdict_Of(const std::vector<ModeValue>& values, double V_Ed, double N_Ed) {
    ModelVerdict out;
    double worst = 0.0;  // the largest ratio of load to resistance beyond the band
    bool near = false, shear = false, tie = false;
    auto weigh = [&](const std::string& key, double ratio) {
        if (ratio > 1.0 + kVerdictBand) {
            if (ratio > worst) worst = ratio, out.failing = key;
        } else if (ratio >= 1.0 - kVerdictBand) {
            near = true;
        }
    };
    for (const ModeValue& v : values) {
        if (Utilisation_Key(v.key)) {
            weigh(v.key, v.value);
        } else if (v.resistance_of_joint) {
            const double load = std::fabs(Tie_Key(v.key) ? N_Ed : V_Ed);
            (Tie_Key(v.key) ? tie : shear) = true;
            weigh(v.key, v.value > 0.0 ? load / v.value : (load > 0.0 ? 1e300 : 0.0));
        }
    }
    if (!out.failing.empty()) out.verdict = 0;
    else if (!near && shear && (tie || N_Ed == 0.0)) out.verdict = 1;
    return out;
}

CaseOutcome Compare(const Model& model, const Case& c, const std::string& list) {
    CaseOutcome o;
    o.printed = model.Printed(list);
    const std::string road = c.road.Name();
    auto add = [&](const std::string& key, const std::string& what, int sign = 0) {
        Disagreement d;
        d.key = key;
        d.what = what;
        d.sign = sign;
        if (const OpenFault* f = Open_Match(model, key, road, sign, c.what)) d.open = true, d.open_why = f->why;
        o.disagreements.push_back(d);
    };
    if (!o.printed.has_list) {
        add("list", "no list written");
        return o;
    }
    // A case the data check must refuse: refused by name for every reason
    // the model names, it agrees; designed, it does not.
    if (!c.model.refused.empty()) {
        std::string missing;
        for (const std::string& why : c.model.refused)
            if (o.printed.refusal.find(why) == std::string::npos) missing += (missing.empty() ? "" : ", ") + why;
        if (o.printed.values.empty() && missing.empty()) {
            o.refused_by_name = true;
            return o;
        }
        if (!missing.empty())
            add("list", "not refused by name: " + missing +
                            (o.printed.refusal.empty() ? std::string() : " (refused: " + o.printed.refusal + ")"));
        if (o.printed.values.empty()) return o;
    }
    // The drawn geometry is sound: the list designs it.
    if (o.printed.values.empty()) {
        add("list", "no resistance printed: " + (o.printed.refusal.empty() ? "no design" : o.printed.refusal));
        return o;
    }
    std::map<std::string, double> want;
    for (const ModeValue& v : c.model.values) want[v.key] = v.value;
    std::map<std::string, bool> printed_keys;
    for (const PrintedValue& p : o.printed.values) printed_keys[p.key] = true;
    for (const ModeValue& v : c.model.values)
        if (v.resistance_of_joint && !printed_keys.count(v.key)) o.not_printed_keys.push_back(v.key);
    for (const PrintedValue& p : o.printed.values) {
        auto w = want.find(p.key);
        if (w == want.end()) {
            ++o.not_modelled;
            o.not_modelled_keys.push_back(p.key);
            continue;
        }
        ++o.compared;
        const double half_unit = 0.5 * std::pow(10.0, -p.decimals);
        // (a printed tie, 0.495 as -0.49, with the section table's float
        // digits on the model's side: a millionth more than half a unit)
        if (std::fabs(p.value - w->second) >
            std::max(0.01 * std::fabs(w->second), half_unit + 1e-9 + 1e-6 * std::fabs(w->second))) {
            char what[160];
            const char* unit = Key_Unit(p.key);
            std::snprintf(what, sizeof what, "printed %.*f %s, model %.2f %s (%+.1f %%)", p.decimals, p.value, unit,
                          w->second, unit, w->second != 0 ? 100.0 * (p.value / w->second - 1.0) : 0.0);
            add(p.key, what, p.value > w->second ? 1 : -1);
        }
    }
    // A list that proves the joint may not carry more than the model's
    // least resistance: a proof over a failing mode.
    if (o.printed.proven && !c.model.values.empty() && c.load > 0) {
        const ModeValue* least = nullptr;
        for (const ModeValue& v : c.model.values)
            if (v.resistance_of_joint && !Tie_Key(v.key) && (least == nullptr || v.value < least->value)) least = &v;
        const ModeValue* least_N = nullptr;
        for (const ModeValue& v : c.model.values)
            if (v.resistance_of_joint && Tie_Key(v.key) && (least_N == nullptr || v.value < least_N->value))
                least_N = &v;
        if (least_N != nullptr && std::fabs(c.load_N) > 1.01 * least_N->value) {
            char what[300];
            std::snprintf(what, sizeof what, "proven at N = %.1f kN over %s = %.2f kN by the model", c.load_N,
                          least_N->key.c_str(), least_N->value);
            Disagreement d;
            d.key = "verdict";
            d.what = what;
            d.sign = 1;
            if (const OpenFault* f = Open_Match(model, least_N->key, road, 1, c.what)) d.open = true, d.open_why = f->why;
            o.disagreements.push_back(d);
        }
        // The bolts' utilisation under V and N together above 1.
        for (const ModeValue& v : c.model.values) {
            if (!Utilisation_Key(v.key) || v.value <= 1.01) continue;
            Disagreement d;
            d.key = "verdict";
            d.what = "proven with " + v.key + " = " + std::to_string(v.value) + " by the model";
            d.sign = 1;
            if (const OpenFault* f = Open_Match(model, v.key, road, 1, c.what)) d.open = true, d.open_why = f->why;
            o.disagreements.push_back(d);
            break;
        }
        if (least != nullptr && c.load > 1.01 * least->value) {
            char what[300];
            std::snprintf(what, sizeof what, "proven at V = %.1f kN over %s = %.2f kN by the model", c.load,
                          least->key.c_str(), least->value);
            // Where that mode is a known open fault, so is the proof.
            Disagreement d;
            d.key = "verdict";
            d.what = what;
            d.sign = 1;
            if (const OpenFault* f = Open_Match(model, least->key, road, 1, c.what)) d.open = true, d.open_why = f->why;
            o.disagreements.push_back(d);
        }
    }
    // The least and the verdict are the model's only where it knows every
    // mode of the case: a list printing a value the model does not know
    // decides by a mode the model does not hold.
    const bool every_mode_known = !c.model.every_printed_value_a_mode || o.not_modelled == 0;
    // A least or a verdict that parts from the model's where the values
    // themselves part only by known open faults is that fault.
    auto explained = [&](Disagreement* d) {
        bool any = false;
        for (const Disagreement& v : o.disagreements) {
            if (v.key == "least" || v.key == "verdict" || v.key == "list") continue;
            if (!v.open) return;
            if (!any) d->open_why = v.open_why;
            any = true;
        }
        d->open = any;
    };
    // A list whose design of the connection's resistance broke off (a
    // component's own data check refused it) states no governing
    // resistance; it must still not prove the joint (the verdict is held).
    const bool broke_off = list.find("Fehler bei der Berechnung der Anschlusstragf") != std::string::npos;
    if (c.model.complete && every_mode_known && !broke_off) {
        o.least_held = true;
        char what[160];
        if (o.printed.least < 0 || std::fabs(o.printed.least - c.model.least) > 0.01 * c.model.least + 0.05) {
            std::snprintf(what, sizeof what, "printed least %.1f kN, model %.2f kN", o.printed.least, c.model.least);
            Disagreement d;
            d.key = "least";
            d.what = what;
            d.sign = o.printed.least > c.model.least ? 1 : -1;
            explained(&d);
            o.disagreements.push_back(d);
        }
    }
    if (c.model.verdict >= 0 && every_mode_known) {
        o.verdict_held = true;
        const bool proven_over_failing = std::any_of(o.disagreements.begin(), o.disagreements.end(),
                                                     [](const Disagreement& d) { return d.key == "verdict"; });
        if ((c.model.verdict == 1) != o.printed.proven && !proven_over_failing) {
            Disagreement d;
            d.key = "verdict";
            d.what = std::string(o.printed.proven ? "proven" : "not proven") + ", model " +
                     (c.model.verdict == 1 ? "proven" : "not proven by " + c.model.failing);
            d.sign = o.printed.proven ? 1 : -1;
            const OpenFault* f =
                c.model.failing.empty() ? nullptr : Open_Match(model, c.model.failing, road, 1, c.what);
            if (f != nullptr) d.open = true, d.open_why = f->why;
            else explained(&d);
            o.disagreements.push_back(d);
        }
    }
    return o;
}

void Run_Cases(const std::string& bin_dir, const std::string& data_dir, const std::string& source_dir,
               const Model& model, const std::vector<Case>& cases, int jobs,
               const std::function<void(const Case&, const std::string&, const CaseOutcome&)>& done) {
    mutation::Programs programs;
    programs.bin_dir = bin_dir;
    programs.data_dir = data_dir;
    programs.source_dir = source_dir;
    std::vector<std::string> examples, inputs;
    for (const Case& c : cases) examples.push_back(c.example), inputs.push_back(c.input);
    mutation::Run_All(programs, examples, inputs, jobs, [&](size_t i, const mutation::Outcome& out) {
        done(cases[i], out.list, Compare(model, cases[i], out.list));
    });
}

void Tally::Add(const Case& c, const CaseOutcome& o) {
    const std::string road = c.road.Name();
    ++cases_by_road[road];
    bool agrees = true;
    // A mode counts once per case, as failing where one of its
    // disagreements fails, else as the open fault.
    std::map<std::string, const Disagreement*> first;
    for (const Disagreement& d : o.disagreements) {
        const std::string stem =
            Key_Stem(d.key) + (d.sign > 0 ? "  (printed above the model)" : d.sign < 0 ? "  (printed below the model)" : "");
        if (!d.open) agrees = false;
        const Disagreement*& f = first[stem];
        if (f == nullptr || (f->open && !d.open)) f = &d;
    }
    for (const auto& [stem, d] : first) {
        Entry& e = (d->open ? open_by_mode : by_mode)[stem][road];
        ++e.count;
        if (e.cases.size() < 3) e.cases.push_back(c.number);
        if (e.detail.empty()) e.detail = d->what + " [" + c.what + "]";
        if (e.open_why.empty()) e.open_why = d->open_why;
    }
    if (agrees) ++agreeing_by_road[road];
    if (o.refused_by_name) ++refused_by_road[road];
    if (o.disagreements.empty() && !o.refused_by_name) ++clean_by_road[road];
    if (o.least_held) ++least_held_by_road[road];
    if (o.verdict_held) ++verdict_held_by_road[road];
    if (c.model.every_printed_value_a_mode && o.not_modelled == 0 && !o.printed.values.empty()) ++known_by_road[road];
    std::map<std::string, bool> counted;
    for (const std::string& key : o.not_printed_keys) ++not_printed[road + "  " + key];
    for (const std::string& key : o.not_modelled_keys) {
        const std::string stem = Key_Stem(key);
        if (!counted[stem]) ++not_modelled[stem];
        counted[stem] = true;
    }
}

size_t Tally::Failing() const {
    size_t n = 0;
    for (const auto& [mode, roads] : by_mode)
        for (const auto& [road, e] : roads) n += e.count;
    return n;
}

std::string Tally::Text() const {
    std::ostringstream out;
    size_t total = 0, agreeing = 0;
    for (const auto& [road, n] : cases_by_road) total += n;
    for (const auto& [road, n] : agreeing_by_road) agreeing += n;
    size_t clean = 0;
    for (const auto& [road, n] : clean_by_road) clean += n;
    out << total << " cases, " << agreeing << " agree with the model (known open faults aside), " << clean
        << " in every printed value the model knows\n";
    size_t refused = 0;
    for (const auto& [road, n] : refused_by_road) refused += n;
    if (refused > 0) out << refused << " of the agreeing refused by name as the model expects\n";
    out << "\ncases per road (agreeing known open faults aside; agreeing in every value";
    if (refused > 0) out << "; refused by name";
    out << "):\n";
    for (const auto& [road, n] : cases_by_road) {
        auto a = agreeing_by_road.find(road);
        auto c = clean_by_road.find(road);
        out << "  " << road << ": " << n << " (" << (a == agreeing_by_road.end() ? 0 : a->second) << "; "
            << (c == clean_by_road.end() ? 0 : c->second);
        if (refused > 0) {
            auto r = refused_by_road.find(road);
            out << "; " << (r == refused_by_road.end() ? 0 : r->second);
        }
        out << ")\n";
    }
    auto count = [](const std::map<std::string, size_t>& m, const std::string& road) {
        auto i = m.find(road);
        return i == m.end() ? size_t{0} : i->second;
    };
    size_t least_held = 0, verdict_held = 0, known = 0;
    for (const auto& [road, n] : cases_by_road) {
        least_held += count(least_held_by_road, road);
        verdict_held += count(verdict_held_by_road, road);
        known += count(known_by_road, road);
    }
    out << "\nleast and verdict held to the model (the model knows every mode the list prints; the verdict "
           "outside the band of "
        << 100.0 * kVerdictBand << " %): least " << least_held << ", verdict " << verdict_held
        << "; lists printing no value the model does not know: " << known << "\n";
    for (const auto& [road, n] : cases_by_road) {
        if (count(known_by_road, road) == 0 && count(least_held_by_road, road) == 0 &&
            count(verdict_held_by_road, road) == 0)
            continue;
        out << "  " << road << ": least " << count(least_held_by_road, road) << ", verdict "
            << count(verdict_held_by_road, road) << "; every value known " << count(known_by_road, road) << " of "
            << n << "\n";
    }
    for (bool open : {false, true}) {
        out << (open ? "\nknown open faults (reported, not failed), by mode and road:\n"
                     : "\ndisagreements by mode and road:\n");
        for (const auto& [mode, roads] : open ? open_by_mode : by_mode) {
            out << "  " << mode << "\n";
            for (const auto& [road, e] : roads) {
                out << "    " << road << ": " << e.count << " cases (e.g.";
                for (size_t k : e.cases) out << " " << k;
                out << "): " << e.detail << "\n";
                if (open) out << "      open: " << e.open_why << "\n";
            }
        }
    }
    out << "\nprinted values the model does not know (cases that print them):\n";
    for (const auto& [stem, n] : not_modelled) out << "  " << stem << ": " << n << "\n";
    out << "\nmodes of the model the list does not print under the model's heading (road, mode: cases):\n";
    for (const auto& [key, n] : not_printed) out << "  " << key << ": " << n << "\n";
    return out.str();
}

}  // namespace reference
