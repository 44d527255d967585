// The switch of the link to the family's cross-section program. The link is
// off until the first section lookup of the run switches it on; the
// cross-section program's presence is asked only while it is on.

#ifndef GK_SECTION_LIXA_LINK_H
#define GK_SECTION_LIXA_LINK_H

// Switches the link on for the rest of the run, and with it the outline
// building of the thin-walled analysis.
void Enable_Lixa_Link();

// 1 once the link is switched on, else 0.
int Lixa_Link_Enabled();

// Whether the thin-walled model builder may read the extended part of an
// imported block: 0 while the link is off, else the availability of the
// cross-section program.
int Lixa_Link_Available();

// The link off again (for tests).
void Reset_Lixa_Link();

#endif
