// One national-annex parameter set: its country, origin, variant and name
// and one block per Eurocode. A set is a plain value; only its EC1 tables
// own memory (nad_ec1_tables.h).

#ifndef GK_ANNEX_NAD_SET_H
#define GK_ANNEX_NAD_SET_H

#include "annex/nad_di3_params.h"
#include "annex/nad_ec0_params.h"
#include "annex/nad_ec1_tables.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_ec5_params.h"
#include "annex/nad_ec6_params.h"
#include "annex/nad_ec9_params.h"

constexpr int kNadSetNameMax = 27;

// Country codes of the built-in sets.
constexpr int kNadCountryStandard = 19;  // recommended values of the Eurocodes
constexpr int kNadCountryGermany = 18;

struct NadSet {
    int country_code;  // 19 recommended values, 18 Germany; -1 never filled
    int user_defined;  // 1 when loaded from a user file
    int variant;       // 0 recommended rules, non-zero German national rules
    char name[kNadSetNameMax + 1];  // the set's own name in its file ("EC-Standard" after a reset)
    NadEc0Params ec0;
    NadEc1Tables ec1;
    NadEc2Params ec2;
    NadDi3Params di3;
    NadEc5Params ec5;
    NadEc6Params ec6;
    NadEc9Params ec9;
};

#endif
