// A screen device for tests: records every drawing call as a line of text
// ("pxRect(10,20,30,40)", "pxFgc(3)", "pxText(5,17,\"abc\",3)") and then lets
// the window layer's device paint, so the surface shows the result as well.
//
//     RecordingScreen screen;            // installed until it goes
//     Code_Under_Test();
//     EXPECT_EQ(screen.count("pxRect"), 1);
//     EXPECT_EQ(screen.calls()[0], "pxFgc(0)");
//
// The device installed before comes back when the object goes.

#ifndef GK_TESTS_SUPPORT_RECORDING_SCREEN_H
#define GK_TESTS_SUPPORT_RECORDING_SCREEN_H

#include <string>
#include <vector>

#include "platform/window/screen_device.h"

class RecordingScreen : public CairoScreenDevice {
public:
    RecordingScreen();
    ~RecordingScreen() override;
    RecordingScreen(const RecordingScreen&) = delete;
    RecordingScreen& operator=(const RecordingScreen&) = delete;

    const std::vector<std::string>& calls() const { return calls_; }
    // How many calls of the primitive ("pxRect") were made.
    int count(const std::string& primitive) const;
    void clear() { calls_.clear(); }

    void Fgc(int colour) override;
    void Bgc(int colour) override;
    void Cls() override;
    int SBop(int operation) override;
    void View(int x1, int y1, int x2, int y2) override;
    void SLn(int style) override;
    void SULn(unsigned pattern) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TkLn(int x1, int y1, int x2, int y2, int width) override;
    void Dot(int x, int y) override;
    void SFA(int style) override;
    void SUFA(const int* rows) override;
    void Rect(int x1, int y1, int x2, int y2) override;
    void Fill(int n, const int* x, const int* y) override;
    void Tri(int x1, int y1, int x2, int y2, int x3, int y3) override;
    void Crcl(int x, int y, int r) override;
    void Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) override;
    void Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) override;
    void SFnt(int font) override;
    void Text(int x, int y, const char* text, int length) override;
    void BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) override;
    int Buff(int mode) override;
    void Flsh() override;
    void Bitmap(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                bool transparent, int key_index, int flag, int r, int g, int b) override;

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    ScreenDevice* previous_;
    std::vector<std::string> calls_;
};

#endif
