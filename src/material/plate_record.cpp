// PlateRecord: init, check, copy, compare, text block, printout, and the
// plate resistances in shear and tension with their printed derivations.
//
// Text block, version 0: " %d\n" version, " %lf %lf %lf\n" with t, b, l, then
// the material block.

#include "material/plate_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

namespace {

constexpr int kPlateBlockVersion = 0;
constexpr double kMinimumDimension = 0.1;
constexpr double kInvSqrt3 = 0.5773502691896258;

const char* Text_Or_Empty(const char* text) { return text ? text : ""; }

// The value with one decimal, or with as many more as it takes to read as
// below the limit, so that the comparison the line states is true (0.05
// would show as 0.1 with one decimal).
std::string Below_Limit_Text(double value) {
    char text[48] = "";
    for (int decimals = 1; decimals <= 6; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        if (std::strtod(text, nullptr) < kMinimumDimension) break;
    }
    return text;
}

// The formats take the prefixes, the value as a text and the limit.
void Dimension_Error(FILE* list, int show, const char* prefix, const char* list_format,
                     const char* message_format, double value) {
    const std::string shown = Below_Limit_Text(value);
    if (list) {
        VuzWrt_Printf(list, list_format, Lib_Line_Prefix, prefix, shown.c_str(), kMinimumDimension, Mark_Not_Ok());
    }
    if (show && !Batch_Mode) PrintMessage(message_format, prefix, shown.c_str(), kMinimumDimension);
}

bool Present(double value) { return value > 0.01; }

}  // namespace

void Init_Plate(PlateRecord* p) {
    if (p == nullptr) return;
    Init_Material(&p->material);
    p->t = p->b = p->l = 0.0;
}

int Check_Plate(PlateRecord* p, FILE* list, int show, int flags, const char* prefix) {
    if (p == nullptr) return 0;
    prefix = Text_Or_Empty(prefix);
    int error = 0;
    if ((flags & kPlateThickness) && p->t < kMinimumDimension) {
        error = 1;
        Dimension_Error(list, show, prefix, cp850("%s%sBlechdicke t = %s mm < %.1lf mm  %s\n"),
                        cp850("%sBlechdicke t = %s mm < %.1lf mm"), p->t);
    }
    if (!(flags & kPlateRound)) {
        if ((flags & kPlateLength) && p->l < kMinimumDimension) {
            error = 1;
            Dimension_Error(list, show, prefix, cp850("%s%sBlechlänge l = %s mm < %.1lf mm  %s\n"),
                            cp850("%sBlechlänge l = %s mm < %.1lf mm"), p->l);
        }
        if ((flags & kPlateWidth) && p->b < kMinimumDimension) {
            error = 1;
            Dimension_Error(list, show, prefix, cp850("%s%sBlechbreite b = %s mm < %.1lf mm  %s\n"),
                            cp850("%sBlechbreite b = %s mm < %.1lf mm"), p->b);
        }
    } else if (flags & (kPlateLength | kPlateWidth)) {
        p->l = p->b;
        if (p->b < kMinimumDimension) {
            error = 1;
            Dimension_Error(list, show, prefix, cp850("%s%sBlechdurchmesser ⌀ = %s mm < %.1lf mm  %s\n"),
                            cp850("%sBlechdurchmesser ⌀ = %s mm < %.1lf mm"), p->b);
        }
    }
    if (flags & kPlateMaterial) {
        if (Check_Material(&p->material, p->t, list, show, prefix)) return 1;
    } else {
        Check_Material(&p->material, p->t, nullptr, 0, "");
    }
    return error;
}

void Copy_Plate(const PlateRecord* source, PlateRecord* dest) {
    if (dest == nullptr) return;
    Init_Plate(dest);
    if (source == nullptr) return;
    Copy_Material(&source->material, &dest->material);
    dest->t = source->t;
    dest->b = source->b;
    dest->l = source->l;
}

int Compare_Plate(const PlateRecord* a, const PlateRecord* b) {
    if (a == nullptr || b == nullptr) return 0;
    if (std::fabs(a->t - b->t) > 0.01 || std::fabs(a->b - b->b) > 0.01 || std::fabs(a->l - b->l) > 0.01) return 0;
    return Compare_Material(&a->material, &b->material);
}

