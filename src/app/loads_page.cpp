// The loads page and its imports (see loads_page.h).
//
// The table and the rules by which imported values become rows stand in
// sheets/load_table.cpp, so they are tested without a screen; this file
// holds what asks the user: the page's items, the information sheets, the
// file-name sheet and the tools.

#include "app/loads_page.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/connection_run.h"
#include "app/session_sheets.h"
#include "base/cp850.h"
#include "base/export_object.h"
#include "base/messages.h"
#include "base/run_settings.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "dialog/keyword_file_sheet.h"
#include "dialog/member_force_tool.h"
#include "drawing/screen_colours.h"
#include "dialog/table_editor.h"
#include "dialog/text_width.h"
#include "dialog/tool_launchers.h"
#include "dialog/view_area.h"
#include "joint/connection_record.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"
#include "sheets/action_button.h"
#include "sheets/load_table.h"

namespace {

constexpr int kLineStep = 18;
constexpr int kLogoWidth = 56;  // the programs' logo in the component import's label
constexpr int kButtonGap = 5;   // from the end of a label to its icon button
constexpr int kLabelGap = 25;   // from an icon button to the next label
const char* const kCutNames[2] = {cp850("Träger (rechts)"), cp850("Träger (links)")};

int tool_known = 0;   // the tool was looked for in this run
int tool_present = 0;

int Side_Mode(const ConnectionRecord* r) {
    const bool right = r->side[0].present != 0, left = r->side[1].present != 0;
    if (right && left) return kSidesBoth;
    if (right) return kSidesRight;
    if (left) return kSidesLeft;
    return kSidesNone;
}

bool First_Array_Holds_Loads(const JointLoadSet& loads) {
    for (int i = 0; i < loads.count; ++i)
        if (JointLoads_CaseActive(&loads, i)) return true;
    return false;
}

int Info_Colour() { return Nearest_RGB_Color(128, 64, 0); }

void Info_Line(int area, int x, int* y, const char* text, bool emphasised) {
    const ScreenColours& c = Screen_Colours;
    Add_Text_to_View_Area(area, x, *y, text, emphasised ? c.font_bold : c.font_normal, Info_Colour(), 0);
}

std::string Format(const char* format, int value) {
    char line[160];
    std::snprintf(line, sizeof line, format, value);
    return line;
}

// "KSV-Export-Bauteil: ..." and what the import found, one block per import.
void Write_Export_Info(FILE* info, const ComponentChoice* component, int cuts) {
    if (info == nullptr) return;
    Stream_Printf(info, "KSV-Export-Bauteil: %s", component ? component->name1 : "");
    Stream_Printf(info, " (letzte Aktion: %s)", component ? component->name2 : "");
    Stream_Printf(info, "\n");
    if (cuts == 2) {
        Stream_Printf(info, "Kontrollpunkte:\n");
        for (int c = 0; c < 2; ++c) {
            const ExportObject* object = Cut_Header_Object(c);
            if (object != nullptr && object->header.name != nullptr && object->header.name[0] != '\0')
                Stream_Printf(info, "%s: %s\n", kCutNames[c], object->header.name);
        }
    } else if (const char* point = Cut_Result_Info1(0)) {
        Stream_Printf(info, "Kontrollpunkt: %s\n", point);
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Stream_Printf(info, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", local.tm_mday, local.tm_mon + 1,
                  local.tm_year % 100, local.tm_hour, local.tm_min);
    Stream_Printf(info, "----------------------\n");
}

}  // namespace

unsigned Load_Columns_Not_Designed(const ConnectionRecord* r, int* lateral_with_shear) {
    if (lateral_with_shear != nullptr) *lateral_with_shear = 0;
    if (r == nullptr) return 0;
    if (r->code == kCodeDin18800) {
        unsigned columns = kLoadColumnN1 | kLoadColumnN2 | kLoadColumnV1y | kLoadColumnV2y;
        if (r->side[kSideRight].present && r->side[kSideLeft].present) columns |= kLoadColumnV2z;
        return columns;
    }
    if (JointLoads_DesignTakesLateralShear(r)) {
        if (lateral_with_shear != nullptr) *lateral_with_shear = 1;
        return 0;
    }
    return kLoadColumnV1y | kLoadColumnV2y;
}

void Reset_Loads_Page() {
    tool_known = 0;
    tool_present = 0;
    Load_Page_Flags() = LoadPageFlags{};
}

void Show_Page_Loads(int area, int dx, int dy, int last_column, int) {
    ConnectionRecord* r = Connection_Record();
    const ScreenColours& c = Screen_Colours;
    const int x = dx + 10;
    int y = dy + 20;
    const int mode = Side_Mode(r);
    // The sign picture draws and names the record's own connecting element,
    // whatever the hinge position: a fin plate with its hinge at the main
    // beam is still a fin plate, never "Stirnplatte" or "Winkel".
    const int type = r->type;
    // The page edits the second array and puts it in force, except for a
    // record whose first array is in force and holds loads: those are the
    // loads the design reads, so the page edits them where they are.
    const bool first = r->loads.active == kLoadTableFirst && First_Array_Holds_Loads(r->loads);
    if (!first) r->loads.active = kLoadTableSecond;
    if (!tool_known) {
        tool_known = 1;
        tool_present = Member_Force_Tool_Exists();
    }
    Reset_Sheet_Field_Ids();
    Add_Text_to_View_Area(area, x, y, cp850("Schnittgrößen im Gelenk"), c.font_bold, c.black, 0);
    if (lateral_shear_switch > 0) {
        // The note says what the design does with the V_y columns: only a
        // fin plate verified conventionally to EC 3 takes them, with their
        // V_z; on the EC 3 road the data check refuses every other V_y, so
        // that none is left out under a proof.
        y += 14;
        // The DIN 18800 road takes neither V_y nor the normal force.
        const char* note = r->code == kCodeDin18800
                               ? cp850("DIN 18800: Es wird nur die Querkraft Vz,Ed nachgewiesen; die Normalkraft "
                                       "N,Ed und die Querkraft Vy,Ed werden nicht berücksichtigt.")
                           : JointLoads_DesignTakesLateralShear(r)
                               ? cp850("Ist die Querkraft Vz,Ed (Bezugsgröße) definiert, wird die zugehörige "
                                       "Querkraft Vy,Ed berücksichtigt; ohne Vz,Ed weist der Datencheck sie ab.")
                           : r->code != kCodeDin18800
                               ? cp850("Die Querkraft Vy,Ed wird bei diesem Anschluss nicht berücksichtigt (nur "
                                       "beim Fahnenblech, konventionell nach EC 3); der Datencheck weist sie ab.")
                               : cp850("Die Querkraft Vy,Ed wird bei diesem Anschluss nicht berücksichtigt (nur "
                                       "beim Fahnenblech, konventionell nach EC 3).");
        Add_Text_to_View_Area(area, x, y, note, c.font_small, c.brown, 0);
    }
    if (r->code == kCodeDin18800 && mode == kSidesBoth) {
        // The left cut's columns are grey: say why.
        y += 14;
        Add_Text_to_View_Area(area, x, y,
                              cp850("DIN 18800: Es werden nur einseitige Anschlüsse (rechts) nachgewiesen; die "
                                    "Schnittgrößen des linken Trägers werden nicht berücksichtigt."),
                              c.font_small, c.brown, 0);
    }
    LoadPageFlags& flags = Load_Page_Flags();
    if (tool_present) {
        const int y1 = y + 35;
        // The label leaves a gap for the programs' logo; the logo is centred
        // in it (its white margins left out) and each button stands clear of
        // the end of its label, so that the screen's letters, wider than the
        // places were laid out for, are neither covered by a picture nor run
        // under a button.
        const char* component = cp850("Schnittgrößen aus       Bauteil importieren");
        const int gap_start = x + Text_Pixel_Width_In_Font(cp850("Schnittgrößen aus"), c.font_normal);
        const int gap_end = x + Text_Pixel_Width_In_Font(cp850("Schnittgrößen aus       "), c.font_normal);
        const int logo_x = gap_start + (gap_end - gap_start - kLogoWidth) / 2;
        const auto button_x = [&](int place, int label_x, const char* label) {
            return std::max(place, label_x + Text_Pixel_Width_In_Font(label, c.font_normal) + kButtonGap);
        };
        Add_Text_to_View_Area(area, x, y1, component, c.font_normal, c.black, 0);
        Add_Bitmap_to_View_Area(area, "SniQ8.bmp", logo_x, y1 - 12, logo_x + kLogoWidth - 1, y1 + 2, c.white);
        const int component_x = button_x(dx + 255, x, component);
        Add_Icon_Button_to_View_Area(area, component_x, y1 - 17, 51, 33, "SniGrImportButton.bmp", 0, c.white, 18,
                                     Import_Sources_Tooltip(), 1, &flags.import_component, &Screen_Colours.enabled);
        const char* text_import = cp850("Schnittgrößen aus Text-Datei einlesen");
        const int text_import_x = std::max(dx + 440, component_x + 51 + kLabelGap);
        Add_Text_to_View_Area(area, text_import_x, y1, text_import, c.font_normal, c.black, 0);
        const int text_button_x = button_x(dx + 675, text_import_x, text_import);
        Add_Icon_Button_to_View_Area(area, text_button_x, y1 - 23, 51, 36, "SniGrImportButton.bmp", 76, c.white, 18,
                                     cp850("Schnittgrößen\naus Text-Datei\neinlesen"), 1, &flags.import_text,
                                     &Screen_Colours.enabled);
        const char* clear = cp850("Tabelle löschen");
        const int clear_x = std::max(dx + 780, text_button_x + 51 + kLabelGap);
        Add_Text_to_View_Area(area, clear_x, y1, clear, c.font_normal, c.black, 0);
        Add_Icon_Button_to_View_Area(area, button_x(dx + 880, clear_x, clear), y1 - 23, 51, 36,
                                     "SniGrImportButton.bmp", 36, c.white, 18, clear, 1, &flags.clear,
                                     &Screen_Colours.enabled);
        y = y1 + 10;
    } else {
        // Without the tool there is no component import; the text import
        // needs no tool and stays on offer beside the clear button.
        flags.import_component = flags.import_info = 0;
        // Below the note the band clears the note's descenders.
        y += lateral_shear_switch > 0 ? 8 : 5;
        Add_Rect_to_View_Area(area, dx + 415, y - 4, dx + 775, y + 15, c.pale_yellow);
        Add_Action_Button(area, dx + 440, y + 10, &flags.import_text, cp850("Schnittgrößen aus Text-Datei einlesen"),
                          0);
        const char* clear = cp850("Tabelle löschen");
        const int clear_end = std::max(dx + 920, dx + 820 + Text_Pixel_Width_In_Font(clear, c.font_normal) + 5);
        Add_Rect_to_View_Area(area, dx + 795, y - 4, clear_end, y + 15, c.pale_yellow);
        Add_Action_Button(area, dx + 820, y + 10, &flags.clear, clear, 0);
        y += 20;
    }
    y += 10;
    // The row numbers stand right-aligned left of the table: the table
    // leaves them room inside the page (two digits at least, so that the
    // table does not move at the tenth row).
    char widest[16];
    std::snprintf(widest, sizeof widest, "%d:", std::max(99, r->loads.count));
    const int table_x = std::max(x, dx + Text_Pixel_Width_In_Font(widest, c.font_normal));
    int with_shear = 0;
    const unsigned not_designed = Load_Columns_Not_Designed(r, &with_shear);
    Set_Load_Table_Not_Designed(not_designed, with_shear);
    Build_Loads_Page(r->loads.count, first ? r->loads.cases_a : r->loads.cases_b, mode, type, 0, 0,
                     r->loads.lateral_shear_off, area, table_x, &y, last_column - dx - 40 - (table_x - x));
    Show_Load_Table();
}

int Edit_Loads() {
    if (Shown_Load_Table() < 0) return 0;
    LoadPageFlags& flags = Load_Page_Flags();
    if (flags.import_component) {
        flags.import_component = 0;
        Import_KSVExport_Loads();
        return -1;
    }
    if (flags.import_info) {
        flags.import_info = 0;
        const int lines = 18 * Count_Export_Info_Lines();
        Confirm_Sheet(-1, 700, 44 + (lines > 500 ? lines : 500), nullptr, nullptr, Export_Info_Text);
        return -1;
    }
    if (flags.import_text) {
        flags.import_text = 0;
        Import_Text_Loads();
        return -1;
    }
    if (flags.clear) {
        flags.clear = 0;
        Clear_Load_Table();
        return -1;
    }
    const int result = Handle_Table_Event(Shown_Load_Table());
    return result == 1 ? -1 : result;
}

void Import_Text_Loads() {
    const int n = Text_Import_Values_Per_Case();
    if (n < 1) return;
    auto* values = static_cast<double*>(std::calloc(static_cast<size_t>(kLoadImportMaxCases) * n, sizeof(double)));
    auto* names = static_cast<char*>(std::calloc(static_cast<size_t>(kLoadImportMaxCases), kLoadNameChars + 1));
    if (values == nullptr || names == nullptr) Fatal_Out_Of_Memory();
    LoadImportInfo triple{1, n, kLoadImportMaxCases};
    if (Confirm_Sheet(1, 390, 210, nullptr, &triple, Text_Import_Info_Text)) {
        int count = 0;
        Ask_And_Read_Keyword_Section(values, &count, n, n, kLoadImportMaxCases, names, kLoadNameChars + 1, 'S');
        if (count < 1) {
            PrintMessage("%s", cp850("Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                                     "Bitte überprüfen Sie das Dateiformat."));
        } else if (Append_Text_Import(values, n, names, count)) {
            PrintMessage("%s", cp850("Negative Normalkräfte (Druckkräfte) werden ignoriert."));
        }
    }
    std::free(values);
    std::free(names);
}

void Import_KSVExport_Loads() {
    const int mode = Load_Table_Side_Mode();
    const int cuts = mode == kSidesBoth ? 2 : 1;
    // The values the shown table takes: its V_y columns as it was built.
    const bool lateral = Load_Table_No_Lateral() == 0;
    LoadImportInfo triple{cuts, cuts == 2 ? (lateral ? 6 : 4) : (lateral ? 3 : 2), kLoadImportMaxCases};
    const bool agreed = cuts == 2 ? Confirm_Sheet(1, 340, 160, nullptr, &triple, Component_Import_Info_Text)
                                  : Confirm_Sheet(1, 330, 140, nullptr, &triple, Component_Import_Info_Text);
    if (!agreed) {
        Free_Cut_Import();
        return;
    }
    FILE* info = Open_Export_Info_File(0, 0);
    const ComponentChoice* component = Run_Component_Selection(3);
    int results = 0;
    if (component != nullptr) {
        results = cuts == 2 ? Import_BeamCutMultiResults0(component, kLoadImportMaxCases, 28735, 0, 58, 2, kCutNames)
                            : Import_BeamCutResults0(component, kLoadImportMaxCases, 4159, 1, 58);
        if (cuts == 2 && (Cut_Header_Object(0) == nullptr || Cut_Header_Object(1) == nullptr)) results = 0;
    }
    if (results < 1) {
        if (info) std::fclose(info);
        Free_Cut_Import();
        return;
    }
    Write_Export_Info(info, Last_Selected_Component(), cuts);
    if (info) std::fclose(info);
    auto* values = static_cast<float*>(std::calloc(static_cast<size_t>(results) * 12, sizeof(float)));
    if (values == nullptr) Fatal_Out_Of_Memory();
    for (int i = 0; i < results; ++i) Cut_Result_Values(i, values + static_cast<size_t>(i) * 12, 12);
    Free_Cut_Import();
    LoadImportNotes notes;
    Take_Imported_Results(values, results, cuts, &notes);
    std::free(values);
    Show_Load_Import_Notes(notes);
}

int* Component_Import_Info_Text(int area, int x, int* y, void* data) {
    const auto* t = static_cast<const LoadImportInfo*>(data);
    if (y == nullptr || t == nullptr || t->cuts < 1) return y;
    Info_Line(area, x, y, "Es werden die am Gelenkknoten wirkenden", false);
    *y += kLineStep;
    Info_Line(area, x, y, cp850("Schnittgrößen importiert."), false);
    *y += 23;
    if (t->cuts == 1) {
        Info_Line(area, x, y, "Dazu muss im exportierenden Q8-Programm", false);
        *y += kLineStep;
        Info_Line(area, x, y, "ein Schnitt festgelegt sein.", true);
    } else {
        Info_Line(area, x, y, cp850("Dazu müssen im exportierenden Q8-Programm"), false);
        *y += kLineStep;
        Info_Line(area, x, y, "zwei Schnitte (links und rechts des Gelenkknotens)", true);
        *y += kLineStep;
        Info_Line(area, x, y, "festgelegt sein.", false);
    }
    *y += 23;
    Info_Line(area, x, y, Format(cp850("Es können maximal %d Lastkombinationen"), t->most).c_str(), false);
    *y += kLineStep;
    const char* with = t->values == 1 ? cp850("mit je %d Wert in die Tabelle übernommen werden.")
                                      : cp850("mit je %d Werten in die Tabelle übernommen werden.");
    Info_Line(area, x, y, Format(with, t->values).c_str(), true);
    return y;
}

int* Text_Import_Info_Text(int area, int x, int* y, void* data) {
    const auto* t = static_cast<const LoadImportInfo*>(data);
    if (y == nullptr || t == nullptr || t->cuts < 1) return y;
    Info_Line(area, x, y, cp850("Es werden die am Gelenkknoten wirkenden Schnittgrößen"), false);
    *y += kLineStep;
    Info_Line(area, x, y, "importiert.", false);
    *y += 22;
    Info_Line(area, x, y, cp850("Die Schnittgrößen werden von einer Textdatei im Ascii-Format"), false);
    *y += kLineStep;
    Info_Line(area, x, y, cp850("eingelesen und an die bestehende Tabelle angehängt."), false);
    *y += 22;
    Info_Line(area, x, y, cp850("Die Datei muss zunächst das Steuerwort '#S' enthalten,"), true);
    *y += kLineStep;
    Info_Line(area, x, y, cp850("anschließend werden die Einlesewerte erwartet."), false);
    *y += 22;
    Info_Line(area, x, y, Format(cp850("Es können maximal %d Lastkombinationen"), t->most).c_str(), false);
    *y += kLineStep;
    const char* with = t->values == 1 ? "mit genau %d Wert je Kombination eingelesen werden."
                                      : "mit genau %d Werten je Kombination eingelesen werden.";
    Info_Line(area, x, y, Format(with, t->values).c_str(), true);
    *y += 22;
    Info_Line(area, x, y, "Die Trennung erfolgt durch Leerzeichen oder Semikola,", false);
    *y += kLineStep;
    Info_Line(area, x, y, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false);
    return y;
}

const char* Import_Sources_Tooltip() {
    static char text[160];
    std::snprintf(text, sizeof text, "%s",
                  cp850("Schnittgrößenimport aus\nQ8-MERT² (2D-Rahmen)\nQ8-KOLV² (3D-Stabtragwerk)\n"
                        "Q8-BELKO (Durchlaufträger)"));
    return text;
}

FILE* Open_Export_Info_File(int remove, int read) {
    const std::string name = std::string(Run_Settings().file_number_suffix) + ".EXP";
    if (remove) {
        Work_Path_Remove(name.c_str());
        return nullptr;
    }
    return Work_Path_Fopen(name.c_str(), read ? "r" : "a+");
}

int Count_Export_Info_Lines() {
    FILE* file = Open_Export_Info_File(0, 1);
    if (file == nullptr) return 0;
    int lines = 0;
    char line[200];
    while (std::fgets(line, sizeof line, file) != nullptr)
        if (line[0] != '\0') ++lines;
    std::fclose(file);
    return lines;
}

int* Export_Info_Text(int area, int x, int* y, void*) {
    if (y == nullptr) return y;
    FILE* file = Open_Export_Info_File(0, 1);
    if (file == nullptr) return y;
    const ScreenColours& c = Screen_Colours;
    Add_Text_to_View_Area(area, x, *y, cp850("Schnittgrößenimport: Informationen zum exportierenden Bauteil:"),
                          c.font_normal, c.black, 0);
    *y += 22;
    char line[200];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        const size_t n = std::strlen(line);
        if (n > 0) line[n - 1] = '\0';
        Add_Text_to_View_Area(area, x, *y, line, c.font_normal, c.black, 0);
        *y += kLineStep;
    }
    std::fclose(file);
    return y;
}
