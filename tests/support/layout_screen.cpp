// The texts on the screen and what makes one unreadable (layout_screen.h).

#include "support/layout_screen.h"

#include <algorithm>
#include <cstring>

#include "platform/window/drawing.h"
#include "platform/window/font_chars.h"
#include "platform/window/fonts.h"
#include "platform/window/screen.h"
#include "platform/window/screen_internal.h"
#include "platform/window/sheet_script.h"

ScreenBox ScreenBox::Cut(const ScreenBox& o) const {
    return {std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2)};
}

std::string ScreenBox::Str() const {
    return "[" + std::to_string(x1) + "," + std::to_string(y1) + " - " + std::to_string(x2) + "," +
           std::to_string(y2) + "]";
}

std::string ShownText::Str() const {
    return "\"" + Font_Text_Utf8(text.c_str(), static_cast<int>(text.size())) + "\" " + box.Str();
}

namespace {

// The rows the glyphs ink above and below the base line.
int Rows_Above() { return RFONT_HEIGHT - 6; }
constexpr int kRowsBelow = 2;

ScreenBox Clip_Now() {
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    const ScreenBox screen{0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1};
    return ScreenBox{x1, y1, x2, y2}.Cut(screen);
}

bool Same_Box(const ScreenBox& a, const ScreenBox& b) { return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2; }

}  // namespace

LayoutScreen::LayoutScreen() : previous_(Screen_Device()) { Set_Screen_Device(this); }

LayoutScreen::~LayoutScreen() { Set_Screen_Device(previous_ == this ? nullptr : previous_); }

void LayoutScreen::Cls() {
    texts_.clear();
    fills_.clear();
    CairoScreenDevice::Cls();
}

int LayoutScreen::SBop(int operation) {
    xor_ = operation == 3;
    opaque_ = !xor_ && !pattern_;
    return CairoScreenDevice::SBop(operation);
}

void LayoutScreen::SFA(int style) {
    pattern_ = style != 0;
    opaque_ = !xor_ && !pattern_;
    CairoScreenDevice::SFA(style);
}

void LayoutScreen::SUFA(const int* rows) {
    pattern_ = rows != nullptr;
    opaque_ = !xor_ && !pattern_;
    CairoScreenDevice::SUFA(rows);
}

void LayoutScreen::Rect(int x1, int y1, int x2, int y2) {
    CairoScreenDevice::Rect(x1, y1, x2, y2);
    if (!opaque_) return;
    const ScreenBox fill = ScreenBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}.Cut(Clip_Now());
    if (fill.Empty()) return;
    fills_.push_back(fill);
    std::vector<ShownText> kept;
    for (ShownText& t : texts_) {
        if (t.visible.Inside(fill)) continue;  // painted over: gone
        if (t.visible.Meets(fill) && t.covered.empty()) t.covered = "a fill " + fill.Str();
        kept.push_back(std::move(t));
    }
    texts_ = std::move(kept);
}

void LayoutScreen::Text(int x, int y, const char* text, int length) {
    CairoScreenDevice::Text(x, y, text, length);
    Add(text, length, x, y, 0);
}

void LayoutScreen::BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) {
    CairoScreenDevice::BTxt(x1, y1, x2, y2, text, length, code);
    if (text == nullptr || length <= 0) return;
    // Where the screen puts the base line's left end (screen_text.cpp).
    const int n = static_cast<int>(strnlen(text, static_cast<size_t>(length)));
    const int w = pxQTxX(text, n);
    const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
    const int baseline = RFONT_HEIGHT - 4;
    const int centre_x = (l + r + 1) / 2 - w / 2, right_x = r - w + 1;
    const int centre_y = (t + b + 1) / 2 - RFONT_HEIGHT / 2 + baseline, top_y = t + baseline;
    int ax = l, ay = t;
    if ((code & kTextPlaced) == kTextPlaced) {
        if (code & kTextPlacedRight) ax = right_x;
        else if (!(code & kTextPlacedLeft)) ax = centre_x;
        if (code & kTextPlacedTop) ay = top_y;
        else if (code & kTextPlacedBottom) ay = b;
        else ay = centre_y;
    } else {
        if (code & kTextCentreX) ax = centre_x;
        else if (code & kTextRight) ax = right_x;
        if (code & kTextCentreY) ay = centre_y;
        else if (code & kTextBaseBottom) ay = b;
    }
    Add(text, n, ax, ay, code);
}

