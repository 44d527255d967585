// Painting scrollable view areas (see view_area_paint.h).
//
// An item point (x, y) lies on the screen at xs = x + vx1 - sx,
// ys = y + vy1 - sy; texts are placed by the left end of their base line.
// Formatted values and field texts are handled in buffers of 512 bytes.

#include "dialog/view_area_paint.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/text_box.h"
#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/drawing.h"
#include "platform/window/prop_sheets.h"

const unsigned short kCheckboxOffMark[13] = {0xfff8, 0xfff8, 0xc018, 0xc018, 0xc018, 0xc018, 0xc018,
                                             0xc018, 0xc018, 0xc018, 0xc018, 0xfff8, 0xfff8};
const unsigned short kCheckboxOnMark[13] = {0xfff8, 0xfff8, 0xc018, 0xc058, 0xc0d8, 0xd1d8, 0xdb98,
                                            0xdf18, 0xce18, 0xc418, 0xc018, 0xfff8, 0xfff8};
const unsigned short kRadioOnMark[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc630, 0xcf30,
                                         0xcf30, 0xc630, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
const unsigned short kRadioOffMark[12] = {0x0f00, 0x3fc0, 0x70e0, 0x6060, 0xc030, 0xc030,
                                          0xc030, 0xc030, 0x6060, 0x70e0, 0x3fc0, 0x0f00};
const unsigned short kDropDownMark[13] = {0xfff8, 0x8008, 0x8008, 0x8008, 0x8008, 0xbfe8, 0x9fc8,
                                          0x8f88, 0x8708, 0x8208, 0x8008, 0x8008, 0xfff8};

namespace {
constexpr int kMarkMode = 2;
constexpr int kTextBuffer = 512;
constexpr int kDisabledTextFont = 0x1000;

struct Colours {
    bool known = false;
    int grey = 0;
    int black = 0;
    int white = 0;
};
Colours colours;

const Colours& Paint_Colours() {
    if (!colours.known) {
        colours.grey = Nearest_RGB_Color(190, 190, 190);
        colours.black = Nearest_RGB_Color(0, 0, 0);
        colours.white = Nearest_RGB_Color(255, 255, 255);
        colours.known = true;
    }
    return colours;
}

struct View {
    int sx, sy, vx1, vy1, vx2, vy2;
    int Xs(int x) const { return x + vx1 - sx; }
    int Ys(int y) const { return y + vy1 - sy; }
};

bool Enabled(const AreaItem* item) { return item->enabled == nullptr || *item->enabled != 0; }

int Length_Of(const char* text) { return static_cast<int>(std::strlen(text)); }

// The text in the current font; bold in the screen's bold face of that font,
// drawn once (a second copy a pixel to the right would fill the one-pixel
// gaps of the screen's narrow glyphs).
void Draw_Text(int xs, int ys, const char* text, int length, bool bold) {
    if (bold) Pop_RFont(Current_RFont() | kFontBold);
    pxText(xs, ys, text, length);
    if (bold) Push_RFont();
}

// Items that lie wholly outside the view are skipped: their smallest screen
// x beyond the right edge, their smallest screen y beyond the bottom, or
// their largest content x or y less the scroll position negative.
bool Outside(const View& v, const AreaItem* item) {
    const int left = item->x1 < item->x2 ? item->x1 : item->x2;
    const int top = item->y1 < item->y2 ? item->y1 : item->y2;
    const int right = item->x1 < item->x2 ? item->x2 : item->x1;
    const int bottom = item->y1 < item->y2 ? item->y2 : item->y1;
    return v.Xs(left) > v.vx2 || v.Ys(top) > v.vy2 || right - v.sx < 0 || bottom - v.sy < 0;
}

int Channel_Mix(int background, int text, double share_background) {
    return static_cast<int>(share_background * background + (1.0 - share_background) * text);
}

// A text item: plain, bold, or with a soft or faint shadow mixed from the
// area's background and the text colour.
void Paint_Text(const View& v, const Scrollable_View_Area* area, const AreaItem* item) {
    const int xs = v.Xs(item->x1), ys = v.Ys(item->y1);
    if (ys < v.vy1 || ys > v.vy2 + 12 || xs > v.vx2 || item->text == nullptr) return;
    const int n = Length_Of(item->text);
    Pop_RFont(item->font);
    if (item->x2 == 2 || item->x2 == 3) {
        int br = 0, bg = 0, bb = 0, tr = 0, tg = 0, tb = 0;
        pxQCR(area->colour, &br, &bg, &bb);
        pxQCR(item->colour, &tr, &tg, &tb);
        const double share = item->x2 == 2 ? 0.65 : 0.9;
        pxFgc(Nearest_RGB_Color(Channel_Mix(br, tr, share), Channel_Mix(bg, tg, share), Channel_Mix(bb, tb, share)));
        pxText(xs + 1, ys, item->text, n);
        pxFgc(item->colour);
        pxText(xs, ys, item->text, n);
    } else {
        pxFgc(item->colour);
        Draw_Text(xs, ys, item->text, n, item->x2 == 1);
    }
    Push_RFont();
}

// A turned text; bold in the bold face, which thickens the glyphs along the
// text whichever way it runs.
void Paint_Rotated_Text(const View& v, const AreaItem* item) {
    if (item->text == nullptr) return;
    const int xs = v.Xs(item->x1), ys = v.Ys(item->y1);
    const int n = Length_Of(item->text);
    Pop_RFont(item->x2 ? item->font | kFontBold : item->font);
    pxFgc(item->colour);
    pxBTxt(xs, ys, xs, ys, item->text, n, item->y2);
    Push_RFont();
}

void Paint_Toggle(const View& v, const AreaItem* item) {
    const int xs = v.Xs(item->x1), ys = v.Ys(item->y1);
    const int colour = Enabled(item) ? item->colour : Paint_Colours().grey;
    Pop_RFont(item->font);
    pxFgc(colour);
    if (item->text) Draw_Text(xs, ys, item->text, Length_Of(item->text), item->x2 != 0);
    Push_RFont();
    const bool on = item->variable && (item->kind == kItemCheckbox ? *item->variable != 0 : *item->variable == item->aux);
    if (item->kind == kItemCheckbox) {
        pxMask(xs - 20, ys - 10, xs - 8, ys + 2, on ? kCheckboxOnMark : kCheckboxOffMark, kMarkMode);
    } else {
        pxMask(xs - 20, ys - 10, xs - 9, ys + 1, on ? kRadioOnMark : kRadioOffMark, kMarkMode);
    }
}

void Paint_Select_Text(const View& v, const AreaItem* item) {
    if (item->text == nullptr) return;
    const int xs = v.Xs(item->x1), ys = v.Ys(item->y1);
    const int n = Length_Of(item->text);
    Pop_RFont(item->font);
    if (item->target && *item->target == item->number) {
        const int w = Text_Pixel_Width(item->text);
        pxFgc(item->extra);
        pxRect(xs - 2, ys - 10, xs + w + 4, ys + 2);
    }
    pxFgc(item->colour);
    Draw_Text(xs, ys, item->text, n, item->x2 != 0);
    Push_RFont();
}

// The dotted frame of a field from x1 to x2, 13 above and 5 below the base line.
void Dotted_Frame(int x1, int x2, int ys, int colour) {
    pxFgc(colour);
    const int lines[4][4] = {{x1, ys - 13, x2, ys - 13}, {x1, ys + 5, x2, ys + 5},
                             {x1, ys - 13, x1, ys + 5}, {x2, ys - 13, x2, ys + 5}};
    for (const auto& l : lines) {
        pxSULn(0xaaaaaaaau);
        pxLine(l[0], l[1], l[2], l[3]);
        pxSLn(0);
    }
}

int Round_Up_Even(int w) { return w + (w & 1); }

void Paint_Field(const View& v, const AreaItem* item) {
    const int xs = v.Xs(item->x1), ys = v.Ys(item->y1);
    const bool enabled = Enabled(item);
    char shown[kTextBuffer];
    if (item->kind == kItemFloatField) {
        Float_Field_Text(item, shown, sizeof shown);
    } else {
        const char* text = item->text ? item->text : "";
        int n = Length_Of(text);
        if (n > item->y2) n = item->y2;
        if (n > kTextBuffer - 1) n = kTextBuffer - 1;
        std::memcpy(shown, text, n);
        shown[n] = '\0';
    }
    const char* drawn = shown;
    int font = item->font;
    if (!enabled && item->text2) {
        drawn = item->text2;
        font = kDisabledTextFont;
    }
    Pop_RFont(font);
    int W = Round_Up_Even(Text_Pixel_Width(shown));
    if (item->kind == kItemTextField) {
        // The field keeps the width of its shown length: an edit may have
        // dropped the blanks that filled the text up to it.
        std::string full(shown);
        if (static_cast<int>(full.size()) < item->y2) full.resize(static_cast<std::size_t>(item->y2), ' ');
        W = std::max(W, Round_Up_Even(Text_Pixel_Width(full.c_str())));
    }
    if (enabled) {
        pxFgc(Paint_Colours().white);
        pxRect(xs - 6, ys - 13, xs + W + 6, ys + 5);
    }
    pxFgc(item->colour);
    Draw_Text(xs, ys, drawn, Length_Of(drawn), item->x2 != 0);
    Push_RFont();
    Dotted_Frame(xs - 7, xs + W + 7, ys, enabled ? Paint_Colours().black : Paint_Colours().grey);
}

void Paint_Choice(const View& v, const AreaItem* item) {
    const int xs = v.Xs(item->x1), ys = v.Ys(item->y1);
    const bool enabled = Enabled(item);
    const int W = Round_Up_Even(item->aux);
    if (enabled) {
        pxFgc(Paint_Colours().white);
        pxRect(xs - 6, ys - 13, xs + W + 24, ys + 5);
    }
    // The index is kept in range by the adder; a caller that moved it past
    // the entries afterwards gets an empty field rather than a read past
    // the array.
    const int index = item->variable ? *item->variable : 0;
    if (item->choices && index >= 0 && index < item->extra && item->choices[index].text) {
        const ChoiceEntry& entry = item->choices[index];
        const bool clip = xs + W + 6 < v.vx2;
        if (clip) pxView(v.vx1, v.vy1, xs + W + 6, v.vy2);
        Pop_RFont(item->font);
        pxFgc(entry.colour);
        Draw_Text(xs, ys, entry.text, Length_Of(entry.text), item->x2 != 0);
        Push_RFont();
        if (clip) pxView(v.vx1, v.vy1, v.vx2, v.vy2);
    }
    const int frame = enabled ? Paint_Colours().black : Paint_Colours().grey;
    Dotted_Frame(xs - 7, xs + W + 25, ys, frame);
    pxFgc(frame);
    pxMask(xs + W + 10, ys - 10, xs + W + 22, ys + 2, kDropDownMark, kMarkMode);
}

void Paint_Image_Choice(const View& v, const AreaItem* item) {
    const int xs = v.Xs(item->x1), ys = v.Ys(item->y1);
    const bool enabled = Enabled(item);
    const int Wb = item->x2 + 20 + (item->x2 & 1);
    const int Hb = item->y2 + ((item->y2 & 1) ? 5 : 6);
    if (enabled) {
        pxFgc(Paint_Colours().white);
        pxRect(xs, ys, xs + Wb, ys + Hb);
    }
    const int frame = enabled ? Paint_Colours().black : Paint_Colours().grey;
    pxFgc(frame);
    const int lines[4][4] = {{xs, ys, xs + Wb, ys}, {xs, ys + Hb, xs + Wb, ys + Hb},
                             {xs, ys, xs, ys + Hb}, {xs + Wb, ys, xs + Wb, ys + Hb}};
    for (const auto& l : lines) {
        pxSULn(0xaaaaaaaau);
        pxLine(l[0], l[1], l[2], l[3]);
        pxSLn(0);
    }
    pxMask(xs + Wb - 15, ys + 3, xs + Wb - 3, ys + 15, kDropDownMark, kMarkMode);
    const int i = item->variable ? *item->variable : 0;
    if (item->text == nullptr || i < 0 || i >= item->extra) return;
    const int column = enabled ? 0 : 1;
    pxDrawPartialTransparentDIB(item->text, column * item->x2, i * item->y2, column * item->x2 + item->x2,
                                i * item->y2 + item->y2, xs + 3, ys + 3, xs + 2 + item->x2, ys + 2 + item->y2,
                                0xc9, -1, 255, 255, 255);
}

void Paint_Icon_Button(const View& v, const AreaItem* item) {
    if (item->text == nullptr) return;
    const int w = item->x2 - item->x1, h = item->y2 - item->y1;
    const int column = Enabled(item) ? 1 : 0;
    int r = 0, g = 0, b = 0;
    pxQCR(item->extra, &r, &g, &b);
    pxDrawPartialTransparentDIB(item->text, column * w, item->aux, column * w + w - 1, item->aux + h - 1,
                                v.Xs(item->x1), v.Ys(item->y1), v.Xs(item->x2) - 1, v.Ys(item->y2) - 1, 0xc9, -1,
                                r, g, b);
}

// The pixels of the rectangle (within the view) turned into light greys:
// each the mean of its channels, brought half way to white, so that black
// lines read as the grey of a read-only page's texts and fills as paler
// greys; the near-white background stays as it is.
void Grey_Rectangle(const View& v, int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, v.vx1), y1 = std::max(y1, v.vy1), x2 = std::min(x2, v.vx2), y2 = std::min(y2, v.vy2);
    if (x1 > x2 || y1 > y2) return;
    int a = 0, size = 0;
    pxQSvR(x1, y1, x2, y2, &a, &size);
    if (size <= 0 || size != (x2 - x1 + 1) * (y2 - y1 + 1) * 4) return;  // only what lies wholly on the screen
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size));
    pxSvRc(x1, y1, x2, y2, pixels.data());
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i] >= 235 && pixels[i + 1] >= 235 && pixels[i + 2] >= 235) continue;
        const int mean = (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
        const auto grey = static_cast<unsigned char>(mean + (255 - mean) / 2);
        pixels[i] = pixels[i + 1] = pixels[i + 2] = grey;
    }
    pxStRc(x1, y1, x2, y2, pixels.data());
}

