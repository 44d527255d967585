// T-stub flange in compression: initial values.

#include "component/tstub_compression_record.h"

void TStubCompressionRecord_Init(TStubCompressionRecord* rec) {
    if (rec == nullptr) return;
    Init_Plate(&rec->plate);
    rec->beta_j = 2.0 / 3.0;
    rec->spread_ratio = 1.0;
    rec->f_ck = 20.0;
    rec->c_1 = rec->c_2 = 0.0;
    rec->t_s = rec->b_s = 0.0;
    rec->F_c_Ed = 0.0;
    rec->owner_value = 0;
    rec->check_loads = 0;
    rec->print_summary = 0;
    rec->factors = nullptr;
    rec->l_eff = 0.0;
    rec->b_eff = 0.0;
}
