// The secondary-beam page of one side: whether the side exists, the beam's
// section block, the connecting element at the beam (two angle cleats, or a
// tee in a hollow beam; an end plate; a fin plate) with its bolts or welds,
// the construction options, the vertical position of beam and element, the
// notches and a picture; in the right column the bolt layout at the beam,
// the sketch and the side view.
//
// Left part: labels at x, symbols at x + 280 with their index at x + 288,
// fields at x + 345 and "mm" at x + 403; the right column from xr = x + W/2
// with the same offsets. A value that breaks its rule is red, a value that
// follows from others or is fixed is blue; the page accepts any input and the
// data check reports what is wrong.
//
// Symbols of the rules (mm): t_o, t_u, t_w the beam's flanges and web and
// f_o, f_u its corner sizes (the root radius of a rolled section, the flange
// weld's leg a·√2 otherwise); the same of the main member with the index M;
// s the gap at the main member; ü_o, ü_u the element's top below the beam's
// top and its bottom above the beam's bottom; h_o, h_u the beam's top and
// bottom below the main member's; r_n the notch corner (the radius of
// drilled notches, else 0).

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/cp850.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "material/fastener_spacing.h"
#include "sheets/action_button.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"
#include "sheets/input_pages.h"
#include "sheets/page_items.h"

