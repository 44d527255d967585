// The recording screen device (see recording_screen.h).

#include "support/recording_screen.h"

#include <algorithm>
#include <cstring>

#include "platform/window/fonts.h"

namespace {

// Records each drawing call made through the installed screen device as a PxCall, and passes it on
// to the base device so that it is painted too. The constructor installs the object in place of
// the current device, and the destructor puts that one back. The overrides go through Add or
// Add_Line into calls_, the list that the query methods filter or copy. Two member observers feed
// canvas and ruler calls into the same list, so one sequence shows all three kinds in order of
// arrival. Recorders that overlap must go in the reverse order of their making, since each
// restores what it found.
std::string Join(const std::vector<int>& values) {
    std::string s;
    for (int v : values) {
        // A number never turns into an empty string, so only the first value goes without a comma:
        // {10,20,30} gives "10,20,30", and an empty list gives "".
        if (!s.empty()) s += ",";
        s += std::to_string(v);
    }
    return s;
}

// Stops at the first NUL even when length is greater, and at length when no NUL comes before:
// "abc" with 2 gives "ab" in quotes. A null text gives the bare word null, which keeps it apart
// from an empty text, shown as two quotes.
std::string Quoted(const char* text, int length) {
    if (text == nullptr) return "null";
    const int n = length > 0 ? static_cast<int>(strnlen(text, static_cast<std::size_t>(length))) : 0;
    return "\"" + std::string(text, static_cast<std::size_t>(n)) + "\"";
}

// Unlike Quoted, this takes exactly length bytes, embedded NULs included, so the buffer must hold
// that many. Null and empty texts both come back empty; only the line tells them apart.
std::string Text_Of(const char* text, int length) {
    if (text == nullptr || length <= 0) return std::string();
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

RecordingScreen::RecordingScreen() : previous_(Screen_Device()) { Set_Screen_Device(this); }
// By the time this body runs the observers are still in place; they go afterwards, as members, the
// ruler's before the canvas's and both before calls_.
RecordingScreen::~RecordingScreen() { Set_Screen_Device(previous_ == this ? nullptr : previous_); }

// Returns copies, which stay valid after Clear or further drawing, unlike the reference from
// Calls.
std::vector<PxCall> RecordingScreen::Of(const std::string& op) const {
    std::vector<PxCall> out;
    for (const PxCall& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

std::vector<PxCall> RecordingScreen::Drawing() const {
    static const char* const kState[] = {"pxFgc", "pxBgc", "pxSFnt", "pxSLn",  "pxSULn", "pxSFA",
                                         "pxSUFA", "pxView", "pxSBop", "pxBuff", "pxFlsh"};
    std::vector<PxCall> out;
    for (const PxCall& c : calls_) {
        const bool state =
            std::any_of(std::begin(kState), std::end(kState), [&](const char* op) { return c.op == op; });
        // Whatever is not in kState counts as drawing, so pxCls and the calls from both observers
        // are kept. A new state operation must be added to the list or it will turn up here.
        if (!state) out.push_back(c);
    }
    return out;
}

std::vector<std::string> RecordingScreen::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(calls_.size());
    for (const PxCall& c : calls_) lines.push_back(c.line);
    return lines;
}

int RecordingScreen::Count(const std::string& primitive) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const PxCall& c) { return c.op == primitive; }));
}

void RecordingScreen::Add(const char* op, std::vector<int> args, std::string text) {
    // The line must be built before args is moved from, or it would show empty parentheses.
    std::string line = std::string(op) + "(" + Join(args) + ")";
    Add_Line(op, std::move(args), std::move(line), std::move(text));
}

void RecordingScreen::Add_Line(const char* op, std::vector<int> args, std::string line, std::string text) {
    PxCall c;
    c.op = op;
    c.args = std::move(args);
    c.text = std::move(text);
    // Colour and font are read at the moment of recording, so whether an override records before
    // or after calling the base decides which state its record carries.
    c.colour = CairoScreenDevice::QFgc();
    c.font = Current_RFont();
    c.line = std::move(line);
    calls_.push_back(std::move(c));
}

