// List tables of the list library: a text table in the list format read from
// a stream, shown in a table sheet, and the colours the sheets draw with.
//
// A table is the lines of one "#SHOWTABLE" block as they stand in the
// stream, from its current position up to and including "#END_OF_TEXT" (or
// the end of the stream). Showing one needs a screen: without a sheet
// backend (the default, and always in a batch run) VUZTablePropSheet shows
// nothing and returns at once; the window, once open, installs its sheet
// (unless a test installed its own), and a test may install one.

#ifndef GK_PLATFORM_LISTLIB_LIST_TABLES_H
#define GK_PLATFORM_LISTLIB_LIST_TABLES_H

#include <cstdio>
#include <string>
#include <vector>

struct VUZTable {
    std::vector<std::string> lines;  // without their line ends
};

// The table from the stream's position on; an empty table at the end of the
// stream, none without a stream. The caller frees it with deleteVUZTable.
VUZTable* readVUZTableFromFILE(FILE* stream);
void deleteVUZTable(VUZTable* table);

// Shows the table in a sheet with the title; placement is the sheet's record
// of integers (kind, position, size, centre; 13 words), flags as the caller
// passes them. Returns when the sheet is closed.
void VUZTablePropSheet(const char* title, int flags, const VUZTable* table, const int* placement);

using VUZTableSheetBackend = void (*)(const char* title, int flags, const VUZTable* table, const int* placement);
// Installs the backend that shows table sheets (null: none).
void Set_VUZ_Table_Sheet_Backend(VUZTableSheetBackend backend);
// The backend installed (null: none).
VUZTableSheetBackend VUZ_Table_Sheet_Backend();

// The table colours: kVUZTableColourCount colour indices (background, second
// background, ..., the button colour fifth). get fills the record and
// returns 1; set takes the record. Both ignore a null record (get returns 0).
inline constexpr int kVUZTableColourCount = 8;
int getVUZTableColours(int* colours);
void setVUZTableColours(const int* colours);

// Colours and backend back to the start (for tests).
void List_Tables_Reset();

#endif
