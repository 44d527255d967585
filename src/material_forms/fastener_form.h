// The input form of one fastener: kind, material or strength class, size or
// free dimensions, preloading, fit bolt, slip resistance, hole kind,
// countersinking and threaded hole, appended to a scrollable view area of
// the current page. Options switch whole sections off (the bits below).
//
// Units: while a page shows the form the record holds form units. Before a
// build the owner calls Fastener_To_Form_Units (areas in cm², the given
// preload in kN, the slot length of a slotted hole as a form value), after
// an edit Fastener_From_Form_Units converts back and checks the record. The
// two always come in pairs.
//
// Slots: a page with several fastener forms edits each record's size
// through a slot of its own (at most kFastenerFormSlots). The page sets its
// first slot before it builds its items; every form moves to the next slot.
// Reset_Fastener_Form_State after an edit makes the next build take the
// sizes from the records again.

#ifndef GK_MATERIAL_FORMS_FASTENER_FORM_H
#define GK_MATERIAL_FORMS_FASTENER_FORM_H

#include "material/fastener_record.h"

inline constexpr int kFastenerFormSlots = 200;

// Options of Fastener_Form.
inline constexpr int kFormNoNutCountersink = 0x01;
inline constexpr int kFormNoCountersunk = 0x02;     // with 0x01 the mode: non-zero forces a bolt
inline constexpr int kFormNoSlipResistance = 0x04;
inline constexpr int kFormHighStrengthOnly = 0x08;
inline constexpr int kFormNoPreload = 0x10;
inline constexpr int kFormNoSize = 0x20;
inline constexpr int kFormElongation = 0x40;
inline constexpr int kFormNoFitBolt = 0x80;
inline constexpr int kFormHoleKinds = 0x100;        // hole kinds and threaded hole outside mode 0
inline constexpr int kFormNoStainless = 0x200;

// Appends the fastener's items; layout is handed on to the material form
// (at x + 135, black, no flags); editable 0 draws every item inactive;
// with_preload adds the preloading section. *y moves down past the form.
// Returns 1, or 0 when the current slot lies past the table: then nothing
// is added, *y and the record stay and one line on standard error says so.
int Fastener_Form(FastenerRecord* f, int area, int x, int* y, int line, int step, int layout, int editable,
                  int options, int with_preload);

// Stored units to form units and back (null is ignored). From_Form_Units
// ends with Check_Fastener without list and messages.
void Fastener_To_Form_Units(FastenerRecord* f);
void Fastener_From_Form_Units(FastenerRecord* f);

// The slot of the next fastener form. Returns 1, or 0 for a slot outside
// 0 to 199 (the current slot then lies past the table and forms are refused
// until a valid slot is set).
int Set_Fastener_Form_Slot(int slot);
// The next form clears every slot and takes the sizes from the records.
void Reset_Fastener_Form_State();

// The note on the four-bolt T-stub: five lines in the standard font and the
// colour, 18 pixels apart with the extra gap between the second and the
// third; *y moves past the last line by the gap.
void Add_Four_Bolt_TStub_Note(int area, int x, int* y, int gap, int colour);

#endif
