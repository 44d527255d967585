// The family of basic components of EN 1993-1-8 (Table 6.1): what every
// member record shares, and the small helpers of their common operations.
//
// Every member is a plain record that begins with the same head: the normed
// flag (1: the partial factors follow the active national annex, 0: the
// user's own values) and the partial factors it uses; then its inputs and
// embedded records, and at the end the results its Calc writes. Each member
// offers the same operations, named after the record and the slot
// (<Record>_Calc, _ClearResults, _Init, _UpdateSafetyFactors, _SetDefaults,
// _Check, _Copy, _Write, _Read, _PrintInput), with one contract:
//
//   Calc(record, list, level) -> status: clears the results, computes the
//     resistance (in N), stores it and prints the derivation (level < 1 the
//     results only, 1 the formula lines, 2 and more the explanations too).
//     Status 0 for a resistance of at least 0.001, else 1 with one of the
//     family's verdict lines.
//   Check(record, list, int, show) -> 1 when an input cannot be used;
//     messages go into the list and, with show, into message windows.
//   Read(file, record) -> 1 on a short read, a failed embedded block or a
//     newer block; it does not initialise the record first.
//   Every operation accepts a null record and then does nothing.
//
// Text blocks start with their version (" %d\n"); the reader reads the
// groups its stored version holds, in the writer's order; a version of 0 or
// below holds nothing after it. Several blocks carry a reserved empty
// section record, which readers read and discard.

#ifndef GK_COMPONENT_BASIC_COMPONENT_H
#define GK_COMPONENT_BASIC_COMPONENT_H

#include <cstdio>

#include "material/safety_factor_set.h"

// The partial factors of the active annex's Eurocode 3 block, as a member's
// UpdateSafetyFactors takes them (γM0, γM1, γM2, ... in the set's fields).
// The set is cleared first; a missing block leaves it zero.
void Component_Annex_Factors(SafetyFactorSet* factors);

// The family's verdict on a resistance: 0 when it is at least 0.001; else 1,
// with the line "Widerstand < 0" and the error mark (below -0.001) or
// "Widerstand = 0" and the note mark into the list.
int Component_Verdict(FILE* list, double resistance);

// Reads a block's version and has it checked against the member's own.
// 0 on success, 1 on a read error or a newer block.
int Component_Read_Version(FILE* file, int known_version, int* version);

// The reserved empty section block of a member's text block: written from
// an initialised section record, read into a scratch record and dropped.
// 0 on success, 1 on failure.
int Write_Reserved_Section_Block(FILE* file);
int Read_Reserved_Section_Block(FILE* file);

// The end of the partial-factor line of PrintInput: "  (genormt)" or
// "  (benutzerdefiniert)" and the line end.
void Print_Component_Factor_Origin(FILE* list, int normed);

// Raises or lowers the list indent (cm) around an embedded record's lines.
void Component_Indent(double delta_cm);

#endif
