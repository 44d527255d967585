// Weld records: initial values, defaults, copy, comparison, the text block,
// the effective length and the description lines in the printed list.

#include "component/weld_record.h"

#include <cmath>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/stream_print.h"
#include "component/weld_limits.h"
#include "listout/print_stream.h"
#include "material/material_grades.h"

namespace {

constexpr int kWeldBlockVersion = 3;
constexpr double kPi = 3.14159265358979323846;

bool Near(double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-9; }

// Within 0.1 of a right angle: the angle is not worth mentioning.
bool Right_Angled(double theta) { return std::fabs(theta - 90.0) <= 0.1; }

double Cos_Degrees(double degrees) { return std::cos(degrees * kPi / 180.0); }

const char* Sidedness(int side) { return side == 0 ? ", beidseitig" : ", einseitig"; }

// The head naming the kind (modes 0, 2 and 3).
void Print_Weld_Head(const WeldRecord* w, int side, FILE* list, int mode) {
    const bool say_side = (mode == 0 || mode == 2) && side >= 0;
    switch (w->kind) {
    case kWeldFillet:
        VuzWrt_Printf(list, "%sKehlnaht", Lib_Line_Prefix);
        if (say_side) VuzWrt_Printf(list, "%s", Sidedness(side));
        VuzWrt_Printf(list, ", ");
        break;
    case kWeldSlot:
        VuzWrt_Printf(list, "%sSchlitznaht", Lib_Line_Prefix);
        VuzWrt_Printf(list, ", Schlitzdurchmesser d = %.1lf mm", w->d);
        if (w->l > 0.001) VuzWrt_Printf(list, cp850(", Schlitzlänge l = %.1lf mm"), w->l);
        VuzWrt_Printf(list, ", ");
        break;
    case kWeldButt:
        VuzWrt_Printf(list, "%sStumpfnaht (", Lib_Line_Prefix);
        if (!w->through_welded) VuzWrt_Printf(list, "nicht ");
        VuzWrt_Printf(list, cp850("durchgeschweißt"));
        if (!w->through_welded) {
            if (say_side) VuzWrt_Printf(list, "%s", Sidedness(side));
            VuzWrt_Printf(list, ", Nahtdicke a = %.1lf mm", w->a);
        }
        VuzWrt_Printf(list, ")");
        if (!w->through_welded) VuzWrt_Printf(list, ", ");
        break;
    case kWeldPlug:
        VuzWrt_Printf(list, cp850("%sLochschweißung"), Lib_Line_Prefix);
        VuzWrt_Printf(list, ", Lochdurchmesser d = %.1lf mm", w->d);
        if (w->l > 0.001) VuzWrt_Printf(list, cp850(", Lochlänge l = %.1lf mm"), w->l);
        VuzWrt_Printf(list, ", ");
        break;
    default:
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        break;
    }
}

// Length and opening angle of fillet and butt welds.
void Print_Weld_Length_And_Angle(const WeldRecord* w, int side, FILE* list, int mode) {
    const bool has_length = w->l_w > 0.1;
    if (has_length) {
        VuzWrt_Printf(list, cp850(", Nahtlänge l╬\\w╬r = %.1lf mm"), w->l_w);
        if (w->kind == kWeldFillet && w->full_length) VuzWrt_Printf(list, cp850(" (voll ausgeführt)"));
    }
    if (w->theta < 0.1) {
        VuzWrt_Printf(list, cp850(", Stoß"));
        return;
    }
    if (Right_Angled(w->theta)) return;
    const bool partial_butt = w->kind == kWeldButt && !w->through_welded;
    const bool long_fillet = w->kind == kWeldFillet && has_length && w->full_length;
    if (partial_butt || long_fillet) {
        VuzWrt_Printf(list, ",\n%s", Lib_Line_Prefix);
    } else {
        VuzWrt_Printf(list, ", ");
    }
    VuzWrt_Printf(list, cp850("Öffnungswinkel Φ = %.0lf°"), w->theta);
    if ((mode == 0 || mode == 2) && side == 0) VuzWrt_Printf(list, cp850(" / %.0lf°"), 180.0 - w->theta);
}

// The throats at the contact point of a fillet weld with penetration.
void Print_Weld_Penetration(const WeldRecord* w, int side, FILE* list) {
    VuzWrt_Printf(list, cp850("%sEinbrandtiefe e = %.1lf mm  ⇒  Nahtdicke im Kontaktpunkt"), Lib_Line_Prefix, w->e);
    const bool right = Right_Angled(w->theta);
    const bool first = right || side == 0 || side == 1;
    const bool second = !right && (side == 0 || side == 2);
    if (first) VuzWrt_Printf(list, " a' = %.1lf mm", w->a - w->e * Cos_Degrees(w->theta / 2.0));
    if (first && second && side == 0) VuzWrt_Printf(list, " (links), ");
    if (second) VuzWrt_Printf(list, " a'' = %.1lf mm", w->a - w->e * Cos_Degrees((180.0 - w->theta) / 2.0));
    if (first && second && side == 0) VuzWrt_Printf(list, " (rechts)");
    VuzWrt_Printf(list, "\n");
}

}  // namespace

void Init_Weld(WeldRecord* weld) {
    if (weld == nullptr) return;
    *weld = WeldRecord{};
}

void Set_Weld_Defaults(WeldRecord* weld) {
    if (weld == nullptr) return;
    Init_Weld(weld);
    weld->kind = kWeldFillet;
    weld->a = 4.0;
    weld->l_w = 130.0;
    weld->theta = 90.0;
    weld->full_length = 1;
    Check_Weld(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0, nullptr, nullptr);
}

