// The installed cross-section checks (see section_check_hooks.h).

#include "report/section_check_hooks.h"

namespace {
CheckSectionElasticFn g_elastic = nullptr;
CheckSectionPlasticFn g_plastic = nullptr;
}  // namespace

void Set_Section_Check_Hooks(CheckSectionElasticFn elastic, CheckSectionPlasticFn plastic) {
    g_elastic = elastic;
    g_plastic = plastic;
}

CheckSectionElasticFn Section_Check_Elastic_Hook() { return g_elastic; }
CheckSectionPlasticFn Section_Check_Plastic_Hook() { return g_plastic; }
