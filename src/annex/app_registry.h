// The application registry: which nationally determined parameters each
// program of the family offers and prints. Every program has a definition
// file APP<number>.DEF in a subfolder of the program folder (EXEC); its
// section "#NADS" lists, per Eurocode 0 to 9, an item string of '0' and '1'
// (position i is the i-th parameter item of that Eurocode's annex page; '0'
// means not offered).
//
//      #NADS -1          a negative number: ten item words follow
//      1 1 0 1011 ...    one word per Eurocode; a word shorter than two
//                        characters other than "1" gives no item string
//      #NAME             display name on the following line, «...»
//      #SERVICE          service text on the following line, «...»
//      #GROUP            one line skipped, then «...» replaces the service
//
// A positive number after "#NADS" registers the program without item
// strings. The current application is the one whose number the environment's
// current object gives; without an entry every item is offered ("alle Regeln
// darstellen").

#ifndef GK_ANNEX_APP_REGISTRY_H
#define GK_ANNEX_APP_REGISTRY_H

constexpr int kAppRegistryMax = 300;
constexpr int kAppItemWordMax = 255;  // characters of one item string kept

// Reads the registry once per run (a missing program folder is looked for
// again at the next call) and selects the current entry.
void Load_App_Registry();

// The selected application number: 0 when no entry applies; selects the
// entry on the first call.
int Current_App_Number();

// 1 when no entry applies, else whether the current entry lists item strings.
int App_Has_NAD_Lists();

// Whether item i of Eurocode e is offered: 1 when no entry applies, e is
// above 9 or the entry has no item string for e; 0 when the string is not
// longer than i; else 1 unless its character i is '0'.
int App_NAD_Item_Enabled(int eurocode, int item);

// 1 while every item is offered regardless of the registry.
int NAD_Show_All_Rules();

// The choice: whether an entry applies and which one is current; a choice
// made (by the sheet "Darstellungsoptionen", annex_pages/app_options_sheet.h)
// selects entry index when entry_applies, else shows all rules.
int App_Registry_Entry_Applies();
int App_Registry_Current();
void Apply_App_Registry_Choice(int entry_applies, int index);

// The entries read: count, and name, service and number of entry i (null /
// -1 outside).
int App_Registry_Count();
const char* App_Registry_Name(int index);
const char* App_Registry_Service(int index);
int App_Registry_Number(int index);

// Back to the start of a run (for tests).
void Reset_App_Registry();

#endif
