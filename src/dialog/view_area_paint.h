// Painting a scrollable view area: its frame, its background and every item
// in list order, shifted by the scroll position and clipped to the view.
// The window library calls the draw callback whenever the area must be
// repainted; the input step paints directly to show a change at once. The
// routine reads the area and its items and changes neither; it leaves the
// library's foreground colour, clip rectangle and buffering as it found them.

#ifndef GK_DIALOG_VIEW_AREA_PAINT_H
#define GK_DIALOG_VIEW_AREA_PAINT_H

struct AreaItem;
struct Scrollable_View_Area;

// The draw callback registered with every sheet area; user_data is the area
// record. Paints only an area whose activity is exactly 1.
void View_Area_Draw_Callback(int handle, int scroll_x, int scroll_y, int vx1, int vy1, int vx2, int vy2,
                             void* user_data);

// Paints the area into the view rectangle (screen coordinates) at the scroll
// position.
void Paint_View_Area(int scroll_x, int scroll_y, int vx1, int vy1, int vx2, int vy2,
                     const Scrollable_View_Area* area);

// The text a number field shows for its value, cut to size characters at
// most (what Paint_View_Area draws in the field); empty for any other item.
void Float_Field_Text(const AreaItem* item, char* shown, int size);

// The built-in marks, 16 bits a row with the leftmost pixel in the highest bit.
extern const unsigned short kCheckboxOffMark[13];
extern const unsigned short kCheckboxOnMark[13];
extern const unsigned short kRadioOnMark[12];
extern const unsigned short kRadioOffMark[12];
extern const unsigned short kDropDownMark[13];

// Forgets the colours looked up once per run (for tests).
void Reset_View_Area_Paint();

#endif
