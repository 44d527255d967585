// The screen device: the object every drawing primitive of drawing.h forwards
// to, one virtual function per primitive with the primitive's own arguments.
// The window layer's device (CairoScreenDevice) keeps the drawing state and
// paints on the screen surface. A test may install its own device, usually
// one derived from CairoScreenDevice that records each call and then lets
// the base paint:
//
//     struct Recorder : CairoScreenDevice {
//         std::vector<std::string> calls;
//         void Rect(int x1, int y1, int x2, int y2) override {
//             calls.push_back("pxRect");
//             CairoScreenDevice::Rect(x1, y1, x2, y2);
//         }
//     };
//     Recorder recorder;
//     Set_Screen_Device(&recorder);    // ... code under test ...
//     Set_Screen_Device(nullptr);      // back to the layer's device
//
// (tests/support/recording_screen.h records every call as text.)

#ifndef GK_PLATFORM_WINDOW_SCREEN_DEVICE_H
#define GK_PLATFORM_WINDOW_SCREEN_DEVICE_H

#include <cairo.h>

class ScreenDevice {
public:
    virtual ~ScreenDevice() = default;

    virtual void Fgc(int colour) = 0;
    virtual int QFgc() = 0;
    virtual void Bgc(int colour) = 0;
    virtual void Cls() = 0;
    virtual int SBop(int operation) = 0;
    virtual void View(int x1, int y1, int x2, int y2) = 0;
    virtual void QVwp(int* x1, int* y1, int* x2, int* y2) = 0;
    virtual void SLn(int style) = 0;
    virtual void SULn(unsigned pattern) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void TkLn(int x1, int y1, int x2, int y2, int width) = 0;
    virtual void Dot(int x, int y) = 0;
    virtual void SFA(int style) = 0;
    virtual void SUFA(const int* rows) = 0;
    virtual void Rect(int x1, int y1, int x2, int y2) = 0;
    virtual void Fill(int n, const int* x, const int* y) = 0;
    virtual void Tri(int x1, int y1, int x2, int y2, int x3, int y3) = 0;
    virtual void Crcl(int x, int y, int r) = 0;
    virtual void Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) = 0;
    virtual void Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) = 0;
    virtual void SFnt(int font) = 0;
    virtual void Text(int x, int y, const char* text, int length) = 0;
    virtual void BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) = 0;
    virtual int Buff(int mode) = 0;
    virtual void Flsh() = 0;
    // The bitmap primitives, all through one call: sx2 or sy2 below 0 as in
    // drawing.h; transparent false for pxDrawDIB.
    virtual void Bitmap(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                        bool transparent, int key_index, int flag, int r, int g, int b) = 0;
    // Saving and restoring pixels (4 bytes each, rows top to bottom): the
    // rectangle is clipped to the screen by the caller.
    virtual void Save(int x, int y, int width, int height, unsigned char* pixels) = 0;
    virtual void Restore(int x, int y, int width, int height, const unsigned char* pixels) = 0;
};

// The drawing state's part of a device (colours, mode, clip, line and fill
// styles, font, buffering), which paints nothing.
class ScreenStateDevice : public ScreenDevice {
public:
    void Fgc(int colour) override;
    int QFgc() override;
    void Bgc(int colour) override;
    int SBop(int operation) override;
    void View(int x1, int y1, int x2, int y2) override;
    void QVwp(int* x1, int* y1, int* x2, int* y2) override;
    void SLn(int style) override;
    void SULn(unsigned pattern) override;
    void SFA(int style) override;
    void SUFA(const int* rows) override;
    void SFnt(int font) override;
    int Buff(int mode) override;
    void Flsh() override;
};

// The window layer's device: paints on the screen's pixels.
class CairoScreenDevice : public ScreenStateDevice {
public:
    void Cls() override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TkLn(int x1, int y1, int x2, int y2, int width) override;
    void Dot(int x, int y) override;
    void Rect(int x1, int y1, int x2, int y2) override;
    void Fill(int n, const int* x, const int* y) override;
    void Tri(int x1, int y1, int x2, int y2, int x3, int y3) override;
    void Crcl(int x, int y, int r) override;
    void Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) override;
    void Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) override;
    void Text(int x, int y, const char* text, int length) override;
    void BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) override;
    void Bitmap(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                bool transparent, int key_index, int flag, int r, int g, int b) override;
    void Save(int x, int y, int width, int height, unsigned char* pixels) override;
    void Restore(int x, int y, int width, int height, const unsigned char* pixels) override;
};

// The program's own device: the painting one (CairoScreenDevice, in
// painted_screen.cpp) in every program that shows a window or takes a
// screenshot, one that paints nothing in the batch program
// (headless_backend.cpp), which is linked without the screen libraries.
ScreenDevice& Own_Screen_Device();

// Installs a device (not owned); null restores the window layer's own.
void Set_Screen_Device(ScreenDevice* device);
ScreenDevice* Screen_Device();

#endif
