// A screen device for tests that records every drawing call of the window
// library and then lets the window layer's device paint, so the surface
// shows the result as well. Each call is kept twice over: as a record (the
// operation, its integer arguments, pxFill's points, its text, and the
// foreground colour and font it drew in), so a test can compare the points
// a figure drew, and as a line of text ("pxRect(10,20,30,40)", "pxFgc(3)",
// "pxText(5,17,\"abc\",3)"), so a test can compare a whole sequence.
//
//     RecordingScreen screen;            // installed until it goes
//     Code_Under_Test();
//     EXPECT_EQ(screen.Count("pxRect"), 1);
//     EXPECT_EQ(screen.Lines()[0], "pxFgc(0)");
//     EXPECT_EQ(screen.Of("pxLine")[0].args, (std::vector<int>{0, 0, 9, 0}));
//
// The device installed before comes back when the object goes.

#ifndef GK_TESTS_SUPPORT_RECORDING_SCREEN_H
#define GK_TESTS_SUPPORT_RECORDING_SCREEN_H

#include <string>
#include <utility>
#include <vector>

#include "platform/window/screen_device.h"
#include "platform/window/canvas_calls.h"
#include "platform/window/ruler.h"

struct PxCall {
    std::string op;                           // "pxFill", "pxTkLn", "pxFgc", ...
    std::vector<int> args;                    // the integer arguments in order (for pxFill none)
    std::vector<std::pair<int, int>> points;  // pxFill's points
    std::string text;                         // pxText and pxBTxt
    int colour = 0;                           // the foreground colour the call drew in
    int font = 0;                             // the current font code (bit 0x10000: bold)
    std::string line;                         // the call as a line of text
};

using Points = std::vector<std::pair<int, int>>;

class RecordingScreen : public CairoScreenDevice {
public:
    RecordingScreen();
    ~RecordingScreen() override;
    RecordingScreen(const RecordingScreen&) = delete;
    RecordingScreen& operator=(const RecordingScreen&) = delete;

    const std::vector<PxCall>& Calls() const { return calls_; }
    // The calls of one operation, in order.
    std::vector<PxCall> Of(const std::string& op) const;
    // The calls that paint (not the colour, font, line and fill style, clip,
    // drawing mode, buffering and flush calls).
    std::vector<PxCall> Drawing() const;
    // Every call as its line of text, in order.
    std::vector<std::string> Lines() const;
    // How many calls of the primitive ("pxRect") were made.
    int Count(const std::string& primitive) const;
    void Clear() { calls_.clear(); }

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
    // Records a call whose line is the operation with its arguments; the
    // last form takes a line of its own.
    void Add(const char* op, std::vector<int> args, std::string text = "");
    void Add_Line(const char* op, std::vector<int> args, std::string line, std::string text = "");
    ScreenDevice* previous_;
    std::vector<PxCall> calls_;

    // The graphic-text calls (canvas_calls.h) go into the same record, as
    // long as this screen lives (set up after calls_).
    struct CanvasCalls : CanvasCallObserver {
        explicit CanvasCalls(RecordingScreen* owner);
        ~CanvasCalls() override;
        void Canvas_Call(const char* op, const std::vector<int>& args, const std::string& line,
                         const std::string& text) override;
        RecordingScreen* owner;
        CanvasCallObserver* previous;
    } canvas_calls_{this};

    // The ruler calls (ruler.h) likewise; their drawing comes in as px calls.
    struct LinealCalls : LinealCallObserver {
        explicit LinealCalls(RecordingScreen* owner);
        ~LinealCalls() override;
        void Lineal_Call(const char* op, const std::vector<int>& args, const std::string& line) override;
        RecordingScreen* owner;
        LinealCallObserver* previous;
    } lineal_calls_{this};
};

#endif
