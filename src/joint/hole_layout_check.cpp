// The holes of a connection as they can be made (contract in
// hole_layout_check.h).
//
// The chains of one side (z down from the element's top, x across):
//
//   main-beam bolts (types 0 to 2), in the end plate, the cleat leg on the
//   main beam or the tee's flange:
//     z:  e_z,0 | p_z,1-2 | ... | e_z,n = L - e_z,0 - sum p_z
//     x:  e_x,0 (outer edge) | p_x (k > 2) | then, across the web, the pitch
//         p_x,HT = 2 (HW - e_x,0 - p_x) of one plate (end plate, tee), or
//         for two angles the distance to the face of the other leg, which
//         stands on the web: HW - e_x,0 - p_x - t_w/2 - t_1
//   in the main beam's web (support "Trägersteg"): its top and bottom rows
//     to the flanges, at h_o + ü_o + z below the main beam's top;
//   in the column's flange (support "Stützenflansch"): the outer bolts to
//     the flange's edges, B/2 - (HW - e_x,0);
//   secondary-beam bolts (types 1 and 3), in the fin plate or the cleat leg
//   on the secondary beam and in the secondary beam's web:
//     z:  e_z,0 | p_z,1-2 | ... | e_z,1 = L - e_z,0 - sum p_z
//     x:  e_x,0 (the element's free end) | p_x,1-2 | ... |
//         e_x,1 = P - (e_x,0 + s) - sum p_x (the secondary beam's end);
//         for angles also the distance to the face of the other leg, which
//         stands on the main beam: P - e_x,0 - sum p_x - t_2
//     the web below its top flange or top notch and above the bottom ones:
//     its top and bottom rows at ü_o + z below the beam's top.

#include "joint/hole_layout_check.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/fastener_spacing.h"
#include "section/section_dimensions.h"

