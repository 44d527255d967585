// The Eurocode 5 block of an annex set (see nad_ec5_params.h).

#include "annex/nad_ec5_params.h"

#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_file.h"
#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/stream_print.h"
#include "platform/window/environment.h"

namespace {

// Holds, stores and compares the Eurocode 5 values of an annex set, and keeps the table of which
// EC5 items are offered. NadEc5Params_Write puts a block out as a bare sequence of numbers headed
// by this version, and NadEc5Params_Read takes them back in the same order, so the two must change
// together. Reading starts from the defaults, overlays what the stored version contains and
// derives some later values from the variant. The item table is separate from the blocks:
// NAD_EC5_Select_Items fills it and NAD_EC5_Item looks it up.
constexpr int kSectionVersion = 17;

// One flag per item, 1 when offered. All are 0 until NAD_EC5_Select_Items has run.
int g_items[kNadEc5ItemCount] = {};

// Stops writing at the first failure.
class ItemWriter {
public:
    explicit ItemWriter(FILE* file) : file_(file) {}
    // The arguments go on to a printf-style call, so each must have the type its format names: int
    // for %d, double for %f or %lf.
    template <typename... Args>
    void operator()(const char* format, Args... args) {
        if (ok_ && Stream_Printf(file_, format, args...) < 0) ok_ = false;
    }

private:
    FILE* file_;
    bool ok_ = true;
};

}  // namespace

// Resets the whole block first, so variant and the switches not named below lose any earlier
// setting.
void NadEc5Params_Defaults(NadEc5Params* b) {
    if (!b) return;
    *b = NadEc5Params{};
    b->version = kSectionVersion;
    const double product[10] = {1.2, 1.3, 1.3, 1.3, 1.3, 1.3, 1.3, 1.25, 1.3, 1.3};
    for (int i = 0; i < 10; ++i) b->gamma_m_product[i] = product[i];
    b->gamma_m_fi_option = 1;
    b->gamma_m_solid = 1.3;
    b->gamma_m_glulam = 1.3;
    b->gamma_m_accidental = 1.0;
    b->gamma_m_fire = 1.0;
    // Rows are the load durations from permanent to instantaneous, columns the three service
    // classes: k_mod[2][2] is 0.65, medium-term in class 3.
    const double k_mod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s) b->k_mod[d][s] = k_mod[d][s];
    b->k_def[0] = 0.6;
    b->k_def[1] = 0.8;
    b->k_def[2] = 2.0;
    // The deflection limits are divisors of the span: 300 means l/300. A larger number is
    // therefore the stricter limit.
    b->w_inst_limit = 300;
    b->w_inst_limit_cantilever = 150;
    b->w_fin_limit = 200;
    b->w_fin_limit_cantilever = 100;
    b->w_net_fin_limit = 300;
    b->w_net_fin_limit_cantilever = 150;
    b->k_cr_by_code = 1;
    b->w_net_fin_characteristic = 1;
    b->k_cr_solid = 0.67;
    b->k_cr_other = 1.0;
    b->k_shape_factor = 0.15;
    b->k_shape_max = 2.0;
    b->ltb_factor = 1.0;
    b->gamma_m_clt = 1.3;
}

// Changes the number alone; no value that depends on the variant is recalculated here.
void NadEc5Params_Set_Variant(NadEc5Params* block, int variant) {
    if (block) block->variant = variant;
}

// Writes the current layout whatever b->version says. New values belong at the end, under a higher
// kSectionVersion, because the reader finds each value only by its position.
void NadEc5Params_Write(FILE* file, const NadEc5Params* b) {
    if (!file || !b) return;
    ItemWriter w(file);
    const double* g = b->gamma_m_product;
    w(" %d\n", kSectionVersion);
    w(" %d\n", b->variant);
    w(" %d\n", b->use_table_na1);
    // These four numbers only keep their place in the sequence, as the reader skips them. The k_cr
    // values it uses follow further down, in the part for version 8.
    w(" %d %lf %lf %lf\n", b->k_cr_by_code == 0 ? 1 : 0, b->k_cr_solid, b->k_cr_solid, b->k_cr_other);
    w(" %d\n", b->use_na11);
    // The solid and glulam factors here, and the accidental one on the next line, are skipped on
    // reading; the copies after gamma_m_option count. The product factors are read from here.
    w(" %lf %lf %lf %lf %lf %lf\n", b->gamma_m_solid, b->gamma_m_glulam, g[0], g[1], g[2], g[3]);
    w(" %lf %lf %lf %lf %lf\n", g[4], g[5], g[6], g[7], b->gamma_m_accidental);
    w(" %lf %lf\n", g[8], g[9]);
    w(" %d\n", b->use_table_na4);
    w(" %d\n", b->use_table_na15);
    w(" %d\n", b->threaded_rods);
    w(" %d %d\n", b->ltb_by_annex, b->fasteners_simplified);
    w(" %d %.2f %.2f %.2f\n", b->gamma_m_option, b->gamma_m_solid, b->gamma_m_glulam, b->gamma_m_accidental);
    // One line per service class with the five durations across, so the table is transposed
    // against k_mod[d][s]. The reader loops in the same order.
    for (int s = 0; s < 3; ++s) {
        w(" %.2f %.2f %.2f %.2f %.2f\n", b->k_mod[0][s], b->k_mod[1][s], b->k_mod[2][s], b->k_mod[3][s],
          b->k_mod[4][s]);
    }
    w(" %.2f %.2f %.2f\n", b->k_def[0], b->k_def[1], b->k_def[2]);
    // The three span limits come first, then the three for cantilevers. The line stays open until
    // gamma_m_fire has been written.
    w(" %.0f %.0f %.0f", b->w_inst_limit, b->w_fin_limit, b->w_net_fin_limit);
    w(" %.0f %.0f %.0f", b->w_inst_limit_cantilever, b->w_fin_limit_cantilever, b->w_net_fin_limit_cantilever);
    w(" %d %.2f %.2f", b->k_cr_by_code, b->k_cr_solid, b->k_cr_other);
    w(" %d", b->w_net_fin_characteristic);
    w(" %d %.2f\n", b->gamma_m_fi_option, b->gamma_m_fire);
    w(" %d  \n", b->sill_pressure_increase);
    w(" %d  \n", b->reduce_short_panels);
    w(" %d  \n", b->tension_reduction);
    w(" %d  \n", b->hole_plus_1mm);
    w(" %f %f %f\n", b->k_shape_factor, b->k_shape_max, b->ltb_factor);
    w(" %lf \n", b->gamma_m_clt);
}