int Write_Plate(FILE* file, const PlateRecord* p) {
    if (file == nullptr || p == nullptr) return 1;
    if (Stream_Printf(file, " %d\n", kPlateBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %lf %lf %lf\n", p->t, p->b, p->l) < 0) return 1;
    return Write_Material(file, &p->material);
}

int Read_Plate(FILE* file, PlateRecord* p) {
    if (file == nullptr || p == nullptr) return 1;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kPlateBlockVersion, 0)) return 1;
    if (Scan_File(file, "%lf%lf%lf", &p->t, &p->b, &p->l) != 3) return 1;
    return Read_Material(file, &p->material);
}

void Print_Plate(const PlateRecord* p, FILE* list, int flags, int with_values, const char* suffix) {
    if (p == nullptr || list == nullptr || flags == 0) return;
    suffix = Text_Or_Empty(suffix);
    const char* separator = "";
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    if (flags & kPlateThickness) {
        VuzWrt_Printf(list, cp850("%sDicke t╬\\%s╬r = %.1lf mm"), separator, suffix, p->t);
        separator = ",  ";
    }
    if (!(flags & kPlateRound)) {
        if (flags & kPlateWidth) {
            VuzWrt_Printf(list, cp850("%sBreite b╬\\%s╬r = %.1lf mm"), separator, suffix, p->b);
            separator = ",  ";
        }
        if (flags & kPlateLength) {
            VuzWrt_Printf(list, cp850("%sLänge l╬\\%s╬r = %.1lf mm"), separator, suffix, p->l);
            separator = ",  ";
        }
    } else if (flags & (kPlateLength | kPlateWidth)) {
        VuzWrt_Printf(list, cp850("%sDurchmesser ⌀╬\\%s╬r = %.1lf mm"), separator, suffix, p->b);
        separator = ",  ";
    }
    const bool same_line = !with_values && !p->material.user_values;
    if (flags & kPlateMaterial) {
        VuzWrt_Printf(list, "%s", same_line ? separator : "\n");
        Print_Material(&p->material, list, flags & (kPlateBetaW | kPlateE), with_values, suffix);
    } else if (flags & kPlateConcrete) {
        if (same_line) {
            VuzWrt_Printf(list, cp850("%sBetongüte "), separator);
        } else {
            VuzWrt_Printf(list, cp850("\n%sBetongüte "), Lib_Line_Prefix);
        }
        Print_Concrete_Material_Text(&p->material, list, with_values);
    } else {
        VuzWrt_Printf(list, "\n");
    }
}

int Check_Plate_Thickness_Limit(PlateRecord* p, const char* prefix, int show) {
    if (p == nullptr || p->material.user_values) return 0;
    if (p->t > 80.1) {
        if (show && !Batch_Mode) {
            PrintMessage("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                         Text_Or_Empty(prefix), p->t);
        }
        p->material.user_values = 1;
        return 1;
    }
    if (p->t > 80.0) p->t = 80.0;
    return 0;
}

double Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net, double gamma_M0,
                              double gamma_M2, FILE* list, int level, const char* symbol) {
    const char* s = (symbol && symbol[0]) ? symbol : "h";
    const double V_pl = gamma_M0 > 0.01 ? h * t * fy * kInvSqrt3 / gamma_M0 : 0.0;
    const bool net_reduced = h < 0.01 || h_net < h - 0.01;
    const double V_u = (gamma_M2 > 0.01 && net_reduced) ? h_net * t * fu * kInvSqrt3 / gamma_M2 : 0.0;
    const bool both = Present(V_pl) && Present(V_u);
    const double V_Rd = both ? std::min(V_pl, V_u) : (Present(V_pl) ? V_pl : V_u);
    if (list == nullptr) return V_Rd;

    if (!both) VuzWrt_Printf(list, cp850("%sSchubtragfähigkeit V╬\\Rd╬r"), Lib_Line_Prefix);
    if (Present(V_pl)) {
        if (both) VuzWrt_Printf(list, cp850("%sV╬\\pl,Rd╬r"), Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850(" = (A╬\\v╬r%sf╬\\y╬r) / ("), Lib_Mult_Dot);
        VuzWrt_Printf(list, cp850("3╬/1/2╬r%sγ╬\\M0╬r) = %.2lf kN"), Lib_Mult_Dot, V_pl * 0.001);
        if (level > 1) {
            VuzWrt_Printf(list, cp850(",  A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm"), s, Lib_Mult_Dot,
                          h * t * 0.01, s, h);
        }
        VuzWrt_Printf(list, "\n");
    }
    if (Present(V_u)) {
        if (both) VuzWrt_Printf(list, cp850("%sV╬\\u,Rd╬r"), Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850(" = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%sγ╬\\M2╬r) = %.2lf kN"), Lib_Mult_Dot,
                      Lib_Mult_Dot, V_u * 0.001);
        if (level > 1) {
            VuzWrt_Printf(list, cp850(",  A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm"), s,
                          Lib_Mult_Dot, h_net * t * 0.01, s, h_net);
        }
        VuzWrt_Printf(list, "\n");
    }
    if (both) {
        VuzWrt_Printf(list, cp850("%sSchubtragfähigkeit V╬\\Rd╬r"), Lib_Line_Prefix);
        if (level > 0) VuzWrt_Printf(list, cp850(" = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)"));
        VuzWrt_Printf(list, " = %.2lf kN\n", V_Rd * 0.001);
    }
    return V_Rd;
}

