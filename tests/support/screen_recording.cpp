// The structured recording of the pixel calls; see screen_recording.h.

#include "support/screen_recording.h"

// Records pixel calls as structured PxCall entries while the base device paints them. Making the
// object installs it as the screen device, and its destruction brings the earlier one back, so
// nested recorders must end in reverse order. The overrides append to calls_ through Add, and Of
// and Drawing return filtered copies of it.
ScreenRecording::ScreenRecording() : previous_(Screen_Device()) { Set_Screen_Device(this); }

ScreenRecording::~ScreenRecording() { Set_Screen_Device(previous_ == this ? nullptr : previous_); }

// The reference follows the live list: later calls extend it and Clear empties it, so keep a copy
// to compare before and after.
const std::vector<PxCall>& ScreenRecording::Calls() const { return calls_; }

std::vector<PxCall> ScreenRecording::Of(const std::string& op) const {
    std::vector<PxCall> out;
    for (const PxCall& c : calls_) {
        if (c.op == op) out.push_back(c);
    }
    return out;
}

std::vector<PxCall> ScreenRecording::Drawing() const {
    std::vector<PxCall> out;
    for (const PxCall& c : calls_) {
        // Only colour, font and line style are taken as state here; every other recorded operation
        // is returned as drawing.
        if (c.op != "pxFgc" && c.op != "pxSFnt" && c.op != "pxSLn") out.push_back(c);
    }
    return out;
}

void ScreenRecording::Clear() { calls_.clear(); }

void ScreenRecording::Add(const char* op, std::vector<int> args, std::string text) {
    PxCall c;
    c.op = op;
    c.args = std::move(args);
    c.text = std::move(text);
    // Taken when the call is recorded, so a later colour change leaves earlier entries as they
    // were.
    c.colour = CairoScreenDevice::QFgc();
    calls_.push_back(std::move(c));
}

void ScreenRecording::Fgc(int colour) {
    // The base sets the colour first, so that the record of pxFgc already carries the new one; the
    // other overrides record before they paint.
    CairoScreenDevice::Fgc(colour);
    Add("pxFgc", {colour});
}

void ScreenRecording::SLn(int style) {
    Add("pxSLn", {style});
    CairoScreenDevice::SLn(style);
}

void ScreenRecording::Line(int x1, int y1, int x2, int y2) {
    Add("pxLine", {x1, y1, x2, y2});
    CairoScreenDevice::Line(x1, y1, x2, y2);
}

void ScreenRecording::TkLn(int x1, int y1, int x2, int y2, int width) {
    Add("pxTkLn", {x1, y1, x2, y2, width});
    CairoScreenDevice::TkLn(x1, y1, x2, y2, width);
}

void ScreenRecording::Rect(int x1, int y1, int x2, int y2) {
    Add("pxRect", {x1, y1, x2, y2});
    CairoScreenDevice::Rect(x1, y1, x2, y2);
}

void ScreenRecording::Fill(int n, const int* x, const int* y) {
    Add("pxFill", {n});
    // The points go onto the entry Add has just appended, so nothing may record in between. Both
    // arrays must hold n values; with n at 0 or below, no points are stored.
    for (int i = 0; i < n; ++i) calls_.back().points.emplace_back(x[i], y[i]);
    // The count is dropped from args again, which leaves the size of points to tell how many there
    // were.
    calls_.back().args.clear();
    CairoScreenDevice::Fill(n, x, y);
}

void ScreenRecording::Tri(int x1, int y1, int x2, int y2, int x3, int y3) {
    Add("pxTri", {x1, y1, x2, y2, x3, y3});
    CairoScreenDevice::Tri(x1, y1, x2, y2, x3, y3);
}

void ScreenRecording::Crcl(int x, int y, int r) {
    Add("pxCrcl", {x, y, r});
    CairoScreenDevice::Crcl(x, y, r);
}

void ScreenRecording::Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) {
    Add("pxArc", {a, b, cx, cy, x1, y1, x2, y2, flag});
    CairoScreenDevice::Arc(a, b, cx, cy, x1, y1, x2, y2, flag);
}

void ScreenRecording::Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) {
    // Only the corners and the mode are kept, not the mask's rows.
    Add("pxMask", {x1, y1, x2, y2, mode});
    CairoScreenDevice::Mask(x1, y1, x2, y2, rows, mode);
}

void ScreenRecording::SFnt(int font) {
    Add("pxSFnt", {font});
    CairoScreenDevice::SFnt(font);
}

void ScreenRecording::Text(int x, int y, const char* text, int length) {
    // A negative length gives an empty text, but args keeps the number as passed. Otherwise
    // exactly length bytes are copied, so text need not end in NUL.
    Add("pxText", {x, y, length}, std::string(text, static_cast<std::size_t>(length > 0 ? length : 0)));
    CairoScreenDevice::Text(x, y, text, length);
}

void ScreenRecording::BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) {
    Add("pxBTxt", {x1, y1, x2, y2, length, code}, std::string(text, static_cast<std::size_t>(length > 0 ? length : 0)));
    CairoScreenDevice::BTxt(x1, y1, x2, y2, text, length, code);
}
