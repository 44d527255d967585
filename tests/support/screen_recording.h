// A structured recording of the window library's pixel calls: while a
// ScreenRecording lives it is the screen device, and every px call is kept in
// order with its integer arguments, its points, its text and the foreground
// colour it drew in, so a test can compare the points a figure drew. The
// calls still reach the headless screen surface. (RecordingScreen keeps the
// same calls as lines of text.)

#ifndef GK_TESTS_SUPPORT_SCREEN_RECORDING_H
#define GK_TESTS_SUPPORT_SCREEN_RECORDING_H

#include <string>
#include <utility>
#include <vector>

struct PxCall {
    std::string op;                          // "pxFill", "pxTkLn", "pxFgc", ...
    std::vector<int> args;                   // the integer arguments in order (for pxFill none)
    std::vector<std::pair<int, int>> points; // pxFill's points
    std::string text;                        // pxText and pxBTxt
    int colour = 0;                          // the foreground colour the call drew in
};

#include "platform/window/screen_device.h"

class ScreenRecording : public CairoScreenDevice {
public:
    ScreenRecording();
    ~ScreenRecording();
    ScreenRecording(const ScreenRecording&) = delete;
    ScreenRecording& operator=(const ScreenRecording&) = delete;

    const std::vector<PxCall>& Calls() const;
    // The calls of one operation, in order.
    std::vector<PxCall> Of(const std::string& op) const;
    // The calls that draw (everything but colour, font and line-style calls).
    std::vector<PxCall> Drawing() const;
    void Clear();

    void Fgc(int colour) override;
    void SLn(int style) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void TkLn(int x1, int y1, int x2, int y2, int width) override;
    void Rect(int x1, int y1, int x2, int y2) override;
    void Fill(int n, const int* x, const int* y) override;
    void Tri(int x1, int y1, int x2, int y2, int x3, int y3) override;
    void Crcl(int x, int y, int r) override;
    void Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) override;
    void Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) override;
    void SFnt(int font) override;
    void Text(int x, int y, const char* text, int length) override;
    void BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) override;

private:
    void Add(const char* op, std::vector<int> args, std::string text = "");
    ScreenDevice* previous_;
    std::vector<PxCall> calls_;
};

using Points = std::vector<std::pair<int, int>>;

#endif
