// The hint re-activation panel: drawn into a page of a register sheet, it
// tells how many of the four hint categories the user has switched off,
// offers one button that switches them all on again, and explains what
// program hints are. The button only sets a request; the switches change at
// the next drawing of the panel, which the sheet's next pass performs.

#ifndef GK_DIALOG_HINT_PANEL_H
#define GK_DIALOG_HINT_PANEL_H

constexpr int kHintCategories = 4;

// Fills the area (made the kit's current area) with the panel, centred in a
// page of the given width. switches: 1 the category's hints are shown, 0
// switched off. Leaves the kit text colour dark green and the kit fill
// colour (255, 251, 240).
void Draw_Hint_Reactivation_Panel(int area, int switches[kHintCategories], int width);

// The request as at start (for tests).
void Reset_Hint_Panel();

#endif
