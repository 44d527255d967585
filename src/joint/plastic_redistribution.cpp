// The plastic redistribution capacity of an ECCS fin plate (see
// plastic_redistribution.h).
//
// The conditions, with V_b = min(V_Rd,1, V_Rd,7) the weaker brittle mode
// (V_Rd,1 alone when the fin plate cannot buckle, z_F <= t_F/0.15: its
// V_Rd,7 then only repeats V_Rd,6, which is no brittle mode):
//   1. the governing mode is not bolt shear or buckling, and V_Rd,min ≤ V_b - 0.1;
//   2. fin-plate bearing weaker than the bolts and buckling, either
//      1/V_Rd,2,h² + 1/V_Rd,2,v² ≥ max(1/V_Rd,1,h² + 1/V_Rd,1,v², 1/V_Rd,7²)
//      (the resistances equal to a share of 1e-6 count as equal)
//      or, with one bolt column, V_Rd,2,h ≤ min(V_Rd,1,h, V_Rd,7) + 0.1;
//   3. the same for the web bearing (V_Rd,8): one ductile bearing suffices;
//   4. or fin-plate bending V_Rd,6 ≤ 2/3·V_b + 0.1;
//   5. the bolts stronger than the weaker bearing, V_Rd,1 ≥ min(V_Rd,2, V_Rd,8) + 0.1.

#include "joint/plastic_redistribution.h"

#include <algorithm>
#include <cmath>

#include "base/cp850.h"
#include "base/relation_signs.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"

namespace {

constexpr double kAbsent = 0.1;

constexpr double kUnlimited = 1e20;
// Two resistances that agree to this share count as equal: what two roads
// of rounding to the same value can leave between them.
constexpr double kRelativeTolerance = 1e-6;

bool Present(double v) { return v > kAbsent; }
bool Limited(double v) { return Present(v) && v < kUnlimited; }

// The smaller of the present values, 1e20 when neither is present.
double Min_Present(double a, double b) {
    double m = kUnlimited;
    if (Present(a)) m = std::min(m, a);
    if (Present(b)) m = std::min(m, b);
    return m;
}

double Inverse_Square(double v) { return Present(v) ? 1.0 / (v * v) : 0.0; }

// The brittle modes the conditions stay below: bolt shear and buckling of the
// fin plate; a plate that cannot buckle has only the first.
const char* Brittle_Name(const RedistributionParts& parts) {
    return parts.no_buckling ? cp850("V╬\\Rd,1╬r") : cp850("min(V╬\\Rd,1╬r, V╬\\Rd,7╬r)");
}

// Why V_Rd,7 is left out: it only repeats the bending resistance.
const char* No_Buckling_Note(const RedistributionParts& parts) {
    return parts.no_buckling ? cp850("  (ohne V╬\\Rd,7╬r = V╬\\Rd,6╬r: kein Beulen)") : "";
}

struct Printer {
    FILE* stream;
    bool detailed;
    // The user waived the prerequisites ("Voraussetzungen ignorieren"): a
    // condition that fails is printed as waived, not as a failure.
    bool waived = false;
    ListNotes* notes = nullptr;
    bool printed = false;

    // Another of the alternative conditions (bearing of either plate,
    // bending of the fin plate) holds and ensures the redistribution.
    bool alternative_holds = false;

