// The pictures a view area's items name, looked up in the build's generated
// bitmap folder ("NAME.bmp" is drawn there as NAME.png):
//   - an icon button cuts its w × h cell from the strip's rows aux to
//     aux + h - 1, in four columns (disabled, normal, hovered, pressed);
//     every cell must lie inside the strip and hold more than the key colour;
//   - a bitmap item is drawn from x1 to x2 and y1 to y2, both ends included;
//     its picture must have that size, so that it is not scaled.

#ifndef GK_TESTS_DIALOG_AREA_PICTURES_H
#define GK_TESTS_DIALOG_AREA_PICTURES_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/view_area.h"
#include "platform/window/colours.h"
#include "platform/window/screen_internal.h"

inline std::string Generated_Picture(const std::string& name) {
    std::string stem = name;
    const std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos) stem.erase(dot);
    return GK_BINARY_DIR "/data/bitmaps/" + stem + ".png";
}

struct InkBox {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // on the screen, inclusive; empty when x2 < x1
};

// Where an icon button's normal image or a bitmap item inks the screen (the
// pixels that are not its key colour); empty when its picture is missing.
inline InkBox Item_Ink(const AreaItem& item) {
    InkBox ink;
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    if (item.text == nullptr || !Read_Png(Generated_Picture(item.text).c_str(), &width, &height, &rgb)) return ink;
    const bool button = item.kind == kItemIconButton;
    const int w = button ? item.x2 - item.x1 : width, h = button ? item.y2 - item.y1 : height;
    const int sx = button ? w : 0, sy = button ? item.aux : 0;
    int r = 0, g = 0, b = 0;
    Colour_Of_Index(button ? item.extra : item.colour, &r, &g, &b);
    const std::uint32_t key = (static_cast<std::uint32_t>(r) << 16) | (g << 8) | b;
    bool any = false;
    for (int y = 0; y < h && sy + y < height; ++y)
        for (int x = 0; x < w && sx + x < width; ++x) {
            if ((rgb[static_cast<std::size_t>(sy + y) * width + sx + x] & 0xffffffu) == key) continue;
            if (!any) ink = {x, y, x, y};
            any = true;
            ink.x1 = std::min(ink.x1, x), ink.x2 = std::max(ink.x2, x);
            ink.y1 = std::min(ink.y1, y), ink.y2 = std::max(ink.y2, y);
        }
    if (!any) return InkBox{};
    return {item.x1 + ink.x1, item.y1 + ink.y1, item.x1 + ink.x2, item.y1 + ink.y2};
}

// Checks the pictures of the area's icon buttons and bitmaps; returns how
// many items named one.
inline int Expect_Area_Pictures_Generated(int area) {
    int checked = 0;
    const Scrollable_View_Area* record = View_Area(area);
    if (record == nullptr) return 0;
    for (const AreaItem* item = record->first_item; item; item = item->next) {
        if ((item->kind != kItemIconButton && item->kind != kItemBitmap) || item->text == nullptr) continue;
        ++checked;
        const std::string path = Generated_Picture(item->text);
        SCOPED_TRACE(path);
        int width = 0, height = 0;
        std::vector<std::uint32_t> rgb;
        if (!Read_Png(path.c_str(), &width, &height, &rgb)) {
            ADD_FAILURE() << item->text << " is not generated";
            continue;
        }
        if (item->kind == kItemBitmap) {
            EXPECT_EQ(width, item->x2 - item->x1 + 1) << item->text;
            EXPECT_EQ(height, item->y2 - item->y1 + 1) << item->text;
            continue;
        }
        const int w = item->x2 - item->x1, h = item->y2 - item->y1;
        EXPECT_GE(width, 4 * w) << item->text << ": four cells of " << w;
        if (!(height >= item->aux + h)) {
            ADD_FAILURE() << item->text << ": row " << item->aux << " of " << h << " is outside " << height;
            continue;
        }
        int r = 0, g = 0, b = 0;
        Colour_Of_Index(item->extra, &r, &g, &b);
        const std::uint32_t key = (static_cast<std::uint32_t>(r) << 16) | (g << 8) | b;
        for (int column = 0; column < 4 && (column + 1) * w <= width; ++column) {
            int inked = 0;
            for (int y = item->aux; y < item->aux + h; ++y)
                for (int x = column * w; x < (column + 1) * w; ++x)
                    if ((rgb[static_cast<std::size_t>(y) * width + x] & 0xffffffu) != key) ++inked;
            EXPECT_GT(inked, w * h / 20) << item->text << " row " << item->aux << " column " << column
                                         << " is nearly all key colour";
        }
    }
    return checked;
}

#endif