namespace {

constexpr double kTol = 0.001;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kDrillableNotch = 0.1;  // depth and length from which a notch can be drilled

// Corner size of a section at its top and bottom flange.
double Corner_Top(const SectionRecord& s) { return s.rolled ? s.r_o : s.a_o * kSqrt2; }
double Corner_Bottom(const SectionRecord& s) { return s.rolled ? s.r_u : s.a_u * kSqrt2; }

// As the data check finds them: a notch kept ticked on a column flange or a
// plate is not in use.
bool Top_Notch_In_Use(const ConnectionSide& s) { return s.notch_o && s.e_o >= kTol && s.a_o >= kTol; }
bool Bottom_Notch_In_Use(const ConnectionSide& s) { return s.notch_u && s.e_u >= kTol && s.a_u >= kTol; }

// The beam's end cuts into the main member's fillet at one flange: gap s,
// offset h (h_o or h_u), the main member's flange width b_M, web t_wM,
// flange t_M and corner f_M.
bool Cuts_Into_Fillet(double s, double h, double b_M, double t_wM, double t_M, double f_M) {
    if (s >= (b_M - t_wM) / 2.0 + kTol) return false;
    if (f_M - s <= -kTol) return false;
    if ((h - t_M) - f_M >= kTol) return false;
    return std::sqrt((f_M - s) * (f_M - s) + (h - t_M - f_M) * (h - t_M - f_M)) > f_M - kTol;
}

struct SidePage {
    ConnectionRecord* r;
    ConnectionSide* s;
    int side;
    page::Frame f;
    int* flag;       // the current enabled word
    int colour;      // the text colour
    bool hollow;
    double r_n;      // notch corner
    // The word of the boxes that stay active while the fields beside them
    // are grey (the web reinforcement, the centred layout, the drilled
    // notches): off where the whole page is read-only.
    int* boxes = page::Always_On();
};

// Fields and units stand where the widest index ("z,19-20") ends; the unit
// clear of a six-digit field's frame, which ends 6 × 8 + 7 = 55 right of the
// field's place.
constexpr int kFieldDx = 345;
constexpr int kUnitDx = 403;

void Unit(const SidePage& p, int x, int y) { page::Text(p.f, x + kUnitDx, y, "mm", page::Normal_Font(), p.colour); }

// A row of the left part or the right column at x: label (may be null),
// symbol, field and unit.
void Row(const SidePage& p, int x, int y, const char* label, const char* letter, const char* index, double* value,
         const char* format, int colour, int* enabled, ItemChangeCallback change, int index_dx = 8) {
    // A greyed page is grey throughout: its derived values and its marks
    // too, since nothing on it is designed or changed.
    if (!p.f.enabled) colour = p.colour;
    if (label != nullptr) page::Text(p.f, x, y, label, page::Normal_Font(), p.colour);
    page::Symbol(p.f, x + 280, y, letter, index, index_dx, p.colour);
    page::Number(p.f, x + kFieldDx, y, value, format, colour, enabled, change);
    Unit(p, x, y);
}

// A row of a count: as Row, without a unit.
void Count_Row(const SidePage& p, int x, int y, const char* label, const char* letter, const char* index,
               double* value, ItemChangeCallback change) {
    page::Text(p.f, x, y, label, page::Normal_Font(), p.colour);
    page::Symbol(p.f, x + 280, y, letter, index, 8, p.colour);
    page::Number(p.f, x + kFieldDx, y, value, "%6.0f", p.colour, p.flag, change);
}

int Thread_Radios(const SidePage& p, int x, int y) {
    int* variable = &Dialog_State.sb_thread_in_shear[p.side];
    Add_Radio_Button_to_View_Area(p.f.area, x, y, "Gewinde liegt in der Scherfuge", page::Normal_Font(), p.colour, 1,
                                  variable, p.flag);
    y += p.f.small;
    Add_Radio_Button_to_View_Area(p.f.area, x, y, "Schaft liegt in der Scherfuge", page::Normal_Font(), p.colour, 0,
                                  variable, p.flag);
    return y + p.f.line;
}

// The bolts at the secondary beam in the left part, with the hint for
// oversized and slotted holes at hint_dx.
int Beam_Bolts(const SidePage& p, int y, const char* hint, int hint_dx) {
    const int x = p.f.x;
    y += 5;
    page::Heading(p.f, x, y, cp850("Schrauben am Nebenträger"));
    if (p.s->fastener_b.hole_kind != kHoleNormal) {
        y += 12;
        page::Text(p.f, x + hint_dx, y, hint, page::Small_Font(), Screen_Colours.brown);
    }
    y += p.f.line;
    page::Fastener(&p.s->fastener_b, p.f, x, &y, *p.flag, 0x196, 1);
    return Thread_Radios(p, x + 20, y);
}

int Material_Mode(const ConnectionRecord* r) { return r->uniform_grade ? 0 : r->check_welds ? 3 : 1; }
int Plate_Mode(const ConnectionRecord* r) { return r->uniform_grade ? 0x70 : r->check_welds ? 0x73 : 0x71; }

// A weld throat: on the EC 3 road at least the smallest throat the design
// takes, refused below it when it is typed.
ItemChangeCallback Throat_Of(const SidePage& p) { return p.r->code == kCodeEc3 ? page::Throat : page::Non_Negative; }

int Welds(const SidePage& p, int y) {
    const int x = p.f.x;
    y += 5;
    page::Heading(p.f, x, y, cp850("Schweißnähte am Nebenträger"));
    y += p.f.line;
    if (p.r->type == kTypeCleatsBoltedWelded) {
        Row(p, x, y, "Dicke je Naht am Winkelschenkel", "a", "w", &p.s->a_w, "%6.1f", p.colour, p.flag,
            Throat_Of(p));
        y += p.f.line;
        if (p.s->web_reinforced) {
            const bool red = p.s->a_w2 > p.s->beam.t_w + kTol;
            Row(p, x, y, "Dicke je Stirnnaht", "a", "w,s", &p.s->a_w2, "%6.1f", red ? Screen_Colours.red : p.colour,
                p.flag, Throat_Of(p));
            y += p.f.line;
        }
    } else {
        Row(p, x, y, "Dicke je Naht", "a", "w", &p.s->a_w, "%6.1f", p.colour, p.flag, Throat_Of(p));
        y += p.f.line;
    }
    return y;
}

int Hollow_Weld(const SidePage& p, int y) {
    const int x = p.f.x;
    y += 5;
    page::Heading(p.f, x, y, cp850("Schweißnähte am Nebenträger"));
    y += p.f.line;
    Row(p, x, y, "Dicke je Naht am Hohlprofil", "a", "w,h", &p.s->a_w2, "%6.1f", p.colour, p.flag,
        Throat_Of(p));
    y += p.f.line + 5;
    page::Heading(p.f, x, y, "Konstruktion");
    return y + p.f.line;
}

int Construction(const SidePage& p, int y) {
    y += 5;
    page::Heading(p.f, p.f.x, y, "Konstruktion");
    y += p.f.line;
    if (p.r->type == kTypeCleatsBoltedWelded && !p.hollow) {
        Add_Checkbox_to_View_Area(p.f.area, p.f.x + 20, y, cp850("Winkelschenkel wirken als Stegverstärkung"),
                                  page::Normal_Font(), p.colour, &p.s->web_reinforced, p.boxes);
        y += p.f.small;
    }
    return y;
}

// The connecting element at the beam from line y on; returns the line below.
int Element(SidePage& p, int y) {
    ConnectionRecord* r = p.r;
    ConnectionSide* s = p.s;
    const int x = p.f.x;
    const int type = r->type;
    const bool cleats = type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted;
    if (cleats && !p.hollow) {
        page::Heading(p.f, x, y, "Winkel");
        y += p.f.line;
        static int angle_types[] = {3, -1};
        page::Section_Block(&s->cleat, p.f, x, &y, *p.flag, angle_types, Material_Mode(r), 2);
        const bool reinforced = type == kTypeCleatsBoltedWelded && s->web_reinforced;
        bool clears = true;
        if (Bottom_Notch_In_Use(*s))
            clears = s->ue_u >= s->e_u + p.r_n - kTol;
        else
            clears = s->ue_u >= s->beam.t_fu + Corner_Bottom(s->beam) - kTol;
        const int colour = reinforced ? Screen_Colours.blue : clears ? p.colour : Screen_Colours.red;
        Row(p, x, y, cp850("Länge der Winkelprofile"), "b", "a", &s->b_a, "%6.1f", colour,
            reinforced ? page::Always_Off() : p.flag, reinforced ? nullptr : page::Non_Negative);
        y += p.f.line;
        if (!r->uniform_bolts)
            y = Beam_Bolts(p, y, cp850("übergroßes oder Langloch: nur Nebenträger, nicht Verfahren nach ECCS"), 20);
        if (type == kTypeCleatsBoltedWelded) y = Welds(p, y);
        return Construction(p, y);
    }
    if (cleats) {
        page::Heading(p.f, x, y, "T-Profil");
        y += p.f.line;
        static int tee_types[] = {11, 15, -1};
        page::Section_Block(&s->cleat, p.f, x, &y, *p.flag, tee_types, Material_Mode(r), 2);
        const int colour = s->ue_u <= 0.0 ? p.colour : Screen_Colours.red;
        Row(p, x, y, cp850("Länge des T-Profils"), "b", "a", &s->b_a, "%6.1f", colour, p.flag, page::Non_Negative);
        y += p.f.line;
        return Hollow_Weld(p, y);
    }
    if (type == kTypeEndPlate) {
        page::Heading(p.f, x, y, "Stirnblech");
        y += p.f.line;
        page::Plate(&s->plates[kEndPlate], p.f, x, &y, *p.flag, p.colour, Plate_Mode(r), "p");
        if (p.hollow) return Hollow_Weld(p, y);
        return Construction(p, Welds(p, y));
    }
    if (type == kTypeFinPlate) {
        page::Heading(p.f, x, y, "Fahnenblech");
        y += p.f.line;
        page::Plate(&s->plates[kFinPlate], p.f, x, &y, *p.flag, p.colour, Plate_Mode(r), "F");
        if (p.hollow) return Hollow_Weld(p, y);
        if (!r->uniform_bolts)
            y = Beam_Bolts(p, y, cp850("übergroßes oder Langloch: nicht Verfahren nach ECCS"), 0);
        return Construction(p, y);
    }
    if (p.hollow) return Hollow_Weld(p, y);
    return Construction(p, y);
}

// h_o, ü_o, ü_u, h_u and s beside the picture, from line y on.
int Position_Rows(SidePage& p, int y) {
    const ConnectionRecord* r = p.r;
    ConnectionSide* s = p.s;
    const SectionRecord& M = r->main_beam;
    const SectionRecord& B = s->beam;
    const int x = p.f.x;
    const int type = r->type;
    const bool reinforced = type == kTypeCleatsBoltedWelded && s->web_reinforced;
    const int red = Screen_Colours.red, blue = Screen_Colours.blue;

    const bool column = r->support == kSupportColumnFlange;
    const bool top_red = !column && !Top_Notch_In_Use(*s) && Cuts_Into_Fillet(s->s, s->h_o, M.b_fo, M.t_w, M.t_fo, Corner_Top(M));
    Row(p, x, y, nullptr, "h", "o", &s->h_o, "%6.1f", top_red ? red : p.colour, p.flag,
        column ? page::Non_Negative : page::Position);
    y += p.f.line;

    // ü_o
    int colour = p.colour;
    int* enabled = p.flag;
    if (!p.hollow && reinforced) {
        colour = blue;
        enabled = page::Always_Off();
    } else if (!p.hollow && type == kTypeEndPlate) {
        colour = s->centred ? blue : p.colour;
        enabled = s->centred ? page::Always_Off() : p.flag;
    } else if (!p.hollow) {
        const double d = Top_Notch_In_Use(*s) ? s->e_o + p.r_n : B.t_fo + Corner_Top(B);
        colour = s->ue_o < d - kTol ? red : s->centred ? blue : p.colour;
        enabled = s->centred ? page::Always_Off() : p.flag;
    } else {
        colour = s->ue_o > 0.0 ? red : s->centred ? blue : p.colour;
        enabled = s->centred ? page::Always_Off() : p.flag;
    }
    Row(p, x, y, nullptr, cp850("ü"), "o", &s->ue_o, "%6.1f", colour, enabled, page::Position);
    y += p.f.line;

    // ü_u, derived
    if (!p.hollow && (reinforced || type == kTypeEndPlate)) {
        colour = blue;
    } else if (!p.hollow) {
        const double d = Bottom_Notch_In_Use(*s) ? s->e_u + p.r_n : B.t_fu + Corner_Bottom(B);
        colour = s->ue_u < d - kTol ? red : blue;
    } else {
        colour = s->ue_u > 0.0 ? red : blue;
    }
    Row(p, x, y, nullptr, cp850("ü"), "u", &s->ue_u, "%6.1f", colour, page::Always_Off(), nullptr);
    y += p.f.line;

    if (!column) {
        const bool bottom_red =
            !Bottom_Notch_In_Use(*s) && Cuts_Into_Fillet(s->s, s->h_u, M.b_fu, M.t_w, M.t_fu, Corner_Bottom(M));
        Row(p, x, y, nullptr, "h", "u", &s->h_u, "%6.1f", bottom_red ? red : blue, page::Always_Off(), nullptr);
        y += p.f.line;
    }

    // s
    if (type == kTypeEndPlate) {
        Row(p, x, y, nullptr, "s", "", &s->s, "%6.1f", blue, page::Always_Off(), nullptr);
    } else {
        bool gap_red = false;
        const double t_2 = s->cleat.t_fo;
        if (type == kTypeCleatsBoltedWelded && !s->web_reinforced) {
            gap_red = r->code == kCodeDin18800 && s->s > 4.0 * t_2 + kTol;
        } else if (type == kTypeCleatsBoltedWelded) {
            const double r_a = s->cleat.rolled ? s->cleat.r_o : 0.0;
            const double low = std::min(s->a_w2 * kSqrt2, B.t_w / 2.0) - kTol;
            gap_red = !(low <= s->s && s->s <= t_2 + kTol + r_a);
        } else if (type == kTypeFinPlate) {
            gap_red = s->a_w > kTol && s->s < s->a_w - kTol;
        }
        Row(p, x, y, nullptr, "s", "", &s->s, "%6.1f", gap_red ? red : p.colour, p.flag, page::Non_Negative);
    }
    return y + p.f.line;
}

// One notch: its check box (with the copy button when both are on) and,
// when it is on, its depth and length rows.
struct NotchRows {
    int* on;
    double* e;
    double* a;
    const char* on_label;
    const char* e_index;
    const char* a_index;
    const char* copy_label;
    int* copy_request;
    double t_f;     // the beam's flange and corner
    double b_M;     // the main member's flange width
    double h;       // h_o or h_u
};

int Notch(SidePage& p, int y, const NotchRows& n, int* notch_flag, bool offer_copy) {
    const int x = p.f.x;
    const ConnectionSide* s = p.s;
    const int colour = page::Text_Colour(*notch_flag != 0);
    // The check box stays where it is when the other notch is ticked; the
    // copy button comes in beside it, past the longer of the two labels.
    Add_Checkbox_to_View_Area(p.f.area, x + 280, y, n.on_label, page::Normal_Font(), colour, n.on, notch_flag);
    if (offer_copy) {
        const int labels = std::max(Text_Pixel_Width_In_Font("Ausklinkung oben", page::Normal_Font()),
                                    Text_Pixel_Width_In_Font("Ausklinkung unten", page::Normal_Font()));
        const int left = x + 280 + labels + 8;
        Add_Rect_to_View_Area(p.f.area, left, y - 16, left + 92, y + 7, Screen_Colours.pale_yellow);
        Add_Action_Button(p.f.area, left + 25, y, n.copy_request, n.copy_label, 0);
    }
    y += p.f.line;
    if (!*n.on) return y;
    const double e = *n.e, a = *n.a;
    const bool e_red = a > kTol && (e < kTol || e < n.t_f - kTol);
    const bool a_red =
        e > kTol && (a < kTol || (a > kTol && a + s->s < (n.b_M - p.r->main_beam.t_w) / 2.0 + kTol && n.h < n.t_f - kTol));
    Row(p, x, y, nullptr, "e", n.e_index, n.e, "%6.1f", e_red ? Screen_Colours.red : colour, notch_flag,
        page::Non_Negative);
    y += p.f.line;
    Row(p, x, y, nullptr, "a", n.a_index, n.a, "%6.1f", a_red ? Screen_Colours.red : colour, notch_flag,
        page::Non_Negative);
    return y + p.f.line;
}

int Notches(SidePage& p, int y) {
    ConnectionSide* s = p.s;
    const SectionRecord& M = p.r->main_beam;
    const SectionRecord& B = s->beam;
    ConnectionDialogState& d = Dialog_State;
    const bool right = p.side == kSideRight;
    int* notch_flag = page::Take_Flag(p.f.enabled && p.r->support == kSupportBeamWeb);
    const bool both = s->notch_ep_o && s->notch_ep_u && *notch_flag;
    const NotchRows top{&s->notch_ep_o, &s->e_o, &s->a_o, "Ausklinkung oben", "o", "o", "wie unten",
                        right ? &d.req_right_top_as_bottom : &d.req_left_top_as_bottom, B.t_fo + Corner_Top(B),
                        M.b_fo, s->h_o};
    const NotchRows bottom{&s->notch_ep_u, &s->e_u, &s->a_u, "Ausklinkung unten", "u", "u", "wie oben",
                           right ? &d.req_right_bottom_as_top : &d.req_left_bottom_as_top, B.t_fu + Corner_Bottom(B),
                           M.b_fu, s->h_u};
    y = Notch(p, y, top, notch_flag, both);
    y = Notch(p, y, bottom, notch_flag, both && s->notch_ep_o);
    if (p.r->support != kSupportBeamWeb && (s->notch_ep_o || s->notch_ep_u)) {
        // Kept for a switch back to the web; say why they are grey.
        page::Text(p.f, p.f.x + 262, y - 6, cp850("Ausklinkungen nur beim Anschluss am Trägersteg"),
                   page::Small_Font(), Screen_Colours.grey);
        y += p.f.small;
    } else if (p.r->code == kCodeDin18800 && p.r->type == kTypeFinPlate && p.f.enabled) {
        // The DIN 18800 road designs no notched fin-plate connection: said
        // here, where the notch is set, red while one is ticked (the design
        // refuses it), so that it is taken off before the design.
        const bool ticked = s->notch_ep_o || s->notch_ep_u;
        // Two lines beside the sketch, inside the column.
        const int colour = ticked ? Screen_Colours.red : Screen_Colours.brown;
        page::Text(p.f, p.f.x + 262, y - 6, "Ausklinkung am Fahnenblech", page::Small_Font(), colour);
        y += p.f.small;
        page::Text(p.f, p.f.x + 262, y - 6, cp850("wird bei DIN 18800 nicht berücksichtigt"), page::Small_Font(),
                   colour);
        y += p.f.small;
    }
    p.flag = page::Take_Flag(p.f.enabled);
    return y;
}

const char* Picture_Name(const SidePage& p, char* buffer, int size) {
    const int type = p.r->type;
    const char* side = p.side == kSideRight ? "re" : "li";
    if (p.hollow) {
        if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted) {
            std::snprintf(buffer, static_cast<size_t>(size), "DI3_2_NT%s_1h.bmp", side);
            return buffer;
        }
        if (type == kTypeFinPlate) {
            std::snprintf(buffer, static_cast<size_t>(size), "DI3_2_NT%s_3h.bmp", side);
            return buffer;
        }
        return nullptr;
    }
    if (type < kTypeCleatsBoltedWelded || type > kTypeNone) return nullptr;
    std::snprintf(buffer, static_cast<size_t>(size), "DI3_%d_NT%s_%d.bmp", p.r->support == kSupportBeamWeb ? 0 : 1,
                  side, type);
    return buffer;
}

