// The palette behind the colour indices: fixed black and white, further
// entries handed out on first use.

#include "platform/window/colours.h"

#include "platform/window/screen_internal.h"

#include <algorithm>

namespace {

// Maps RGB colours to palette indices and back. Nearest_RGB_Color does the adding beyond black and
// white, and the scheme colours other than black go through it; Colour_Of_Index answers the
// reverse question for pxQCR and Colour_Rgb. Both share the table and its fill count, and
// whichever runs first sets the table up.
struct Rgb {
    int r, g, b;
};

Rgb palette[kPaletteSize];
// Entries below this count are valid; 0 means not set up yet.
int used = 0;

void Initialise() {
    palette[0] = {0, 0, 0};
    palette[1] = {255, 255, 255};
    used = 2;
}

}  // namespace

// Indices from 2 up still held by callers name nothing afterwards, until new requests refill those
// slots, perhaps with other colours.
void Reset_Palette() { Initialise(); }

int Nearest_RGB_Color(int red, int green, int blue) {
    if (used == 0) Initialise();
    const Rgb want = {std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255)};
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < used; ++i) {
        const long dr = palette[i].r - want.r, dg = palette[i].g - want.g, db = palette[i].b - want.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (distance == 0) return i;
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    // Only an exact match has returned by now, so while there is room even (254, 255, 255) gets
    // its own entry.
    if (used < kPaletteSize) {
        palette[used] = want;
        return used++;
    }
    return best;
}

int Colour_Of_Index(int index, int* red, int* green, int* blue) {
    if (used == 0) Initialise();
    if (index < 0 || index >= used) return 0;
    if (red) *red = palette[index].r;
    if (green) *green = palette[index].g;
    if (blue) *blue = palette[index].b;
    return 1;
}

int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

int pxQCR(int colour, int* red, int* green, int* blue) {
    // An unknown index leaves these untouched, so the zeros supply the black.
    int r = 0, g = 0, b = 0;
    const int known = Colour_Of_Index(colour, &r, &g, &b);
    if (red) *red = r;
    if (green) *green = g;
    if (blue) *blue = b;
    return known;
}

std::uint32_t Colour_Rgb(int colour) {
    int r = 0, g = 0, b = 0;
    Colour_Of_Index(colour, &r, &g, &b);
    // Packed as 0xRRGGBB: (212, 208, 200) gives 0xD4D0C8.
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

int WHITE_CI = 1;

int GetKSVColor(int n) {
    if (n >= 0) return n;
    switch (n) {
    case -2:
    case -3:
    case -21: return Nearest_RGB_Color(255, 255, 255);
    case -4:
    case -9: return BLACK_CI;
    case -6:
    case -15: return Nearest_RGB_Color(128, 128, 128);
    // Also serves -1; on a fresh palette the first call takes index 2.
    default: return Nearest_RGB_Color(212, 208, 200);
    }
}

int MENUE_CI() { return GetKSVColor(-1); }
int BLUE_CI() { return Nearest_RGB_Color(0, 0, 255); }
