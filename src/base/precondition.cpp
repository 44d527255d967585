// The switch of the precondition checks (see precondition.h).

#include "base/precondition.h"

#include <cstdio>
#include <cstdlib>

namespace {

#ifdef GK_CHECK_PRECONDITIONS
bool checked = true;
#else
bool checked = false;
#endif

}  // namespace

bool Preconditions_Checked() { return checked; }

void Set_Preconditions_Checked(int on) { checked = on != 0; }

void Precondition_Broken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: precondition broken: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}