void LayoutScreen::Add(const char* text, int length, int ax, int ay, int code) {
    if (text == nullptr || length <= 0) return;
    const int n = static_cast<int>(strnlen(text, static_cast<size_t>(length)));
    int first = 0, last = n - 1;
    while (first < n && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last >= first && static_cast<unsigned char>(text[last]) <= ' ') --last;
    if (first > last) return;
    // Along the text from its first to its last letter, across it the inked rows.
    const int along1 = pxQTxX(text, first), along2 = pxQTxX(text, last + 1) - 1 - RFONT_SPACE;
    const int above = Rows_Above(), below = kRowsBelow;
    ShownText s;
    s.text.assign(text, static_cast<size_t>(n));
    s.cell = RFONT_WIDTH + RFONT_SPACE;
    s.baseline = -1;
    if (code & kTextUp) s.box = {ax - above, ay - along2, ax + below, ay - along1};
    else if (code & kTextLeftwards) s.box = {ax - along2, ay - below, ax - along1, ay + above};
    else if (code & kTextDown) s.box = {ax - below, ay + along1, ax + above, ay + along2};
    else {
        s.box = {ax + along1, ay - above, ax + along2, ay + below};
        s.baseline = ay;
    }
    const ScreenBox clip = Clip_Now();
    s.visible = s.box.Cut(clip);
    if (s.visible.Empty()) return;  // not shown at all (scrolled away)
    const std::vector<PSSheetBox> sheets = Prop_Sheet_Boxes();
    if (!s.box.Inside(clip)) {
        // A view with a slider in the direction it cuts the text shows the
        // rest when scrolled; any other clip hides part of the text.
        const PSAreaBox* view = nullptr;
        for (const PSSheetBox& sheet : sheets)
            for (const PSAreaBox& a : sheet.areas)
                if (Same_Box(ScreenBox{a.x1, a.y1, a.x2, a.y2}.Cut(clip), clip)) view = &a;
        const bool across = s.box.x1 < clip.x1 || s.box.x2 > clip.x2;
        const bool down = s.box.y1 < clip.y1 || s.box.y2 > clip.y2;
        const bool scrolls_across = view && view->hslider && view->content_w > view->x2 - view->x1 + 1;
        const bool scrolls_down = view && view->vslider && view->content_h > view->y2 - view->y1 + 1;
        if ((across && !scrolls_across) || (down && !scrolls_down))
            s.cut = std::string(view ? "cut by its view " : "cut by the clip ") + clip.Str();
    }
    if (!sheets.empty()) {
        const PSSheetBox& top = sheets.back();
        const ScreenBox sheet{top.x1, top.y1, top.x2, top.y2};
        if (!s.visible.Inside(sheet) && s.cut.empty())
            s.cut = "leaves its sheet \"" + Font_Text_Utf8(top.title.c_str(), static_cast<int>(top.title.size())) +
                    "\" " + sheet.Str();
    }
    // The fill under the first letter holds the whole text; a first letter
    // the view cuts away (scrolled half out of sight) stands on nothing seen.
    const ScreenBox first_letter{s.box.x1, ay - 3, s.box.x1, ay - 3};
    if (s.baseline >= 0 && first_letter.Inside(s.visible)) {
        for (auto f = fills_.rbegin(); f != fills_.rend(); ++f) {
            if (!first_letter.Inside(*f)) continue;
            if (!s.visible.Inside(*f)) s.outside = "the fill " + f->Str();
            break;
        }
    }
    // The same text again a pixel beside (bold, a shadow) or in its place
    // (drawn again) is the one text.
    for (ShownText& t : texts_) {
        if (t.text != s.text || t.baseline != s.baseline) continue;
        const int dx = s.box.x1 - t.box.x1, dy = s.box.y1 - t.box.y1;
        if (dx < -1 || dx > 1 || dy < -1 || dy > 1) continue;
        if (t.box.x2 - t.box.x1 < s.box.x2 - s.box.x1 - 2) continue;
        t.box = {std::min(t.box.x1, s.box.x1), std::min(t.box.y1, s.box.y1), std::max(t.box.x2, s.box.x2),
                 std::max(t.box.y2, s.box.y2)};
        t.visible = t.box.Cut(clip);
        t.covered.clear();
        if (t.cut.empty()) t.cut = s.cut;
        return;
    }
    texts_.push_back(std::move(s));
}