// A null file sets version to 0 and leaves the other fields alone. With current_format set, the
// file must already stand at the version number; otherwise the section is searched for by its key.
void NadEc5Params_Read(FILE* file, NadEc5Params* b, int current_format) {
    if (!b) return;
    b->version = 0;
    if (!file) return;
    NadEc5Params_Defaults(b);
    if (!current_format && Spool_To_Key(file, " EC5 Parameter", "#NAD", nullptr) != 1) return;
    int v = 0;
    if (Scan_File(file, "%d", &v) != 1) return;
    if (Scan_File(file, "%d", &b->variant) != 1) return;
    b->version = v;

    // Each step below adds what its version introduced, so a version 8 file passes the steps 1 to
    // 8 and keeps the defaults for later values, such as 1.3 for gamma_m_clt.
    nad_io::ItemReader in(file);
    double* g = b->gamma_m_product;
    if (v == 0) in.Skip_D();
    if (v >= 1) {
        in.I(&b->use_table_na1);
        in.Skip_I();
        in.Skip_D();
        in.Skip_D();
        in.Skip_D();
    }
    if (v >= 2) in.I(&b->use_na11);
    if (v >= 3) {
        in.Skip_D();
        in.Skip_D();
        for (int i = 0; i < 4; ++i) in.D(&g[i]);
        for (int i = 4; i < 8; ++i) in.D(&g[i]);
        in.Skip_D();
        in.D(&g[8]);
        in.D(&g[9]);
        in.I(&b->use_table_na4);
    }
    if (v >= 4) in.I(&b->use_table_na15);
    if (v >= 5) in.I(&b->threaded_rods);
    if (v >= 6) {
        in.I(&b->ltb_by_annex);
        in.I(&b->fasteners_simplified);
    }
    if (v >= 7) {
        in.I(&b->gamma_m_option);
        in.D(&b->gamma_m_solid);
        in.D(&b->gamma_m_glulam);
        in.D(&b->gamma_m_accidental);
        for (int s = 0; s < 3; ++s)
            for (int d = 0; d < 5; ++d) in.D(&b->k_mod[d][s]);
        for (double& k : b->k_def) in.D(&k);
        in.D(&b->w_inst_limit);
        in.D(&b->w_fin_limit);
        in.D(&b->w_net_fin_limit);
        in.D(&b->w_inst_limit_cantilever);
        in.D(&b->w_fin_limit_cantilever);
        in.D(&b->w_net_fin_limit_cantilever);
    }
    if (v >= 8) {
        in.I(&b->k_cr_by_code);
        in.D(&b->k_cr_solid);
        in.D(&b->k_cr_other);
    }
    if (v >= 9) in.I(&b->w_net_fin_characteristic);
    if (v >= 10) {
        in.I(&b->gamma_m_fi_option);
        in.D(&b->gamma_m_fire);
    }
    if (v >= 11) in.I(&b->sill_pressure_increase);
    if (v >= 12) in.I(&b->reduce_short_panels);
    if (v >= 13) in.I(&b->tension_reduction);
    if (v >= 14) in.I(&b->hole_plus_1mm);
    if (v >= 15) {
        in.D(&b->k_shape_factor);
        in.D(&b->k_shape_max);
    }
    if (v >= 16) in.D(&b->ltb_factor);
    if (v >= 17) in.D(&b->gamma_m_clt);
    // After a failed read the values below are not derived from the variant.
    if (!in.ok()) return;

    // Switches the file is too old to hold follow the variant: any nonzero variant turns them on.
    // A version 12 file with variant 2 gets tension_reduction and hole_plus_1mm as 1, while the
    // other two keep what was read.
    const int x = b->variant != 0 ? 1 : 0;
    if (v <= 10) {
        b->reduce_short_panels = b->sill_pressure_increase = b->tension_reduction = b->hole_plus_1mm = x;
    } else if (v == 11) {
        b->reduce_short_panels = b->tension_reduction = b->hole_plus_1mm = x;
    } else if (v == 12) {
        b->tension_reduction = b->hole_plus_1mm = x;
    } else if (v == 13) {
        b->hole_plus_1mm = x;
    }
    // Before version 15 the shape values depend on the variant too: 0.05 and 1.3 when it is
    // nonzero, otherwise 0.15 and 2.0.
    if (v <= 14) {
        b->k_shape_factor = x ? 0.05 : 0.15;
        b->k_shape_max = x ? 1.3 : 2.0;
    }
}

