// The program-wide list of imported sections: sections made in the family's
// cross-section program, each kept once with its complete export text and
// shared by every record that shows it. A record that holds an entry counts
// one use of it; entries without uses are removed by the list's clean-up.
//
// This file holds the list and its entries. The export text's keywords and
// values, the exchange and conversion files and the start of the
// cross-section program build on it.
//
// Invariants: the list runs from head to tail in the order of creation and
// positions count from 1; an entry's text is NUL-terminated and text_length
// counts that NUL (0 without a text); the name holds at most 24 characters.

#ifndef GK_SECTION_IMPORTED_SECTION_H
#define GK_SECTION_IMPORTED_SECTION_H

constexpr int kImportedNameLength = 24;

struct ImportedSection {
    int kind = 0;          // 1 thin-walled section, 2 polygon section, 0 empty
    int text_length = 0;   // length of text including its NUL
    int use_count = 0;     // records that hold the entry
    int print_mark = 0;    // nonzero: printed with the marked sections (memory only)
    char name[kImportedNameLength + 1] = {};
    char* text = nullptr;  // the whole exchange file, owned
    ImportedSection* prev = nullptr;
    ImportedSection* next = nullptr;
};

// A new empty entry appended to the list (kind 0, no text, no uses).
ImportedSection* New_Imported_Section();

// Unlinks the entry and releases it with its text; nothing for none.
void Delete_Imported_Section(ImportedSection* entry);

// Counts the deletions of entries whose use count was above 0: while it
// stays the same, every entry a holder counted a use of is still listed.
unsigned Imported_Sections_Held_Deleted();

// Counts the entries taken out of the list, held or not: while it stays the
// same, every listed entry keeps its number (new entries only come after).
unsigned Imported_Sections_Removed();

// A new appended entry with a copy of kind, length, name and text (use
// count 0); none for none.
ImportedSection* Duplicate_Imported_Section(const ImportedSection* entry);

// Adds delta (+1 or -1) to the use count; nothing for none.
void Use_Imported_Section(ImportedSection* entry, int delta);

// Removes and releases every entry whose use count is 0.
void Purge_Imported_Sections();

// The entry, or another entry with the same kind, text length, name and
// text: that one then takes the given entry's uses and the given entry is
// unlinked and released. None for none.
ImportedSection* Merge_Imported_Section(ImportedSection* entry);

// 1 when kind, text length, name or text differ, else 0 (two nones are
// equal, one none differs).
int Imported_Sections_Differ(const ImportedSection* a, const ImportedSection* b);

// Stores the text (a copy; none clears it) with its length; the entry's
// former text is released.
void Set_Imported_Section_Text(ImportedSection* entry, const char* text, int text_length);

// Stores at most 24 characters of the name.
void Set_Imported_Section_Name(ImportedSection* entry, const char* name);

int Imported_Section_Kind(const ImportedSection* entry);          // 0 for none
const char* Imported_Section_Name(const ImportedSection* entry);  // none for none
int Imported_Section_Count();
int Imported_Section_Number(const ImportedSection* entry);  // 1-based, 0 when not in the list
ImportedSection* Find_Imported_Section(int number);          // none for 0 or beyond the end

// Releases the whole list (start of a load, and tests).
void Reset_Imported_Sections();

#endif
