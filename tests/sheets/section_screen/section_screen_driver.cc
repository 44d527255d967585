// A small sheet with the main beam's section input block, for the test on a
// real display: the block shows a library section; a click on its profile
// manager button starts the profile manager of the program folder (EXEC),
// and the section picked there comes into the block. Below the block the
// sheet shows the record's dimensions and area, so the screenshot proves that
// the values came from the section data.
//
// Every pass prints the record's state ("section=NAME h=... b=... tw=...
// tf=... A=..."); messages are printed ("message: LINE") instead of shown.
// The driver prints "button X Y" (the manager button's centre in window
// coordinates) once the sheet is up, and ends when the file OUTDIR/done
// appears or after 120 s, writing its screen to OUTDIR/surface.png.
// Usage: section_screen_driver OUTDIR

#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "drawing/screen_colours.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "section/section_record.h"
#include "sheets/section_page.h"

namespace {

constexpr char kTitle[] = "GK Section Test";
constexpr int kSheetX1 = 40, kSheetY1 = 40, kSheetX2 = 700, kSheetY2 = 420;
constexpr int kAreaX1 = 60, kAreaY1 = 80, kAreaX2 = 680, kAreaY2 = 400;

class PrintedMessages : public MessageBackend {
public:
    void Present(const MessageWindow& message) override {
        for (const std::string& line : message.lines) std::printf("message: %s\n", line.c_str());
        std::fflush(stdout);
    }
    int Ask(const MessageWindow& question) override {
        Present(question);
        return 0;
    }
};

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

void Print_State(const SectionRecord& rec) {
    std::string name = rec.name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::printf("section=%s type=%d h=%.1f b=%.1f tw=%.1f tf=%.1f A=%.0f\n", name.c_str(), rec.type, rec.h, rec.b_fo,
                rec.t_w, rec.t_fo, rec.A);
    std::fflush(stdout);
}

// The block and the record's values below it.
void Build(int area, SectionRecord* rec, int* types) {
    Clear_View_Area(area);
    Reset_Sheet_Field_Ids();
    Set_Section_Page_Slot(0);
    int y = 40;
    Section_Page(rec, area, 10, &y, 22, 18, 300, 1, types, 0, 0, 1, 0, 1, nullptr);
    const ScreenColours& c = Screen_Colours;
    char line[120];
    const struct {
        const char* label;
        double value;
        const char* unit;
    } rows[] = {{"h", rec->h, "mm"}, {"b", rec->b_fo, "mm"}, {"t_w", rec->t_w, "mm"}, {"t_f", rec->t_fo, "mm"},
                {"A", rec->A, "mm2"}};
    y += 10;
    for (const auto& r : rows) {
        std::snprintf(line, sizeof line, "%-4s = %10.1f %s", r.label, r.value, r.unit);
        Add_Text_to_View_Area(area, 30, y, line, c.font_normal, c.black, 0);
        y += 22;
    }
    Update_View_Area(area);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: section_screen_driver OUTDIR\n");
        return 2;
    }
    const std::string out = argv[1];
    PrintedMessages printed;
    Set_Message_Backend(&printed);
    KSVSetFrameTitle(kTitle);
    if (!Init_Grafik_Mode()) {
        std::fprintf(stderr, "section_screen_driver: no window could be opened\n");
        return 2;
    }
    Init_Prop_Sheets();
    Init_Screen_Colours();
    pxFgc(GetKSVColor(-1));
    pxRect(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    Define_Prop_Sheet(kSheetX1, kSheetY1, kSheetX2, kSheetY2, 1, 1, cp850("Hauptträger"), 20, 1);
    const int area = Define_Scrollable_View_Area(kAreaX1, kAreaY1, kAreaX2, kAreaY2, 0, 1);
    Set_View_Area_Colour(area, Screen_Colours.white);
    Activate_Prop_Sheet();

    SectionRecord rec;
    Init_Section_Record(&rec);
    Set_Section_From_Name(&rec, "HE280A");
    int types[] = {4, 5, 7, 10, 13, -1};
    Build(area, &rec, types);
    Print_State(rec);
    pxFlsh();

    // The manager button: content (x + 280, y - line step + 12), 50 x 24.
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    std::printf("button %d %d\n", ox + 10 + 280 + 25, oy + 40 - 22 + 12 + 12);
    std::fflush(stdout);

    for (int pass = 0; pass < 1200 && !Exists(out + "/done"); ++pass) {
        const int code = Edit_Prop_Sheet();
        if (code == kViewAreaEventCode && Handle_View_Area_Event(area)) {
            Build(area, &rec, types);
            Print_State(rec);
            pxFlsh();
        }
        KSVSleep(20);
    }
    if (Screen_Write_PNG((out + "/surface.png").c_str()) != 0)
        std::fprintf(stderr, "section_screen_driver: surface.png cannot be written\n");
    Release_Section_Record(&rec);
    Delete_All_View_Areas();
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Set_Message_Backend(nullptr);
    return 0;
}
