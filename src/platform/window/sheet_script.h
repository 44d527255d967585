// A test's hold on the property sheets: a script that answers the edit call
// in place of the user, and a description of the current sheet's elements.
// Tests drive dialogs through these; the program never calls them.

#ifndef GK_PLATFORM_WINDOW_SHEET_SCRIPT_H
#define GK_PLATFORM_WINDOW_SHEET_SCRIPT_H

#include <string>
#include <vector>

// Asked first by every Edit_Prop_Sheet on a current sheet: when it returns 1
// it has set *code, which the edit returns without reading any input; 0 lets
// the edit read the input queue as usual. Null: none. Returns the previous
// script. Prop_Sheets_Reset removes it.
using PSEditScript = int (*)(int* code);
PSEditScript Set_Prop_Sheet_Edit_Script(PSEditScript script);

// The current sheet and its elements as lines of text, in the order they were
// added (empty without a sheet):
//   sheet x1,y1,x2,y2 framed F movable M capacity C "title"
//   button x,y code C activity A picture P "tooltip"    (P: ok, break, help, more, yes, no, none)
//   help x,y "topic" "tooltip"
//   text x,y "text" of button B
//   escape x1,y1,x2,y2 code C activity A move M
//   area x1,y1,x2,y2 code C activity A
//   vslider / hslider of area
//   register x1,y1,x2,y2 tab T selected S
//   member x1,x2 flag F code C activity A
//   float x,y "format" / list x,y / logical x,y code C
// Element handles are left out, so that two runs compare equal.
std::vector<std::string> Describe_Prop_Sheet();

// Where the defined sheets lie on the screen now (their displacement
// added), oldest first: each sheet's rectangle and the views of its shown
// scrollable areas with their content size, scroll position and shown
// sliders. A layout test asks which sheet a text was drawn on and whether a
// view that cuts a text can be scrolled in that direction.
struct PSAreaBox {
    int x1, y1, x2, y2;  // the view
    int content_w, content_h, scroll_x, scroll_y;
    bool hslider, vslider;  // shown
};
struct PSSheetBox {
    int x1, y1, x2, y2;
    std::string title;
    std::vector<PSAreaBox> areas;
};
std::vector<PSSheetBox> Prop_Sheet_Boxes();

#endif
