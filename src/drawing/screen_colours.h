// The colour handles and font codes of everything the program draws on
// screen, and the enabled words that the sheets hand to their items.
//
// ScreenColours is filled once at start-up, after the window library's
// graphics are up, and then only read. The enabled words are one program-wide
// store: a page build resets it and takes one word per item that can be
// greyed; an item keeps the word's address while the page is shown, so a
// word never moves while the store is in use. The first 1000 words are the
// sheets' usual room; a page with more items gets further words of its own
// instead of sharing one with an earlier item.

#ifndef GK_DRAWING_SCREEN_COLOURS_H
#define GK_DRAWING_SCREEN_COLOURS_H

struct ScreenColours {
    int enabled = 1;   // the value of an enabled word of an item that can be edited
    int disabled = 0;  // the value of a disabled item; its address is a word that is always off
    int font_normal = 0x1000;
    int font_small = 0x1002;
    int font_bold = 0x11000;
    int black = 0;
    int white = 0;
    int grey = 0;         // 130, 130, 130
    int light_grey = 0;   // 192, 192, 192
    int mid_grey = 0;     // 160, 160, 160
    int blue = 0;         // 4, 2, 252
    int brown = 0;        // 128, 64, 0
    int brown_2 = 0;      // the same colour, a handle of its own
    int red = 0;
    int green = 0;        // 0, 128, 0
    int pale_yellow = 0;  // 255, 255, 196
    int pale_red = 0;     // 255, 196, 196
    int pale_green = 0;   // 196, 217, 196
    int pale_blue = 0;    // 213, 213, 255
    int light_blue = 0;   // 196, 196, 255
    int mint = 0;         // 219, 232, 219
    int lavender = 0;     // 192, 192, 214
    int pale_grey = 0;    // 233, 233, 233
    int background = 0;   // the environment's colour -21
};

extern ScreenColours Screen_Colours;

// Fills Screen_Colours: the five integer fields, then the handles in the
// order black, white, grey, background, light grey, brown_2, blue, brown,
// red, green, pale blue, light blue, pale green, mint, pale red, pale yellow,
// pale grey, lavender, mid grey.
void Init_Screen_Colours();

// Replaces the background handle.
void Set_Screen_Background_Colour(int handle);

// The usual room of the enabled words of one page.
inline constexpr int kSheetFieldRoom = 1000;

// Every word back to 0 and the next word taken is word 0. Returns 0.
int Reset_Sheet_Field_Ids();

// Takes the next enabled word, stores value in it and returns its address,
// which stays valid until the next Reset_Sheet_Field_Ids. Beyond the usual
// room every item still gets a word of its own.
int* Take_Sheet_Field_Id(int value);

// The index of the word taken last, -1 after a reset.
int Sheet_Field_Index();

#endif
