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
