// The installed section-sketch hooks; see section_sketch_hooks.h.

#include "section/section_sketch_hooks.h"

namespace {
SectionSketchHooks installed{};
}

void Set_Section_Sketch_Hooks(const SectionSketchHooks* hooks) {
    installed = hooks != nullptr ? *hooks : SectionSketchHooks{};
}

const SectionSketchHooks* Section_Sketch_Hooks() { return &installed; }
