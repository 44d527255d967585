// The table of section kinds (see section_kinds.h) and the conversions that
// read it.

#include "section/section_kinds.h"

#include "base/cp850.h"

namespace {

// type, name, group, family, cross kind, direct, unequal, shape, first letter, default, by name
const SectionKindRow kRows[] = {
    {0, "Default   ", 0, 0, -1, -1, -1, 0, 0, 0, 0},
    {1, "Flachstahl", 1, 11, 10, -1, -1, 'F', 0, 0, 0},  // flats have no type by name
    {2, "Rundstahl ", 2, 12, 11, -1, -1, 'O', 0, 0, 0},
    {3, "L-Profil  ", 3, 5, 4, 4, -1, 'L', 0, 1, 1},
    {4, "I-Profil  ", 4, 1, 0, 0, 12, 'D', 0, 1, 1},
    {5, "H-Profil  ", 4, 1, 0, 0, 12, 'D', 'H', 0, 1},
    {6, "C-Profil  ", 12, 3, 2, 2, -1, 'U', 'C', 0, 1},
    {7, "DIL-Profil", 4, 1, 0, 0, 12, 'D', 'D', 0, 1},
    {8, "Rechteck  ", 9, 4, 1, -1, -1, 'R', 0, 1, 1},
    {9, "Rohr      ", 9, 7, 6, -1, -1, 'K', 0, 1, 1},
    {10, "S-Profil  ", 4, 1, 0, 0, 12, 'D', 'S', 0, 1},
    {11, "T-Profil  ", 11, 2, 3, 3, -1, 'T', 'T', 0, 1},
    {12, "U-Profil  ", 12, 3, 2, 2, -1, 'U', 0, 1, 1},
    {13, "W-Profil  ", 4, 1, 0, 0, 12, 'D', 'W', 0, 1},
    {14, "Z-Profil  ", 14, 6, 5, 5, -1, 'Z', 0, 1, 1},
    {15, cp850("½I-Profil "), 11, 2, 3, 3, -1, 'T', 0, 1, 1},
    {16, "Hohlkasten", 16, 0, -1, -1, -1, 0, 0, 0, 0},
    {17, "Trapez    ", 17, 0, -1, -1, -1, 0, 0, 0, 0},
    // Families without a record type: the built-up sections Q31, Q23, Q24,
    // the I section with unequal flanges (Q22), and the database's E shape,
    // whose names are classified by their first character instead.
    {-1, nullptr, -1, 8, 7, -1, -1, 0, 0, 0, 0},
    {-1, nullptr, -1, 9, 8, -1, -1, 0, 0, 0, 0},
    {-1, nullptr, -1, 10, 9, -1, -1, 0, 0, 0, 0},
    {-1, nullptr, -1, 13, 12, -1, -1, 0, 0, 0, 0},
    {-1, nullptr, -1, 0, -1, -1, -1, 'E', 0, 0, 0},
};

constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

}  // namespace

const SectionKindRow* Section_Kind_Table() { return kRows; }

int Section_Kind_Row_Count() { return kRowCount; }

const SectionKindRow* Section_Kind_Of_Type(int type) {
    if (type < 0 || type >= kSectionTypeCount) return nullptr;
    return &kRows[type];
}

const char* Section_Type_Name(int type) {
    const SectionKindRow* row = Section_Kind_Of_Type(type);
    return row ? row->type_name : "";
}

int Family_Cross_Section_Kind(int family) {
    if (family < 1 || family >= kSectionFamilyCount) return -1;
    for (const SectionKindRow& row : kRows) {
        if (row.family == family) return row.cross_kind;
    }
    return -1;
}

int Cross_Section_Kind_Family(int kind) {
    if (kind == kImportedCrossSectionKind) return kImportedDescriptionKind;
    if (kind < 0) return -1;
    for (const SectionKindRow& row : kRows) {
        if (row.cross_kind == kind) return row.family;
    }
    return -1;
}

int Shape_Letter_Family(int letter) {
    if (letter <= 0) return 0;
    for (const SectionKindRow& row : kRows) {
        if (row.shape == letter) return row.family;
    }
    return 0;
}

char Shape_Letter_Of_Index(int index) {
    if (index < 0 || index >= static_cast<int>(sizeof kDatabaseShapeLetters) - 1) return 0;
    return kDatabaseShapeLetters[index];
}
