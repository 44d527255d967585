// Input handling of scrollable view areas: one call of
// Handle_View_Area_Event is one input step. It waits while the mouse merely
// rests over the area (tooltips, hover images), acts on the short keys Esc,
// Enter and F1, and on a left click does what the clicked item stands for:
// toggles a check box, selects a radio button, stores a click value, presses
// an icon button, or edits a number or text field in place with the window
// library's line editors, moving on from field to field while the user keeps
// going (never wrapping to the first field). Items edit the caller's
// variables directly. The scroll operations of an area live here as well.
//
// Every step runs on the window thread and blocks it while it waits for the
// mouse; the window library keeps the screen alive meanwhile.

#ifndef GK_DIALOG_VIEW_AREA_INPUT_H
#define GK_DIALOG_VIEW_AREA_INPUT_H

// Key codes of the short keys.
constexpr int kKeyEsc = 27;
constexpr int kKeyEnter = 13;
constexpr int kKeyF1 = 315;

// One input step. Returns 1 when it changed something (an item's variable, a
// short-key target, the select-text marks), else 0; 0 at once for a bad id
// or a free slot.
int Handle_View_Area_Event(int id);
// Tab and Shift+Tab while no field is being edited (after Return, or before
// any click): when one of them is the waiting key it is taken and the field
// after (before) the one edited last is edited, from the first (last) field
// when none was or the walk passed an end; the editor's Tab goes on as after
// a click. Returns 1 when it took the key, else 0 (the key stays waiting).
int Walk_View_Area_Fields_By_Key(int id);
// Down and Tab (Up and Shift+Tab) as the waiting key: it is taken and the
// choice of the area's radio buttons (the group bound to the variable of its
// first one) moves to the next (the one before), round past either end;
// the change callback is called; the caller shows the area again, as after
// any step that changed something. Returns 1 when it took the key, else 0
// (the key stays waiting; also where the area has no enabled radio button).
int Walk_View_Area_Choice_By_Key(int id);

// The hover wait on its own.
void Wait_View_Area_Hover(int id);

// Scrolling. Only the record changes in the first, fourth and fifth; the
// caller shows the result with Update_View_Area.
void Set_View_Area_Scroll_Fraction(int id, double fx, double fy);  // a negative fraction leaves its axis
void Get_View_Area_Scroll_Fraction(int id, double* fx, double* fy);
void Get_View_Area_Scroll(int id, int* x, int* y);  // straight from the window library
void Refresh_View_Area_Scroll(int id);              // the library's position into the record
// Moves by (dx, dy) within 0 and the scroll range on each axis that has a
// slider; on return dx and dy hold the move actually made.
void Scroll_View_Area_By(int id, int* dx, int* dy);
// Scrolls smoothly, in 10 steps of 30 ms, so that the content rectangle
// becomes visible; a rectangle already in view does not move the area.
void Scroll_View_Area_To(int id, int x1, int y1, int x2, int y2);

// Brings a field into view before it is edited (used by the move-on walk).
// Returns 1 when the scroll position changed.
struct Scrollable_View_Area;
struct AreaItem;
int Bring_Field_Into_View(Scrollable_View_Area* area, const AreaItem* item);

#endif
