// Concrete and reinforcing-steel grades (see concrete_grades.h).
//
// The class tables are constant. The copy of the Eurocode 2 annex factors is
// module state, refreshed from the active annex set.

#include "material/concrete_grades.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "annex/active_nad.h"
#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/messages.h"
#include "base/numeric.h"
#include "base/run_switches.h"
#include "base/stream_print.h"

namespace {

struct ClassRow {
    const char* name;
    const char* lightweight_name;
    double fck, eps_c1, eps_cu1, eps_c2, eps_cu2, n;
};

constexpr int kClassCount = 15;
const ClassRow kClasses[kClassCount] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

struct OldConcreteRow {
    const char* name;
    double beta_WN, beta_R;
    double further[5];
    double E;
};
const OldConcreteRow kOldConcrete[5] = {
    {"B15", 15000, 10500, {250, 350, 1200, 1400, 700}, 26e6},
    {"B25", 25000, 17500, {350, 500, 1800, 1800, 900}, 30e6},
    {"B35", 35000, 23000, {400, 600, 2400, 2200, 1100}, 34e6},
    {"B45", 45000, 27000, {500, 700, 2700, 2600, 1300}, 37e6},
    {"B55", 55000, 30000, {550, 800, 3000, 3000, 1500}, 39e6},
};

struct OldRebarRow {
    const char* name;
    double beta_S, tensile, factor;
};
const OldRebarRow kOldRebar[3] = {
    {"BSt 220/340", 220000, 340000, 1.01},
    {"BSt 420 S", 420000, 420000, 1.3},
    {"BSt 500 S", 500000, 500000, 1.4},
};

constexpr double kNormalDensity = 2200;
constexpr double kDensityScale = 2.0661157024793388e-7;  // 1/2200²
const char* const kOldStandard = "DIN 1045 (7.88)";

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// Copies at most 49 characters of the name (the record field is wider).
void Copy_Name(char* target, std::size_t size, const char* name) {
    const std::size_t limit = size < 50 ? size - 1 : 49;
    std::size_t length = name ? std::strlen(name) : 0;
    if (length > limit) length = limit;
    if (length) std::memcpy(target, name, length);
    target[length] = '\0';
}

// The strain at peak stress of lightweight concrete, εlc1 = -1.2·flcm/Elc0,
// with flcm = fck + 8 N/mm² and fck in kN/m².
double Lightweight_Peak_Strain(double fck) { return Ratio_Guarded(1.2, fck + 8000.0, Concrete_E0_Modulus(fck)); }

void Fill_Class(ConcreteGrade* rec, int grade_class, int lightweight, double density, bool ec2) {
    rec->lightweight = lightweight ? 1 : 0;
    rec->density = lightweight ? density : kNormalDensity;
    if (grade_class < 0 || grade_class >= kClassCount) return;
    const ClassRow& row = kClasses[grade_class];
    Copy_Name(rec->name, sizeof rec->name, lightweight ? row.lightweight_name : row.name);
    rec->alpha = lightweight ? 0.8 : 0.85;
    rec->fck = row.fck;
    if (!lightweight) {
        rec->eps_c1 = row.eps_c1;
        rec->eps_cu1 = row.eps_cu1;
    }
    rec->eps_c2 = row.eps_c2;
    rec->eps_cu2 = row.eps_cu2;
    rec->n = row.n;
    rec->derived = 1;
    rec->E = ec2 ? Concrete_E_Modulus_EC2(rec->fck) : Concrete_E_Modulus(rec->fck);
    if (lightweight) {
        rec->eps_c1 = rec->eps_cu1 = Lightweight_Peak_Strain(rec->fck);
        rec->E *= rec->density * rec->density * kDensityScale;
    }
}

// The versioned data-file format of the records: a structure version line
// " %lf # Strukturversionsnummer", then the fields (" %e " reals, " %d "
// integers, texts with every blank as 0x8C and the empty text as a marker).
// A reader skips white space and comments ("#" to the end of the line).
namespace datafile {

const char kEmptyMarker[] = "!\xA7$%&/()=?";

int Write_Version(FILE* f, double version) {
    return Stream_Printf(f, " %lf # Strukturversionsnummer\n", version) < 0;
}
int Write_Real(FILE* f, double value) { return Stream_Printf(f, " %e ", value) < 0; }
int Write_Int(FILE* f, int value) { return Stream_Printf(f, " %d ", value) < 0; }
int Write_Text(FILE* f, const char* text) {
    char encoded[256];
    std::snprintf(encoded, sizeof encoded, "%s", text && *text ? text : kEmptyMarker);
    for (char* c = encoded; *c; ++c)
        if (*c == ' ') *c = '\x8C';
    return Stream_Printf(f, " %s ", encoded) < 0;
}

void Skip_Comments(FILE* f) {
    for (;;) {
        int c;
        do {
            c = std::fgetc(f);
        } while (c != EOF && std::isspace(c));
        if (c != '#') {
            if (c != EOF) std::ungetc(c, f);
            return;
        }
        nad_io::Read_Line(f, nullptr, 0);
    }
}

bool Read_Real(FILE* f, double* value) {
    Skip_Comments(f);
    return Scan_File(f, "%lf", value) == 1;
}
bool Read_Int(FILE* f, int* value) {
    Skip_Comments(f);
    return Scan_File(f, "%d", value) == 1;
}
bool Read_Text(FILE* f, char* buffer, std::size_t size) {
    Skip_Comments(f);
    if (nad_io::Read_Word(f, buffer, size) < 0) return false;
    if (std::strcmp(buffer, kEmptyMarker) == 0) {
        buffer[0] = '\0';
        return true;
    }
    for (char* c = buffer; *c; ++c)
        if (*c == '\x8C') *c = ' ';
    if (std::strcmp(buffer, " ") == 0) buffer[0] = '\0';
    return true;
}

// Reads the record's structure version when one leads it (a first field that
// starts with a digit), then the name. 0 on success, 1 on a failed field, 2
// for a record newer than the program.
int Read_Head(FILE* f, double known_version, double* version, char* name, std::size_t size) {
    *version = 0;
    Skip_Comments(f);
    const long start = std::ftell(f);
    if (!Read_Text(f, name, size)) return 1;
    if (!std::isdigit(static_cast<unsigned char>(name[0]))) return 0;
    if (start < 0 || std::fseek(f, start, SEEK_SET) != 0) return 1;
    if (!Read_Real(f, version)) return 1;
    if (*version > known_version) {
        if (!Batch_Mode) Program_Message_in_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return Read_Text(f, name, size) ? 0 : 1;
}

}  // namespace datafile

constexpr double kConcreteVersion = 1.2;
constexpr double kRebarVersion = 1.0;

Ec2FactorCopy g_ec2{};

}  // namespace

void Init_Concrete_Grade(ConcreteGrade* rec, int grade_class, int lightweight, double density) {
    if (rec) Fill_Class(rec, grade_class, lightweight, density, false);
}

void Init_Concrete_Grade_EC2(ConcreteGrade* rec, int grade_class, int lightweight, double density) {
    if (rec) Fill_Class(rec, grade_class, lightweight, density, true);
}

void Init_Concrete_Grade_DIN1045(ConcreteGrade* rec, int grade_class) {
    if (!rec) return;
    const OldConcreteRow& row = kOldConcrete[Clamp(grade_class, 0, 4)];
    char name[64];
    std::snprintf(name, sizeof name, "%s (nicht mehr genormt!)", row.name);
    Copy_Name(rec->name, sizeof rec->name, name);
    rec->fck = 0.78125 * row.beta_WN;
    rec->alpha = 0.85;
    Concrete_Strains_For_Strength(&rec->eps_c1, &rec->eps_cu1, rec->fck);
    rec->eps_c2 = -0.002;
    rec->eps_cu2 = -0.0035;
    rec->n = 2.0;
    rec->lightweight = 0;
    rec->density = kNormalDensity;
    rec->derived = 1;
    rec->E = row.E;
}

int Init_Old_Concrete(OldConcreteGrade* rec, int grade_class) {
    if (rec) {
        const OldConcreteRow& row = kOldConcrete[Clamp(grade_class, 0, 4)];
        std::snprintf(rec->name, sizeof rec->name, "%s", row.name);
        rec->beta_WN = row.beta_WN;
        rec->beta_R = row.beta_R;
        for (int i = 0; i < 5; ++i) rec->further[i] = row.further[i];
        rec->E = row.E;
    }
    return grade_class + 5;
}

int Default_Old_Concrete(OldConcreteGrade* rec) {
    std::printf(cp850("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.\n"), kOldStandard, "B25");
    Init_Old_Concrete(rec, 1);
    return 1;
}

void Init_Old_Rebar(OldRebarGrade* rec, int grade_class) {
    if (!rec) return;
    const OldRebarRow& row = kOldRebar[Clamp(grade_class, 0, 2)];
    std::snprintf(rec->name, sizeof rec->name, "%s", row.name);
    rec->beta_S = row.beta_S;
    rec->strain = 0.005;
    rec->factor = row.factor;
    rec->E = 2.1e8;
}

int Default_Old_Rebar(OldRebarGrade* rec) {
    std::printf(cp850("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.\n"), kOldStandard, "BSt 500 S");
    Init_Old_Rebar(rec, 2);
    return 1;
}

namespace {
void Fill_Rebar(RebarGrade* rec, int grade_class, bool ec2) {
    if (!rec || grade_class < 0 || grade_class > 1) return;
    static const char* const kNames[2][2] = {{"BSt 500 (A)", "BSt 500 (B)"}, {"B500A", "B500B"}};
    Copy_Name(rec->name, sizeof rec->name, kNames[ec2 ? 1 : 0][grade_class]);
    rec->fyk = 500000;
    rec->ftk = 1.05 * rec->fyk;
    rec->eps_uk = 0.025;
    rec->E = 2e8;
}
}  // namespace

void Init_Rebar_Grade(RebarGrade* rec, int grade_class) { Fill_Rebar(rec, grade_class, false); }
void Init_Rebar_Grade_EC2(RebarGrade* rec, int grade_class) { Fill_Rebar(rec, grade_class, true); }

void Init_Old_Rebar_Grade(RebarGrade* rec, int grade_class) {
    if (!rec) return;
    const OldRebarRow& row = kOldRebar[Clamp(grade_class, 0, 2)];
    char name[64];
    std::snprintf(name, sizeof name, "%s (nicht mehr genormt!)", row.name);
    Copy_Name(rec->name, sizeof rec->name, name);
    rec->fyk = row.beta_S;
    rec->ftk = row.tensile;
    rec->eps_uk = 0.005;
    rec->E = 2.1e8;
}

int Copy_Concrete_Grade(ConcreteGrade* destination, const ConcreteGrade* source) {
    if (!destination || !source) return 0;
    if (destination != source) {
        char name[56];
        Copy_Name(name, sizeof name, source->name);
        *destination = *source;
        std::memcpy(destination->name, name, sizeof name);
    }
    return source->derived;
}

int Write_Concrete_Grade(FILE* f, const ConcreteGrade* r) {
    if (!f || !r) return 1;
    int failed = datafile::Write_Version(f, kConcreteVersion);
    failed |= datafile::Write_Text(f, r->name);
    for (double value : {r->fck, r->alpha, r->eps_c2, r->eps_cu2, r->n}) failed |= datafile::Write_Real(f, value);
    failed |= datafile::Write_Int(f, r->lightweight);
    failed |= datafile::Write_Real(f, r->density);
    failed |= datafile::Write_Real(f, 0.0);
    failed |= datafile::Write_Int(f, r->derived);
    failed |= datafile::Write_Real(f, r->E);
    failed |= Stream_Printf(f, "\n") < 0;
    return failed ? 1 : 0;
}

int Read_Concrete_Grade(FILE* f, ConcreteGrade* r) {
    if (!f || !r) return 1;
    double version = 0;
    char name[256];
    if (datafile::Read_Head(f, kConcreteVersion, &version, name, sizeof name) != 0) return 1;
    Copy_Name(r->name, sizeof r->name, name);
    double spare = 0;
    if (!datafile::Read_Real(f, &r->fck) || !datafile::Read_Real(f, &r->alpha) || !datafile::Read_Real(f, &r->eps_c2) ||
        !datafile::Read_Real(f, &r->eps_cu2) || !datafile::Read_Real(f, &r->n) ||
        !datafile::Read_Int(f, &r->lightweight) || !datafile::Read_Real(f, &r->density) ||
        !datafile::Read_Real(f, &spare))
        return 1;
    r->derived = 1;
    if (version >= 1.2 && !datafile::Read_Int(f, &r->derived)) return 1;
    // A normal concrete always has the normal density; a lightweight concrete
    // keeps the density it was stored with.
    if (!r->lightweight) r->density = kNormalDensity;
    if (version >= 1.1) {
        if (!datafile::Read_Real(f, &r->E)) return 1;
    } else {
        r->E = Concrete_E_Modulus(r->fck);
        if (r->lightweight) r->E *= r->density * r->density * kDensityScale;
    }
    return 0;
}

int Write_Rebar_Grade(FILE* f, const RebarGrade* r) {
    if (!f || !r) return 1;
    int failed = datafile::Write_Version(f, kRebarVersion);
    failed |= datafile::Write_Text(f, r->name);
    for (double value : {r->fyk, r->ftk, r->eps_uk, r->E, 0.0}) failed |= datafile::Write_Real(f, value);
    failed |= Stream_Printf(f, "\n") < 0;
    return failed ? 1 : 0;
}

int Read_Rebar_Grade(FILE* f, RebarGrade* r) {
    if (!f || !r) return 1;
    double version = 0;
    char name[256];
    if (datafile::Read_Head(f, kRebarVersion, &version, name, sizeof name) != 0) return 1;
    Copy_Name(r->name, sizeof r->name, name);
    double spare = 0;
    if (!datafile::Read_Real(f, &r->fyk) || !datafile::Read_Real(f, &r->ftk) || !datafile::Read_Real(f, &r->eps_uk) ||
        !datafile::Read_Real(f, &r->E) || !datafile::Read_Real(f, &spare))
        return 1;
    return 0;
}

double Concrete_E0_Modulus(double fck) { return 9.5e6 * std::cbrt(fck / 1000.0 + 8.0); }

double Concrete_E_Modulus(double fck) {
    const double alpha_i = fck < 80000 ? 0.8 + (fck / 1000.0 + 8.0) / 440.0 : 1.0;
    return Concrete_E0_Modulus(fck) * alpha_i;
}

double Concrete_E_Modulus_EC2(double fck) { return 2.2e7 * std::pow((fck / 1000.0 + 8.0) / 10.0, 0.3); }

void Concrete_Strains_For_Strength(double* eps_c1, double* eps_cu1, double fck) {
    double c1 = -0.003, cu1 = -0.003;
    if (fck <= kClasses[0].fck) {
        c1 = kClasses[0].eps_c1;
        cu1 = kClasses[0].eps_cu1;
    } else {
        // The rows bracketing fck; the top row itself needs no neighbour above it.
        for (int i = 0; i + 1 < kClassCount; ++i) {
            const ClassRow& low = kClasses[i];
            const ClassRow& high = kClasses[i + 1];
            if (fck > high.fck) continue;
            const double t = (fck - low.fck) / (high.fck - low.fck);
            c1 = low.eps_c1 + t * (high.eps_c1 - low.eps_c1);
            cu1 = low.eps_cu1 + t * (high.eps_cu1 - low.eps_cu1);
            break;
        }
    }
    if (eps_c1) *eps_c1 = c1;
    if (eps_cu1) *eps_cu1 = cu1;
}

double Lightweight_Factor(double density) { return 0.4 + 0.6 * density / kNormalDensity; }

namespace {
double Tensile_Strength(double fck, double density, double unit) {
    const double f = fck / 1000.0;
    const double fctm = std::round(fck) < 55000 ? 0.3 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    return Round_Decimals(fctm, 1) * Lightweight_Factor(density) * unit;
}
}  // namespace

double Concrete_Mean_Tensile_Strength(double fck, double density) { return Tensile_Strength(fck, density, 1000.0); }
double Concrete_Tensile_Strength_5(double fck, double density) { return Tensile_Strength(fck, density, 700.0); }

double Concrete_Strength_Gain(double t, int cement_class) {
    if (t <= 1) return 1.0;
    const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.2 : 0.21;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Concrete_Partial_Factor(double fck, int situation) {
    const double gamma = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    const double strength = fck < kClasses[kClassCount - 1].fck ? fck : kClasses[kClassCount - 1].fck;
    const double factor = 1.0 / (1.1 - strength * 2e-6);
    return gamma * (factor > 1.0 ? factor : 1.0);
}

double Rebar_Partial_Factor(int situation) { return situation == 1 ? 1.0 : 1.15; }

double Ratio_Guarded(double a, double b, double c) { return std::fabs(c) >= 1e-5 ? -a * b / c : 0.0; }

void Load_EC2_Factors() {
    const NadEc2Params* block = Active_NAD_EC2();
    if (!block) return;
    // Situations of the copy: persistent, accidental, seismic, fatigue, accidental;
    // of the block: persistent, fatigue, seismic, accidental.
    const int from_block[5] = {0, 3, 2, 1, 3};
    g_ec2.variant = block->variant;
    for (int i = 0; i < 5; ++i) {
        g_ec2.gamma_c[i] = block->gamma_c[from_block[i]];
        g_ec2.gamma_s[i] = block->gamma_s[from_block[i]];
    }
    g_ec2.gamma_c_ser = block->gamma_c_ser;
    g_ec2.gamma_s_ser = block->gamma_s_ser;
    g_ec2.alpha_cc = block->alpha_cc;
    g_ec2.alpha_lct = block->alpha_lct;
    g_ec2.loaded = 1;
}

const Ec2FactorCopy* EC2_Factors() {
    if (!g_ec2.loaded) Load_EC2_Factors();
    return &g_ec2;
}

int EC2_Variant() { return EC2_Factors()->variant; }

double EC2_Gamma_C(int situation) {
    const Ec2FactorCopy* copy = EC2_Factors();
    return copy->gamma_c[situation >= 0 && situation < 5 ? situation : 0];
}

double EC2_Gamma_S(int situation) {
    const Ec2FactorCopy* copy = EC2_Factors();
    return copy->gamma_s[situation >= 0 && situation < 5 ? situation : 0];
}

double Concrete_Design_Strength(double fck, int situation) {
    Load_EC2_Factors();
    const double gamma_c = EC2_Gamma_C(situation);
    return gamma_c > 0 ? fck * g_ec2.alpha_cc / gamma_c : 0.0;
}

void Reset_EC2_Factors() { g_ec2 = Ec2FactorCopy{}; }