// The common rows: centring, the position rows beside the picture, the
// notches and the drilled-notch option. Returns the end of the left part.
int Common_Rows(SidePage& p, int y) {
    ConnectionSide* s = p.s;
    const int x = p.f.x;
    const bool reinforced = p.r->type == kTypeCleatsBoltedWelded && s->web_reinforced;
    int* rows_flag = page::Take_Flag(p.f.enabled && !reinforced);
    Add_Checkbox_to_View_Area(p.f.area, x + 20, y, cp850("Anschluss mittig auf Nebenträger anordnen"), page::Normal_Font(),
                              page::Text_Colour(*rows_flag), &s->centred, p.boxes);
    y += p.f.line;
    *rows_flag = p.f.enabled ? 1 : 0;
    p.flag = rows_flag;
    const int y_g = y;
    y = Position_Rows(p, y_g + 5);
    if (!p.hollow) y = Notches(p, y);

    char name[32];
    if (const char* picture = Picture_Name(p, name, sizeof name)) {
        Add_Bitmap_to_View_Area(p.f.area, picture, x - 20, y_g - 5, x + 230, y_g + 200, -1);
        if (!p.f.enabled) Set_Bitmap_Greyed(p.f.area);
    }
    // The rows below start clear of the picture's bottom edge.
    if (p.r->type >= kTypeCleatsBoltedWelded && p.r->type <= kTypeNone) y = std::max(y, y_g + 200 + 12);
    if (p.r->support == kSupportColumnFlange) {
        page::Text(p.f, p.side == kSideRight ? x + 150 : x + 40, y_g - 8, "Bezugsebene", page::Small_Font(),
                   p.colour);
    }

    const bool top = s->notch_o && s->e_o > kDrillableNotch && s->a_o > kDrillableNotch;
    const bool bottom = s->notch_u && s->e_u > kDrillableNotch && s->a_u > kDrillableNotch;
    if (!p.hollow && (top || bottom)) {
        Add_Checkbox_to_View_Area(p.f.area, x + 20, y, cp850("Ausführung der Ausklinkungen mit Bohrung"),
                                  page::Normal_Font(), p.colour, &s->notch_drilled, p.boxes);
        y += p.f.line;
        const bool drilled = s->notch_drilled != 0;
        page::Text(p.f, x, y, drilled ? "Bohrradius" : "Ausrundungsradius", page::Normal_Font(), p.colour);
        page::Text(p.f, x + 280, y, "r", page::Normal_Font(), p.colour);
        page::Text(p.f, x + 288, y + 2, drilled ? "b" : "a", page::Small_Font(), p.colour);
        page::Number(p.f, x + kFieldDx, y, &s->r_notch, "%6.1f", p.colour, p.flag, page::Non_Negative);
        Unit(p, x, y);
        y += p.f.line;
    }
    return y;
}

