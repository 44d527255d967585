// The section printout (contract in section_print.h).
//
// A printout is a head line, then (0.3 cm further in) the dimension line or
// lines, ended by the suffix on how the section is made; in the long form a
// construction line; the value lines; the material. Radii and throats count
// as present above 0.1 mm.

#include "section/section_print.h"

#include <cmath>
#include <cstring>

#include "base/cp850.h"
#include "base/text_fields.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "material/material_record.h"
#include "section/record_values.h"
#include "section/section_check.h"
#include "section/section_dimensions.h"
#include "section/section_kinds.h"
#include "section/section_lookup.h"
#include "section/section_record.h"

namespace {

constexpr double kIndentStep = 0.3;  // cm

bool Present(double v) { return v > 0.1; }

bool Is_I_Like(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

bool Equal_Flanges(const SectionRecord* r) {
    return std::fabs(r->b_fo - r->b_fu) < 0.001 && std::fabs(r->t_fo - r->t_fu) < 0.001;
}

bool Equal_Thickness(const SectionRecord* r) { return std::fabs(r->t_fo - r->t_w) < 0.001; }

const char* Finish_Word(const SectionRecord* r) { return r->hot_finished == 1 ? "warm" : "kalt"; }

// --- Dimensions --------------------------------------------------------------

// The dimension text of the type without its final line end.
void Print_Long_Dimensions(const SectionRecord* r, FILE* list) {
    const char* P = Lib_Line_Prefix;
    switch (r->type) {
        case 1:
            VuzWrt_Printf(list, cp850("%sHöhe h = %.1lf mm, "), P, r->h);
            VuzWrt_Printf(list, "Dicke t = %.1lf mm", r->t_w);
            break;
        case 2:
            VuzWrt_Printf(list, "%sDurchmesser d = %.1lf mm", P, r->h);
            break;
        case 3:
            if (std::fabs(r->t_w - r->t_fo) < 0.001) {
                VuzWrt_Printf(list, cp850("%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, "), P, r->h, r->b_fo);
                VuzWrt_Printf(list, "Schenkeldicke t = %.1lf mm", r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, "), P, r->h);
                VuzWrt_Printf(list, cp850("Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n"), r->t_w);
                VuzWrt_Printf(list, cp850("%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, "), P, r->b_fo);
                VuzWrt_Printf(list, cp850("Schenkeldicke 2 t╬\\2╬r = %.1lf mm"), r->t_fo);
            }
            break;
        case 4: case 5: case 7: case 10: case 13:
            VuzWrt_Printf(list, cp850("%sGesamthöhe h = %.1lf mm, "), P, r->h);
            VuzWrt_Printf(list, cp850("Stegdicke t╬\\w╬r = %.1lf mm\n"), r->t_w);
            if (Equal_Flanges(r)) {
                VuzWrt_Printf(list, cp850("%sFlanschbreite b╬\\f╬r = %.1lf mm, "), P, r->b_fo);
                VuzWrt_Printf(list, cp850("Flanschdicke t╬\\f╬r = %.1lf mm"), r->t_fo);
            } else {
                VuzWrt_Printf(list, cp850("%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, "), P, r->b_fo);
                VuzWrt_Printf(list, cp850("Flanschdicke oben t╬\\fo╬r = %.1lf mm\n"), r->t_fo);
                VuzWrt_Printf(list, cp850("%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, "), P, r->b_fu);
                VuzWrt_Printf(list, cp850("Flanschdicke unten t╬\\fu╬r = %.1lf mm"), r->t_fu);
            }
            break;
        case 6: case 12:
            VuzWrt_Printf(list, cp850("%sProfilhöhe h = %.1lf mm, "), P, r->h);
            if (Equal_Thickness(r)) {
                VuzWrt_Printf(list, cp850("Schenkellängen l = %.1lf mm, "), r->b_fo);
                VuzWrt_Printf(list, "Profildicke t = %.1lf mm", r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("Stegdicke t╬\\w╬r = %.1lf mm\n"), r->t_w);
                VuzWrt_Printf(list, cp850("%sSchenkellängen l = %.1lf mm, "), P, r->b_fo);
                VuzWrt_Printf(list, cp850("Schenkeldicken t╬\\f╬r = %.1lf mm"), r->t_fo);
            }
            break;
        case 8:
            VuzWrt_Printf(list, cp850("%sGesamthöhe h = %.1lf mm, "), P, r->h);
            VuzWrt_Printf(list, cp850("Stegdicke t╬\\w╬r = %.1lf mm\n"), r->t_w);
            VuzWrt_Printf(list, "%sGesamtbreite b = %.1lf mm, ", P, r->b_fo);
            VuzWrt_Printf(list, cp850("Flanschdicke t╬\\f╬r = %.1lf mm"), r->t_fo);
            break;
        case 9:
            VuzWrt_Printf(list, "%sDurchmesser d = %.1lf mm, ", P, r->h);
            VuzWrt_Printf(list, "Wanddicke t = %.1lf mm", r->t_w);
            VuzWrt_Printf(list, ", %sgefertigt", Finish_Word(r));
            break;
        case 11: case 15:
            VuzWrt_Printf(list, cp850("%sGesamthöhe h = %.1lf mm, "), P, r->h);
            VuzWrt_Printf(list, cp850("Stegdicke t╬\\w╬r = %.1lf mm\n"), r->t_w);
            VuzWrt_Printf(list, cp850("%sFlanschbreite b╬\\f╬r = %.1lf mm, "), P, r->b_fo);
            VuzWrt_Printf(list, cp850("Flanschdicke t╬\\f╬r = %.1lf mm"), r->t_fo);
            break;
        case 14: {
            double w = (r->b_fo + r->t_w) / 2.0;
            VuzWrt_Printf(list, cp850("%sProfilhöhe h = %.1lf mm, "), P, r->h);
            if (Equal_Thickness(r)) {
                VuzWrt_Printf(list, cp850("Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "), r->b_fo, w);
                VuzWrt_Printf(list, "Flansch-, Stegdicke t = %.1lf mm", r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("Stegdicke t╬\\w╬r = %.1lf mm\n"), r->t_w);
                VuzWrt_Printf(list, cp850("%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), "), P, r->b_fo,
                              w);
                VuzWrt_Printf(list, cp850("Flanschdicke t╬\\f╬r = %.1lf mm"), r->t_fo);
            }
            break;
        }
        case 16:
            VuzWrt_Printf(list, cp850("%sGesamthöhe h = %.1lf mm, "), P, r->h);
            VuzWrt_Printf(list, cp850("Stegdicke t╬\\w╬r = %.1lf mm, "), r->t_w);
            if (std::fabs(r->b_fo - r->b_fu) >= 0.001) {
                VuzWrt_Printf(list, cp850("Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"), r->b_fo, r->b_fu);
            } else {
                VuzWrt_Printf(list, cp850("Flanschbreite b╬\\f╬r = %.1lf mm"), r->b_fo);
            }
            VuzWrt_Printf(list, "\n%s", P);
            if (std::fabs(r->t_fo - r->t_fu) < 0.001 && std::fabs(r->b_uo - r->b_uu) < 0.001) {
                VuzWrt_Printf(list, cp850("Überstand b╬\\ü╬r = %.1lf mm, "), r->b_uo);
                VuzWrt_Printf(list, cp850("Flanschdicke t╬\\f╬r = %.1lf mm"), r->t_fo);
            } else {
                VuzWrt_Printf(list, cp850("Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, "), r->t_fo, r->t_fu);
                VuzWrt_Printf(list, cp850("Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm"), r->b_uo, r->b_uu);
            }
            break;
        case 17:
            VuzWrt_Printf(list, cp850("%sProfilhöhe h = %.1lf mm, "), P, r->h);
            if (Equal_Thickness(r)) {
                VuzWrt_Printf(list, cp850("Flanschbreite b╬\\f╬r = %.1lf mm, "), r->b_fo);
                VuzWrt_Printf(list, "Profildicke t = %.1lf mm", r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("Stegdicke t╬\\w╬r = %.1lf mm\n"), r->t_w);
                VuzWrt_Printf(list, cp850("%sFlanschbreite b╬\\f╬r = %.1lf mm, "), P, r->b_fo);
                VuzWrt_Printf(list, cp850("Flanschdicke t╬\\f╬r = %.1lf mm"), r->t_fo);
            }
            VuzWrt_Printf(list, cp850(", Fußbreite b = %.1lf mm"), r->b_fu);
            break;
        default:
            break;
    }
}

void Print_Short_Dimensions(const SectionRecord* r, FILE* list) {
    VuzWrt_Printf(list, "%s", Lib_Line_Prefix);
    switch (r->type) {
        case 1:
            VuzWrt_Printf(list, "h = %.1lf mm, t = %.1lf mm", r->h, r->t_w);
            break;
        case 2:
            VuzWrt_Printf(list, "d = %.1lf mm", r->h);
            break;
        case 3:
            if (std::fabs(r->t_w - r->t_fo) < 0.001) {
                VuzWrt_Printf(list, cp850("l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm"), r->h, r->b_fo, r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, "), r->h, r->t_w);
                VuzWrt_Printf(list, cp850("l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm"), r->b_fo, r->t_fo);
            }
            break;
        case 4: case 5: case 7: case 10: case 13:
            VuzWrt_Printf(list, cp850("h = %.1lf mm, t╬\\w╬r = %.1lf mm, "), r->h, r->t_w);
            if (Equal_Flanges(r)) {
                VuzWrt_Printf(list, cp850("b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"), r->b_fo, r->t_fo);
            } else {
                VuzWrt_Printf(list, cp850("b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"),
                              r->b_fo, r->t_fo, r->b_fu, r->t_fu);
            }
            break;
        case 6: case 12:
            VuzWrt_Printf(list, "h = %.1lf mm, ", r->h);
            if (Equal_Thickness(r)) {
                VuzWrt_Printf(list, "l = %.1lf mm, t = %.1lf mm", r->b_fo, r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm"), r->t_w, r->b_fo, r->t_fo);
            }
            break;
        case 8:
            VuzWrt_Printf(list, cp850("h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm"), r->h, r->t_w,
                          r->b_fo, r->t_fo);
            break;
        case 9:
            VuzWrt_Printf(list, "d = %.1lf mm, t = %.1lf mm", r->h, r->t_w);
            VuzWrt_Printf(list, ", %sgefertigt", Finish_Word(r));
            break;
        case 11: case 15:
            VuzWrt_Printf(list, cp850("h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"), r->h,
                          r->t_w, r->b_fo, r->t_fo);
            break;
        case 14: {
            double w = (r->b_fo + r->t_w) / 2.0;
            VuzWrt_Printf(list, "h = %.1lf mm, ", r->h);
            if (Equal_Thickness(r)) {
                VuzWrt_Printf(list, cp850("b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm"), r->b_fo, w, r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm"),
                              r->t_w, r->b_fo, w, r->t_fo);
            }
            break;
        }
        case 16:
            VuzWrt_Printf(list, cp850("h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), "), r->h, r->t_w);
            if (std::fabs(r->b_fo - r->b_fu) >= 0.001) {
                VuzWrt_Printf(list, cp850("b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm"), r->b_fo, r->b_fu);
            } else {
                VuzWrt_Printf(list, cp850("b╬\\f╬r = %.1lf mm"), r->b_fo);
            }
            if (std::fabs(r->t_fo - r->t_fu) < 0.001 && std::fabs(r->b_uo - r->b_uu) < 0.001) {
                VuzWrt_Printf(list, cp850(", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"), r->b_uo, r->t_fo);
            } else {
                VuzWrt_Printf(list, "\n%s", Lib_Line_Prefix);
                VuzWrt_Printf(list, cp850("b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, "), r->b_uo, r->t_fo);
                VuzWrt_Printf(list, cp850("b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm"), r->b_uu, r->t_fu);
            }
            break;
        case 17:
            VuzWrt_Printf(list, "h = %.1lf mm, ", r->h);
            if (Equal_Thickness(r)) {
                VuzWrt_Printf(list, cp850("b╬\\f╬r = %.1lf mm, t = %.1lf mm"), r->b_fo, r->t_w);
            } else {
                VuzWrt_Printf(list, cp850("t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm"), r->t_w, r->b_fo,
                              r->t_fo);
            }
            VuzWrt_Printf(list, ", b = %.1lf mm", r->b_fu);
            break;
        default:
            break;
    }
}

// " mit r = …, r2 = …" of a rolled section whose radii are printed only when
// present (rectangular hollow sections and tees).
void Print_Present_Radii(const SectionRecord* r, FILE* list) {
    if (!Present(r->r_o) && !Present(r->r2_o)) return;
    VuzWrt_Printf(list, " mit");
    if (Present(r->r_o)) VuzWrt_Printf(list, " r = %.1lf mm", r->r_o);
    if (Present(r->r2_o)) {
        if (Present(r->r_o)) VuzWrt_Printf(list, ",");
        VuzWrt_Printf(list, cp850(" r╬\\2╬r = %.1lf mm"), r->r2_o);
    }
}

// The web-flange welds of an I section, without separator.
void Print_I_Welds(const SectionRecord* r, FILE* list) {
    if (r->weld_o == r->weld_u && std::fabs(r->a_o - r->a_u) <= 0.001) {
        if (r->weld_o == 0) {
            VuzWrt_Printf(list, "Kehlnaht a = %.1lf mm", r->a_o);
        } else {
            VuzWrt_Printf(list, cp850("durchgeschweißt"));
        }
        return;
    }
    if (r->weld_o == 0) {
        VuzWrt_Printf(list, cp850("oben Kehlnaht a╬\\o╬r = %.1lf mm"), r->a_o);
    } else {
        VuzWrt_Printf(list, cp850("oben durchgeschweißt"));
    }
    VuzWrt_Printf(list, ", ");
    if (r->weld_u == 0) {
        VuzWrt_Printf(list, cp850("unten Kehlnaht a╬\\u╬r = %.1lf mm"), r->a_u);
    } else {
        VuzWrt_Printf(list, cp850("unten durchgeschweißt"));
    }
}

// How the section is made, on the dimension line.
void Print_Make_Suffix(const SectionRecord* r, FILE* list) {
    const bool rolled = r->rolled == 1;
    switch (r->type) {
        case 4: case 5: case 7: case 10: case 13:
            if (rolled) {
                VuzWrt_Printf(list, ", gewalzt");
                if (Present(r->r_o)) VuzWrt_Printf(list, " mit r = %.1lf mm", r->r_o);
                if (Present(r->r2_o)) {
                    if (r->r_o > 0.0) VuzWrt_Printf(list, ",");
                    VuzWrt_Printf(list, cp850(" r╬\\2╬r = %.1lf mm"), r->r2_o);
                }
            } else if (Present(r->a_o) || Present(r->a_u)) {
                if (Equal_Flanges(r)) {
                    VuzWrt_Printf(list, "\n%s", Lib_Line_Prefix);
                } else {
                    VuzWrt_Printf(list, ", ");
                }
                Print_I_Welds(r, list);
            }
            break;
        case 6: case 12:
            if (rolled) {
                VuzWrt_Printf(list, ", gewalzt");
                if (Present(r->r_o)) VuzWrt_Printf(list, " mit r = %.1lf mm", r->r_o);
                if (Present(r->r2_o)) VuzWrt_Printf(list, cp850(", r╬\\2╬r = %.1lf mm"), r->r2_o);
            } else {
                VuzWrt_Printf(list, cp850(", durchgeschweißt"));
            }
            break;
        case 8:
            if (rolled) {
                VuzWrt_Printf(list, ", gewalzt");
                Print_Present_Radii(r, list);
                if (Present(r->r_o) && Present(r->r2_o)) {
                    VuzWrt_Printf(list, "\n%s", Lib_Line_Prefix);
                } else {
                    VuzWrt_Printf(list, ", ");
                }
            } else {
                VuzWrt_Printf(list, cp850(", durchgeschweißt, "));
            }
            VuzWrt_Printf(list, "%sgefertigt", Finish_Word(r));
            break;
        case 11: case 15: case 14:
            if (rolled) {
                VuzWrt_Printf(list, ", gewalzt");
                Print_Present_Radii(r, list);
            } else if (r->type != 14 && r->weld_o == 0) {
                VuzWrt_Printf(list, ", Kehlnaht a = %.1lf mm", r->a_o);
            } else {
                VuzWrt_Printf(list, cp850(", durchgeschweißt"));
            }
            break;
        default:
            break;
    }
}

// The long form's line on how the section is made (types 3 to 7 and 10 to 16).
void Print_Construction_Line(const SectionRecord* r, FILE* list) {
    const int t = r->type;
    if (!((t >= 3 && t <= 7) || (t >= 10 && t <= 16))) return;
    if (r->rolled == 1) {
        if (!Present(r->r_o) && !Present(r->r2_o)) return;
        VuzWrt_Printf(list, "%sgewalztes Profil, Ausrundungsradi", Lib_Line_Prefix);
        bool plural = Present(r->r_o) && (Present(r->r2_o) || Present(r->r2_u));
        VuzWrt_Printf(list, plural ? "en" : "us");
        if (Present(r->r_o)) {
            VuzWrt_Printf(list, " r = %.1lf mm", r->r_o);
            if (Present(r->r2_o)) VuzWrt_Printf(list, cp850(", r╬\\2╬r = %.1lf mm"), r->r2_o);
        } else {
            VuzWrt_Printf(list, cp850(" r╬\\2╬r = %.1lf mm"), r->r2_o);
        }
        VuzWrt_Printf(list, "\n");
        return;
    }
    if (!Present(r->a_o) && !Present(r->a_u)) return;
    VuzWrt_Printf(list, cp850("%sgeschweißtes Profil"), Lib_Line_Prefix);
    if (Is_I_Like(t)) {
        if (r->weld_o == r->weld_u && std::fabs(r->a_o - r->a_u) <= 0.001) {
            if (r->weld_o == 0) {
                VuzWrt_Printf(list, ", Kehlnahtdicke a = %.1lf mm", r->a_o);
            } else {
                VuzWrt_Printf(list, cp850(", durchgeschweißt"));
            }
        } else {
            VuzWrt_Printf(list, ": ");
            Print_I_Welds(r, list);
        }
    } else if (t == 3 || t == 6 || t == 12 || t == 16) {
        VuzWrt_Printf(list, cp850(" (durchgeschweißt)"));
    } else if (r->weld_o == 0) {
        VuzWrt_Printf(list, ", Kehlnahtdicke a = %.1lf mm", r->a_o);
    } else {
        VuzWrt_Printf(list, cp850(", durchgeschweißt"));
    }
    VuzWrt_Printf(list, "\n");
}

// --- Values ------------------------------------------------------------------

// The principal moments from I_y, I_z and I_yz (any unit).
void Principal_Moments(const SectionRecord* r, double scale, double* I_1, double* I_2) {
    double I_y = r->I_y / scale, I_z = r->I_z / scale, I_yz = r->I_yz / scale;
    double theta = 0.0;
    // Equal moments without a product moment have no axis of their own.
    if (I_y != I_z || I_yz != 0.0) theta = std::atan(-2.0 * I_yz / (I_y - I_z));
    double mean = (I_y + I_z) / 2.0, half = (I_y - I_z) / 2.0;
    *I_1 = mean + half * std::cos(theta) - I_yz * std::sin(theta);
    *I_2 = mean - half * std::cos(theta) + I_yz * std::sin(theta);
}

void Print_Long_Values(const SectionRecord* r, FILE* list) {
    const char* P = Lib_Line_Prefix;
    const bool two_widths = std::fabs(r->c_fo - r->c_fu) >= 0.001;
    switch (r->type) {
        case 1: case 2: case 9: break;
        case 17:
            VuzWrt_Printf(list, cp850("%slichte Profilhöhe d╬\\w╬r = %.1lf mm"), P, r->d_w);
            VuzWrt_Printf(list, cp850(", lichte Flanschbreite c╬\\f╬r = %.1lf mm\n"), r->c_fo);
            break;
        case 16:
            VuzWrt_Printf(list, cp850("%slichte Profilhöhe d╬\\w╬r = %.1lf mm, "), P, r->d_w);
            if (two_widths) {
                VuzWrt_Printf(list, cp850("lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"), r->c_fo, r->c_fu);
            } else {
                VuzWrt_Printf(list, cp850("lichte Flanschbreite c╬\\f╬r = %.1lf mm"), r->c_fo);
            }
            VuzWrt_Printf(list, "\n");
            break;
        case 8:
            VuzWrt_Printf(list, cp850("%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"), P, r->d_w);
            if (two_widths) {
                VuzWrt_Printf(list, cp850("%sFlanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm"),
                              P, r->c_fo, r->c_fu);
            } else {
                VuzWrt_Printf(list, cp850("%sFlanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm"), P, r->c_fo);
            }
            VuzWrt_Printf(list, "\n");
            break;
        default:
            VuzWrt_Printf(list, cp850("%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n"), P, r->d_w);
            if (two_widths) {
                VuzWrt_Printf(list,
                              cp850("%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, "
                                    "c╬\\fu╬r = %.1lf mm\n"),
                              P, r->c_fo, r->c_fu);
            } else {
                VuzWrt_Printf(list, cp850("%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n"), P,
                              r->c_fo);
            }
            break;
    }
    if (r->type == 3 || r->type == 6 || r->type == 12) {
        VuzWrt_Printf(list, cp850("%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"), P, r->y_s,
                      r->z_s);
    } else {
        VuzWrt_Printf(list, cp850("%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n"), P, r->z_s);
    }
    if (std::fabs(r->y_M) > 0.01 || std::fabs(r->z_M) > 0.01) {
        VuzWrt_Printf(list, cp850("%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm\n"),
                      P, r->y_M, r->z_M);
    }
    VuzWrt_Printf(list, cp850("%sQuerschnittsfläche A = %.2lf cm²"), P, r->A / 100.0);
    if (r->U > 0.1) VuzWrt_Printf(list, ", Umfang U = %.2lf cm", r->U / 10.0);
    VuzWrt_Printf(list, "\n");
    VuzWrt_Printf(list, cp850("%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"), P,
                  r->I_y / 1e4, r->I_z / 1e4);
    if (std::fabs(r->I_yz) > 0.01) VuzWrt_Printf(list, cp850(", I╬\\yz╬r = %.2lf cm╬/4╬r"), r->I_yz / 1e4);
    if (std::fabs(r->alpha) > 0.01) {
        double I_1 = 0.0, I_2 = 0.0;
        Principal_Moments(r, 1e4, &I_1, &I_2);
        VuzWrt_Printf(list, "\n%s", P);
        VuzWrt_Printf(list, cp850("Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r"), I_1, I_2);
        VuzWrt_Printf(list, cp850(", Hauptachsendrehwinkel α = %.2lf°"), r->alpha);
    }
    VuzWrt_Printf(list, "\n");
    if (r->W_pl_y / 1000.0 > 0.001 || r->W_pl_z / 1000.0 > 0.001) {
        VuzWrt_Printf(list, cp850("%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm³, W╬\\pl,z╬r = %.2lf cm³\n"), P,
                      r->W_pl_y / 1000.0, r->W_pl_z / 1000.0);
    }
    VuzWrt_Printf(list, cp850("%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n"), P, r->A_vy / 100.0,
                  r->A_vz / 100.0);
    if (r->I_T / 1e4 > 0.001) {
        VuzWrt_Printf(list, cp850("%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n"), P, r->I_T / 1e4);
    }
    if (r->I_w / 1e6 > 0.001) {
        VuzWrt_Printf(list, cp850("%sWölbträgheitsmoment I╬\\ω╬r = %.2lf cm╬/6╬r\n"), P, r->I_w / 1e6);
    }
}

// The short form's one wrapping value line. n counts the entries on the
// current line; at five the next entry starts a new line.
class ShortValueLine {
public:
    ShortValueLine(const SectionRecord* r, FILE* list) : r_(r), list_(list) {}

    void Print() {
        VuzWrt_Printf(list_, "%s", Lib_Line_Prefix);
        VuzWrt_Printf(list_, cp850("A = %.2lf cm²"), r_->A / 100.0);
        VuzWrt_Printf(list_, cp850(", I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r"), r_->I_y / 1e4, r_->I_z / 1e4);
        n_ = 4;
        if (std::fabs(r_->I_yz) > 0.01) {
            VuzWrt_Printf(list_, cp850(", I╬\\yz╬r = %.2lf cm╬/4╬r"), r_->I_yz / 1e4);
            n_ = 5;
        }
        const int m = n_ - 1;
        const bool torsion = r_->I_T / 1e4 > 0.001;
        int step = 4;
        if (std::fabs(r_->alpha) > 0.01) {
            VuzWrt_Printf(list_, cp850(", α = %.2lf°"), r_->alpha);
            if (torsion) {
                if (n_ == 5) {
                    VuzWrt_Printf(list_, "\n%s", Lib_Line_Prefix);
                    n_ = 1;
                } else {
                    VuzWrt_Printf(list_, ", ");
                    n_ = 5;
                }
                Torsion();
            }
        } else if (torsion) {
            VuzWrt_Printf(list_, ", ");
            Torsion();
        } else if (std::fabs(r_->y_s) > 0.01) {
            VuzWrt_Printf(list_, ", ");
            Centroid_Y();
            step = 5;
        } else if (std::fabs(r_->z_s) > 0.01) {
            n_ = m;
            step = 5;
        } else if (std::fabs(r_->y_M) > 0.01) {
            VuzWrt_Printf(list_, ", ");
            Shear_Centre();
            VuzWrt_Printf(list_, "\n");
            return;
        } else {
            n_ = m;
            step = 6;
        }
        if (step <= 4 && std::fabs(r_->y_s) > 0.01) {
            Separate();
            Centroid_Y();
        }
        if (step <= 5 && std::fabs(r_->z_s) > 0.01) {
            Separate();
            VuzWrt_Printf(list_, cp850("z╬\\s╬r = %.1lf mm"), r_->z_s);
        }
        if (std::fabs(r_->y_M) > 0.01 || std::fabs(r_->z_M) > 0.01) {
            if (n_ == 5) {
                VuzWrt_Printf(list_, "\n%s", Lib_Line_Prefix);
            } else {
                VuzWrt_Printf(list_, ", ");
            }
            Shear_Centre();
        }
        VuzWrt_Printf(list_, "\n");
    }

private:
    void Separate() {
        if (n_ == 5) {
            VuzWrt_Printf(list_, "\n%s", Lib_Line_Prefix);
            n_ = 1;
        } else {
            VuzWrt_Printf(list_, ", ");
            ++n_;
        }
    }
    void Torsion() { VuzWrt_Printf(list_, cp850("I╬\\T╬r = %.2lf cm╬/4╬r"), r_->I_T / 1e4); }
    void Centroid_Y() { VuzWrt_Printf(list_, cp850("y╬\\s╬r = %.1lf mm"), r_->y_s); }
    void Shear_Centre() {
        VuzWrt_Printf(list_, cp850("y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm"), r_->y_M, r_->z_M);
    }

    const SectionRecord* r_;
    FILE* list_;
    int n_ = 4;
};

void Print_Material_Text(SectionRecord* r, FILE* list, int flags, int with_values) {
    Print_Material(&r->material, list, flags & 6, with_values, "");
}

bool Differ(double a, double b) { return std::fabs(a - b) > 0.01; }

// True when a library section's dimensions are not those the catalogue
// gives for its name (or the catalogue does not know the name): the section
// is computed with its own dimensions, so the name alone would describe
// another one. Both are compared as the section check leaves them, within
// the 0.01 mm of a record comparison.
bool Differs_From_Catalogue(const SectionRecord* rec) {
    SectionRecord catalogue;
    Init_Section_Record(&catalogue);
    catalogue.kind = 1;
    catalogue.type = rec->type;
    catalogue.material = rec->material;
    SectionLookup lookup;
    Init_Section_Lookup(&lookup);
    Set_Section_Lookup_Name(&lookup, rec->name);
    Copy_Lookup_To_SectionRecord(&lookup, &catalogue);
    Check_Section_Description(&catalogue, nullptr, 0, "");
    const SectionRecord& c = catalogue;
    bool differs = Differ(rec->h, c.h) || Differ(rec->t_w, c.t_w) || Differ(rec->b_fo, c.b_fo) ||
                   Differ(rec->t_fo, c.t_fo) || Differ(rec->b_fu, c.b_fu) || Differ(rec->t_fu, c.t_fu) ||
                   Differ(rec->b_uo, c.b_uo) || Differ(rec->b_uu, c.b_uu) || rec->rolled != c.rolled;
    if (!differs && rec->rolled) {
        differs = Differ(rec->r_o, c.r_o) || Differ(rec->r2_o, c.r2_o);
    } else if (!differs) {
        differs = rec->weld_o != c.weld_o || rec->weld_u != c.weld_u || Differ(rec->a_o, c.a_o) ||
                  Differ(rec->a_u, c.a_u);
    }
    Release_Section_Record(&catalogue);
    return differs;
}

}  // namespace

void Print_Section_Record(SectionRecord* rec, FILE* list, int long_form, int with_values, int flags) {
    if (rec == nullptr || list == nullptr) return;
    switch (rec->kind) {
        case 0: {
            char name[kSectionNameSize];
            std::snprintf(name, sizeof name, "%s", Section_Type_Name(rec->type));
            Trim_Blanks_In_Place(name);
            VuzWrt_Printf(list, "%sProfilparameter (%s):\n", Lib_Line_Prefix, name);
            break;
        }
        case 1: {
            char name[kSectionNameSize];
            std::memcpy(name, rec->name, sizeof name);
            name[kSectionNameSize - 1] = '\0';
            Trim_Blanks_In_Place(name);
            VuzWrt_Printf(list, "%sProfil  %s", Lib_Line_Prefix, name);
            // Dimensions of the file's own are shown: they are the ones
            // computed with.
            const bool own_dimensions = Differs_From_Catalogue(rec);
            if (own_dimensions) VuzWrt_Printf(list, " (Abmessungen abweichend vom Profilkatalog)");
            if (with_values || own_dimensions) {
                VuzWrt_Printf(list, "\n");
                break;
            }
            if (flags & 1) {
                VuzWrt_Printf(list, ", ");
                Print_Material_Text(rec, list, flags, with_values);
            } else {
                VuzWrt_Printf(list, "\n");
            }
            return;
        }
        case 2:
            if (flags & 1) Print_Material_Text(rec, list, flags, with_values);
            return;
        default:
            return;
    }

    const double indent = VuzWrt_GetIndent();
    VuzWrt_SetIndent(indent + kIndentStep);
    if (rec->type < 1 || rec->type > 17) {
        VuzWrt_Printf(list, cp850("%s╬HProfil nicht möglich %s\n"), Lib_Line_Prefix, Mark_Error());
        VuzWrt_SetIndent(indent);
        return;
    }
    if (long_form) {
        Print_Long_Dimensions(rec, list);
    } else {
        Print_Short_Dimensions(rec, list);
    }
    Print_Make_Suffix(rec, list);
    if (!long_form && rec->type == 1 && !with_values && (flags & 1)) {
        // The material completes the flat bar's one line.
        VuzWrt_Printf(list, ", ");
    } else {
        VuzWrt_Printf(list, "\n");
    }
    if (long_form) Print_Construction_Line(rec, list);

    if (with_values) {
        // A section whose dimensions cannot be is printed with the values it
        // holds: the check would correct its dimensions, which the data
        // check must find as they were entered.
        if (Section_Dimensions_Possible(rec)) {
            const int plastic = Plastic_Values_Flag();
            Set_Plastic_Values_Flag(1);
            Check_Section_Description(rec, nullptr, 0, "");
            Set_Plastic_Values_Flag(plastic);
        }
        if (long_form) {
            Print_Long_Values(rec, list);
        } else {
            ShortValueLine(rec, list).Print();
        }
    }
    if (flags & 1) Print_Material_Text(rec, list, flags, with_values);
    VuzWrt_SetIndent(indent);
}