void Paint_Bitmap(const View& v, const AreaItem* item) {
    if (item->text == nullptr) return;
    int r = 0, g = 0, b = 0;
    pxQCR(item->colour, &r, &g, &b);
    const int x1 = item->aux ? item->x1 + v.vx1 : v.Xs(item->x1), y1 = item->aux ? item->y1 + v.vy1 : v.Ys(item->y1);
    const int x2 = item->aux ? item->x2 + v.vx1 : v.Xs(item->x2), y2 = item->aux ? item->y2 + v.vy1 : v.Ys(item->y2);
    pxDrawTransparentDIB(item->text, x1, y1, x2, y2, 0xc9, -1, r, g, b);
    if (item->extra == 1) Grey_Rectangle(v, x1, y1, x2, y2);
}

// The box's dotted frame (black enabled, grey disabled), then its text.
void Paint_Text_Box(const View& v, const AreaItem* item) {
    const int x1 = v.Xs(item->x1), y1 = v.Ys(item->y1), x2 = v.Xs(item->x2), y2 = v.Ys(item->y2);
    if (item->aux) {
        pxFgc(Enabled(item) ? Paint_Colours().black : Paint_Colours().grey);
        const int lines[4][4] = {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
        for (const auto& l : lines) {
            pxSULn(0xaaaaaaaau);
            pxLine(l[0], l[1], l[2], l[3]);
            pxSLn(0);
        }
    }
    Render_Text_Box(const_cast<AreaItem*>(item), x1, y1, x2, y2);
}

void Paint_Item(const View& v, const Scrollable_View_Area* area, const AreaItem* item) {
    switch (item->kind) {
    case kItemText: Paint_Text(v, area, item); break;
    case kItemLine:
        if (Outside(v, item)) break;
        pxFgc(item->colour);
        pxLine(v.Xs(item->x1), v.Ys(item->y1), v.Xs(item->x2), v.Ys(item->y2));
        break;
    case kItemBitmap: Paint_Bitmap(v, item); break;
    case kItemDrawnBox:
        if (item->draw_callback)
            item->draw_callback(v.Xs(item->x1), v.Ys(item->y1), v.Xs(item->x2), v.Ys(item->y2), item->user_data);
        break;
    case kItemMaskImage: {
        const auto* image = static_cast<const MaskImage*>(item->user_data);
        if (image == nullptr || Outside(v, item)) break;
        pxFgc(item->colour);
        pxMask(v.Xs(item->x1), v.Ys(item->y1), v.Xs(item->x2), v.Ys(item->y2), image->bits, image->mode);
        break;
    }
    case kItemRotatedText: Paint_Rotated_Text(v, item); break;
    case kItemCheckbox: case kItemRadio: Paint_Toggle(v, item); break;
    case kItemSelectText: Paint_Select_Text(v, item); break;
    case kItemFloatField: case kItemTextField: Paint_Field(v, item); break;
    case kItemRect:
        if (Outside(v, item)) break;
        pxFgc(item->colour);
        pxRect(v.Xs(item->x1), v.Ys(item->y1), v.Xs(item->x2), v.Ys(item->y2));
        break;
    case kItemChoice: Paint_Choice(v, item); break;
    case kItemImageChoice:
        if (!Outside(v, item)) Paint_Image_Choice(v, item);
        break;
    case kItemIconButton: Paint_Icon_Button(v, item); break;
    case kItemTextBox:
        if (!Outside(v, item)) Paint_Text_Box(v, item);
        break;
    default: break;  // click regions, markers and unknown kinds draw nothing
    }
}
}  // namespace

