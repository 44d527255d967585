// The items of a view area as lines of text, so that a test compares what a
// widget added whole: "text 161,46 f0 s0 c7 'OK'", "line 141,32 200,32 c9",
// "click 141,32 200,50 v5 cur18", ... Colours are indices; a test names
// them with the palette's look-ups.

#ifndef GK_TESTS_DIALOG_KIT_ITEMS_H
#define GK_TESTS_DIALOG_KIT_ITEMS_H

#include <cstdio>
#include <string>
#include <vector>

#include "dialog/view_area.h"

// Turns the items of a view area into lines of text that tests compare with plain strings.
// Items_Of walks the area's linked list from its first item and passes each one to Describe_Item,
// so the order of the lines is the order of the list. Several item fields change meaning with the
// kind, and the switch gives each its proper letter: x2 is the style of a text but a corner of a
// rectangle. C builds the colour part of an expected line in the same form.
inline std::string Describe_Item(const AreaItem& item) {
    // snprintf cuts a longer line to 511 characters and still ends it, so a very long text
    // shortens the description instead of overrunning the buffer.
    char line[512];
    // A null text is described as an empty one, which keeps a null pointer away from %s.
    const std::string text = item.text ? item.text : "";
    switch (item.kind) {
    case kItemText:
        std::snprintf(line, sizeof line, "text %d,%d f%d s%d c%d '%s'", item.x1, item.y1, item.font, item.x2,
                      item.colour, text.c_str());
        break;
    case kItemLine:
        std::snprintf(line, sizeof line, "line %d,%d %d,%d c%d", item.x1, item.y1, item.x2, item.y2, item.colour);
        break;
    case kItemRect:
        std::snprintf(line, sizeof line, "rect %d,%d %d,%d c%d", item.x1, item.y1, item.x2, item.y2, item.colour);
        break;
    case kItemBitmap:
        std::snprintf(line, sizeof line, "bitmap %s %d,%d %d,%d key%d", text.c_str(), item.x1, item.y1, item.x2,
                      item.y2, item.colour);
        break;
    case kItemClickRegion:
        std::snprintf(line, sizeof line, "click %d,%d %d,%d v%d cur%d", item.x1, item.y1, item.x2, item.y2,
                      item.number, item.aux);
        break;
    case kItemCheckbox:
        // The state is read through its pointer when the line is made, so a later change of the
        // variable shows. The value -9 stands for a null pointer and differs from the 0, 1 and -1
        // that the tests use as states.
        std::snprintf(line, sizeof line, "check %d,%d f%d s%d c%d '%s' on%d", item.x1, item.y1, item.font, item.x2,
                      item.colour, text.c_str(), item.enabled ? *item.enabled : -9);
        break;
    case kItemRadio:
        std::snprintf(line, sizeof line, "radio %d,%d f%d s%d c%d '%s' v%d on%d", item.x1, item.y1, item.font,
                      item.x2, item.colour, text.c_str(), item.aux, item.enabled ? *item.enabled : -9);
        break;
    case kItemFloatField:
        std::snprintf(line, sizeof line, "float %d,%d s%d c%d '%s' on%d", item.x1, item.y1, item.x2, item.colour,
                      text.c_str(), item.enabled ? *item.enabled : -9);
        break;
    case kItemTextField:
        std::snprintf(line, sizeof line, "textfield %d,%d c%d cap%d vis%d on%d", item.x1, item.y1, item.colour,
                      item.aux, item.y2, item.enabled ? *item.enabled : -9);
        break;
    case kItemChoice:
        // A choice keeps its width in characters in the colour field and its number of entries in
        // extra.
        std::snprintf(line, sizeof line, "choice %d,%d f%d s%d chars%d n%d on%d", item.x1, item.y1, item.font,
                      item.x2, item.colour, item.extra, item.enabled ? *item.enabled : -9);
        break;
    case kItemIconButton:
        // For an icon the font field holds the button's value, colour the cursor and extra the
        // background.
        std::snprintf(line, sizeof line, "icon %s row%d %d,%d %d,%d bg%d cur%d v%d on%d '%s'", text.c_str(), item.aux,
                      item.x1, item.y1, item.x2, item.y2, item.extra, item.colour, item.font,
                      item.enabled ? *item.enabled : -9, item.text2 ? item.text2 : "");
        break;
    case kItemDrawnBox:
        std::snprintf(line, sizeof line, "drawn %d,%d %d,%d", item.x1, item.y1, item.x2, item.y2);
        break;
    default:
        // An unlisted kind still yields a line with its number, so a comparison fails with a
        // readable difference.
        std::snprintf(line, sizeof line, "kind%d %d,%d", item.kind, item.x1, item.y1);
        break;
    }
    return line;
}

inline std::vector<std::string> Items_Of(int id) {
    std::vector<std::string> out;
    const Scrollable_View_Area* area = View_Area(id);
    // An unknown id gives the same empty result as an area without items.
    if (area == nullptr) return out;
    for (const AreaItem* item = area->first_item; item; item = item->next) out.push_back(Describe_Item(*item));
    return out;
}

// A colour index as it appears in the lines.
inline std::string C(int colour) { return "c" + std::to_string(colour); }

#endif
