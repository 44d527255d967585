// The names of the run (see run_settings.h).

#include "base/run_settings.h"

namespace {
RunSettings settings;
}  // namespace

void Set_Run_Settings(const RunSettings& value) { settings = value; }

const RunSettings& Run_Settings() { return settings; }

void Reset_Run_Settings() { settings = RunSettings{}; }