// Returns 1 for a difference or a null block. If either block has version 9 or lower the answer is
// 0, whatever the values. Reals are compared exactly, without a tolerance, and version and variant
// are not compared.
int NadEc5Params_Differs(const NadEc5Params* a, const NadEc5Params* b) {
    if (!a || !b) return 1;
    if (a->version <= 9 || b->version <= 9) return 0;
    for (int i = 0; i < 10; ++i) {
        if (a->gamma_m_product[i] != b->gamma_m_product[i]) return 1;
    }
    const int ints[][2] = {
        {a->use_table_na4, b->use_table_na4},
        {a->use_table_na15, b->use_table_na15},
        {a->threaded_rods, b->threaded_rods},
        {a->ltb_by_annex, b->ltb_by_annex},
        {a->fasteners_simplified, b->fasteners_simplified},
        {a->gamma_m_option, b->gamma_m_option},
        {a->k_cr_by_code, b->k_cr_by_code},
        {a->w_net_fin_characteristic, b->w_net_fin_characteristic},
        {a->reduce_short_panels, b->reduce_short_panels},
        {a->sill_pressure_increase, b->sill_pressure_increase},
        {a->tension_reduction, b->tension_reduction},
        {a->hole_plus_1mm, b->hole_plus_1mm},
    };
    for (const auto& pair : ints) {
        if (pair[0] != pair[1]) return 1;
    }
    const double reals[][2] = {
        {a->gamma_m_solid, b->gamma_m_solid},
        {a->gamma_m_glulam, b->gamma_m_glulam},
        {a->gamma_m_accidental, b->gamma_m_accidental},
        {a->w_inst_limit, b->w_inst_limit},
        {a->w_inst_limit_cantilever, b->w_inst_limit_cantilever},
        {a->w_fin_limit, b->w_fin_limit},
        {a->w_fin_limit_cantilever, b->w_fin_limit_cantilever},
        {a->w_net_fin_limit, b->w_net_fin_limit},
        {a->w_net_fin_limit_cantilever, b->w_net_fin_limit_cantilever},
        {a->k_cr_solid, b->k_cr_solid},
        {a->k_cr_other, b->k_cr_other},
        {a->k_shape_factor, b->k_shape_factor},
        {a->k_shape_max, b->k_shape_max},
        {a->ltb_factor, b->ltb_factor},
        {a->gamma_m_clt, b->gamma_m_clt},
    };
    for (const auto& pair : reals) {
        if (pair[0] != pair[1]) return 1;
    }
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s)
            if (a->k_mod[d][s] != b->k_mod[d][s]) return 1;
    for (int s = 0; s < 3; ++s)
        if (a->k_def[s] != b->k_def[s]) return 1;
    return 0;
}

void NadEc5Params_Copy(NadEc5Params* destination, const NadEc5Params* source) {
    if (!destination || !source) return;
    // The destination keeps its own version, which NadEc5Params_Differs goes by, and takes over
    // everything else.
    const int version = destination->version;
    *destination = *source;
    destination->version = version;
}

int NadEc5Params_Check(const NadEc5Params*) { return 0; }

// The application's own item lists take precedence, then the show-all setting, and only then the
// fixed rules by application number. An application that none of these covers is offered all
// items.
void NAD_EC5_Select_Items() {
    Load_App_Registry();
    for (int& item : g_items) item = 1;
    if (App_Has_NAD_Lists()) {
        for (int i = 0; i < kNadEc5ItemCount; ++i) g_items[i] = App_NAD_Item_Enabled(5, i) ? 1 : 0;
        return;
    }
    if (NAD_Show_All_Rules()) return;
    const int number = Current_App_Number();
    // Both numbers lose item 7; item 8 stays for 242 and goes for 220.
    if (number == 220 || number == 242) {
        g_items[7] = 0;
        g_items[8] = number == 242 ? 1 : 0;
    } else if (number >= 73 && number <= 76) {
        // Numbers 73 to 76 are offered item 7 alone.
        for (int& item : g_items) item = 0;
        g_items[7] = 1;
    }
}

// An index outside the table counts as not offered.
int NAD_EC5_Item(int k) { return k >= 0 && k < kNadEc5ItemCount ? g_items[k] : 0; }

