// What a switch of the pages left behind, kept per record so that the way
// back gives it back: the code, the design method, the connection type and
// the support.
// A switch makes the data check correct what the other road or type does
// not take (the DIN 18800 road's uniform grade, bolts and normal holes, the
// hinge ECCS fixes, the element dimensions the new type's element hands to
// the others); switched back, every value the user has not changed since
// the switch is the one from before the switch, and what the user changed
// meanwhile stays as the user left it.
//
// The record's written form is the memory: the text before the switch, the
// text right after it; on the way back each value of the record that still
// reads as right after the switch reads again as before it. A switch is
// only what an item of the pages reports (Note_Switch_Chosen); a record read
// from a file or imported, another record or another position forgets what
// was kept.

#ifndef GK_SHEETS_SWITCH_MEMORY_H
#define GK_SHEETS_SWITCH_MEMORY_H

struct ConnectionRecord;

enum SwitchKind { kSwitchCode = 0, kSwitchMethod = 1, kSwitchType = 2, kSwitchSupport = 3, kSwitchKinds = 4 };

// The change callback of the code choice, the method, the type and the
// support buttons: the next page change is a switch of that kind.
void Note_Code_Chosen(int value, double* number);
void Note_Method_Chosen(int value, double* number);
void Note_Type_Chosen(int value, double* number);
void Note_Support_Chosen(int value, double* number);

// At the start of a page change, the page's values taken into the record and
// nothing checked yet: the record as the user left it.
void Switch_Memory_Before_Change(ConnectionRecord* record);

// After the data check of a page change: notes the record as it now stands
// and, where the change was a switch back to the value a kept switch came
// from, gives back the values kept. True when values were given back (the
// caller checks the record again).
bool Switch_Memory_After_Change(ConnectionRecord* record);

// Around the build of the general page: what its build sets for the road
// (the DIN 18800 road's fixed options and forms, the bolts a type does not
// offer) is never the user's change. The page is built again after each of
// its events, before the page change's check: a build between an item's
// switch and its check takes nothing of the switch away.
void Switch_Memory_Before_Build(ConnectionRecord* record);
void Switch_Memory_After_Build(ConnectionRecord* record);

// Forgets everything kept (tests, a new run).
void Reset_Switch_Memory();

#endif
