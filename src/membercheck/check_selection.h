// Check selection of the member and cross-section check: the caller's option
// words and the four check code words of a section description become one
// check selection word F (which plastic method, which stress checks and
// element rules, the width-to-thickness check, the fire reduction and which
// buckling checks run). Beside it the small settings of the member check and
// the grade services for an option record.
//
// The check code words are the description reals 16 to 19, each a single-
// precision float holding an integer (writers add 0.1); its high 16 bits are
// the code for the Eurocode modes (EN steel, aluminium), its low 16 bits the
// code for the DIN 18800 mode:
//   c0  1 interaction formulas, 2 no plastic method, 3 partial internal
//       forces (TSV), 4 plastic strain iteration, 5 line-wise TSV
//   c1  non-zero: width-to-thickness check
//   c2  bits 0, 1, 2: σ, τ, σ_v check
//   c3  bits 0, 1, 2: element rules 747, 749, 750; 0x100, 0x200, 0x400 the
//       buckling checks; 0x1000 no shape-factor limit for a kept plastic
//       method; 0x2000 fire reduction (with option word 1 bit 0x10000)
//
// Settings are program-wide module state with their start values restored
// by Reset_Member_Check_Settings.

#ifndef GK_MEMBERCHECK_CHECK_SELECTION_H
#define GK_MEMBERCHECK_CHECK_SELECTION_H

#include <cstdint>

// The option words of a member check. Word 0: bits 0-15 the material kind
// (1 steel to EN 1993, 2 aluminium to EN 1999, anything else steel to DIN
// 18800) and the switches below; word 1: bits 0-15 an accidental
// combination (printed only), bit 0x10000 lets the code words ask for fire.
struct MemberCheckOptions {
    std::uint32_t word0;
    std::uint32_t word1;
};

// The material kinds of word 0 are the check's own coding; a material
// record counts its kinds differently (kMaterialEn 0 there).
enum : std::uint32_t {
    kCheckMaterialKindMask = 0xFFFF,
    kCheckMaterialEnSteel = 1,
    kCheckMaterialAluminium = 2,
    kOptionNoPlaneBuckling = 0x10000,  // no in-plane buckling (in space: no out-of-plane either)
    kOptionNoSectionChecks = 0x20000,  // only buckling bits can remain
    kOptionNoBuckling = 0x40000,
    kOptionTables2025 = 0x80000,   // the 2025 tables of the width-to-thickness limits
    kOptionFireAllowed = 0x10000,  // word 1
};

// Bits of the check selection word F.
enum : std::uint32_t {
    kCheckInteraction = 0x1,
    kCheckSigma = 0x4,
    kCheckTau = 0x8,
    kCheckSigmaV = 0x10,
    kCheckRule747 = 0x20,     // σ_v check dispensable below half the resistances
    kCheckRule749 = 0x40,     // σ_v resistance raised by 10 %
    kCheckRule750 = 0x80,     // rolled I-section rule
    kCheckRuleMarks = 0x300,  // set with the element rules, no effect of their own
    kCheckFire = 0x400,
    kCheckCt = 0x1000,
    kCheckBucklingPlane = 0x10000,
    kCheckBucklingOut = 0x20000,
    kCheckBucklingThird = 0x40000,
    kCheckBuckling = 0x70000,
    kCheckTsv = 0x100000,
    kCheckNoShapeLimit = 0x200000,
    kCheckPlo = 0x400000,
    kCheckTsvLines = 0x1000000,
    kCheckPlastic = 0x1500001,  // every plastic method
    kCheckElastic = 0x3FC,      // any stress check
};

// The elastic default bits of a material kind: 0x10 for EN steel, 0x3FC for
// aluminium and DIN 18800.
std::uint32_t Elastic_Default_Bits(std::uint32_t material_kind);

// The check selection word for a section description (ints: element 3 the
// rolled flag, 5 the shape type, 6 the interaction type; name: the turn mark
// and the rolled name from its fifth character; floats: the code words 16-19
// and the plastic section code 41). options may be null (DIN 18800, both
// words 0); space: 0 plane, non-zero space.
std::uint32_t Member_Check_Flags(const MemberCheckOptions* options, const int* ints, const char* name,
                                 const float* floats, int space);

// The symmetry case for the model build: the setting when it is not 4096
// (automatic); else 4 in the plane, in space 7 for shape type 12 and 1
// otherwise.
int Effective_Symmetry_Case(int shape_type, int space);

constexpr int kSymmetryAutomatic = 4096;

// Settings, each write returning the old value. A change of the symmetry
// case forgets the thin-walled model's description so that the next build
// calculates again. The keep flag is stored as 0 or 1. An aluminium constant
// C of 0 or below stores 1.2.
int Get_Symmetry_Case();
int Set_Symmetry_Case(int symmetry_case);
std::uint32_t Get_Symbol_Style();
std::uint32_t Set_Symbol_Style(std::uint32_t style);
int Get_Keep_Plastic_Data();
int Set_Keep_Plastic_Data(int keep);
double Get_Alloy_C();
double Set_Alloy_C(double C);

// The kept data pointers of the plastic strain iteration and of the
// line-wise TSV (in this order) when the keep flag is set, null otherwise.
// Read them only; the two calls below own what they hold.
void** Kept_Plastic_Data();

// Keeps a check's list in its slot (0 the plastic strain iteration's
// PloLineList, 1 the line-wise TSV's TsvLineList), freeing the list the slot
// held before (whatever the keep flag says now).
void Keep_Plastic_Data(int slot, void* data);

// Frees both kept lists and empties the pair.
void Release_Kept_Plastic_Data();

// Grade services for an option record (material kind from word 0; null
// options: EN set, 235 N/mm², 210000/81000 N/mm², "?????").
std::uint32_t Grade_Code_For_Options(const MemberCheckOptions* options, std::uint32_t code);
std::uint32_t Grade_Code_For_Kind(std::uint32_t kind, std::uint32_t code);
double Yield_Strength_For_Options(const MemberCheckOptions* options, std::uint32_t code, double t_mm);
double Moduli_For_Options(const MemberCheckOptions* options, std::uint32_t code, double* G);
const char* Grade_Name_For_Options(const MemberCheckOptions* options, std::uint32_t code);

// The check code word of a description real: the float truncated toward
// zero, its Eurocode or DIN half.
std::uint32_t Check_Code_Word(float stored, int eurocode);

// The settings back to their start values (tests).
void Reset_Member_Check_Settings();

#endif
