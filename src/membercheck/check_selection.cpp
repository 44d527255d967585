// Check selection word and member check settings (contracts in
// check_selection.h).

#include "membercheck/check_selection.h"

#include <cmath>
#include <cstring>

#include "material/alloy_grade.h"
#include "material/steel_grade.h"
#include "membercheck/plastic_section_code.h"
#include "membercheck/plo.h"
#include "membercheck/tsv_report.h"
#include "section/profil_file.h"
#include "section/thin_walled_builder.h"
#include "thinwall/section_description.h"

namespace {

// Holds the module's shared state. The initialisers serve twice, at program start and when
// Reset_Member_Check_Settings assigns a fresh Settings, so a new field needs its start value here.
struct Settings {
    int symmetry_case = kSymmetryAutomatic;
    std::uint32_t symbol_style = 0;
    int keep_plastic_data = 0;
    double alloy_C = 1.2;
    // Owning pointers: slot 0 is freed as a PloLineList, slot 1 as a TsvLineList.
    void* kept[2] = {nullptr, nullptr};
};

Settings settings;

bool Is_Rolled(const int* ints) { return ints[3] > 0 && ints[5] != kDescriptionImported; }

// The family code of a description: the rolled name's family, otherwise its
// shape type.
int Description_Family(const int* ints, const char* name) {
    if (!Is_Rolled(ints)) return ints[5];
    // A rolled section without a usable name gets family 0, which matches no family test in
    // Member_Check_Flags: it loses rule 750 but keeps the width-to-thickness check.
    if (name == nullptr || std::strlen(name) < 5) return 0;
    return Section_Family(name + 4);
}

}  // namespace

std::uint32_t Elastic_Default_Bits(std::uint32_t material_kind) {
    return material_kind == kCheckMaterialEnSteel ? 0x10u : 0x3FCu;
}

// Truncation drops the 0.1 that writers add: 65539.1 becomes 65539 = 0x10003, giving 1 for the
// Eurocode modes and 3 for DIN 18800.
std::uint32_t Check_Code_Word(float stored, int eurocode) {
    double t = std::trunc(static_cast<double>(stored));
    if (!(t > 0.0)) return 0;  // negative, zero or not a number: no code
    // Converting a double beyond the 32-bit range would be undefined, so the value is capped
    // first.
    if (t > 4294967295.0) t = 4294967295.0;
    std::uint32_t word = static_cast<std::uint32_t>(t);
    return eurocode ? word >> 16 : word & 0xFFFFu;
}

