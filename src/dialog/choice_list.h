// Drop-down choice lists: opened by the input step on a click into a choice
// field (kind 16) or an image choice (kind 17). The list is drawn straight
// onto the screen beside the field, over the sheet, with the screen under it
// saved and restored byte for byte; the mouse is confined to it while it is
// open. The user picks with the mouse, the wheel or the arrow keys; Enter
// picks and moves on to the next field, any other key or a click outside
// closes the list without a change.
//
// A list leaves the screen, the clip rectangle, the buffering and the mouse
// as it found them. The item's variable changes only when the user chose.

#ifndef GK_DIALOG_CHOICE_LIST_H
#define GK_DIALOG_CHOICE_LIST_H

struct AreaItem;

constexpr int kChoiceRowHeight = 13;

// Where an open list lies and what it shows. bottom = top + height.
struct ChoiceListView {
    int left = 0, top = 0, right = 0, bottom = 0;
    int rows = 0;          // rows shown (R)
    int count = 0;         // entries (N)
    int row_height = kChoiceRowHeight;
    int first = 0;         // first shown entry (F)
    int highlighted = -1;  // -1: none
    int thumb_height = 0;  // 0: no scroll bar (rows == count)
    int thumb_offset = 0;  // below the track's top
};

// The placement of a choice field's list: the field's text starts at the
// screen point (xs, ys) (its base line), count entries, pixel width aux.
// Below the field when it fits, else above, else on the side with more room
// with the rows that fit there (at least one). first, highlighted and the
// thumb follow from the index.
ChoiceListView Place_Choice_List(int xs, int ys, int count, int pixel_width, int index);

// The placement of an image choice's list: the box's top left corner at
// (xs, ys), inside an area whose view runs from area_top to area_bottom on
// the screen; image height and count from the item.
ChoiceListView Place_Image_List(int area_top, int area_bottom, int xs, int ys, const AreaItem* item, int index);

// Runs the list of a choice field. Returns 1 when the user chose with Enter
// or passed the field by with Tab or Shift+Tab (the entry unchanged,
// LAST_SHEET_EDIT_KEY the key), else 0; the item's variable takes the
// chosen index (Enter, or a click on a row).
int Run_Choice_List(int xs, int ys, AreaItem* item);

// The same for an image choice whose box has its top left corner at (xs, ys).
int Run_Image_List(int area_top, int area_bottom, int xs, int ys, AreaItem* item);

// Draw the open list as the view says (the scroll bar when rows < count).
void Draw_Choice_List(int xs, const AreaItem* item, const ChoiceListView& view);
void Draw_Image_List(const AreaItem* item, const ChoiceListView& view);

// Forgets the colours looked up once (for tests).
void Reset_Choice_Lists();

#endif
