// The items of a view area as lines of text, for comparing a page whole:
//   "<kind> x1,y1,x2,y2 colour C font F \"text\"" and for items with an
//   enabled word " enabled E" (its value).

#ifndef GK_TESTS_DIALOG_AREA_ITEMS_H
#define GK_TESTS_DIALOG_AREA_ITEMS_H

#include <cstdio>
#include <string>
#include <vector>

#include "dialog/view_area.h"

inline std::vector<std::string> Area_Item_Lines(int area) {
    std::vector<std::string> lines;
    const Scrollable_View_Area* record = View_Area(area);
    if (record == nullptr) return lines;
    for (const AreaItem* item = record->first_item; item; item = item->next) {
        char line[600];
        int n = std::snprintf(line, sizeof line, "%d %d,%d,%d,%d colour %d font %d", item->kind, item->x1, item->y1,
                              item->x2, item->y2, item->colour, item->font);
        if (item->text && n < static_cast<int>(sizeof line))
            n += std::snprintf(line + n, sizeof line - n, " \"%s\"", item->text);
        if (item->text2 && n < static_cast<int>(sizeof line))
            n += std::snprintf(line + n, sizeof line - n, " \"%s\"", item->text2);
        if (item->enabled && n < static_cast<int>(sizeof line))
            std::snprintf(line + n, sizeof line - n, " enabled %d", *item->enabled);
        lines.emplace_back(line);
    }
    return lines;
}

#endif