    // A condition line is written in detailed mode, or when it is violated.
    bool Wants(bool holds) const { return stream != nullptr && (detailed || !holds); }
};

// The mark of one alternative condition not met. Where another one holds it
// is a remark under the proof, worded as every such remark ("(Hinweis)",
// which the list's legend explains); where none does, the purple "nicht
// erfüllt" stands above the red line that says so.
const char* Not_Met(const Printer* p) {
    return p->alternative_holds ? Mark_Remark(p->notes) : Mark_Purple_Text(cp850("nicht erfüllt"));
}

// The mark of a condition that fails the redistribution: the red "!!", or
// where the user waived the prerequisites the purple words that say so.
const char* Failed(const Printer* p) { return p->waived ? Mark_Waived() : Mark_Error(); }

// The bearing condition of plate number k_plate (2 or 8); returns 1 when it holds,
// 0 when violated, -1 when it could not be formed. Whether a side is formed
// is decided on its resistances: the scaled sums of 1/V² fall to 0.1 and
// below for every resistance above about 316 kN, which is no absence. The
// condition itself compares the resistances with a relative tolerance, at
// every size alike.
int Bearing_Condition(Printer* p, int k_plate, double V_h, double V_v, bool reciprocal, double V7,
                      const RedistributionParts& parts) {
    const char* dot = Lib_Mult_Dot;
    if (reciprocal) {
        const bool brittle_formed = Present(parts.V1h) || Present(parts.V1v) || Present(V7);
        const bool bearing_formed = Present(V_h) || Present(V_v);
        if (!brittle_formed || !bearing_formed) return -1;
        const double A = std::max(Inverse_Square(parts.V1h) + Inverse_Square(parts.V1v), Inverse_Square(V7));
        const double C = Inverse_Square(V_h) + Inverse_Square(V_v);
        // The bearing is the weaker when its resistance 1/√C does not exceed
        // the brittle one 1/√A by more than the tolerance.
        const double tolerance = 1.0 + kRelativeTolerance;
        const bool holds = C * tolerance * tolerance >= A;
        if (p->Wants(holds)) {
            // Both sums on one power of ten, with the digits the decision needs.
            const int k = static_cast<int>(std::floor(std::log10(std::max(A, C))));
            const double scale = std::pow(10.0, -k);
            VuzWrt_Printf(p->stream, cp850("%s1/V╬\\Rd,%d,h╬r²"), Lib_Line_Prefix, k_plate);
            if (Present(V_v)) VuzWrt_Printf(p->stream, cp850("+1/V╬\\Rd,%d,v╬r²"), k_plate);
            VuzWrt_Printf(p->stream, cp850(" = %.4lf%s10╬/%d╬r %s %s(1/V╬\\Rd,1,h╬r²"), C * scale, dot, k,
                          Decided_Sign_GE(holds, C, A),
                          parts.no_buckling ? "" : "max");
            if (Present(parts.V1v)) VuzWrt_Printf(p->stream, cp850("+1/V╬\\Rd,1,v╬r²"));
            if (!parts.no_buckling) VuzWrt_Printf(p->stream, cp850(", 1/V╬\\Rd,7╬r²"));
            VuzWrt_Printf(p->stream, cp850(") = %.4lf%s10╬/%d╬r%s %s\n"), A * scale, dot, k, No_Buckling_Note(parts),
                          holds ? Mark_Ok() : Not_Met(p));
            p->printed = true;
        }
        return holds ? 1 : 0;
    }
    const double limit = Min_Present(V7, parts.V1h);
    const bool holds = V_h <= limit + 0.1;
    if (p->Wants(holds)) {
        VuzWrt_Printf(p->stream, cp850("%sV╬\\Rd,%d,h╬r = %.1lf kN %s %s = %.1lf kN%s %s\n"), Lib_Line_Prefix, k_plate,
                      V_h * 0.001, Decided_Sign_LE(holds, V_h, limit),
                      parts.no_buckling ? cp850("V╬\\Rd,1,h╬r") : cp850("min(V╬\\Rd,1,h╬r, V╬\\Rd,7╬r)"), limit * 0.001,
                      No_Buckling_Note(parts), holds ? Mark_Ok() : Not_Met(p));
        p->printed = true;
    }
    return holds ? 1 : 0;
}

void Print_Failure(Printer* p) {
    if (p->stream == nullptr) return;
    if (p->waived) {
        VuzWrt_Printf(p->stream, cp850("%s%sPlastische Umlagerungsfähigkeit nicht gewährleistet (Voraussetzung "
                                       "ignoriert)%s\n"),
                      Lib_Line_Prefix, Colour_On_Purple(), Colour_Off());
    } else {
        VuzWrt_Printf(p->stream, cp850("%s%sPlastische Umlagerungsfähigkeit nicht gewährleistet !!%s\n"),
                      Lib_Line_Prefix, Colour_On_Red(), Colour_Off());
    }
    p->printed = true;
}

}  // namespace

