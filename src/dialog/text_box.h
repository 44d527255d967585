// Text boxes: the multi-line editable text item (kind 19) of a scrollable
// view area. The box wraps the caller's text into lines inside its
// rectangle, scrolls by lines and, while the user works in it, takes over all
// input: cursor keys, selection with the mouse and Ctrl+A, the clipboard
// (Ctrl+C, Ctrl+X, Ctrl+V), a context menu with special characters, and
// typing up to a fixed capacity.
//
// The text lives in the caller's buffer and is edited in place. The buffer
// holds capacity + 1 bytes and every byte behind the text is 0
// (Alloc_Text_Copy makes one). The capacity is a hard bound: typing or
// pasting into a full box inserts nothing and nothing is ever written at or
// behind buffer[capacity + 1]. The cursor never stands behind the text's
// last character, and Del does not remove that character: texts for a box
// end with a newline, behind which nothing is typed.
//
// At most one box is edited at a time; editing begins with a click into the
// box (the input step of view_area_input.cpp calls Edit_Text_Box) and ends
// with a click outside it (or when the window loses the focus or is closed).

#ifndef GK_DIALOG_TEXT_BOX_H
#define GK_DIALOG_TEXT_BOX_H

struct AreaItem;
struct Scrollable_View_Area;

constexpr int kTextBoxFont = 0x1003;
constexpr int kTextBoxLineHeight = 14;
constexpr int kTextBoxPasteMax = 5000;

// The edit state of one box, made by the adder and freed with its item
// (the item's user_data).
struct TextBoxState {
    int line_capacity = 0;   // entries of line_table; 50 at first, times 4 when full
    int line_count = 0;      // one per wrapped line plus one for the end of the text
    int cursor_x = 0;        // screen x of the drawn cursor; 0 when none is drawn
    int cursor_y = 0;        // screen base line of the drawn cursor
    int box_x1 = 0, box_y1 = 0, box_x2 = 0, box_y2 = 0;  // the box on the screen while edited
    int font = kTextBoxFont;
    int background = 0;      // the item's extra, taken when editing begins
    int text_colour = 0;     // the item's colour, taken when editing begins
    int capacity = 0;        // the most characters the text may hold
    int length = 0;          // characters now
    int visible_lines = 0;   // (box height - 22) / 14, set by every render
    int first_line = 0;      // the first line shown
    char** line_table = nullptr;  // the start of each line, and last the end of the text
    char* cursor = nullptr;       // the insertion point
    char* text = nullptr;         // the caller's buffer
    char* selection_start = nullptr;  // nothing is selected while start == end
    char* selection_end = nullptr;
    AreaItem* item = nullptr;
};

// Appends a text box on the caller's buffer (capacity + 1 bytes, zero behind
// the text) from (x1, y1) to (x2, y2) in content pixels; grows the content to
// x2 + 4, y2 + 4. The frame flag draws a dotted frame, black while the
// enabled int is non-zero and grey while it is 0; editing works either way.
// Nothing is added for a bad id, a free slot, a null buffer or a capacity
// below 1.
void Add_Text_Box_to_View_Area(int id, int x1, int y1, int x2, int y2, char* buffer, int capacity,
                               int text_colour, int background, int frame, int* enabled);

// Sets the font of the area's last item when it is a text box.
void Set_Text_Box_Font(int id, int font);

// The state of a text box item, null for any other item.
TextBoxState* Text_Box_State(const AreaItem* item);

// Frees the state and its line table (the item's destructor calls it).
void Free_Text_Box_State(AreaItem* item);

// Draws the box's text into the screen rectangle: background, the wrapped
// lines from first_line with the selection bar behind them. Fills the line
// table and visible_lines; the cursor is covered (cursor_x 0). Leaves the
// clip and font as it found them.
void Render_Text_Box(AreaItem* item, int x1, int y1, int x2, int y2);

// Edits the box whose screen rectangle is given until the user clicks
// outside it (headless: until the queued input is used up). Leaves the box
// rendered from its first line without cursor or selection.
void Edit_Text_Box(Scrollable_View_Area* area, AreaItem* item, int x1, int y1, int x2, int y2);

// The pixel width of the first n characters of the text in the current font;
// Text_Box_Text_Width measures font 0 as fixed cells of 8 pixels less 3
// while a box in font 0 is edited.
int Text_Extent_Width(const char* text, int n);
int Text_Box_Text_Width(const char* text, int n);

// Forgets the colours looked up once and the box being edited (for tests).
void Reset_Text_Boxes();

#endif
