// The input forms of a material, a plate and a set of partial safety
// factors: each appends its items (texts, check boxes, number, text and
// choice fields) to a scrollable view area of the current page, from the
// left edge x and the line position *y, which it moves down and hands back.
// The items point straight into the record, so an edit changes the record;
// the page re-checks it afterwards.
//
// Common arguments: the record; the view area; x; y (in and out); the line
// height; a second, smaller vertical spacing (between the thickness ranges
// of a material); a layout value that is passed on and not used; editable
// (0 greys the whole form out); the colour of the texts of an editable form.
// Every group of items takes the next of the page's enabled words
// (drawing/screen_colours.h) and holds 1 or 0 there.
//
// The material form keeps, per slot of a page, the position of the grade
// in the steel choice list, so each material form on a page edits its own
// list position between rebuilds: the page sets the first slot before it
// builds its forms, every form moves to the next slot, and after every edit
// of the sheet Reset_Material_Form_State makes the next build take the
// positions from the records again.

#ifndef GK_MATERIAL_FORMS_MATERIAL_FORMS_H
#define GK_MATERIAL_FORMS_MATERIAL_FORMS_H

#include "material/material_record.h"
#include "material/plate_record.h"
#include "section/section_dimensions.h"

// The range a partial safety factor γ_M takes when it is typed: no national
// annex sets a resistance factor below 1.0 (a smaller one would raise the
// resistance above its characteristic value), none as high as 2.0.
inline constexpr double kPartialFactorMin = 1.0;
inline constexpr double kPartialFactorMax = 2.0;
// The smallest plate dimension the plate check takes, mm, and the largest
// length of a connection (section_dimensions.h), held at entry as well.
inline constexpr double kPlateDimensionMin = 0.1;
inline constexpr double kPlateDimensionMax = kLengthMax;
#include "material/safety_factor_set.h"

// Slots of the material form, and the positions of the steel choice list:
// rows 0 to 25 at positions 0 to 25, a separator at 26, the stainless rows
// 26 to 30 at positions 27 to 31.
inline constexpr int kMaterialFormSlots = 30;
inline constexpr int kSteelChoicePositions = 32;
inline constexpr int kSteelChoiceSeparator = 26;

// Material form flags (the bits of the plate flags that reach it).
inline constexpr int kMaterialFormBetaW = 2;
inline constexpr int kMaterialFormE = 4;
inline constexpr int kMaterialFormAlphaT = 128;  // this bit or any higher one

// The grade of a material and, with user values, its strengths; flags add
// E, beta_w and alpha_T (with user values only). Kinds other than EN, DIN
// 18800 and aluminium get only the name. Moves to the next slot.
void Material_Form(MaterialRecord* material, int area, int x, int* y, int line_height, int spacing, int layout,
                   int editable, int colour, int flags);

// Material_Form with the three thickness ranges of a steel grade of the list.
void Material_Form_Variant(MaterialRecord* material, int area, int x, int* y, int line_height, int spacing,
                           int layout, int editable, int colour, int flags);

// The slot of the next material form (a negative slot is 0). A form past
// the last slot shows its steel grade without a choice that edits it.
void Set_Material_Form_Slot(int slot);
// The next material form forgets every slot's list position.
void Reset_Material_Form_State();

// Position of a grade-list row in the steel choice list, -1 for rows without
// one (31 to 47 and outside the list).
int Grade_List_Position(int row);
// The row at a position of the steel choice list: p below 26, p - 1 for 27
// to 31, row 30 for the separator, -1 beyond 31 and below 0.
int Grade_List_Row_At(int position);

// The plate's dimensions that the flags name (kPlateThickness, kPlateWidth,
// kPlateLength, kPlateRound; kPlateMaterial adds its material form with the
// same flags); suffix is the subscript after each symbol. Nothing for flags 0.
// A round plate shows the diameter in b and leaves l equal to b.
void Plate_Form(PlateRecord* plate, int area, int x, int* y, int line_height, int spacing, int layout, int editable,
                int colour, int flags, const char* suffix);

// The plate form's labels: style 0 long, 1 short, 2 none. Returns the field
// offset of the style (110, 80, 30); any other style is style 0.
int Set_Plate_Form_Labels(int style);

// The factors the mask selects (the mask of Print_Safety_Factors; 0 all
// eleven, γM5 too) under the header "Materialsicherheit (genormt)" with the
// normed check box; the factor fields are editable only when the form is
// and the set is not normed. style 0 compact with short labels, >= 1 long
// labels with leader dots, < 0 short labels in the wide layout.
void Safety_Factors_Form(SafetyFactorSet* set, int area, int x, int* y, int line_height, int spacing, int layout,
                         int editable, int mask, int style);

#endif
