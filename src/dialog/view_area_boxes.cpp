// The screen boxes of a view area's texts and fields (see view_area_boxes.h).

#include "dialog/view_area_boxes.h"

#include <algorithm>
#include <cstring>

#include "dialog/text_width.h"
#include "dialog/view_area.h"
#include "platform/window/fonts.h"

namespace {

// Turns the items of a view area, kept in area coordinates, into inclusive screen rectangles
// without painting anything. Both public functions look the area up by id and take its screen
// origin; the item walk also subtracts the stored scroll position, then measures each text in the
// item's own font. The helper here reads RFONT_SPACE between the two font calls, since that value
// belongs to the font in force.
int Spacing_In(int font) {
    Pop_RFont(font);
    const int space = RFONT_SPACE;
    Push_RFont();
    return space;
}

}  // namespace

// On false the four outputs are left untouched.
bool View_Area_Screen_Box(int id, int* x1, int* y1, int* x2, int* y2) {
    const Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return false;
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(id, &ox, &oy);
    *x1 = ox;
    *y1 = oy;
    *x2 = ox + area->x2 - area->x1;
    *y2 = oy + area->y2 - area->y1;
    return true;
}

std::vector<AreaItemBox> View_Area_Item_Boxes(int id) {
    std::vector<AreaItemBox> boxes;
    const Scrollable_View_Area* area = View_Area(id);
    if (area == nullptr) return boxes;
    int ox = 0, oy = 0;
    Get_View_Area_Screen_Origin(id, &ox, &oy);
    // Item point to screen: with origin 100 and scroll 30, an item at x 50 lands at 120.
    const int dx = ox - area->scroll_x, dy = oy - area->scroll_y;
    for (const AreaItem* item = area->first_item; item != nullptr; item = item->next) {
        const bool labelled = item->kind == kItemText || item->kind == kItemCheckbox || item->kind == kItemRadio ||
                              item->kind == kItemSelectText;
        if (labelled && item->text != nullptr) {
            const std::string text(item->text);
            const size_t first = text.find_first_not_of(' ');
            // Blanks alone give no box; going on would make substr throw on npos.
            if (first == std::string::npos) continue;
            const size_t last = text.find_last_not_of(' ');
            AreaItemBox box;
            box.text = text.substr(first, last + 1 - first);
            box.cell = Text_Pixel_Width_In_Font(" ", item->font);
            box.baseline = dy + item->y1;
            box.x1 = dx + item->x1 + Text_Pixel_Width_In_Font(text.substr(0, first).c_str(), item->font);
            // Measured from the item's start, so leading blanks count. Width 40, spacing 1: x2 is
            // start + 38, or + 39 if bold.
            box.x2 = dx + item->x1 + Text_Pixel_Width_In_Font(text.substr(0, last + 1).c_str(), item->font) -
                     Spacing_In(item->font) - 1 + (item->x2 == 1 ? 1 : 0);
            box.y1 = box.baseline - 9;
            box.y2 = box.baseline + 2;
            boxes.push_back(box);
        } else if (item->kind == kItemFloatField && item->text != nullptr) {
            // As the field paints its value: no more characters than it holds.
            char shown[128];
            Format_Field_Value(shown, item->text, item->value != nullptr ? *item->value : 0.0);
            // The max keeps a negative aux from indexing before the buffer.
            const int n = std::min(static_cast<int>(std::strlen(shown)), std::max(item->aux, 0));
            shown[n] = '\0';
            int w = Text_Pixel_Width_In_Font(shown, item->font);
            // Odd widths round up to even: 31 becomes 32.
            w += w & 1;
            AreaItemBox box;
            box.field = true;
            box.baseline = dy + item->y1;
            box.x1 = dx + item->x1 - 7;
            box.x2 = dx + item->x1 + w + 7;
            box.y1 = box.baseline - 13;
            box.y2 = box.baseline + 5;
            boxes.push_back(box);
        }
    }
    return boxes;
}
