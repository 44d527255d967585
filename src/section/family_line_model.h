// Family line models: the nodes and constant-thickness plate lines of a
// section built from its family and four to eight values, for sections that
// are neither imported nor taken from the profile database's line model;
// with, per line, the plate data that the plate buckling checks read (plate
// kind, width-to-thickness ratio c/t with the free edge and the deductions
// for fillets or welds that the ratio assumes, and the stress points of its
// two edges).
//
// Coordinates are in cm; each family is placed into the quadrant y <= 0,
// z <= 0 (z downwards), the built-up sections Q31, Q23, Q24 and Q22 about
// y = 0; the builder centres the model afterwards.

#ifndef GK_SECTION_FAMILY_LINE_MODEL_H
#define GK_SECTION_FAMILY_LINE_MODEL_H

// The families of these models.
enum LineModelFamily {
    kFamilyNone = 0,
    kFamilyI = 1,
    kFamilyT = 2,
    kFamilyU = 3,
    kFamilyRectangularHollow = 4,
    kFamilyAngle = 5,
    kFamilyZ = 6,
    kFamilyCircularHollow = 7,
    kFamilyQ31 = 8,
    kFamilyQ23 = 9,
    kFamilyQ24 = 10,
    kFamilyQ22 = 13,
};

// The family of a section: by the catalogue's family code when the rolled
// record number is positive and the code has a model, else by the name
// (capitals compared exactly); kFamilyNone when neither gives one.
int Line_Model_Family(int rolled, const char* name);

// Adds the model of the section (values: the catalogue values of a rolled
// section, value 25 its root radius, or the values of a parametric kind) to
// the current thin-walled model with its node and line tables, and fills the
// plate kinds, ratios and edge points of the stress-point tables per line.
// A section without a family adds nothing. found is always set to 1.
// Returns 0.
int Build_Family_Line_Model(int rolled, const char* name, const float* values, int* found);

#endif
