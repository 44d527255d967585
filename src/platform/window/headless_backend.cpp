// The screen of the batch program, which is linked without the screen
// libraries: no window (as with the window backend when no display can be
// opened), and a device that keeps the drawing state and paints nothing.
// Nothing is shown, no file is chosen, the clipboard is empty. A batch run
// draws nothing on the screen; what it draws goes into its plot files.

#include "platform/window/screen_device.h"
#include "platform/window/screen_internal.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

class UnpaintedScreenDevice : public ScreenStateDevice {
public:
    void Cls() override {}
    void Line(int, int, int, int) override {}
    void TkLn(int, int, int, int, int) override {}
    void Dot(int, int) override {}
    void Rect(int, int, int, int) override {}
    void Fill(int, const int*, const int*) override {}
    void Tri(int, int, int, int, int, int) override {}
    void Crcl(int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int, int) override {}
    void Mask(int, int, int, int, const void*, int) override {}
    void Text(int, int, const char*, int) override {}
    void BTxt(int, int, int, int, const char*, int, int) override {}
    void Bitmap(const char*, int, int, int, int, int, int, int, int, bool, int, int, int, int, int) override {}
    // The screen stays white.
    void Save(int, int, int width, int height, unsigned char* pixels) override {
        if (pixels != nullptr && width > 0 && height > 0)
            std::memset(pixels, 0xFF, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    }
    void Restore(int, int, int, int, const unsigned char*) override {}
};

UnpaintedScreenDevice own_device;

}  // namespace

ScreenDevice& Own_Screen_Device() { return own_device; }

bool Window_Open() { return false; }
void Window_Close() {}
bool Window_Is_Open() { return false; }
void Window_Wait(int) {}
void Window_Title_Changed() {}
void Window_Size_Hints_Changed() {}
void Window_Damage(int, int, int, int) {}
void Window_Flush() {}
void Window_Warp_Pointer(int, int) {}
bool Window_Root_Point(int, int, int*, int*) { return false; }
void Window_Set_Cursor(const char*) {}
int Window_Choose_File(const char*, const char*, const char*, const char*, char*, int, int) { return 0; }
void Window_Set_Clipboard(const char*) {}
bool Window_Get_Clipboard(std::string*) { return false; }

// No picture is read: each is as a missing one, which is not drawn.
bool Read_Png(const char*, int*, int*, std::vector<std::uint32_t>*) { return false; }
