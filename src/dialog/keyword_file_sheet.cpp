// The file-name sheet and the keyword section import (see
// keyword_file_sheet.h).

#include "dialog/keyword_file_sheet.h"

#include <cstring>

#include "base/cp850.h"
#include "base/keyword_file.h"
#include "base/relation_signs.h"
#include "drawing/screen_colours.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

// The cancel and OK codes are given to the sheet's two buttons and the closed code to the break
// button. Edit_Prop_Sheet hands them back, and these three end the loop in File_Name_Sheet.
constexpr int kCancelCode = 2;
constexpr int kOkCode = 3;
constexpr int kClosedCode = 4;
constexpr int kVisibleChars = 50;

struct SheetState {
    char name[kFileNameSheetMax + 1] = {};  // blank-padded to 260 while the sheet is up
    bool centre_known = false;
    int centre_x = 0, centre_y = 0;
    char folder[kFileNameSheetMax + 1] = {};  // the browser's start folder, empty: the current one
};
SheetState state;

// Overwrites the terminator and the rest of the buffer with blanks, then sets a new terminator at
// 260: a name of 5 characters gets 255 blanks.
void Pad_Name() {
    const size_t n = std::strlen(state.name);
    std::memset(state.name + n, ' ', kFileNameSheetMax - n);
    state.name[kFileNameSheetMax] = '\0';
}

// Removes blanks at the end only; blanks inside a name stay, and a name of blanks alone becomes
// empty.
void Trim_Name() {
    size_t n = std::strlen(state.name);
    while (n > 0 && state.name[n - 1] == ' ') state.name[--n] = '\0';
}

// Runs again after each view area event, so the area is cleared first; otherwise the items would
// pile up.
void Build_Items(int area, int* browse) {
    const ScreenColours& c = Screen_Colours;
    Clear_View_Area(area);
    Add_Text_to_View_Area(area, 5, 14, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", c.font_normal,
                          c.black, 0);
    Add_Text_Field_to_View_Area(area, 5, 40, state.name, c.font_normal, c.black, &Screen_Colours.enabled);
    Set_Text_Field_Width(area, kVisibleChars);
    Add_Bitmap_to_View_Area(area, "expl_but.bmp", 385, 26, 405, 44, -1);
    // The region covers the same rectangle as the bitmap. A click puts 1 into the caller's
    // variable, which File_Name_Sheet reads after handling the event.
    Add_Click_Region_to_View_Area(area, 385, 26, 405, 44, 1, browse);
    Set_Click_Region_Cursor(area, 18);
    Update_View_Area(area);
}

// The environment's file dialog; a chosen file replaces the name and its
// folder is where the dialog starts from then on.
void Browse(int mode) {
    char chosen[kFileNameSheetMax + 1] = {};
    const int flags = mode == 0 ? 0x1009 : 0x2004;
    if (!KSVGetFileNameEx("Dateiname", "alle Dateien (*.*)", "*.*", state.folder[0] ? state.folder : nullptr, chosen,
                          sizeof chosen, flags))
        return;
    // Both buffers have the same size, so the whole array is copied, terminator included.
    std::memcpy(state.name, chosen, sizeof state.name);
    // The folder is the part before the last slash: "/data/in/a.txt" gives "/data/in". A name
    // without a slash leaves the start folder as it was.
    if (const char* slash = std::strrchr(chosen, '/')) {
        const size_t n = static_cast<size_t>(slash - chosen);
        std::memcpy(state.folder, chosen, n);
        state.folder[n] = '\0';
    }
}

}  // namespace

