// A small program that opens one sheet with a view area holding a text, a
// check box, a number field and a choice, and runs its edit loop until the
// sheet is closed (the window's close button, or Esc). It prints where its
// items lie on the screen, then a line with the variables after every
// change, and a last line when it ends; kit_screen_test.sh drives it.
//
// Usage: kit_screen_driver TITLE [SCREENSHOT.png [--script]]
// With a screenshot name, the screen is written there as a PNG when the loop
// ends. With --script (the headless road, where no user can act) the driver
// posts the user's actions itself: a click on the check box, a click on the
// number field, the keys 1234 and Enter once the field's editor is open, and
// at last the window manager closing the window.

#include <cstdio>
#include <cstring>
#include <string>

#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "platform/window/screen_device.h"

namespace {
constexpr int kClosed = 9;

int check = 0;
double value = 12.5;
int choice = 1;
int enabled = 1;
const ChoiceEntry kChoices[3] = {{BLACK_CI, "S235"}, {BLACK_CI, "S355"}, {BLACK_CI, "S460"}};

void Print_State(const char* what) {
    std::printf("%s check=%d value=%.2f choice=%d\n", what, check, value, choice);
    std::fflush(stdout);
}
// The scripted user types once the line editor is open (the input step
// empties the keyboard before it edits a field): the keys are posted at the
// first clip query after they were armed, the editor's first drawing call.
class ScriptedTypist : public CairoScreenDevice {
public:
    void Arm(const char* keys) { keys_ = keys; }
    void QVwp(int* x1, int* y1, int* x2, int* y2) override {
        for (char k : keys_) Post_Key(static_cast<unsigned char>(k));
        keys_.clear();
        CairoScreenDevice::QVwp(x1, y1, x2, y2);
    }

private:
    std::string keys_;
};

void Post_Close() {
    ScreenEvent close;
    close.kind = ScreenEvent::Close;
    Post_Screen_Event(close);
}
}  // namespace

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "KitScreen";
    const char* shot = argc > 2 ? argv[2] : nullptr;
    const bool script = argc > 3 && std::strcmp(argv[3], "--script") == 0;
    KSVSetFrameTitle(title);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Init_RFont();
    ScriptedTypist typist;
    if (script) Set_Screen_Device(&typist);

    Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, title, 16, 0);
    Set_Windows_Break_Button(kClosed);
    const int area = Define_Scrollable_View_Area(20, 40, 420, 300, 0, 1);
    Add_Text_to_View_Area(area, 20, 30, "Probe Text", 4096 | kFontBold, BLACK_CI, 0);
    Add_Checkbox_to_View_Area(area, 40, 70, "Gewinde in der Scherfuge", 4096, BLACK_CI, &check, &enabled);
    Add_Float_Field_to_View_Area(area, 40, 110, &value, "%8.2f", 4096, BLACK_CI, &enabled);
    Add_Choice_Field_to_View_Area(area, 40, 150, kChoices, 4096, 8, 3, &choice, &enabled);
    Update_View_Area(area);
    Activate_Prop_Sheet();

    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(area, &ox, &oy);
    // Screen points of the items (no scrolling): the check box's mark spans
    // xs - 20 .. xs - 8, ys - 10 .. ys + 2; the field's text starts at xs.
    std::printf("mark %d %d %d %d\n", ox + 40 - 20, oy + 70 - 10, ox + 40 - 8, oy + 70 + 2);
    std::printf("field %d %d\n", ox + 40 + 10, oy + 110 - 4);
    std::printf("text %d %d %d %d\n", ox + 20, oy + 30 - 12, ox + 20 + 10 * 7, oy + 30 + 2);
    Print_State("start");

    if (script) Post_Click(ox + 40 - 14, oy + 70 - 4);
    int changes = 0;
    while (true) {
        const int code = Edit_Prop_Sheet();
        if (code == kClosed) break;
        if (code != kViewAreaEventCode) continue;
        if (!Handle_View_Area_Event(area)) continue;
        Print_State("changed");
        ++changes;
        if (script && changes == 1) {
            Post_Click(ox + 40 + 10, oy + 110 - 4);
            typist.Arm("1234\r");
        }
        if (script && changes == 2) Post_Close();
    }
    if (shot) Screen_Write_PNG(shot);
    Print_State("close");
    if (script) Set_Screen_Device(nullptr);
    Delete_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0;
}
