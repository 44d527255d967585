// Linked into every test program (cmake/gk.cmake): the preconditions of the
// contracts are checked from the start (base/precondition.h).
#include "base/precondition.h"

namespace {

const bool kChecked = (Set_Preconditions_Checked(1), true);

}  // namespace
