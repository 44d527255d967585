// The general page: the code, the partial safety factors, the export and
// import of the connection's data, the uniform steel grade and bolts, the
// connection type, the options of the verification and the sketch of the
// connection.
//
// Two columns: the left from x, the right from xr = x + W/2, with a grey
// rule between them; below a rule the row of connection types spans the
// page, and below that the options (left) stand beside the sketch (right).
// Under DIN 18800 the options are fixed (conventional design, the welds
// checked except for cleats bolted on both legs and without an element, no
// cross-section check): the page shows none of them and sets them in the
// record, as it sets the uniform grade and bolts that DIN 18800 uses where
// they replace nothing entered.

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "annex/standards.h"
#include "base/cp850.h"
#include "base/position_info.h"
#include "dialog/text_width.h"
#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "joint/din_road_check.h"
#include "platform/window/colours.h"
#include "sheets/action_button.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"
#include "sheets/input_pages.h"
#include "sheets/page_items.h"
#include "sheets/switch_memory.h"

namespace {

constexpr int kStandardEc3 = 12;
constexpr int kStandardDin18800 = 25;
constexpr int kCodeTextSize = 30;

const char* const kExportLabel = "Daten exportieren";
const char* const kImportLabel = "Daten importieren";

// The right end of the pale bands behind the export and import buttons:
// as far past the longer label, as the screen measures it, as the bands
// begin before the buttons' picture (5 pixels), and never short of x + 130.
int Action_Band_Right(int x) {
    const int label = std::max(Text_Pixel_Width_In_Font(kExportLabel, page::Normal_Font()),
                               Text_Pixel_Width_In_Font(kImportLabel, page::Normal_Font()));
    return std::max(x + 130, x + 20 + label - 1 + 5);
}

// The entries of the code choice, filled at every build.
char code_texts[2][kCodeTextSize];
ChoiceEntry code_choices[2];

const char* const kNoContactPressure = cp850("Nachweis ohne Kontaktpressung");
const char* const kHollowHint = cp850("wegen Hohlprofil");
const char* const kEccs = cp850("nach ECCS (Europäischer Standard)");
const char* const kHingeAtMain = cp850("Gelenk am Hauptträger");
const char* const kOversizedHint = cp850("übergroßes oder Langloch: nur Nebenträger, nicht Verfahren nach ECCS");

void Fill_Code_Choices() {
    const int standards[2] = {kStandardEc3, kStandardDin18800};
    for (int i = 0; i < 2; ++i) {
        std::snprintf(code_texts[i], kCodeTextSize, "%s", Standard_Designation(standards[i], 0, 1));
        code_choices[i].colour = Screen_Colours.black;
        code_choices[i].text = code_texts[i];
    }
}

// The hint beside an item a hollow secondary beam switches off: right-aligned
// at half the page width as passed.
void Hollow_Hint(const page::Frame& f, int y) {
    page::Right_Text(f, f.width / 2 - 10, y, kHollowHint, page::Small_Font(), Screen_Colours.brown);
}

// The left column's top: code, safety factors, export and import. Returns
// the line below it.
int Left_Column(ConnectionRecord* r, const page::Frame& f, int y, int* flag) {
    const int x = f.x;
    const int colour = page::Text_Colour(f.enabled);
    page::Text(f, x, y, "Vorschrift", page::Bold_Font(), BLUE_CI());
    Add_Choice_Field_to_View_Area(f.area, x + 126, y, code_choices, page::Normal_Font(), 13, 2, &r->code,
                                  page::Always_On());
    Set_Item_Change_Callback(f.area, Note_Code_Chosen);
    y += f.line + 5;
    if (r->code == kCodeDin18800) {
        page::Text(f, x, y, "Materialsicherheitsbeiwert", page::Bold_Font(), colour);
        page::Text(f, x + 190, y, cp850("γ"), page::Normal_Font(), colour);
        page::Text(f, x + 198, y + 2, "M", page::Small_Font(), colour);
        page::Number(f, x + 220, y, &r->gamma_M, "%6.2f", colour, flag, page::Partial_Factor);
        y += f.line;
    } else {
        page::Safety_Factors(&r->safety, f, x, &y, f.enabled, 7, 1);
    }
    const int band_right = Action_Band_Right(x);
    Add_Rect_to_View_Area(f.area, x - 5, y - 4, band_right, y + 15, Screen_Colours.pale_yellow);
    y += 10;
    Add_Action_Button(f.area, x + 20, y, &Dialog_State.req_export, kExportLabel, 0);
    y += f.line;
    Add_Rect_to_View_Area(f.area, x - 5, y - 14, band_right, y + 5, Screen_Colours.pale_yellow);
    Add_Action_Button(f.area, x + 20, y, &Dialog_State.req_import, kImportLabel, 0);
    return y + f.line;
}

// The thread radio pair of a set of bolts at (x, y); returns the line below.
int Thread_Radios(const page::Frame& f, int x, int y, int* variable, int* flag, int colour) {
    Add_Radio_Button_to_View_Area(f.area, x, y, "Gewinde liegt in der Scherfuge", page::Normal_Font(), colour, 1,
                                  variable, flag);
    y += f.small;
    Add_Radio_Button_to_View_Area(f.area, x, y, "Schaft liegt in der Scherfuge", page::Normal_Font(), colour, 0,
                                  variable, flag);
    return y + f.line;
}

// The right column's top: the uniform grade and bolts. Returns the line below.
int Right_Column(ConnectionRecord* r, const page::Frame& f, int xr, int y, int* flag) {
    const int colour = page::Text_Colour(f.enabled);
    if (r->code == kCodeDin18800) {
        // DIN 18800 designs one steel and one set of bolts, but takes them on
        // only where they replace nothing entered: a part of a steel or bolt
        // of its own keeps it, and the road's check refuses it by name.
        if (!r->uniform_grade && Din_Uniform_Grade_Replaces_Nothing(r)) r->uniform_grade = 1;
        page::Material(&r->uniform_material, f, xr, &y, 1, colour, 2);
        y += 5;
        page::Fastener(&r->fastener, f, xr, &y, f.enabled, 0x296, 1);
        if (!r->uniform_bolts && Din_Uniform_Bolts_Replace_Nothing(r)) r->uniform_bolts = 1;
        return y;
    }
    Add_Checkbox_to_View_Area(f.area, xr + 20, y, cp850("einheitliche Stahlsorte für alle Verbindungsbleche"),
                              page::Bold_Font(), colour, &r->uniform_grade, page::Always_On());
    y += f.line;
    if (r->uniform_grade) page::Material_Variant(&r->uniform_material, f, xr, &y, f.enabled, colour, 2);
    y += 5;
    Add_Checkbox_to_View_Area(f.area, xr + 20, y, cp850("einheitliche Schrauben für alle Verbindungselemente"),
                              page::Bold_Font(), colour, &r->uniform_bolts, page::Always_On());
    if (!r->uniform_bolts) return y + f.line;
    if (r->fastener.hole_kind != kHoleNormal) {
        y += 12;
        page::Text(f, xr + 20, y, kOversizedHint, page::Small_Font(), Screen_Colours.brown);
    }
    y += f.line;
    const bool bolted_at_beam = r->type == kTypeCleatsBolted || r->type == kTypeFinPlate;
    page::Fastener(&r->fastener, f, xr, &y, f.enabled, bolted_at_beam ? 0x196 : 0x96, 1);
    return Thread_Radios(f, xr + 20, y, &Dialog_State.uniform_thread_in_shear, flag, colour);
}

// The row of connection types; returns its line.
void Type_Row(ConnectionRecord* r, const page::Frame& f, int y, int* flag) {
    struct TypeButton { int dx; const char* label; int type; };
    static const TypeButton buttons[] = {
        {20, "Stirnplatte", kTypeEndPlate},
        {130, "Fahnenblech", kTypeFinPlate},
        {260, "Winkelprofile geschraubt/geschraubt", kTypeCleatsBolted},
        {545, cp850("Winkelprofile geschraubt/geschweißt"), kTypeCleatsBoltedWelded},
        {825, "kein Anschlusstyp", kTypeNone},
    };
    const int colour = f.enabled ? Screen_Colours.blue : Screen_Colours.grey;
    for (const TypeButton& b : buttons) {
        Add_Radio_Button_to_View_Area(f.area, f.x + b.dx, y, b.label, page::Bold_Font(), colour, b.type, &r->type,
                                      flag);
        Set_Item_Change_Callback(f.area, Note_Type_Chosen);
    }
}

// The fixed options of DIN 18800.
// The EC 3 options the DIN 18800 road overwrites: kept when the page first
// shows DIN 18800, given back when it shows EC 3 again.
void Keep_Or_Restore_Ec3_Options(ConnectionRecord* r) {
    ConnectionDialogState::Ec3Options& k = Dialog_State.ec3_options;
    // Kept options belong to one record of one position: another position
    // opened in the same run never gets them.
    if (k.kept && (k.owner != r || std::strcmp(k.position, Position_Number()) != 0)) k.kept = 0;
    if (r->code == kCodeDin18800 && !k.kept) {
        k.kept = 1;
        k.owner = r;
        std::snprintf(k.position, sizeof k.position, "%s", Position_Number());
        k.check_spacings = r->check_spacings;
        k.model_safety = r->model_safety;
        k.method = r->method;
        k.check_welds = r->check_welds;
        k.weld_method = r->weld_method;
        k.check_section = r->check_section;
        k.section_method = r->section_method;
        k.notch_region_only = r->notch_region_only;
        k.uniform_grade = r->uniform_grade;
        k.uniform_bolts = r->uniform_bolts;
    } else if (r->code != kCodeDin18800 && k.kept) {
        r->check_spacings = k.check_spacings;
        r->model_safety = k.model_safety;
        r->method = k.method;
        r->check_welds = k.check_welds;
        r->weld_method = k.weld_method;
        r->check_section = k.check_section;
        r->section_method = k.section_method;
        r->notch_region_only = k.notch_region_only;
        // The uniform grade and bolts are the DIN road's own only while they
        // still read as it leaves them: the switch back may have given them
        // back already.
        if (r->uniform_grade == 1) r->uniform_grade = k.uniform_grade;
        if (r->uniform_bolts == 1) r->uniform_bolts = k.uniform_bolts;
        k.kept = 0;
    }
}

void Din_Options(ConnectionRecord* r) {
    r->check_spacings = 0;
    r->model_safety = 0;
    r->method = kMethodConventional;
    if (r->type != kTypeCleatsBolted && r->type != kTypeNone) {
        r->check_welds = 1;
        r->weld_method = 0;
    }
    r->check_section = 0;
}

// The options of EC 3 from line y on; returns the line below them.
int Ec3_Options(ConnectionRecord* r, const page::Frame& f, int y, int* flag) {
    const int x = f.x;
    const int colour = page::Text_Colour(f.enabled);
    const int font = page::Normal_Font();
    const bool hollow = Any_Side_Hollow(r) != 0;
    const int type = r->type;
    if (type != kTypeNone) {
        Add_Checkbox_to_View_Area(f.area, x + 20, y, cp850("Schraubenabstände überprüfen"), font, colour,
                                  &r->check_spacings, flag);
        if (r->method == kMethodConventional && (type == kTypeEndPlate || type == kTypeFinPlate)) {
            y += f.small;
            Add_Checkbox_to_View_Area(f.area, x + 20, y,
                                      cp850("Sicherheit der Modellbildung (EC 3-1-8, 4.9(6)) ggf. überprüfen"), font,
                                      colour, &r->model_safety, flag);
            if (type == kTypeFinPlate) {
                y += f.small;
                Add_Checkbox_to_View_Area(f.area, x + 20, y,
                                          cp850("Lochleibung am Nebenträger-Steg (EC 3-1-8, 6.3.1(10)) nicht begrenzen"),
                                          font, colour, &r->no_bearing_limit, flag);
            }
        }
        y += f.line;
        if (type == kTypeCleatsBoltedWelded || type == kTypeCleatsBolted) {
            Add_Checkbox_to_View_Area(f.area, x + 20, y, kNoContactPressure, font, colour, &r->no_contact_pressure,
                                      hollow ? page::Always_Off() : flag);
            if (hollow) Hollow_Hint(f, y);
            y += f.line;
        }
        if ((type == kTypeCleatsBoltedWelded || type == kTypeFinPlate) && Has_Slotted_Holes(r)) {
            // The share is a percentage of F_b,Rd, as the bearing check reads it.
            page::Text(f, x, y, cp850("Langloch: Lochleibungsanteil || Längsachse"), font, colour);
            page::Text(f, x + 305, y, "F", font, colour);
            page::Text(f, x + 313, y + 2, "b,Rd,||", page::Small_Font(), colour);
            page::Text(f, x + 366, y, "=", font, colour);
            page::Number(f, x + 385, y, &r->bearing_share_slotted, "%3.0f", colour, flag, page::Percent);
            page::Text(f, x + 420, y, "% F", font, colour);
            page::Text(f, x + 441, y + 2, "b,Rd", page::Small_Font(), colour);
            y += f.line;
        }
    }
    Add_Checkbox_to_View_Area(f.area, x + 20, y, cp850("ohne Nachweisführung"), font, colour, &Dialog_State.no_check,
                              flag);
    y += f.line;

    if (type != kTypeNone) {
        y += 5;
        page::Text(f, x, y, "Nachweis der Verbindung", page::Bold_Font(), colour);
        r->check_connection = 1;
        y += f.line;
        Add_Radio_Button_to_View_Area(f.area, x + 20, y, "konventionelle Methode", font, colour, kMethodConventional,
                                      &r->method, flag);
        Set_Item_Change_Callback(f.area, Note_Method_Chosen);
        y += f.small;
        if (type == kTypeFinPlate && r->method == kMethodConventional) {
            Add_Radio_Button_to_View_Area(f.area, x + 40, y, cp850("Gelenk am Nebenträger"), font, colour, 0,
                                          &r->hinge_at_main_beam, flag);
            y += f.small;
            Add_Radio_Button_to_View_Area(f.area, x + 40, y, kHingeAtMain, font, colour, 1, &r->hinge_at_main_beam,
                                          hollow ? page::Always_Off() : flag);
            if (hollow) Hollow_Hint(f, y);
            y += f.line;
        }
        Add_Radio_Button_to_View_Area(f.area, x + 20, y, kEccs, font, colour, kMethodEccs, &r->method,
                                      hollow ? page::Always_Off() : flag);
        Set_Item_Change_Callback(f.area, Note_Method_Chosen);
        if (hollow) Hollow_Hint(f, y);
        if (r->method == kMethodEccs) {
            y += f.small;
            Add_Radio_Button_to_View_Area(f.area, x + 40, y, kHingeAtMain, font, colour, 1, &r->hinge_at_main_beam,
                                          page::Always_Off());
            y += f.small;
            Add_Checkbox_to_View_Area(f.area, x + 40, y, "Voraussetzungen ignorieren", font, colour,
                                      &r->ignore_prerequisites, flag);
        }
        y += f.line;
        if (type == kTypeCleatsBoltedWelded || type == kTypeEndPlate || type == kTypeFinPlate) {
            y += 5;
            Add_Checkbox_to_View_Area(f.area, x + 20, y, cp850("Nachweis der Schweißnähte"), page::Bold_Font(),
                                      colour, &r->check_welds, page::Always_On());
            y += f.line;
            if (r->check_welds) {
                Add_Radio_Button_to_View_Area(f.area, x + 40, y, "mit dem richtungsbezogenen Verfahren", font,
                                              colour, 1, &r->weld_method, page::Always_On());
                y += f.small;
                Add_Radio_Button_to_View_Area(f.area, x + 40, y, "mit dem vereinfachten Verfahren", font, colour, 0,
                                              &r->weld_method, page::Always_On());
                y += f.line;
            }
        }
    }

    y += 5;
    const char* const kSectionCheck = cp850("Querschnittsnachweis des Nebenträgers");
    if (type == kTypeNone) {
        page::Text(f, x, y, kSectionCheck, page::Bold_Font(), colour);
        r->check_section = 1;
    } else {
        Add_Checkbox_to_View_Area(f.area, x + 20, y, kSectionCheck, page::Bold_Font(), colour, &r->check_section,
                                  page::Always_On());
    }
    y += f.line;
    if (r->check_section) {
        const int xo = type == kTypeNone ? x + 20 : x + 40;
        Add_Radio_Button_to_View_Area(f.area, xo, y, "Verfahren 'Elastisch-Plastisch'", font, colour, 1,
                                      &r->section_method, page::Always_On());
        y += f.small;
        Add_Radio_Button_to_View_Area(f.area, xo, y, "Verfahren 'Elastisch-Elastisch'", font, colour, 0,
                                      &r->section_method, page::Always_On());
        y += f.line;
        Add_Checkbox_to_View_Area(f.area, xo, y, "nur im Bereich von Ausklinkungen", font, colour,
                                  &r->notch_region_only, page::Always_On());
        y += f.line;
    }
    return y;
}

}  // namespace

