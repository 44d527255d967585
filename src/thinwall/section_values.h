// What a calculated thin-walled model offers its readers besides the section
// values block of dwqb_model.h: the 85 derived section values, the line
// results (the ten outline pieces of a line) and the point of a piece.
//
// Values are in the model's length unit L (cm here): areas L², first moments
// L³, second moments L⁴, warping constant L⁶, angles in radians.

#ifndef GK_THINWALL_SECTION_VALUES_H
#define GK_THINWALL_SECTION_VALUES_H

struct DwqbOutlinePiece;

// Section properties record of the outline engine (38 values).
enum {
    kPropA = 0, kPropYs, kPropZs, kPropSy, kPropSz, kPropIy0, kPropIz0, kPropIyz0,
    kPropIy, kPropIz, kPropIyz, kPropAlpha, kPropI1, kPropI2, kPropR2, kPropR1,
    kPropEdgeYmin, kPropEdgeYmax, kPropEdgeZmin, kPropEdgeZmax, kPropTmin, kPropTmax,
    kPropWyZmin, kPropWyZmax, kPropWzYmin, kPropWzYmax,
    kPropKyMin, kPropKyMax, kPropKzMin, kPropKzMax,
    kPropEtaMin, kPropEtaMax, kPropZetaMin, kPropZetaMax,
    kPropW1ZetaMin, kPropW1ZetaMax, kPropW2EtaMin, kPropW2EtaMax, kPropsCount
};

// Shear-centre record (9 values).
enum {
    kScYM = 0, kScZM, kScOmegaMin, kScOmegaMax, kScIomega, kScIomegaRef, kScPz, kScPy, kScRomega,
    kShearCentreCount
};

// Principal-values record (14 values).
enum {
    kPrA = 0, kPrYs, kPrZs, kPrSy, kPrSz, kPrIy0, kPrIz0, kPrIyz0, kPrIy, kPrIz, kPrIyz, kPrAlpha,
    kPrI1, kPrI2, kPrincipalCount
};

// The derived section values.
struct DwqbSectionValues {
    int parts;   // number of parts
    int cells;   // number of closed cells
    double v[85];
};

// Fills out: 1; 0 (out all zeros) when out is absent or the model has no
// result tree, section properties record or shear-centre record.
int Get_DWQB_Section_Values(DwqbSectionValues* out);

// The ten outline pieces of the line with the id, or null.
DwqbOutlinePiece* Get_DWQB_Line_Result(int id);

// Point of the piece at s in [-1, 1]; the origin for no piece. Outputs may be null.
void Calc_DWQB_Line_Point(double s, const DwqbOutlinePiece* piece, double* y, double* z);

// The sample points of the outline pieces. The outline engine walks every arc
// piece at the points s = -1 + 2 j / m, j = 0 to m (m twice the piece's
// subdivisions) several times over (outline moments, fillet torsion,
// principal extremes); while it runs, the points are computed once, when its
// result tree stands, and kept with the line records. Dwqb_Piece_Sample is
// Calc_DWQB_Line_Point at -1 + 2 j / m, the kept point when there is one:
// the same function of the same values, so the same bits.
struct DwqbResultRecord;
void Dwqb_Keep_Piece_Samples(DwqbResultRecord* const* lines, int count);
void Dwqb_Drop_Piece_Samples();
void Dwqb_Piece_Sample(const DwqbResultRecord* line, int k, const DwqbOutlinePiece* piece, int j, int m, double* y,
                       double* z);

// Fills values from the section record, a section properties record and the
// shear-centre record; 0 (and nothing) when one is missing.
int Dwqb_Fill_Section_Values(DwqbSectionValues* values, const double* props, const double* shear_centre);

// The result step of the outline engine: section values into the block, the
// caller's given values kept as the option snapshot says.
void Dwqb_Result_Step();

#endif
