// Section lookup by name (contract in section_lookup.h). The rolled-section
// data are cm-based; the record is in mm: lengths × 10, areas × 100, second
// moments and torsion constants × 10^4, warping constants × 10^6, moduli
// × 10^3.
//
// Module state: whether the run's modes have been switched on and the
// availability of the profile manager found then.

#include "section/section_lookup.h"

#include <cmath>
#include <cstring>

#include "base/text_fields.h"
#include "base/text_tokens.h"
#include "section/lixa_link.h"
#include "section/section_record.h"
#include "section/section_text.h"
#include "thinwall/dwqb_model.h"

namespace {

int modes_on = 0;
int manager_available = 0;

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr unsigned char kHalfSign = 0xAB;  // the sign 1/2 of code page 850

// Drops trailing zeros of the fractional part of the number that ends just
// before `end` in text (and its point when nothing remains): "5.0" -> "5".
// Returns the new end of the number.
char* Trim_Fraction(char* begin, char* end) {
    char* dot = nullptr;
    for (char* p = begin; p < end; ++p) {
        if (*p == '.') dot = p;
    }
    if (dot == nullptr) return end;
    char* last = end;
    while (last > dot + 1 && last[-1] == '0') --last;
    if (last == dot + 1) last = dot;
    return last;
}

int Is_Number_Char(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// A circular hollow section's name "R" number "X" number: its numbers lose
// the zeros of their fractions, in place.
void Normalise_Tube_Numbers(char* text) {
    if (text[0] != 'R' || !Is_Number_Char(text[1])) return;
    char* x = text + 1;
    while (Is_Number_Char(*x)) ++x;
    if (*x != 'X' || !Is_Number_Char(x[1])) return;
    char* end = x + 1;
    while (Is_Number_Char(*end)) ++end;
    if (*end != '\0') return;

    char out[kSectionNameSize * 2];
    char* first_end = Trim_Fraction(text + 1, x);
    char* second_end = Trim_Fraction(x + 1, end);
    size_t n = 0;
    for (char* p = text; p < first_end; ++p) out[n++] = *p;
    out[n++] = 'X';
    for (char* p = x + 1; p < second_end; ++p) out[n++] = *p;
    out[n] = '\0';
    std::memcpy(text, out, n + 1);
}

void Store_Padded(SectionLookup* lookup, const char* name) {
    Copy_Trim_Pad(name, lookup->name, sizeof lookup->name, 0);
    Pad_Blanks_In_Place(lookup->name, sizeof lookup->name);
}

}  // namespace

int Init_Section_Lookup(SectionLookup* lookup) {
    if (!modes_on) {
        modes_on = 1;
        Enable_Profile_Manager_Mode();
        manager_available = Profile_Manager_Present() ? 1 : 0;
        Set_DWQB_Outline_Switch(1);
        Set_DWQB_Thick_Wall_Switch(1);
        Enable_Lixa_Link();
    }
    if (lookup) {
        lookup->name[0] = '\0';
        lookup->values = nullptr;
        lookup->entry = nullptr;
    }
    return manager_available;
}

int Catalogue_Section_Name(const char* name, char* buffer, int size) {
    if (buffer == nullptr || size < 1) return 0;
    char trimmed[kSectionNameSize];
    Copy_Trim_Pad(name, trimmed, sizeof trimmed, 3);

    char form[kSectionNameSize * 2];
    size_t n = 0;
    const char* p = trimmed;
    if (static_cast<unsigned char>(*p) == kHalfSign) {
        std::memcpy(form, "1/2", 3);
        n = 3;
        ++p;
    }
    for (; *p; ++p) {
        if (*p != ' ') form[n++] = static_cast<char>(Section_Upper(static_cast<unsigned char>(*p)));
    }
    form[n] = '\0';
    // A hot-finished tube: the catalogue's tubes carry no suffix. A
    // cold-formed one ("(K)") keeps its name: its catalogue form would make
    // it hot-finished.
    if (n >= 3 && std::strcmp(form + n - 3, "(W)") == 0) form[n - 3] = '\0';
    Normalise_Tube_Numbers(form);

    Copy_Trim_Pad(form, buffer, size, 0);
    return std::strcmp(buffer, trimmed) != 0 ? 1 : 0;
}

void Set_Section_Lookup_Name(SectionLookup* lookup, const char* name) {
    if (lookup == nullptr || name == nullptr) return;
    char trimmed[kSectionNameSize];
    Copy_Trim_Pad(name, trimmed, sizeof trimmed, 0);
    Trim_Blanks_In_Place(trimmed);

    lookup->values = Find_Profil_Values(trimmed);
    lookup->entry = Find_ProfilData_Section(trimmed);
    const char* found_name = trimmed;

    char catalogue[kSectionNameSize];
    if (lookup->values == nullptr && Catalogue_Section_Name(trimmed, catalogue, sizeof catalogue)) {
        ProfilValues* values = Find_Profil_Values(catalogue);
        if (values) {
            lookup->values = values;
            lookup->entry = Find_ProfilData_Section(catalogue);
            found_name = catalogue;
        }
    }
    Store_Padded(lookup, found_name);
}

void Copy_Lookup_To_SectionRecord(SectionLookup* lookup, SectionRecord* rec) {
    if (lookup == nullptr || rec == nullptr) return;
    if (lookup->values == nullptr) {
        char own[kSectionNameSize];
        std::memcpy(own, lookup->name, sizeof own);
        Set_Section_Lookup_Name(lookup, own);
    }
    if (lookup->values == nullptr) {
        rec->rolled = 0;
        rec->r_o = rec->r_u = rec->r2_o = rec->r2_u = 0.0;
        rec->h = rec->t_w = rec->b_fo = rec->t_fo = rec->b_fu = rec->t_fu = 0.0;
        rec->A = rec->y_s = rec->z_s = rec->y_M = rec->z_M = 0.0;
        rec->I_y = rec->I_z = rec->I_yz = rec->I_T = rec->I_w = rec->alpha = 0.0;
        rec->W_pl_y = rec->W_pl_z = 0.0;
        std::strcpy(rec->name, "???");
        Pad_Blanks_In_Place(rec->name, sizeof rec->name);
        return;
    }

    const float* v = lookup->values->values;
    auto value = [v](int i) { return static_cast<double>(v[i]); };
    rec->h = 10.0 * value(0);
    rec->b_fo = rec->b_fu = 10.0 * value(1);
    rec->t_w = 10.0 * value(2);
    rec->t_fo = rec->t_fu = 10.0 * value(3);
    // A section without a root radius in the data gets the flange thickness.
    double r = value(25) < 0.001 ? value(3) : value(25);
    rec->r_o = rec->r_u = 10.0 * r;
    double r2 = value(26) < 0.0 ? 0.0 : value(26);
    rec->r2_o = rec->r2_u = 10.0 * r2;
    rec->A = 100.0 * value(4);
    rec->y_s = -10.0 * value(7);
    rec->z_s = 10.0 * (value(0) - value(6));
    rec->I_y = 10000.0 * value(9);
    rec->I_z = 10000.0 * value(10);
    double angle = std::atan(value(8));
    rec->alpha = angle * kDegreesPerRadian;
    // Product moment from the principal moments 13 and 18 (cm^4): half of
    // 10^4 times their difference times sin(-2 alpha).
    rec->I_yz = std::fabs(rec->alpha) > 0.01 ? std::sin(-2.0 * angle) * (value(13) - value(18)) * 5000.0 : 0.0;
    rec->I_T = 10000.0 * value(23);
    rec->I_w = 1000000.0 * value(24);
    rec->W_pl_y = 1000.0 * value(16);
    rec->W_pl_z = 1000.0 * value(21);
    rec->y_M = lookup->entry ? 10.0 * static_cast<double>(lookup->entry->values[18 - 9]) : 0.0;
    rec->z_M = 0.0;
    rec->rolled = 1;
    Copy_Trim_Pad(lookup->name, rec->name, sizeof rec->name, 0);
    Pad_Blanks_In_Place(rec->name, sizeof rec->name);
}

void Reset_Section_Lookup() {
    modes_on = 0;
    manager_available = 0;
    Reset_Lixa_Link();
}