// The bolt layout at the beam in the right column; returns the line below.
int Beam_Layout(SidePage& p, int xr, int y) {
    ConnectionSide* s = p.s;
    ConnectionDialogState& d = Dialog_State;
    const FastenerRecord* bolt = &s->fastener_b;
    const int red = Screen_Colours.red, blue = Screen_Colours.blue;
    auto colour_below = [&](double v, double minimum, int normal) { return v < minimum - kTol ? red : normal; };
    char index[24];

    y += 5;
    page::Heading(p.f, xr, y, cp850("Schrauben am Nebenträger"));
    y += p.f.line;
    Count_Row(p, xr, y, "Anzahl der Schraubenreihen vertikal", "n", "z", &d.sb_rows_vertical[p.side], page::Row_Count);
    y += p.f.line;
    const int n_z = std::min(page::Count_Of(d.sb_rows_vertical[p.side]), kLayoutMaxRows);
    Row(p, xr, y, "oberer Randabstand", "e", "z,0", &s->d_z[0], "%6.1f",
        colour_below(s->d_z[0], Fastener_Min_e1(bolt), p.colour), p.flag, page::Non_Negative);
    Keep_Bolt_On_Element(p.f.area, p.r, p.side, &s->d_z[0]);
    y += p.f.line;
    if (n_z > 1) {
        page::Text(p.f, xr, y, "vertikaler Schraubenabstand", page::Normal_Font(), p.colour);
        page::Text(p.f, xr, y + 12, "von oben", page::Small_Font(), Screen_Colours.grey);
        for (int i = 1; i < n_z; ++i) {
            std::snprintf(index, sizeof index, "z,%d-%d", i, i + 1);
            Row(p, xr, y, nullptr, "p", index, &s->d_z[i], "%6.1f",
                colour_below(s->d_z[i], Fastener_Min_p1(bolt), p.colour), p.flag, page::Non_Negative);
            Keep_Bolt_On_Element(p.f.area, p.r, p.side, &s->d_z[i]);
            y += p.f.line;
        }
        if (n_z == 2) y += p.f.small - 12;
    }
    Row(p, xr, y, "unterer Randabstand", "e", "z,n", &d.sb_bottom_edge[p.side], "%6.1f",
        colour_below(d.sb_bottom_edge[p.side], Fastener_Min_e1(bolt), blue), page::Always_Off(), nullptr);
    y += p.f.line;
    Count_Row(p, xr, y, "Anzahl der Schraubenreihen horizontal", "n", "x", &d.sb_rows_horizontal[p.side],
              page::Count_Min_One);
    y += p.f.line;
    const int n_x = std::min(page::Count_Of(d.sb_rows_horizontal[p.side]), kLayoutMaxRows);
    Row(p, xr, y, "seitlicher Randabstand (Anschlussblech)", "e", "x,0", &s->d_y[0], "%6.1f",
        colour_below(s->d_y[0], Fastener_Min_e2(bolt), p.colour), p.flag, page::Non_Negative);
    Keep_Bolt_On_Element(p.f.area, p.r, p.side, &s->d_y[0]);
    y += p.f.line;
    if (n_x > 1) {
        page::Text(p.f, xr, y, "horizontaler Schraubenabstand", page::Normal_Font(), p.colour);
        page::Text(p.f, xr, y + 12, cp850("von außen"), page::Small_Font(), Screen_Colours.grey);
        for (int i = 1; i < n_x; ++i) {
            std::snprintf(index, sizeof index, "x,%d-%d", i, i + 1);
            Row(p, xr, y, nullptr, "p", index, &s->d_y[i], "%6.1f",
                colour_below(s->d_y[i], Fastener_Min_p2(bolt), p.colour), p.flag, page::Non_Negative);
            Keep_Bolt_On_Element(p.f.area, p.r, p.side, &s->d_y[i]);
            y += p.f.line;
        }
        if (n_x == 2) y += p.f.small - 12;
    }
    Row(p, xr, y, cp850("seitlicher Randabstand (Nebenträger)"), "e", "x,n", &d.sb_outer_edge[p.side], "%6.1f",
        colour_below(d.sb_outer_edge[p.side], Fastener_Min_e2(bolt), blue), page::Always_Off(), nullptr);
    return y + p.f.line;
}

}  // namespace

