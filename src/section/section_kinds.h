// The kinds of section, as the five numbering schemes of the section code
// count them, in one table:
//
//   - the section record's type 0..17 ("I-Profil", "Rohr", ...);
//   - the family code of a section name (Section_Family, 1..13), which is
//     also the family code of a section description and the description
//     kind that the thin-walled model builder reads (besides its own kinds
//     0 "by name", 14 "I turned by 90 degrees", 99 "imported" and negative
//     "given by values");
//   - the kind of the section library's cross-section record (0..12; 999 is
//     an imported section);
//   - the profile database's shape letter (stored as its index 0..9 in
//     "DUTLRKZEFO").
//
// Every conversion between two of these schemes reads this table, so that
// the schemes cannot drift apart. Several record types share one family
// (the five I-like types are all family 1); a family without a record type
// (the built-up sections Q31, Q23, Q24 and the I with unequal flanges) has a
// row of its own with type -1.

#ifndef GK_SECTION_SECTION_KINDS_H
#define GK_SECTION_SECTION_KINDS_H

constexpr int kSectionTypeCount = 18;      // record types 0..17
constexpr int kSectionFamilyCount = 14;    // family codes 0..13
constexpr int kImportedCrossSectionKind = 999;
constexpr int kImportedDescriptionKind = 99;

// The profile database's shape letters in the order of their stored index.
constexpr char kDatabaseShapeLetters[] = "DUTLRKZEFO";

struct SectionKindRow {
    int type;               // section record type 0..17; -1: a family without a record type
    const char* type_name;  // the record type's display name, 10 characters blank-padded (code page 850)
    int group;              // the type's group representative (Section_Type_In_Group); -1 without a type
    int family;             // family code 1..13 of its library names and descriptions; 0 none
    int cross_kind;         // the cross-section record kind of the family; -1 none
    int direct_kind;        // the cross-section kind a parametric record of this type is described
                            // with directly; -1: through the import engine
    int unequal_kind;       // the same for unequal flanges (I-like types: 12); -1 as direct_kind
    char shape;             // the profile database's shape letter of the family; 0 none
    char first_letter;      // a name of the family beginning with this capital takes this type
    int family_default;     // 1: the type a name of the family takes without such a letter
    int by_name;            // 1: a library name of the family can set this type
};

// The whole table and its number of rows: the record types 0..17 in order,
// then the rows without a record type.
const SectionKindRow* Section_Kind_Table();
int Section_Kind_Row_Count();

// The row of a record type 0..17; none for other numbers.
const SectionKindRow* Section_Kind_Of_Type(int type);

// The display name of a record type (10 characters); "" for other numbers.
const char* Section_Type_Name(int type);

// Family code -> cross-section record kind (1 -> 0, 2 -> 3, 3 -> 2, 4 -> 1,
// then 5..13 -> 4..12); -1 for family 0 and numbers outside 0..13.
int Family_Cross_Section_Kind(int family);

// Cross-section record kind 0..12 -> family code (the description family
// code); 99 for the imported kind 999; -1 for other numbers.
int Cross_Section_Kind_Family(int kind);

// Shape letter -> family code; 0 for a letter without a family (E) and for
// anything else.
int Shape_Letter_Family(int letter);

// Stored shape index 0..9 -> shape letter; 0 for other indexes.
char Shape_Letter_Of_Index(int index);

#endif