void Copy_Weld(const WeldRecord* source, WeldRecord* dest) {
    if (dest == nullptr) return;
    Init_Weld(dest);
    if (source != nullptr) *dest = *source;
}

int Compare_Weld(const WeldRecord* first, const WeldRecord* second) {
    if (first == nullptr || second == nullptr) return 0;
    if (first->kind != second->kind || first->through_welded != second->through_welded ||
        first->full_length != second->full_length) {
        return 0;
    }
    return Near(first->a, second->a) && Near(first->e, second->e) && Near(first->l_w, second->l_w) &&
           Near(first->theta, second->theta) && Near(first->d, second->d) && Near(first->l, second->l);
}

int Write_Weld(FILE* stream, const WeldRecord* weld) {
    if (stream == nullptr || weld == nullptr) return 1;
    if (Stream_Printf(stream, " %d\n", kWeldBlockVersion) < 0) return 1;
    if (Stream_Printf(stream, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->kind, weld->a, weld->d, weld->l,
                      weld->through_welded, 0, weld->theta, weld->l_w, weld->full_length, weld->e) < 0) {
        return 1;
    }
    if (Stream_Printf(stream, " 0 0 0 0.0\n") < 0) return 1;
    return 0;
}

int Read_Weld(FILE* stream, WeldRecord* weld) {
    if (stream == nullptr || weld == nullptr) return 1;
    int version = 0;
    if (Scan_File(stream, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kWeldBlockVersion, 0)) return 1;
    int reserved = 0;
    if (Scan_File(stream, "%d%lf%lf%lf%d%d%lf", &weld->kind, &weld->a, &weld->d, &weld->l, &weld->through_welded,
                    &reserved, &weld->theta) != 7) {
        return 1;
    }
    // Every check and design branches on the kind: an unknown one would
    // pass them all untested.
    if (weld->kind < kWeldFillet || weld->kind > kWeldPlug) return 1;
    if (version < 1) {
        weld->l_w = 0.0;
        weld->full_length = 0;
        weld->e = 0.0;
        return 0;
    }
    if (Scan_File(stream, "%lf%d", &weld->l_w, &weld->full_length) != 2) return 1;
    if (version < 2) {
        weld->e = 0.0;
        return 0;
    }
    if (Scan_File(stream, "%lf", &weld->e) != 1) return 1;
    if (version >= 3) {
        int r1 = 0, r2 = 0, r3 = 0;
        double r4 = 0.0;
        if (Scan_File(stream, "%d%d%d%lf", &r1, &r2, &r3, &r4) != 4) return 1;
    }
    return 0;
}

double Weld_Effective_Length_By_Kind(const WeldRecord* weld, FILE* list) {
    if (weld == nullptr) return 0.0;
    double l_eff = 0.0;
    if (weld->kind == kWeldSlot) {
        l_eff = 2.0 * (weld->l - weld->d);
        if (list) {
            VuzWrt_Printf(list, cp850("%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n"), Lib_Line_Prefix,
                          Lib_Mult_Dot, l_eff);
        }
    } else if (weld->kind == kWeldPlug) {
        l_eff = weld->l;
        if (list) VuzWrt_Printf(list, cp850("%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n"), Lib_Line_Prefix, l_eff);
    } else if (weld->l_w <= 0.001) {
        l_eff = 0.0;
    } else if (weld->kind == kWeldFillet && !weld->full_length) {
        l_eff = weld->l_w - 2.0 * weld->a;
        if (list) {
            VuzWrt_Printf(list, cp850("%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n"), Lib_Line_Prefix,
                          Lib_Mult_Dot, l_eff);
        }
    } else {
        l_eff = weld->l_w;
        if (list) {
            VuzWrt_Printf(list, cp850("%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"), Lib_Line_Prefix, l_eff);
        }
    }
    return l_eff;
}

void Print_Weld(const WeldRecord* weld, int side, int packing, FILE* list, int mode) {
    if (weld == nullptr || list == nullptr) return;
    if (mode == 0 || mode == 2 || mode == 3) {
        Print_Weld_Head(weld, side, list, mode);
    } else {
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    }
    if (weld->kind == kWeldPlug) {
        VuzWrt_Printf(list, cp850("Dicke der Lochschweißung a = %.1lf mm\n"), weld->a);
        return;
    }
    if (!(weld->kind == kWeldButt && weld->through_welded)) {
        if (weld->kind == kWeldFillet && weld->e > 0.1) VuzWrt_Printf(list, "wirks. ");
        VuzWrt_Printf(list, "Nahtdicke a = %.1lf mm", weld->a);
    }
    if (weld->kind == kWeldSlot) {
        VuzWrt_Printf(list, "\n");
        return;
    }
    Print_Weld_Length_And_Angle(weld, side, list, mode);
    VuzWrt_Printf(list, "\n");
    if (weld->kind == kWeldFillet && weld->e > 0.1 && !packing) Print_Weld_Penetration(weld, side, list);
}

void Print_Weld_For_Component(const WeldRecord* weld, int side, int packing, FILE* list, int mode) {
    if (weld == nullptr || list == nullptr) return;
    if (mode == 1 && weld->kind != kWeldFillet) return;
    if ((mode == 2 || mode == 3) && weld->kind != kWeldFillet && weld->kind != kWeldButt) return;
    Print_Weld(weld, side, packing, list, mode);
}