void Build_Secondary_Beam_Page(ConnectionRecord* r, int side, int area, int x, int* y_io, int line_step,
                               int small_step, int width, int enabled) {
    if (r == nullptr || y_io == nullptr || (side != kSideRight && side != kSideLeft)) return;
    ConnectionSide* s = &r->side[side];
    // DIN 18800 designs the right side only: the left side's values are
    // shown, not edited, and the page says why.
    const bool din_left = side == kSideLeft && r->code == kCodeDin18800;
    if (din_left) enabled = 0;
    const page::Frame f{area, x, line_step, small_step, width, enabled};
    const int half = width / 2;
    const int xr = x + half;

    Sketch_Frame.width = (width - half) - 60;
    Sketch_Frame.height = std::min(width - half, 260) - 60;
    Fit_Sketch_Frame(r);
    page::First_Form_Slots(side == kSideRight ? 2 : 3);
    SidePage p{r, s, side, f, page::Take_Flag(enabled), page::Text_Colour(enabled), false,
               0.0};
    if (din_left) p.boxes = page::Always_Off();
    const int y_top = *y_io + line_step;
    int y = y_top;

    const int brown = Screen_Colours.brown;
    const char* beam = cp850("Nebenträger");
    Add_Checkbox_to_View_Area(area, x + 20, y, beam, page::Bold_Font(), brown, &s->present, page::Always_On());
    // The side name one blank after the label (bold is a pixel wider), where
    // the label reaches its place.
    const int name_x = std::max(x + 100, x + 20 + Text_Pixel_Width_In_Font(beam, page::Bold_Font()) + 1 +
                                             Text_Pixel_Width_In_Font(" ", page::Bold_Font()));
    const char* name = side == kSideRight ? "rechts" : "links";
    page::Text(f, name_x, y, name, page::Bold_Font(), brown);
    if (!s->present) {
        page::Take_Flag(enabled);
        *y_io = y_top;
        return;
    }
    if (r->side[kSideRight].present && r->side[kSideLeft].present) {
        // The copy button's band, moved along with the side name.
        const int band_x = std::max(x + 140, name_x + Text_Pixel_Width_In_Font(name, page::Bold_Font()) + 1 +
                                                 Text_Pixel_Width_In_Font(" ", page::Bold_Font()));
        const char* copy = side == kSideRight ? "wie links" : "wie rechts";
        const int band_end = std::max(band_x + 95, band_x + 30 + Text_Pixel_Width_In_Font(copy, page::Normal_Font()) + 5);
        if (din_left) {
            // The copy would change the side the page only shows: its label
            // stands grey, without the button.
            page::Text(f, band_x + 30, y, copy, page::Normal_Font(), Screen_Colours.grey);
        } else {
            Add_Rect_to_View_Area(area, band_x, y - 16, band_end, y + 7, Screen_Colours.pale_yellow);
            Add_Action_Button(area, band_x + 30, y,
                              side == kSideRight ? &Dialog_State.req_copy_left_to_right
                                                 : &Dialog_State.req_copy_right_to_left,
                              copy, 0);
        }
    }

    if (din_left) {
        // A line of its own, clear of the copy band and the section's buttons.
        y += small_step + 2;
        page::Text(f, x + 40, y, cp850("DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen."),
                   page::Small_Font(), Screen_Colours.brown);
    }
    y += line_step + (s->beam.kind == 1 ? 10 : 0) + 5;
    static int beam_types[] = {4, 5, 7, 10, 13, 1, 9, 8, -1};
    page::Section_Block(&s->beam, f, x, &y, *p.flag, beam_types, Material_Mode(r), 1);
    y += 5;
    p.hollow = Side_Is_Hollow(s) != 0;
    p.r_n = s->notch_drilled ? s->r_notch : 0.0;

    y = Element(p, y);
    const int left_end = Common_Rows(p, y);

    int yr = y_top;
    if ((r->type == kTypeCleatsBolted || r->type == kTypeFinPlate) && !p.hollow) yr = Beam_Layout(p, xr, yr);
    const int h = Sketch_Frame.height;
    Sketch_Frame.page_mode = side == kSideRight ? 4 : 3;
    Add_Drawn_Box_to_View_Area(area, xr, yr, xr + Sketch_Frame.width, yr + h, r, Draw_Dialog_Sketch);
    yr += h + line_step;
    Add_Drawn_Box_to_View_Area(area, xr, yr, xr + Sketch_Frame.width, yr + h, r,
                               side == kSideRight ? Draw_Side_View_Right : Draw_Side_View_Left);
    yr += h + line_step;

    y = std::max(yr, left_end);
    Add_Line_to_View_Area(area, xr - 20, y_top - 15, xr - 20, y - line_step, Screen_Colours.grey);
    page::Take_Flag(enabled);
    *y_io = y;
}