// A value wider than its field is never cut to another number: it is shown
// with as many digits as fit (1e+06), or as '#' when even that is too wide.
void Float_Field_Text(const AreaItem* item, char* shown, int size) {
    if (shown == nullptr || size <= 0) return;
    shown[0] = '\0';
    if (item == nullptr || item->kind != kItemFloatField) return;
    char value[kTextBuffer];
    const double number = item->value ? *item->value : 0.0;
    Format_Field_Value(value, item->text, number);
    int n = Length_Of(value);
    if (n > item->aux && item->aux > 0) {
        n = item->aux;
        std::memset(value, '#', static_cast<size_t>(n));
        for (int digits = n; digits >= 1; --digits) {
            char fit[48];
            const int m = std::snprintf(fit, sizeof fit, "%.*g", digits, number);
            if (m > 0 && m <= item->aux) {
                std::snprintf(value, sizeof value, "%*s", item->aux, fit);
                break;
            }
        }
    }
    if (n > item->aux) n = item->aux;
    if (n > size - 1) n = size - 1;
    std::memcpy(shown, value, static_cast<size_t>(n));
    shown[n] = '\0';
}

void View_Area_Draw_Callback(int /*handle*/, int scroll_x, int scroll_y, int vx1, int vy1, int vx2, int vy2,
                             void* user_data) {
    const auto* area = static_cast<const Scrollable_View_Area*>(user_data);
    if (area == nullptr || area->activity != 1) return;
    Paint_View_Area(scroll_x, scroll_y, vx1, vy1, vx2, vy2, area);
}

void Paint_View_Area(int scroll_x, int scroll_y, int vx1, int vy1, int vx2, int vy2,
                     const Scrollable_View_Area* area) {
    if (area == nullptr) return;
    const View v{scroll_x, scroll_y, vx1, vy1, vx2, vy2};
    int saved_colour = 0;
    pxQFgc(&saved_colour);
    int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    if (area->frame_flag) Draw_Funny_Area_to_PS(4, vx1 - 2, vy1 - 2, vx2 + 2, vy2 + 2, 0);
    pxView(vx1, vy1, vx2, vy2);
    const int buffering = pxBuff(-1);
    pxFgc(area->colour);
    pxRect(vx1, vy1, vx2, vy2);
    for (const AreaItem* item = area->first_item; item; item = item->next) Paint_Item(v, area, item);
    pxBuff(buffering);
    pxFgc(saved_colour);
    pxView(cx1, cy1, cx2, cy2);
}

void Reset_View_Area_Paint() { colours = Colours{}; }
