// The section input block: the items through which the main-beam page and
// the secondary-beam pages edit the SectionRecord of one member. The block
// shows where the section comes from (a library section picked in the
// profile manager, or a parametrised steel section), the library section's
// name with the button that calls the manager, or the parametrised type and
// its dimension rows (section_items.h), and the member's material.
//
// Every item points into the record, so an edit lands in the record at once.
// The edit loop rebuilds the page after every change; each rebuild runs the
// block again, which re-applies the type rule, carries out a pending call of
// the profile manager and brings the record's section values up to date with
// the section check.
//
// Module state (program-wide, one caller at a time):
//   - ten slots, one per block of a sheet (0 main beam; 1, 2 the left side's
//     beam and cleat or tee; 3, 4 the right side's); each keeps its choice
//     entries, the library section last found in it and the request flag of
//     its profile-manager button;
//   - the slot counter: the slot the next block uses, set by the register
//     pages before they build a page and advanced by every block;
//   - the type-message flag: a type message is shown once and not again at
//     every rebuild, until the profile manager is called again or a
//     parametrised type is corrected.
// Reset_Section_Page puts all of it back to the state at program start.

#ifndef GK_SHEETS_SECTION_PAGE_H
#define GK_SHEETS_SECTION_PAGE_H

struct SectionRecord;

constexpr int kSectionPageSlots = 10;
// Entries of the type choice: types 0 to 15, or 0 to 17 for the
// applications that know the box and trapezoid sections.
constexpr int kSectionChoiceEntries = 18;
constexpr int kSectionChoiceEntriesShort = 16;
// At most this many entries of an allowed-types list are read.
constexpr int kAllowedTypesMax = 18;

// Where the block's material form is shown (bit 1) and what it shows beside
// the grade (bits 2 and 4 are handed to the form).
constexpr int kSectionMaterialShown = 1;

// Sets the slot counter. The register pages call it before they build a
// page: 0 for the general and main-beam pages, 1 for the left side, 3 for
// the right side. A slot outside 0..9 is taken as 0.
void Set_Section_Page_Slot(int slot);

// The slot the next block will use.
int Section_Page_Slot();

// Adds the block's items to the view area and returns, through y, the line
// below its last item. Parameters:
//   record         the section, edited in place
//   area           the view area that receives the items
//   x, y           left edge; in: line of the first item, out: line below
//   line_step      distance between rows (pages pass 22)
//   option_step    distance between the two options of a pair (18)
//   width          width given to the material form
//   enabled        1 editable; 0 shown greyed, nothing can be changed
//   allowed_types  the types the member may have, ended by the first
//                  negative entry, at most 18 read; 0 admits every type. The
//                  list must be writable: an entry 0 takes the type of a
//                  looked-up library section.
//   material_mode  bit 1 shows the material form; bits 2, 4 go to the form
//   role           0 main beam, 1 secondary beam, 2 cleat or tee (not read)
//   full_set       1: unequal flanges, legs and throats can be given
//   name_width     1..39: visible width of the name field; 26 also moves the
//                  profile-manager picture; other values: the field's own
//   layout         1: the manager's picture beside the two source options
//   text           first line of the type message, or null
// A missing record or y, or a list without any type, adds nothing.
void Section_Page(SectionRecord* record, int area, int x, int* y, int line_step, int option_step, int width,
                  int enabled, int* allowed_types, int material_mode, int role, int full_set, int name_width,
                  int layout, const char* text);

// The enabled word the block took last: the page's items below the block
// stand on it. Valid until the page's words are reset; before any block it
// is a word that is always off.
int* Section_Page_Current_Flag();

// The type message: the member admits none of the chosen section's type.
// library 1 (a library section) names the rolled families, 0 (a parametrised
// type) also the parametrised ones. count entries of types are read.
void Show_Section_Type_Message(int count, const int* types, int library, const char* text);

// The filter letters of the profile manager for an allowed-types list:
// "ZKULTDR" when the list holds 0, else the distinct shape letters of the
// listed types in the order they first occur (an empty text when none has
// one). buffer holds at least 8 bytes.
void Section_Filter_Letters(const int* allowed_types, char* buffer, int size);

// Back to the state at program start (for tests).
void Reset_Section_Page();

#endif
