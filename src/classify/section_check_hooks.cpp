// The classification module's services for the notched-section checks.

#include "classify/section_checks.h"

namespace {
SectionCheckHooks g_hooks;
}  // namespace

void Set_Section_Check_Hooks(const SectionCheckHooks& hooks) { g_hooks = hooks; }

const SectionCheckHooks& Section_Check_Hooks() { return g_hooks; }
