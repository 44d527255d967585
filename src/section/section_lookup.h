// Looking up a library section by name: a short-lived handle through which a
// name is found in the rolled-section data (PROFIL, or the profile database
// when the profile manager is installed) and the found values are copied
// into a section record in the record's units (mm).
//
// Calling order: Init_Section_Lookup, Set_Section_Lookup_Name,
// Copy_Lookup_To_SectionRecord. The values a lookup points to belong to the
// profile kit's one static record and are valid until the next lookup.
//
// The first Init_Section_Lookup of a run switches on, once, the modes that
// depend on the environment: the profile-manager mode (and with it the probe
// for the manager), the thin-walled analysis' outline building and forced
// first option, and the link to the cross-section program. The availability
// of the profile manager is fixed for the run from then on.

#ifndef GK_SECTION_SECTION_LOOKUP_H
#define GK_SECTION_SECTION_LOOKUP_H

#include "section/profil_data.h"

struct SectionRecord;

struct SectionLookup {
    char name[40] = {};                 // the name as found, blank-padded to 39 characters
    ProfilValues* values = nullptr;     // the rolled section's values, or none when unknown
    ProfilDataRecord* entry = nullptr;  // the profile database's entry, or none
};

// Switches the run's modes on at the first call (also with no lookup) and
// clears the lookup when one is given. Returns 1 when the profile manager is
// available, else 0; the same answer for the whole run.
int Init_Section_Lookup(SectionLookup* lookup);

// Looks the name up, trimmed of leading and trailing blanks, and stores the
// results. A name the catalogue holds in another form (a leading one-half
// sign for "1/2", blanks, a hot-finished tube's "(w)" and a wall thickness
// written with ".0") is looked up in the catalogue's form when it is not
// found as it stands; the lookup then keeps the catalogue's form. When the
// section is found its name is stored; the stored name is blank-padded to 39
// characters. Nothing for a missing pointer.
void Set_Section_Lookup_Name(SectionLookup* lookup, const char* name);

// Fills the record's dimensions, radii and section values from the lookup
// (mm). An unknown section gives the name "???", every copied dimension and
// value 0 and rolled 0. Kind, type, the material and the values the check
// computes are left alone. Nothing without a lookup.
void Copy_Lookup_To_SectionRecord(SectionLookup* lookup, SectionRecord* rec);

// The catalogue's form of a section name (see Set_Section_Lookup_Name) into
// buffer (size bytes); 1 when it differs from the trimmed name, 0 when the
// name has no other form (buffer then holds the trimmed name).
int Catalogue_Section_Name(const char* name, char* buffer, int size);

// Back to the start of a run: not probed (for tests).
void Reset_Section_Lookup();

#endif
