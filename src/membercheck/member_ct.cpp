// The width-to-thickness step of the member check: the plate parts of the
// current model against the limits of the class that the check's method
// demands (class 3 − m: elastic 3, elastic-plastic 2, plastic-plastic 1).

#include <algorithm>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "material/alloy_grade.h"
#include "membercheck/member_check_run.h"
#include "membercheck/plate_ct.h"

void Member_Ct_Check(MemberCheckRun* r) {
    std::uint32_t flags = kCtAdjustEpsilon;
    if (r->aluminium) {
        if (Alloy_Is_Class_B(static_cast<int>(r->grade)) == 1) flags |= kCtAlloyClassB;
        if (!r->rolled) flags |= kCtAlloyWelded;
    }
    if (r->F & kCheckFire) flags |= kCtEpsilonFactor;
    const CtCheckInput input{r->word0, flags, r->f_y, r->E, r->f_yd, r->eps_factor, nullptr};
    CtCheckResult ct;
    const int m = std::clamp(r->m, 0, 2);
    const int k = 2 - m;
    double U_internal = 0.0, U_outstand = 0.0, eps = 0.0;
    if (Check_Parts_Ct(&input, &ct)) {
        U_internal = ct.v[3 + k];
        U_outstand = ct.v[k];
        eps = ct.v[12 + k];
    }
    r->out[6] = U_internal;
    r->out[7] = U_outstand;
    r->bits |= kMemberCtDone;
    if (MemberCheckResult* res = r->result) {
        res->class_column = k;
        res->U_ct_internal = U_internal;
        res->U_ct_outstand = U_outstand;
        res->U_ct = std::max(U_internal, U_outstand);
    }
    if (FILE* out = r->report) {
        const char* s = r->symbols.slenderness;
        if (r->din) {
            static const char* const tables[3] = {"12-14", "15", "18"};
            Stream_Printf(out,
                          cp850("%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  "
                               "%s╬\\--o╬r = %.3f\n"),
                          r->prefix, s, tables[m], "\xBE", eps, s, U_internal, s, U_outstand);
        } else {
            const char* reference = r->aluminium                     ? "EN 1999-1-1, Tab. 6.2"
                                    : (r->word0 & kOptionTables2025) ? "EN 1993-1-1:2025, Tab. 7.3"
                                                                     : "EN 1993-1-1, Tab. 5.2";
            Stream_Printf(out, cp850("%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n"),
                          r->prefix, s, reference, 3 - m, "\xBE", eps, s, U_internal, s, U_outstand);
        }
    }
}
