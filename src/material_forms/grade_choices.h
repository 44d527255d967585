// Concrete and reinforcing-steel grade choices: the rows of the choice field
// (the grades of the material tables in colour groups, separator rows, a last
// row "frei" for a free definition), the lookups between rows and grade
// codes, and the widgets that show a choice with its label and, by the row
// chosen, the density of a lightweight concrete, the concrete's α, or the
// free-definition parameters (inline, or as a link that opens their sheet).
//
// Grade codes are those the material records take: concrete 0..4 the old
// DIN 1045 classes B15..B55, 5 + index for a normal class (C12/15 = 5) and
// for a lightweight class (LC12/13 = 5, told apart by the row flag), 20 the
// free definition; steel 0..2 the old steels, 3 and 4 BSt 500 (A) and (B),
// 5 the free definition.

#ifndef GK_MATERIAL_FORMS_GRADE_CHOICES_H
#define GK_MATERIAL_FORMS_GRADE_CHOICES_H

#include <cstdint>

#include "material/concrete_grades.h"

// Row flags.
constexpr uint32_t kGradeOldConcrete = 0x1;
constexpr uint32_t kGradeLightweight = 0x2;
constexpr uint32_t kGradeFreeConcrete = 0x4;
constexpr uint32_t kGradeOldSteel = 0x10;
constexpr uint32_t kGradeFreeSteel = 0x20;
constexpr uint32_t kGradeSeparator = 0x1000;

constexpr int kFreeConcreteCode = 20;
constexpr int kFreeSteelCode = 5;

struct GradeChoiceList {
    int mode;        // 0: short list
    int show_alpha;  // concrete: the options held bit 8; the field shows the α row
    int count;
    int text_width;  // bytes per row text: 9 concrete, 13 steel
    char* texts;     // count texts of text_width bytes
    int* colours;
    uint32_t* flags;
    int* codes;      // -1 for separators
};

// Concrete: options bit 1 the old classes, 2 the lightweight classes, 4 the
// free definition, 8 the α row. Mode 0 holds only the old classes (bit 1).
GradeChoiceList* Build_Concrete_Grade_List(int mode, int options);
// Steel: 8 rows (mode 0: the three old steels); mode 2 names rows 4 and 5
// "B500A" and "B500B".
GradeChoiceList* Build_Rebar_Grade_List(int mode);
// The first row of the code whose flags share a bit with mask (any row for
// mask 0); 0 when there is none.
int Grade_List_Row(const GradeChoiceList* list, int code, uint32_t mask);
// The code and flags of a row; a separator gives the nearest row above that
// is not one (row 0 when all are). -1 and 0 for a row outside the list.
void Grade_List_Code(const GradeChoiceList* list, int row, int* code, uint32_t* flags);
void Free_Grade_List(GradeChoiceList* list);

// 0: the free-definition parameters are shown below the choice; other: a
// link that opens their sheet.
void Set_Grade_Parameter_Link(int on);

// The widgets add to the widget kit's current area. They return the vertical
// space used below the choice line, except Add_Grade_Choice (its width) and
// the two plain choices (0).
int Add_Grade_Choice(int x, int y, GradeChoiceList* list, int* row, int* state);
int Add_Concrete_Grade_Choice(int area, int x, int y, ConcreteGrade* rec, GradeChoiceList* list, int* row);
int Add_Steel_Grade_Choice(int area, int x, int y, RebarGrade* rec, GradeChoiceList* list, int* row);
int Add_Concrete_Grade_Field(int area, int x, int y, ConcreteGrade* rec, GradeChoiceList* list, int* row);
int Add_Concrete_Grade_Rows(int area, int x, int y, ConcreteGrade* rec, GradeChoiceList* list, int* row);
int Add_Steel_Grade_Field(int area, int x, int y, RebarGrade* rec, GradeChoiceList* list, int* row);

// The link switch and the link targets as at start (for tests).
void Reset_Grade_Choices();

#endif