// Works in stages whose order matters: the code words set the requested bits, an inapplicable
// plastic method falls back to the elastic default bits, the element rules then add the stress
// checks they need, and buckling comes last, independent of the section checks.
std::uint32_t Member_Check_Flags(const MemberCheckOptions* options, const int* ints, const char* name,
                                 const float* floats, int space) {
    if (ints == nullptr || floats == nullptr) return 0;
    const std::uint32_t w0 = options ? options->word0 : 0, w1 = options ? options->word1 : 0;
    const std::uint32_t kind = w0 & kCheckMaterialKindMask;
    const bool eurocode = kind == kCheckMaterialEnSteel || kind == kCheckMaterialAluminium;
    const bool en_steel = kind == kCheckMaterialEnSteel;
    std::uint32_t c[4];
    for (int i = 0; i < 4; ++i) c[i] = Check_Code_Word(floats[16 + i], eurocode);
    const std::uint32_t A = Elastic_Default_Bits(kind);
    const int shape = ints[5];
    std::uint32_t F = 0;

    if (shape < 0) {
        // With a negative shape type a σ or a σ_v request both end as the σ check alone. In the
        // plane that is the whole answer; in space the buckling bits can still follow.
        F = (w0 & kOptionNoSectionChecks) ? 0u : ((c[2] & 0x1) || (c[2] & 0x4) ? std::uint32_t{kCheckSigma} : 0u);
        if (!space) return F;
    } else if (!(w0 & kOptionNoSectionChecks)) {
        // Code 2 and unknown codes set no method bit, so no fallback runs and only the stress
        // checks named by c2 remain.
        switch (c[0]) {
            case 1: F |= kCheckInteraction; break;
            case 3: F |= kCheckTsv; break;
            case 4: F |= kCheckPlo; break;
            case 5: F |= kCheckTsvLines; break;
            default: break;
        }
        if (c[1] != 0) F |= kCheckCt;
        if (c[2] & 0x1) F |= kCheckSigma;
        if (c[2] & 0x2) F |= kCheckTau;
        if (c[2] & 0x4) F |= kCheckSigmaV;
        if (c[3] & 0x1) F |= kCheckRule747;
        if (c[3] & 0x2) F |= kCheckRule749;
        if (c[3] & 0x4) F |= kCheckRule750;
        if ((c[3] & 0x2000) && (w1 & kOptionFireAllowed)) F |= kCheckFire;

        if (F & kCheckInteraction) {
            // The interaction formulas stay only in the plane and for types 1 to 5. Clearing A
            // removes just σ_v for EN steel, so requested σ and τ checks survive there.
            if (ints[6] >= 1 && ints[6] <= 5 && !space) {
                F &= ~(A | kCheckTsv);
            } else {
                F &= ~kCheckInteraction;
                F |= A;
            }
        }

        const std::uint32_t code = Plastic_Section_Code(nullptr, floats);
        const bool valid = (code & kPlasticCodeValid) != 0;
        const std::uint32_t tsv_kind = code & kPlasticCodeKindMask;
        const bool tsv_ok =
            valid && (tsv_kind == 1 || tsv_kind == 2 || tsv_kind == 3 || tsv_kind == 14 || tsv_kind == 15);
        const std::uint32_t methods[3] = {kCheckTsv, kCheckPlo, kCheckTsvLines};
        // At most one of the three bits is set here, since c0 selects a single method. TSV also
        // needs one of the listed section kinds; the other two need only a valid code.
        for (std::uint32_t bit : methods) {
            if (!(F & bit)) continue;
            bool stays = bit == kCheckTsv ? tsv_ok : valid;
            if (stays) {
                F &= ~(kCheckInteraction | A);
                if (c[3] & 0x1000) F |= kCheckNoShapeLimit;
            } else {
                F &= ~(bit | kCheckInteraction);
                F |= A;
            }
        }

        if (F & (kCheckRule747 | kCheckRule749 | kCheckRule750)) {
            // Adds σ, τ, σ_v and the rule marks. For DIN 18800 and aluminium a kept plastic method
            // has already cleared the rules through A, while an elastic fallback has set them all:
            // 0x3FC then becomes 0x37C unless the section is rolled and of family 1.
            F |= 0x31C;
            if (!(Is_Rolled(ints) && Description_Family(ints, name) == 1)) F &= ~kCheckRule750;
        }
        const int family = Description_Family(ints, name);
        if (family == 11 || family == 12) F &= ~kCheckCt;
    }

    if (en_steel && !(w0 & kOptionNoBuckling)) {
        // In space this option also drops the out-of-plane bit, leaving only the third; in the
        // plane it drops the in-plane bit alone.
        if (space && (w0 & kOptionNoPlaneBuckling)) {
            if (c[3] & 0x400) F |= kCheckBucklingThird;
        } else {
            if (c[3] & 0x200) F |= kCheckBucklingOut;
            if (!(w0 & kOptionNoPlaneBuckling) && (c[3] & 0x100)) F |= kCheckBucklingPlane;
            if (c[3] & 0x400) F |= kCheckBucklingThird;
        }
    }
    return F;
}

int Effective_Symmetry_Case(int shape_type, int space) {
    if (settings.symmetry_case != kSymmetryAutomatic) return settings.symmetry_case;
    if (!space) return 4;
    return shape_type == 12 ? 7 : 1;
}

int Get_Symmetry_Case() { return settings.symmetry_case; }