void RecordingScreen::Fgc(int colour) {
    CairoScreenDevice::Fgc(colour);  // the record carries the colour just set
    Add("pxFgc", {colour});
}
void RecordingScreen::Bgc(int colour) {
    Add("pxBgc", {colour});
    CairoScreenDevice::Bgc(colour);
}
void RecordingScreen::Cls() {
    Add("pxCls", {});
    CairoScreenDevice::Cls();
}
int RecordingScreen::SBop(int operation) {
    Add("pxSBop", {operation});
    return CairoScreenDevice::SBop(operation);
}
void RecordingScreen::View(int x1, int y1, int x2, int y2) {
    Add("pxView", {x1, y1, x2, y2});
    CairoScreenDevice::View(x1, y1, x2, y2);
}
void RecordingScreen::SLn(int style) {
    Add("pxSLn", {style});
    CairoScreenDevice::SLn(style);
}
void RecordingScreen::SULn(unsigned pattern) {
    // The line prints the pattern unsigned, while args holds it as an int: 0xFFFFFFFF reads
    // 4294967295 in the line and -1 in args.
    Add_Line("pxSULn", {static_cast<int>(pattern)}, "pxSULn(" + std::to_string(pattern) + ")");
    CairoScreenDevice::SULn(pattern);
}
void RecordingScreen::Line(int x1, int y1, int x2, int y2) {
    Add("pxLine", {x1, y1, x2, y2});
    CairoScreenDevice::Line(x1, y1, x2, y2);
}
void RecordingScreen::TkLn(int x1, int y1, int x2, int y2, int width) {
    Add("pxTkLn", {x1, y1, x2, y2, width});
    CairoScreenDevice::TkLn(x1, y1, x2, y2, width);
}
void RecordingScreen::Dot(int x, int y) {
    Add("pxDot", {x, y});
    CairoScreenDevice::Dot(x, y);
}
void RecordingScreen::SFA(int style) {
    Add("pxSFA", {style});
    CairoScreenDevice::SFA(style);
}
void RecordingScreen::SUFA(const int* rows) {
    // Only the first four rows are shown, as in "pxSUFA(1,2,3,4,...)", and args stays empty.
    // Patterns that differ from the fifth row on give equal records.
    Add_Line("pxSUFA", {}, "pxSUFA(" + (rows ? Join({rows[0], rows[1], rows[2], rows[3]}) + ",..." : "null") + ")");
    CairoScreenDevice::SUFA(rows);
}
void RecordingScreen::Rect(int x1, int y1, int x2, int y2) {
    Add("pxRect", {x1, y1, x2, y2});
    CairoScreenDevice::Rect(x1, y1, x2, y2);
}
void RecordingScreen::Fill(int n, const int* x, const int* y) {
    std::string line = "pxFill(" + std::to_string(n);
    // Each point is written as x:y, so two points (1,2) and (5,6) give "pxFill(2,1:2,5:6)". If
    // either array is null, only the count appears.
    for (int i = 0; x && y && i < n; ++i) line += "," + std::to_string(x[i]) + ":" + std::to_string(y[i]);
    Add_Line("pxFill", {}, line + ")");
    // calls_.back() is the record Add_Line has just appended, so the points must be added before
    // anything else can record.
    for (int i = 0; x && y && i < n; ++i) calls_.back().points.emplace_back(x[i], y[i]);
    CairoScreenDevice::Fill(n, x, y);
}
void RecordingScreen::Tri(int x1, int y1, int x2, int y2, int x3, int y3) {
    Add("pxTri", {x1, y1, x2, y2, x3, y3});
    CairoScreenDevice::Tri(x1, y1, x2, y2, x3, y3);
}
void RecordingScreen::Crcl(int x, int y, int r) {
    Add("pxCrcl", {x, y, r});
    CairoScreenDevice::Crcl(x, y, r);
}
void RecordingScreen::Arc(int a, int b, int cx, int cy, int x1, int y1, int x2, int y2, int flag) {
    Add("pxArc", {a, b, cx, cy, x1, y1, x2, y2, flag});
    CairoScreenDevice::Arc(a, b, cx, cy, x1, y1, x2, y2, flag);
}
void RecordingScreen::Mask(int x1, int y1, int x2, int y2, const void* rows, int mode) {
    // The mask's rows are not recorded; two masks that differ only in their bits compare equal.
    Add("pxMask", {x1, y1, x2, y2, mode});
    CairoScreenDevice::Mask(x1, y1, x2, y2, rows, mode);
}
void RecordingScreen::SFnt(int font) {
    // Recorded before the base takes the new font, so the font field holds the code in force until
    // now, and the new one is in args.
    Add("pxSFnt", {font});
    CairoScreenDevice::SFnt(font);
}
void RecordingScreen::Text(int x, int y, const char* text, int length) {
    // args keeps the length as passed, even where the recorded text is shorter or empty.
    Add_Line("pxText", {x, y, length},
             "pxText(" + Join({x, y}) + "," + Quoted(text, length) + "," + std::to_string(length) + ")",
             Text_Of(text, length));
    CairoScreenDevice::Text(x, y, text, length);
}
void RecordingScreen::BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) {
    Add_Line("pxBTxt", {x1, y1, x2, y2, length, code},
             "pxBTxt(" + Join({x1, y1, x2, y2}) + "," + Quoted(text, length) + "," + Join({length, code}) + ")",
             Text_Of(text, length));
    CairoScreenDevice::BTxt(x1, y1, x2, y2, text, length, code);
}
int RecordingScreen::Buff(int mode) {
    Add("pxBuff", {mode});
    return CairoScreenDevice::Buff(mode);
}
void RecordingScreen::Flsh() {
    Add("pxFlsh", {});
    CairoScreenDevice::Flsh();
}
void RecordingScreen::Bitmap(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                             bool transparent, int key_index, int flag, int r, int g, int b) {
    const char* op = transparent ? "pxDrawPartialTransparentDIB" : "pxDrawDIB";
    std::vector<int> args = {sx1, sy1, sx2, sy2, x1, y1, x2, y2};
    // The key and colour arguments matter only to the transparent form, so args has 13 entries
    // there and 8 for pxDrawDIB.
    if (transparent) args.insert(args.end(), {key_index, flag, r, g, b});
    // args is copied rather than moved here, because Join reads it within the same call and the
    // order of evaluating arguments is not fixed. A null file shows as "null" in the line but as
    // an empty text.
    Add_Line(op, args, std::string(op) + "(" + (file ? file : "null") + "," + Join(args) + ")", file ? file : "");
    CairoScreenDevice::Bitmap(file, sx1, sy1, sx2, sy2, x1, y1, x2, y2, transparent, key_index, flag, r, g, b);
}

// previous is read in the initialiser, before the body replaces the observer. The owner is still
// under construction at this point, so its pointer is only stored.
RecordingScreen::CanvasCalls::CanvasCalls(RecordingScreen* o) : owner(o), previous(Canvas_Call_Observer()) {
    Set_Canvas_Call_Observer(this);
}
RecordingScreen::CanvasCalls::~CanvasCalls() { Set_Canvas_Call_Observer(previous == this ? nullptr : previous); }
void RecordingScreen::CanvasCalls::Canvas_Call(const char* op, const std::vector<int>& args, const std::string& line,
                                               const std::string& text) {
    owner->Add_Line(op, args, line, text);
}

RecordingScreen::LinealCalls::LinealCalls(RecordingScreen* o) : owner(o), previous(Lineal_Call_Observer()) {
    Set_Lineal_Call_Observer(this);
}
RecordingScreen::LinealCalls::~LinealCalls() { Set_Lineal_Call_Observer(previous == this ? nullptr : previous); }
void RecordingScreen::LinealCalls::Lineal_Call(const char* op, const std::vector<int>& args, const std::string& line) {
    // Ruler calls bring no text, so the record's text stays empty.
    owner->Add_Line(op, args, line);
}