bool Check_PlasticRedistribution(const double V_Rd[12], int g, const char* label, double V_Rd_min,
                                 const RedistributionParts& parts, FILE* stream, bool detailed,
                                 int ignore_prerequisites, ListNotes* notes, bool* waived) {
    if (waived != nullptr) *waived = false;
    if (V_Rd == nullptr || g < 0 || g >= 12) return false;
    if (label == nullptr) label = "";
    Printer p{stream, detailed, ignore_prerequisites != 0, notes};
    // Not ensured: the result, or with the prerequisites ignored a waiver.
    const auto conclude = [&](bool not_ensured) {
        if (!ignore_prerequisites) return not_ensured;
        if (waived != nullptr) *waived = not_ensured;
        return false;
    };
    const char* dot = Lib_Mult_Dot;
    const double V1 = V_Rd[0], V2 = V_Rd[1], V6 = V_Rd[5], V8 = V_Rd[7];
    // A fin plate that cannot buckle has no brittle mode of buckling: its
    // V_Rd,7 only repeats the bending resistance V_Rd,6.
    const double V7 = parts.no_buckling ? 0.0 : V_Rd[6];
    const double brittle = Min_Present(V1, V7);
    bool F = false;
    bool B = false;

    if (stream && detailed) {
        VuzWrt_Printf(stream, cp850("%s╬_Sicherstellung der plastischen Umlagerungsfähigkeit\n"), Lib_Line_Prefix);
        p.printed = true;
    }

    // 1. The governing mode.
    if (g == 0 || g == 6) {
        if (stream) {
            VuzWrt_Printf(stream, cp850("%sV╬\\Rd,%s╬r = V╬\\Rd,%d╬r = %.1lf kN %s\n"), Lib_Line_Prefix, label, g + 1,
                          V_Rd_min * 0.001, Failed(&p));
            p.printed = true;
        }
        F = true;
        if (!detailed) {
            Print_Failure(&p);
            if (p.printed) VuzWrt_AddSpaceBefore(0.3);
            return conclude(F);
        }
    } else {
        const bool holds = V_Rd_min <= brittle - 0.1;
        if (p.Wants(holds)) {
            VuzWrt_Printf(stream, cp850("%sV╬\\Rd,%s╬r = %.1lf kN %s %s = %.1lf kN%s %s\n"), Lib_Line_Prefix, label,
                          V_Rd_min * 0.001, Decided_Sign_LE(holds, V_Rd_min, brittle), Brittle_Name(parts),
                          brittle * 0.001, No_Buckling_Note(parts), holds ? Mark_Ok() : Failed(&p));
            p.printed = true;
        }
        if (!holds) F = true;
    }

    // 2. and 3. Bearing of the fin plate, then of the web. Whether one of
    // the alternatives holds is known before their lines are written, so
    // that a line not met beside one that holds reads as a remark.
    const bool reciprocal = Present(parts.V2v);
    {
        Printer quiet{nullptr, false};
        const bool bearing_2 =
            Limited(V2) && Bearing_Condition(&quiet, 2, parts.V2h, parts.V2v, reciprocal, V7, parts) == 1;
        const bool bearing_8 =
            Limited(V8) && Bearing_Condition(&quiet, 8, parts.V8h, parts.V8v, reciprocal, V7, parts) == 1;
        const bool bending = Limited(V6) && V6 <= 2.0 / 3.0 * brittle + 0.1;
        p.alternative_holds = bearing_2 || bearing_8 || bending;
    }
    if (Limited(V2)) {
        if (Bearing_Condition(&p, 2, parts.V2h, parts.V2v, reciprocal, V7, parts) != 1) B = true;
    } else {
        B = true;
    }
    if (Limited(V8)) {
        if (Bearing_Condition(&p, 8, parts.V8h, parts.V8v, reciprocal, V7, parts) == 1) B = false;
    }

    // 4. Bending of the fin plate.
    bool bending_holds = false;
    if (Limited(V6)) {
        const double limit = 2.0 / 3.0 * brittle;
        bending_holds = V6 <= limit + 0.1;
        if (p.Wants(bending_holds)) {
            VuzWrt_Printf(stream, cp850("%sV╬\\Rd,6╬r = %.1lf kN %s 2/3%s%s = %.1lf kN%s %s\n"), Lib_Line_Prefix,
                          V6 * 0.001, Decided_Sign_LE(bending_holds, V6, limit), dot, Brittle_Name(parts),
                          limit * 0.001, No_Buckling_Note(parts), bending_holds ? Mark_Ok() : Not_Met(&p));
            p.printed = true;
        }
    }
    if (!bending_holds && B) {
        if (stream) {
            VuzWrt_Printf(stream, cp850("%s ê keine Bedingung erfüllt %s\n"), Lib_Line_Prefix, Failed(&p));
            p.printed = true;
        }
        F = true;
    }

    // 5. The bolts against the weaker bearing. Without a bolt shear
    // resistance (no shear check needed) or without any bearing there is
    // nothing to compare.
    const bool plate_mode = (g >= 2 && g <= 5) || (g >= 8 && g <= 10);
    const double bearing = Min_Present(V2, V8);
    if ((detailed || plate_mode) && Present(V1) && bearing < kUnlimited) {
        const bool holds = V1 >= bearing + 0.1;
        if (p.Wants(holds)) {
            VuzWrt_Printf(stream, cp850("%sV╬\\Rd,1╬r = %.1lf kN %s min(V╬\\Rd,2╬r, V╬\\Rd,8╬r) = %.1lf kN %s\n"),
                          Lib_Line_Prefix, V1 * 0.001, Decided_Sign_GE(holds, V1, bearing), bearing * 0.001,
                          holds ? Mark_Ok() : Failed(&p));
            p.printed = true;
        }
        if (!holds) F = true;
    }

    // 6. and 7.
    if (F) Print_Failure(&p);
    if (p.printed) VuzWrt_AddSpaceBefore(0.3);
    return conclude(F);
}
