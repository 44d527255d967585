// Hooks to the annex pages and prints of the other blocks (see nad_page_hooks.h).

#include "annex/nad_page_hooks.h"

namespace {
const NadPageHooks kNoHooks{};
const NadPageHooks* g_hooks = nullptr;
}  // namespace

void Set_NAD_Page_Hooks(const NadPageHooks* hooks) { g_hooks = hooks; }

const NadPageHooks& NAD_Page_Hooks() { return g_hooks ? *g_hooks : kNoHooks; }