int Set_Symmetry_Case(int symmetry_case) {
    int old = settings.symmetry_case;
    // Setting the same value again keeps the cached model.
    if (symmetry_case != old) Reset_Thin_Walled_Model_Cache();
    settings.symmetry_case = symmetry_case;
    return old;
}

std::uint32_t Get_Symbol_Style() { return settings.symbol_style; }

std::uint32_t Set_Symbol_Style(std::uint32_t style) {
    std::uint32_t old = settings.symbol_style;
    settings.symbol_style = style;
    return old;
}

int Get_Keep_Plastic_Data() { return settings.keep_plastic_data; }

int Set_Keep_Plastic_Data(int keep) {
    int old = settings.keep_plastic_data;
    settings.keep_plastic_data = keep ? 1 : 0;
    return old;
}

double Get_Alloy_C() { return settings.alloy_C; }

double Set_Alloy_C(double C) {
    double old = settings.alloy_C;
    // The comparison is false for NaN too, so that also stores 1.2.
    settings.alloy_C = C > 0.0 ? C : 1.2;
    return old;
}

// The flag only hides the lists. Clearing it frees nothing, and setting it again shows the same
// pointers.
void** Kept_Plastic_Data() { return settings.keep_plastic_data ? settings.kept : nullptr; }

void Keep_Plastic_Data(int slot, void* data) {
    // With a slot out of range the list is not taken over and stays with the caller.
    if (slot < 0 || slot > 1) return;
    void* old = settings.kept[slot];
    settings.kept[slot] = data;
    // Keeping the same list again must not free it, or the slot would point to released memory.
    if (old == data) return;
    if (slot == 0)
        Free_PLO_Line_List(static_cast<PloLineList*>(old));
    else
        Free_TSV_Line_List(static_cast<TsvLineList*>(old));
}

void Release_Kept_Plastic_Data() {
    Keep_Plastic_Data(0, nullptr);
    Keep_Plastic_Data(1, nullptr);
}

std::uint32_t Grade_Code_For_Kind(std::uint32_t kind, std::uint32_t code) {
    if (kind == kCheckMaterialAluminium) return code;
    return kind == kCheckMaterialEnSteel ? code | kSteelGradeEnSet : code;
}

// Null options select the EN set here, whereas Member_Check_Flags treats them as DIN 18800. A
// record with word 0 of 0 leaves the code unchanged.
std::uint32_t Grade_Code_For_Options(const MemberCheckOptions* options, std::uint32_t code) {
    if (options == nullptr) return code | kSteelGradeEnSet;
    return Grade_Code_For_Kind(options->word0 & kCheckMaterialKindMask, code);
}

// The thickness matters only for steel. The code is passed on as given, so any EN set bit must
// already be in it.
double Yield_Strength_For_Options(const MemberCheckOptions* options, std::uint32_t code, double t_mm) {
    if (options == nullptr) return 235.0;
    if ((options->word0 & kCheckMaterialKindMask) == kCheckMaterialAluminium) {
        return Alloy_Proof_Strength(static_cast<int>(code));
    }
    return Steel_Grade_Yield_Strength(code, t_mm);
}

double Moduli_For_Options(const MemberCheckOptions* options, std::uint32_t code, double* G) {
    // Written first so that G has a value on the null options path as well; G itself may be null
    // there.
    if (G) *G = 81000.0;
    if (options == nullptr) return 210000.0;
    if ((options->word0 & kCheckMaterialKindMask) == kCheckMaterialAluminium) {
        return Alloy_Moduli(static_cast<int>(code), G);
    }
    return Steel_Grade_Moduli(code, G);
}

const char* Grade_Name_For_Options(const MemberCheckOptions* options, std::uint32_t code) {
    if (options == nullptr) return "?????";
    if ((options->word0 & kCheckMaterialKindMask) == kCheckMaterialAluminium) return Alloy_Name(static_cast<int>(code));
    return Steel_Grade_Name(code);
}

void Reset_Member_Check_Settings() {
    // Must precede the assignment, which would otherwise overwrite the only owning pointers and
    // leak both lists.
    Release_Kept_Plastic_Data();
    settings = Settings{};
}
