// The EC2 (concrete) page of the annex dialog: three sections EN 1992-1-1
// (buildings), EN 1992-1-2 (fire, item 27) and EN 1992-2 (bridges, item 31),
// each a band with a check box that opens or closes it, then rows of clause,
// parameter with its number fields and a German explanation, for the EC2
// items the current application is offered (nad_ec2_items.h).
//
// A parameter given either as a fixed value or as the factor x of the
// clause's formula (its rule form, 1 or 2) shows two radio buttons bound to
// the rule form and the formula as a picture "NAD\NAD_Func<n>.bmp" beside
// them. Under the German annex rules (a non-zero variant) some of them show
// "s. NA-DE" instead, and k and km of EN 1992-1-2 are 1.0 and fixed.

#ifndef GK_ANNEX_PAGES_NAD_EC2_PAGE_H
#define GK_ANNEX_PAGES_NAD_EC2_PAGE_H

#include "annex/nad_ec2_params.h"

// Replaces the area's items with the page of the block (an empty area for a
// null block); with editable 0 every field
// and radio button is shown but cannot be changed. The open state of the
// sections lives for the run (EN 1992-1-1 and EN 1992-2 open at first).
void Fill_Nad_Ec2_Sheet(int area, NadEc2Params* block, int editable);

// The sections' open flags back at their start (tests).
void Reset_Nad_Ec2_Page();

// One row of the EC2 page (the page row of nad_page_row.h); returns
// y + height.
int NAD_EC2_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font);

#endif