namespace {

constexpr double kTolerance = 0.001;

std::string Indexed(const char* letter, const char* index) {
    return std::string(letter) + cp850("╬\\") + index + cp850("╬r");
}

std::string Pitch_Index(const char* axis, int row) {
    char index[32];
    std::snprintf(index, sizeof index, "%s,%d-%d", axis, row, row + 1);
    return Indexed("p", index);
}

HoleChain Chain(const std::string& part, const FastenerRecord& f, int along, bool on_element = true) {
    HoleChain chain;
    chain.part = part;
    chain.on_element = on_element;
    chain.extent = Fastener_Hole_Extent(&f, along);
    const bool slot = chain.extent > Fastener_Hole_Diameter(&f) + kTolerance;
    chain.extent_name = slot ? cp850("d╬\\L╬r") : cp850("d╬\\0╬r");
    return chain;
}

void Edge(HoleChain* chain, const std::string& field, double value) { chain->distances.push_back({field, value, false}); }
void Pitch(HoleChain* chain, const std::string& field, double value) { chain->distances.push_back({field, value, true}); }

double Sum(const double* pitches, int rows) {
    double sum = 0.0;
    for (int i = 1; i < rows; ++i) sum += pitches[i];
    return sum;
}

bool Rows_In_Range(int rows) { return rows >= 1 && rows <= kLayoutMaxRows; }

// The bolts at the main beam: in the element and in the main member.
void Main_Beam_Chains(const ConnectionRecord* r, const ConnectionSide& s, int index, std::vector<HoleChain>* chains) {
    const int rows = s.n_z_ht;
    const int k = s.n_x_ht;
    if (!Rows_In_Range(rows) || k < 2 || k > kMainBeamColumnsMax) return;
    const FastenerRecord& f = s.fastener_a;
    const bool hollow = Side_Is_Hollow(&s) != 0;
    const bool angles = r->type != kTypeEndPlate && !hollow;
    const std::string part = r->type == kTypeEndPlate ? "Stirnplatte"
                             : angles                 ? cp850("Winkelschenkel am Hauptträger")
                                                      : "Flansch des T-Profils";
    const double L = Side_Element_Height(r->type, &s);
    const double pitches = Sum(s.e_z_ht, rows);

    HoleChain z = Chain(part, f, 1);
    Edge(&z, cp850("oberer Randabstand am Hauptträger ") + Indexed("e", "z,0"), s.e_z_ht[0]);
    for (int i = 1; i < rows; ++i) {
        Pitch(&z, cp850("vertikaler Schraubenabstand am Hauptträger ") + Pitch_Index("z", i), s.e_z_ht[i]);
    }
    Edge(&z, cp850("unterer Randabstand am Hauptträger ") + Indexed("e", "z,n"), L - s.e_z_ht[0] - pitches);
    chains->push_back(z);

    HoleChain x = Chain(part, f, 0);
    Edge(&x, cp850("seitlicher Randabstand am Hauptträger ") + Indexed("e", "x,0"), s.e_x0_ht);
    double inner = Side_Element_HalfWidth(r->type, &s) - s.e_x0_ht;
    if (k > 2) {
        // Any count above one bolt each side is designed as two columns each
        // side at the pitch p_x (the group's points, the element's widths),
        // so the pitch is a pitch between holes whatever the count.
        Pitch(&x, cp850("horizontaler Abstand am Hauptträger ") + Indexed("p", "x"), s.p_x_ht);
        inner -= s.p_x_ht;
    }
    if (angles) {
        // The angle's other leg stands on the secondary beam's web.
        Edge(&x, cp850("Abstand zum Winkelschenkel am Nebenträger"), inner - s.beam.t_w / 2.0 - s.cleat.t_w);
    } else {
        Pitch(&x, cp850("Schraubenabstand über den Steg am Hauptträger ") + Indexed("p", "x,HT"), 2.0 * inner);
    }
    chains->push_back(x);

    const SectionRecord& m = r->main_beam;
    if (r->support == kSupportBeamWeb) {
        // The rows' depths below the main beam's top.
        const double top = s.h_o + s.ue_o + s.e_z_ht[0];
        const double bottom = s.h_o + s.ue_o + s.e_z_ht[0] + pitches;
        HoleChain web = Chain(cp850("Steg des Hauptträgers"), f, 1, false);
        Edge(&web, cp850("Abstand der oberen Schraubenreihe zum oberen Flansch des Hauptträgers"), top - m.t_fo);
        Edge(&web, cp850("Abstand der unteren Schraubenreihe zum unteren Flansch des Hauptträgers"),
             m.h - m.t_fu - bottom);
        chains->push_back(web);
    } else if (r->support == kSupportColumnFlange) {
        // The column's flange on this side: the bottom one faces the right side.
        const double B = index == kSideRight ? m.b_fu : m.b_fo;
        HoleChain flange = Chain(cp850("Stützenflansch"), f, 0, false);
        Edge(&flange, cp850("Randabstand am Stützenflansch ") + Indexed("e", "x,St"),
             B / 2.0 - (Side_Element_HalfWidth(r->type, &s) - s.e_x0_ht));
        chains->push_back(flange);
    }
}

// The bolts at the secondary beam: in the element and in the beam's web.
void Secondary_Beam_Chains(const ConnectionRecord* r, const ConnectionSide& s, std::vector<HoleChain>* chains) {
    if (Side_Is_Hollow(&s)) return;  // a hollow beam takes the element in a welded slot
    const int vertical = s.n_z;
    const int horizontal = s.n_y;
    if (!Rows_In_Range(vertical) || !Rows_In_Range(horizontal)) return;
    const FastenerRecord& f = s.fastener_b;
    const std::string part = r->type == kTypeFinPlate ? "Fahnenblech" : cp850("Winkelschenkel am Nebenträger");
    const double L = Side_Element_Height(r->type, &s);
    const double P = Side_Element_Projection(r->type, &s);
    const double pitches_z = Sum(s.d_z, vertical);
    const double pitches_x = Sum(s.d_y, horizontal);

    HoleChain z = Chain(part, f, 1);
    Edge(&z, cp850("oberer Randabstand am Nebenträger ") + Indexed("e", "z,0"), s.d_z[0]);
    for (int i = 1; i < vertical; ++i) {
        Pitch(&z, cp850("vertikaler Schraubenabstand am Nebenträger ") + Pitch_Index("z", i), s.d_z[i]);
    }
    Edge(&z, cp850("unterer Randabstand am Nebenträger ") + Indexed("e", "z,n"), L - s.d_z[0] - pitches_z);
    chains->push_back(z);

    HoleChain x = Chain(part + cp850(" und Steg des Nebenträgers"), f, 0);
    Edge(&x, cp850("seitlicher Randabstand am Nebenträger ") + Indexed("e", "x,0"), s.d_y[0]);
    for (int i = 1; i < horizontal; ++i) {
        Pitch(&x, cp850("horizontaler Schraubenabstand am Nebenträger ") + Pitch_Index("x", i), s.d_y[i]);
    }
    Edge(&x, cp850("Randabstand zum Trägerende ") + Indexed("e", "x,n"), P - (s.d_y[0] + s.s) - pitches_x);
    chains->push_back(x);
    if (r->type == kTypeCleatsBolted) {
        // The angle's other leg stands on the main beam.
        HoleChain leg = Chain(part, f, 0);
        Edge(&leg, cp850("Abstand zum Winkelschenkel am Hauptträger"), P - s.d_y[0] - pitches_x - s.cleat.t_fo);
        chains->push_back(leg);
    }

    // The web below the top flange or the top notch and above the bottom ones.
    const SectionRecord& beam = s.beam;
    const double web_top = s.notch_o ? s.e_o : beam.t_fo;
    const double web_bottom = beam.h - (s.notch_u ? s.e_u : beam.t_fu);
    const double top = s.ue_o + s.d_z[0];
    const double bottom = top + pitches_z;
    HoleChain web = Chain(cp850("Steg des Nebenträgers"), f, 1, false);
    Edge(&web,
         s.notch_o ? cp850("Abstand der oberen Schraubenreihe zur oberen Ausklinkung")
                   : cp850("Abstand der oberen Schraubenreihe zum oberen Flansch"),
         top - web_top);
    Edge(&web,
         s.notch_u ? cp850("Abstand der unteren Schraubenreihe zur unteren Ausklinkung")
                   : cp850("Abstand der unteren Schraubenreihe zum unteren Flansch"),
         web_bottom - bottom);
    chains->push_back(web);
}

}  // namespace