void LayoutScreen::Save(int x, int y, int width, int height, unsigned char* pixels) {
    CairoScreenDevice::Save(x, y, width, height, pixels);
    // What is saved is about to be covered (a sheet opens over it): the
    // texts there go under it, out of sight until the pixels come back.
    const ScreenBox region{x, y, x + width - 1, y + height - 1};
    saved_fills_[pixels] = fills_.size();
    std::vector<ShownText>& under = saved_[pixels];
    under.clear();
    std::vector<ShownText> kept;
    for (ShownText& t : texts_) {
        if (t.visible.Meets(region)) under.push_back(std::move(t));
        else kept.push_back(std::move(t));
    }
    texts_ = std::move(kept);
}

void LayoutScreen::Restore(int x, int y, int width, int height, const unsigned char* pixels) {
    CairoScreenDevice::Restore(x, y, width, height, pixels);
    const ScreenBox region{x, y, x + width - 1, y + height - 1};
    std::vector<ShownText> kept;
    for (ShownText& t : texts_)
        if (!t.visible.Meets(region)) kept.push_back(std::move(t));
    texts_ = std::move(kept);
    auto count = saved_fills_.find(pixels);
    if (count != saved_fills_.end()) {
        // The fills made since the pixels were saved are gone where they come back.
        const size_t before = std::min(count->second, fills_.size());
        std::vector<ScreenBox> fills(fills_.begin(), fills_.begin() + static_cast<long>(before));
        for (size_t i = before; i < fills_.size(); ++i)
            if (!fills_[i].Meets(region)) fills.push_back(fills_[i]);
        fills_ = std::move(fills);
        saved_fills_.erase(count);
    }
    auto found = saved_.find(pixels);
    if (found == saved_.end()) return;
    for (const ShownText& t : found->second) texts_.push_back(t);
    saved_.erase(found);
}

std::vector<ShownText> LayoutScreen::Texts_In(const ScreenBox& box) const {
    std::vector<ShownText> in;
    for (const ShownText& t : texts_)
        if (t.visible.Inside(box)) in.push_back(t);
    return in;
}

std::vector<std::string> LayoutScreen::Faults() const {
    std::vector<std::string> faults;
    for (const ShownText& t : texts_) {
        if (!t.cut.empty()) faults.push_back(t.Str() + " is " + t.cut);
        if (!t.covered.empty()) faults.push_back(t.Str() + " is partly painted over by " + t.covered);
        if (!t.outside.empty()) faults.push_back(t.Str() + " runs out of " + t.outside + " it stands on");
    }
    for (size_t i = 0; i < texts_.size(); ++i) {
        for (size_t j = i + 1; j < texts_.size(); ++j) {
            const ShownText& a = texts_[i];
            const ShownText& b = texts_[j];
            if (a.visible.Meets(b.visible)) {
                faults.push_back(a.Str() + " overlaps " + b.Str());
                continue;
            }
            // Two words on one base line need at least half a character
            // between them to read as two.
            if (a.baseline < 0 || a.baseline != b.baseline) continue;
            const ShownText& left = a.box.x1 < b.box.x1 ? a : b;
            const ShownText& right = a.box.x1 < b.box.x1 ? b : a;
            const int gap = right.visible.x1 - left.visible.x2 - 1;
            if (gap >= 0 && 2 * gap < std::min(left.cell, right.cell))
                faults.push_back(left.Str() + " runs into " + right.Str() + " (" + std::to_string(gap) + " px apart)");
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}
