// The recording screen device (see recording_screen.h).

#include "support/recording_screen.h"

#include <algorithm>
#include <cstring>

namespace {

std::string Join(std::initializer_list<long long> values) {
    std::string s;
    for (long long v : values) {
        if (!s.empty()) s += ",";
        s += std::to_string(v);
    }
    return s;
}

std::string Quoted(const char* text, int length) {
    if (text == nullptr) return "null";
    const int n = length > 0 ? static_cast<int>(strnlen(text, static_cast<std::size_t>(length))) : 0;
    return "\"" + std::string(text, static_cast<std::size_t>(n)) + "\"";
}

}  // namespace

RecordingScreen::RecordingScreen() : previous_(Screen_Device()) { Set_Screen_Device(this); }
RecordingScreen::~RecordingScreen() { Set_Screen_Device(previous_ == this ? nullptr : previous_); }

int RecordingScreen::count(const std::string& primitive) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const std::string& c) {
        return c.compare(0, primitive.size() + 1, primitive + "(") == 0;
    }));
}

void RecordingScreen::Fgc(int colour) {
    Record("pxFgc(" + Join({colour}) + ")");
    CairoScreenDevice::Fgc(colour);
}
void RecordingScreen::Bgc(int colour) {
    Record("pxBgc(" + Join({colour}) + ")");
    CairoScreenDevice::Bgc(colour);
}
void RecordingScreen::Cls() {
    Record("pxCls()");
    CairoScreenDevice::Cls();
}
int RecordingScreen::SBop(int operation) {
    Record("pxSBop(" + Join({operation}) + ")");
    return CairoScreenDevice::SBop(operation);
}
void RecordingScreen::View(int x1, int y1, int x2, int y2) {
    Record("pxView(" + Join({x1, y1, x2, y2}) + ")");
    CairoScreenDevice::View(x1, y1, x2, y2);
}
void RecordingScreen::SLn(int style) {
    Record("pxSLn(" + Join({style}) + ")");
    CairoScreenDevice::SLn(style);
}
void RecordingScreen::SULn(unsigned pattern) {
    Record("pxSULn(" + Join({pattern}) + ")");
    CairoScreenDevice::SULn(pattern);
}
void RecordingScreen::Line(int x1, int y1, int x2, int y2) {
    Record("pxLine(" + Join({x1, y1, x2, y2}) + ")");
    CairoScreenDevice::Line(x1, y1, x2, y2);
}
void RecordingScreen::TkLn(int x1, int y1, int x2, int y2, int width) {
    Record("pxTkLn(" + Join({x1, y1, x2, y2, width}) + ")");
    CairoScreenDevice::TkLn(x1, y1, x2, y2, width);
}
void RecordingScreen::Dot(int x, int y) {
    Record("pxDot(" + Join({x, y}) + ")");
    CairoScreenDevice::Dot(x, y);
}
void RecordingScreen::SFA(int style) {
    Record("pxSFA(" + Join({style}) + ")");
    CairoScreenDevice::SFA(style);
}
void RecordingScreen::SUFA(const int* rows) {
    Record("pxSUFA(" + (rows ? Join({rows[0], rows[1], rows[2], rows[3]}) + ",..." : std::string("null")) + ")");
    CairoScreenDevice::SUFA(rows);
}
void RecordingScreen::Rect(int x1, int y1, int x2, int y2) {
    Record("pxRect(" + Join({x1, y1, x2, y2}) + ")");
    CairoScreenDevice::Rect(x1, y1, x2, y2);
}
void RecordingScreen::Fill(int n, const int* x, const int* y) {
    std::string s = "pxFill(" + std::to_string(n);
    for (int i = 0; x && y && i < n; ++i) s += "," + std::to_string(x[i]) + ":" + std::to_string(y[i]);
    Record(s + ")");
    CairoScreenDevice::Fill(n, x, y);
}
void RecordingScreen::Tri(int x1, int y1, int x2, int y2, int x3, int y3) {
    Record("pxTri(" + Join({x1, y1, x2, y2, x3, y3}) + ")");
    CairoScreenDevice::Tri(x1, y1, x2, y2, x3, y3);
}
void RecordingScreen::Crcl(int x, int y, int r) {
    Record("pxCrcl(" + Join({x, y, r}) + ")");
    CairoScreenDevice::Crcl(x, y, r);
}
void RecordingScreen::Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) {
    Record("pxArc(" + Join({a, b, cx, cy, x1, y1, x2, y2, flag}) + ")");
    CairoScreenDevice::Arc(a, b, cx, cy, x1, y1, x2, y2, flag);
}
void RecordingScreen::Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) {
    Record("pxMask(" + Join({x1, y1, x2, y2, mode}) + ")");
    CairoScreenDevice::Mask(x1, y1, x2, y2, rows, mode);
}
void RecordingScreen::SFnt(int font) {
    Record("pxSFnt(" + Join({font}) + ")");
    CairoScreenDevice::SFnt(font);
}
void RecordingScreen::Text(int x, int y, const char* text, int length) {
    Record("pxText(" + Join({x, y}) + "," + Quoted(text, length) + "," + std::to_string(length) + ")");
    CairoScreenDevice::Text(x, y, text, length);
}
void RecordingScreen::BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) {
    Record("pxBTxt(" + Join({x1, y1, x2, y2}) + "," + Quoted(text, length) + "," + Join({length, code}) + ")");
    CairoScreenDevice::BTxt(x1, y1, x2, y2, text, length, code);
}
int RecordingScreen::Buff(int mode) {
    Record("pxBuff(" + Join({mode}) + ")");
    return CairoScreenDevice::Buff(mode);
}
void RecordingScreen::Flsh() {
    Record("pxFlsh()");
    CairoScreenDevice::Flsh();
}
void RecordingScreen::Bitmap(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                             bool transparent, int key_index, int flag, int r, int g, int b) {
    Record(std::string(transparent ? "pxDrawPartialTransparentDIB(" : "pxDrawDIB(") + (file ? file : "null") + "," +
           Join({sx1, sy1, sx2, sy2, x1, y1, x2, y2}) +
           (transparent ? "," + Join({key_index, flag, r, g, b}) : std::string()) + ")");
    CairoScreenDevice::Bitmap(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, transparent, key_index, flag, r, g, b);
}