namespace {

struct TensionValues {
    double t, b, b_net, k, gamma_M2;
    double N_pl, N_net;
    int net_yield;
};

void Print_Net_Area(FILE* list, const TensionValues& v) {
    VuzWrt_Printf(list, cp850(",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm"), Lib_Mult_Dot,
                  v.b_net * v.t * 0.01, v.b_net);
}

void Print_Gross_Area(FILE* list, const TensionValues& v) {
    VuzWrt_Printf(list, cp850("A = b%st = %.2lf cm²,  b = %.1lf mm"), Lib_Mult_Dot, v.b * v.t * 0.01, v.b);
}

void Print_Net_Line(FILE* list, const TensionValues& v) {
    if (v.net_yield) {
        VuzWrt_Printf(list, cp850("N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / γ╬\\M0╬r = %.2lf kN"), Lib_Mult_Dot,
                      v.N_net * 0.001);
    } else {
        VuzWrt_Printf(list, cp850("N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / γ╬\\M2╬r = %.2lf kN"), Lib_Mult_Dot,
                      Lib_Mult_Dot, v.N_net * 0.001);
    }
}

void Print_Tension_Heading(FILE* list) { VuzWrt_Printf(list, cp850("%sZugtragfähigkeit N╬\\t,Rd╬r"), Lib_Line_Prefix); }

void Print_Both(FILE* list, const TensionValues& v, double N_t, int level) {
    if (level <= 0) {
        Print_Tension_Heading(list);
        VuzWrt_Printf(list, " = %.2lf kN\n", N_t * 0.001);
        return;
    }
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    VuzWrt_Printf(list, cp850("N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / γ╬\\M0╬r = %.2lf kN"), Lib_Mult_Dot, v.N_pl * 0.001);
    if (level == 1) {
        VuzWrt_Printf(list, "\n");
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        Print_Net_Line(list, v);
    } else {
        VuzWrt_Printf(list, ",  ");
        Print_Gross_Area(list, v);
        VuzWrt_Printf(list, "\n");
        VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
        Print_Net_Line(list, v);
        if (!v.net_yield) VuzWrt_Printf(list, ",  k = %.2lf", v.k);
        Print_Net_Area(list, v);
    }
    VuzWrt_Printf(list, "\n");
    Print_Tension_Heading(list);
    VuzWrt_Printf(list, cp850(" = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)"));
    VuzWrt_Printf(list, " = %.2lf kN\n", N_t * 0.001);
}

// Only the net-section value: the factor printed is the one the value used.
void Print_Net_Only(FILE* list, const TensionValues& v, int level) {
    Print_Tension_Heading(list);
    if (level <= 0) {
        VuzWrt_Printf(list, " = %.2lf kN", v.N_net * 0.001);
    } else if (v.net_yield) {
        VuzWrt_Printf(list, cp850(" = N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / γ╬\\M0╬r"), Lib_Mult_Dot);
        VuzWrt_Printf(list, " = %.2lf kN", v.N_net * 0.001);
        if (level != 1) Print_Net_Area(list, v);
    } else {
        VuzWrt_Printf(list, cp850(" = N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / γ╬\\M2╬r"), Lib_Mult_Dot, Lib_Mult_Dot);
        VuzWrt_Printf(list, " = %.2lf kN", v.N_net * 0.001);
        if (level != 1) {
            VuzWrt_Printf(list, ",  k = %.2lf", v.k);
            Print_Net_Area(list, v);
            VuzWrt_Printf(list, cp850(",  γ╬\\M2╬r = %.2lf"), v.gamma_M2);
        }
    }
    VuzWrt_Printf(list, "\n");
}

void Print_Gross_Only(FILE* list, const TensionValues& v, int level) {
    Print_Tension_Heading(list);
    if (level > 0) {
        VuzWrt_Printf(list, cp850(" = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / γ╬\\M0╬r"), Lib_Mult_Dot);
        VuzWrt_Printf(list, " = %.2lf kN", v.N_pl * 0.001);
        if (level != 1) {
            VuzWrt_Printf(list, ",  ");
            Print_Gross_Area(list, v);
        }
    } else {
        VuzWrt_Printf(list, " = %.2lf kN", v.N_pl * 0.001);
    }
    VuzWrt_Printf(list, "\n");
}

}  // namespace

double Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net, double /*k*/,
                                int net_yield, double gamma_M0, double gamma_M2, FILE* list, int level) {
    TensionValues v{t, b, b_net, 0.9, gamma_M2, 0.0, 0.0, net_yield};
    const bool holes = b_net > 0.01 && b_net < b - 0.01;
    if (gamma_M0 > 0.01) v.N_pl = b * t * fy / gamma_M0;
    if (holes) {
        if (net_yield) {
            if (gamma_M0 > 0.01) v.N_net = b_net * t * fy / gamma_M0;
        } else if (gamma_M2 > 0.01) {
            v.N_net = v.k * b_net * t * fu / gamma_M2;
        }
    }
    double N_t = v.N_pl;
    const bool both = holes && Present(v.N_pl) && Present(v.N_net);
    if (both) {
        N_t = std::min(v.N_pl, v.N_net);
    } else if (holes && Present(v.N_net)) {
        N_t = v.N_net;
    }
    if (list == nullptr || !Present(N_t)) return N_t;
    if (both) {
        Print_Both(list, v, N_t, level);
    } else if (holes && Present(v.N_net)) {
        Print_Net_Only(list, v, level);
    } else {
        Print_Gross_Only(list, v, level);
    }
    return N_t;
}

double Plate_Torsion_Resistance(double fy, double t, double b, double gamma_M0, FILE* list, int level,
                                const char* symbol) {
    if (gamma_M0 <= 0.01) return 0.0;
    const double tau = fy * kInvSqrt3 / gamma_M0;
    if (tau <= 0.01) return 0.0;
    const char* s = (symbol && symbol[0]) ? symbol : "b";
    const double W_t = t * b * b / 6.0;
    const double M_Rd = W_t * tau;
    if (list && level >= 1) {
        VuzWrt_Printf(list, cp850("%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r"), Lib_Line_Prefix);
        VuzWrt_Printf(list, cp850(" = W╬\\t╬r%sf╬\\y╬r/(3╬/1/2╬r%sγ╬\\M0╬r) = %.2lf kNm"), Lib_Mult_Dot, Lib_Mult_Dot,
                      M_Rd * 1e-6);
        if (level != 1) {
            VuzWrt_Printf(list, cp850(",  W╬\\t╬r = t%s%s²/6 = %.2lf cm³,  %s = %.1lf mm"), Lib_Mult_Dot, s,
                          W_t * 0.001, s, b);
        }
        VuzWrt_Printf(list, "\n");
    }
    return M_Rd;
}
