// The flags of the annex sets and the annex pages' pictures on the screen.

#ifndef GK_ANNEX_PAGES_NAD_FLAGS_H
#define GK_ANNEX_PAGES_NAD_FLAGS_H

// Flag pictures. The strip DATA/NAD/EuroFlags.bmp holds one band 19 pixels
// high per country code c, starting at row 19·c. Pictures are drawn partially
// transparent: pixels of the key colour (red, green, blue) are left out.
struct NadBitmapDraw {
    const char* path;
    int source_x1, source_y1, source_x2, source_y2;
    int target_x1, target_y1, target_x2, target_y2;
    int mode;         // 201
    int transparent;  // -1
    int red, green, blue;  // 255, 251, 240
};
// Draws the part of the bitmap on the screen; 1 (what the pictures' owner-draw
// callbacks answer once they have drawn).
int Draw_NAD_Bitmap(const NadBitmapDraw& draw);

// Draws the active set's flag with its top left corner at (x, y).
void Draw_Active_NAD_Flag(int x, int y);
// Owner-draw callback of a list row: the flag of *country_code at (x1, y1).
void Draw_NAD_Flag(int x1, int y1, int x2, int y2, const int* country_code);
// The flag of the code into the rectangle, from the strip NAD/EuroFlags.bmp
// of the current folder; codes of 20 and above show the band of code 17.
void Draw_NAD_Flag_In_Rect(int x1, int y1, int x2, int y2, int country_code);

#endif
