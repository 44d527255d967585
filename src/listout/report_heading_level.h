// The level of the next numbered heading of the connection report. A
// printout that opens a chapter writes its heading at this level, raises it
// by one for its sub-sections and lowers it again at its end; the print run
// sets it back to 1 before each chapter of its own. Every printout of the
// report shares the one counter.

#ifndef GK_LISTOUT_REPORT_HEADING_LEVEL_H
#define GK_LISTOUT_REPORT_HEADING_LEVEL_H

extern int Report_Heading_Level;

// Back to 1, the level of a chapter. For the start of a run and for tests.
void Reset_Report_Heading_Level();

#endif