std::vector<HoleChain> Side_Hole_Chains(const ConnectionRecord* r, int index) {
    if (r == nullptr || (index != kSideRight && index != kSideLeft)) return {};
    return Side_Hole_Chains(r, index, r->side[index]);
}

std::vector<HoleChain> Side_Hole_Chains(const ConnectionRecord* r, int index, const ConnectionSide& side) {
    std::vector<HoleChain> chains;
    if (r == nullptr || (index != kSideRight && index != kSideLeft) || !side.present) return chains;
    const int type = r->type;
    if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted || type == kTypeEndPlate) {
        Main_Beam_Chains(r, side, index, &chains);
    }
    if (type == kTypeCleatsBolted || type == kTypeFinPlate) Secondary_Beam_Chains(r, side, &chains);
    return chains;
}

double Hole_Distance_Limit(const HoleChain& chain, const HoleDistance& distance) {
    return distance.between_holes ? chain.extent : chain.extent / 2.0;
}

bool Hole_Distance_Refused(const HoleChain& chain, const HoleDistance& distance) {
    return !(distance.value > Hole_Distance_Limit(chain, distance) + kTolerance);  // also a value that is no number
}

std::string Hole_Distance_Finding(const HoleChain& chain, const HoleDistance& d) {
    const std::string bound = std::string(chain.extent_name) + (d.between_holes ? "" : "/2");
    return cp850("Fehler im Lochbild (") + chain.part + "): " + Dimension_Screen_Text(d.field) + " = " +
           Dimension_Text(d.value) + cp850(" mm ≤ ") + Dimension_Screen_Text(bound) + " = " +
           Dimension_Text(Hole_Distance_Limit(chain, d)) + " mm !!";
}

HoleFieldLimits Hole_Field_Limits(const ConnectionRecord* r, int index, const ConnectionSide& side, const double* field) {
    HoleFieldLimits limits;
    const auto* base = reinterpret_cast<const char*>(&side);
    const auto* at = reinterpret_cast<const char*>(field);
    if (at < base || at + sizeof(double) > base + sizeof(ConnectionSide)) return limits;
    // Every distance of a chain is the field's value times -2, -1, 0 or 1
    // and a rest: the chains with the field one millimetre larger tell the
    // factor, and each distance's limit gives the field's.
    ConnectionSide moved = side;
    double* moved_field = reinterpret_cast<double*>(reinterpret_cast<char*>(&moved) + (at - base));
    const double value = *field;
    *moved_field = value + 1.0;
    const std::vector<HoleChain> now = Side_Hole_Chains(r, index, side);
    const std::vector<HoleChain> then = Side_Hole_Chains(r, index, moved);
    if (now.size() != then.size()) return limits;
    for (std::size_t k = 0; k < now.size(); ++k) {
        if (!now[k].on_element || now[k].distances.size() != then[k].distances.size()) continue;
        for (std::size_t j = 0; j < now[k].distances.size(); ++j) {
            const HoleDistance& d = now[k].distances[j];
            const double factor = std::round(then[k].distances[j].value - d.value);
            if (factor == 0.0 || !std::isfinite(d.value)) continue;
            // d + factor (v - value) > limit + tolerance
            const double bound = std::round((value + (Hole_Distance_Limit(now[k], d) - d.value) / factor) * 1e6) / 1e6;
            const double margin = kTolerance / std::fabs(factor);
            if (factor > 0.0 && bound > limits.low) {
                limits.low = bound;
                limits.low_margin = margin;
                limits.low_finding = Hole_Distance_Finding(now[k], d);
            } else if (factor < 0.0 && bound < limits.high) {
                limits.high = bound;
                limits.high_margin = margin;
                limits.high_finding = Hole_Distance_Finding(now[k], d);
            }
        }
    }
    return limits;
}

void Check_Hole_Layout(SideCheck* c) {
    FILE* list = c->run->list;
    for (const HoleChain& chain : Side_Hole_Chains(c->run->record, c->index)) {
        for (const HoleDistance& d : chain.distances) {
            if (!Hole_Distance_Refused(chain, d)) continue;
            const double limit = Hole_Distance_Limit(chain, d);
            const std::string bound = std::string(chain.extent_name) + (d.between_holes ? "" : "/2");
            Side_Fail(c, Hole_Distance_Finding(chain, d).c_str());
            c->refused_holes.push_back(d.field);
            if (list) {
                VuzWrt_Printf(list, cp850("%s%sFehler Lochbild %s: %s = %s mm ≤ %s = %s mm %s\n"), Lib_Line_Prefix,
                              c->label, chain.part.c_str(), d.field.c_str(), Dimension_Text(d.value).c_str(),
                              bound.c_str(), Dimension_Text(limit).c_str(), Mark_Error());
            }
        }
    }
}
