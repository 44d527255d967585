// Where the texts and number fields of a scrollable view area stand on the
// screen, as the area paints them: for a test that reads them off the
// window, or checks that one does not run into another.
//
// A text's box runs from its first to its last letter that is not blank, as
// wide as the screen's width function makes them less the spacing after the
// last letter (one pixel more when it is drawn bold), from 9 rows above its
// base line to 2 below. A number field's box is its dotted frame, from 7
// left of its value to 7 right of it, 13 above the base line to 5 below.
// Texts of check boxes, radio buttons and selectable texts are their labels;
// turned texts and empty texts are left out. Screen coordinates: the area's
// origin and the sheet's displacement added, the scroll position taken off.

#ifndef GK_DIALOG_VIEW_AREA_BOXES_H
#define GK_DIALOG_VIEW_AREA_BOXES_H

#include <string>
#include <vector>

struct AreaItemBox {
    bool field = false;        // a number field's frame, else a text
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive
    int baseline = 0;
    int cell = 0;              // the width of one character of a text's font
    std::string text;          // a text's letters, blanks at its ends left off (code page 850)
};

// The boxes in the order the items were added; empty for an unknown area.
std::vector<AreaItemBox> View_Area_Item_Boxes(int id);

// The view's own rectangle on the screen (x1, y1, x2, y2); false for an
// unknown area.
bool View_Area_Screen_Box(int id, int* x1, int* y1, int* x2, int* y2);

#endif