void Build_General_Page(ConnectionRecord* r, int area, int x, int* y_io, int line_step, int small_step, int width,
                        int enabled) {
    if (r == nullptr || y_io == nullptr) return;
    Switch_Memory_Before_Build(r);
    Keep_Or_Restore_Ec3_Options(r);
    const page::Frame f{area, x, line_step, small_step, width, enabled};
    const int half = width / 2;
    const int xr = x + half;
    const int y_top = *y_io + line_step;

    Sketch_Frame.width = (width - half) - 60;
    Sketch_Frame.height = std::min(width - half, 260) - 60;
    Fit_Sketch_Frame(r);
    Fill_Code_Choices();
    int* flag = page::Take_Flag(enabled);
    page::First_Form_Slots(0);

    const int left_end = Left_Column(r, f, y_top, flag);
    int y = Right_Column(r, f, xr, y_top, flag);
    y = std::max(y + 5, left_end);
    Add_Line_to_View_Area(area, xr - 20, y_top - 15, xr - 20, y - line_step, Screen_Colours.grey);
    Add_Line_to_View_Area(area, x, y, width - 20, y, Screen_Colours.grey);
    y += line_step + 5;

    Type_Row(r, f, y, flag);
    y += line_step;
    Add_Line_to_View_Area(area, x, y, width - 20, y, Screen_Colours.grey);
    const int y_s = y + line_step + 5;
    y = y_s + 5;

    if (r->code == kCodeDin18800) Din_Options(r);
    else y = Ec3_Options(r, f, y, flag);

    Sketch_Frame.page_mode = 1;
    Add_Drawn_Box_to_View_Area(area, xr, y_s, xr + Sketch_Frame.width, y_s + Sketch_Frame.height, r,
                               Draw_Dialog_Sketch);
    y = std::max(y_s + Sketch_Frame.height + line_step, y);
    Add_Line_to_View_Area(area, xr - 20, y_s - 15, xr - 20, y - line_step, Screen_Colours.grey);
    page::Take_Flag(enabled);
    *y_io = y;
    Switch_Memory_After_Build(r);
}
