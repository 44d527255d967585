// The scripted user of property sheets (see scripted_sheets.h).

#include "scripted_sheets.h"

#include <cstdlib>

namespace {
ScriptedSheets* active = nullptr;
// A sheet that keeps asking after this many overruns is in a loop the test
// cannot end: stop rather than hang.
constexpr int kMaxOverruns = 1000;
}  // namespace

ScriptedSheets::ScriptedSheets(std::vector<int> results) : queue_(results.begin(), results.end()) {
    previous_owner_ = active;
    active = this;
    previous_ = Set_Prop_Sheet_Edit_Script(&ScriptedSheets::Answer);
}

ScriptedSheets::~ScriptedSheets() {
    active = previous_owner_;
    Set_Prop_Sheet_Edit_Script(previous_);
}

int ScriptedSheets::Answer(int* code) {
    ScriptedSheets* self = active;
    if (self == nullptr) return 0;
    if (self->on_edit_) self->on_edit_(static_cast<int>(self->seen_.size()));
    self->seen_.push_back(Describe_Prop_Sheet());
    if (self->queue_.empty()) {
        if (++self->overruns_ > kMaxOverruns) std::abort();
        *code = 100;
        return 1;
    }
    const int next = self->queue_.front();
    self->queue_.pop_front();
    if (next == kReadInput) return 0;
    *code = next;
    return 1;
}