// Runs the sheet until one of the three closing codes arrives, then opens the named file. The
// caller owns the stream returned and has to close it.
FILE* File_Name_Sheet(int mode) {
    if (!state.centre_known) {
        state.centre_known = true;
        state.centre_x = NPIXEL_X() / 2;
        state.centre_y = NPIXEL_Y() / 2;
    }
    int x1 = state.centre_x - 215, y1 = state.centre_y - 62;
    int x2 = state.centre_x + 215, y2 = state.centre_y + 61;
    // The corners are passed by address and may come back changed, so everything below, including
    // the new centre, is computed from them and not from the stored centre.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Trim_Name();
    Pad_Name();
    const char* title = Format_Static(cp850("DATEI ÖFFNEN ZUM %s"), mode == 0 ? "LESEN" : "SCHREIBEN");
    // Returning here leaves the name padded, which is why later readers trim it first.
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 12, 0) < 0) return nullptr;
    const int area = Define_Scrollable_View_Area(x1 + 5, y1 + 26, x2 - 5, y2 - 36, 0, 0);
    const int cancel = Add_Single_Button_to_PS(x1 + 10, y2 - 30, 1, kCancelCode, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x2 - 46, y2 - 30, 1, kOkCode, 0, SYMBOLIC_OK_RASTER, 0);
    const int old_break = Set_Windows_Break_Button(kClosedCode);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
    int browse = 0;
    if (area >= 0) Build_Items(area, &browse);
    int code = kCancelCode;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == kOkCode || code == kCancelCode || code == kClosedCode) break;
        if (code == kViewAreaEventCode && area >= 0) {
            // Reset before each event, because a 1 left from an earlier click would open the file
            // browser again at the next event.
            browse = 0;
            Handle_View_Area_Event(area);
            if (browse) Browse(mode);
            // Built anew so that a name chosen in the browser appears in the field.
            Build_Items(area, &browse);
        }
    }
    int dx = 0, dy = 0;
    // Asked while the sheet still exists. A sheet from 425 to 855 that was moved 30 to the right
    // gives the centre 640 + 30 = 670 for the next time.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    state.centre_x = (x1 + x2) / 2 + dx;
    state.centre_y = (y1 + y2) / 2 + dy;
    Set_Windows_Break_Button(old_break);
    if (area >= 0) Delete_View_Area(area);
    Undefine_Prop_Sheet();
    // Trimmed before the code is looked at, so that a cancelled sheet also leaves a clean name and
    // fopen gets no trailing blanks.
    Trim_Name();
    if (code != kOkCode) return nullptr;
    // Mode "w" empties an existing file as soon as it is opened, before the caller writes
    // anything.
    FILE* file = std::fopen(state.name, mode == 0 ? "r" : "w");
    if (file == nullptr) PrintMessage(cp850("Die Datei: %s kann nicht geöffnet werden."), state.name);
    return file;
}

int Ask_And_Read_Keyword_Section(double* values, int* count, int values_per_record, int stride, int max_records,
                                 char* names, int name_size, char letter) {
    FILE* file = File_Name_Sheet(0);
    if (file == nullptr) return 1;
    std::rewind(file);
    const int result = Read_Keyword_Section(file, values, values_per_record, stride, max_records * values_per_record,
                                            names, name_size, letter, count);
    std::fclose(file);
    return result;
}

int Write_Ring_Section_Template(double R, double ri, double c1, double c2, int line_flag, int n) {
    FILE* file = File_Name_Sheet(1);
    if (file == nullptr) return 0;
    std::rewind(file);
    const int written = Write_Ring_Section_Template_To(file, R, ri, c1, c2, line_flag, n);
    // Buffered output may reach the file only at fclose, so a failure there turns the result into
    // 0 even when the writer reported success.
    return std::fclose(file) == 0 ? written : 0;
}

int Read_Section_Template() {
    PrintMessage(cp850("Lesen z.Zt. nicht möglich"));
    return 0;
}

const char* File_Name_Sheet_Name() {
    // The pointer returned leads into the module's own buffer, so the text changes with the next
    // use of the sheet.
    Trim_Name();
    return state.name;
}

void Reset_File_Name_Sheet() { state = SheetState{}; }
