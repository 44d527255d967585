// Tree-view images: small two-colour pictures (up to 16 pixels wide) kept as
// one 16-bit word per row, drawn like the list viewer's tree symbols.

#ifndef GK_PLATFORM_WINDOW_TYPCON_CALLS_H
#define GK_PLATFORM_WINDOW_TYPCON_CALLS_H

// count images of width × height pixels, image i at rows[i · height]; the
// highest bit of a row is its leftmost pixel.
struct TreeViewImageSet {
    int count;
    int width;
    int height;
    const unsigned short* rows;
};

// Draws image index of the set with its top left corner at (x, y): set bits
// in black, cleared bits leave the screen. An index outside the set draws
// nothing.
void Draw_TreeViewImage(const TreeViewImageSet* images, int x, int y, int index);

#endif
