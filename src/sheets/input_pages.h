// The input pages of the connection: the general page (code, safety factors,
// uniform grade and bolts, connection type, the options of the
// verification), the main-beam page (the main member, the support and the
// bolts or welds at the main member) and the secondary-beam page of one side
// (the beam, its connecting element, bolts, welds, offsets and notches).
//
// A builder fills the scroll area `area` from the line *y on and writes back
// the line below its last item. Items edit the global connection record and
// the dialog state (connection_dialog_state.h) directly; the edit loop
// rebuilds the page after every change and applies it. Building a page never
// changes the record by itself: values the page forces (the DIN 18800
// options, a flat bar on a plate support) are shown as forced and reach the
// record only through the user's input or the data check.
//
// The caller resets the sheet's enabled words (Reset_Sheet_Field_Ids) and
// sets the section blocks' slot before each build, and passes a line step of
// 22, a small step of 18, the page width and enabled 1.

#ifndef GK_SHEETS_INPUT_PAGES_H
#define GK_SHEETS_INPUT_PAGES_H

struct ConnectionRecord;

void Build_General_Page(ConnectionRecord* record, int area, int x, int* y, int line_step, int small_step, int width,
                        int enabled);
void Build_Main_Beam_Page(ConnectionRecord* record, int area, int x, int* y, int line_step, int small_step,
                          int width, int enabled);
// side 0 the right page ("rechts"), 1 the left page ("links").
void Build_Secondary_Beam_Page(ConnectionRecord* record, int side, int area, int x, int* y, int line_step,
                               int small_step, int width, int enabled);

#endif
