// Fixtures of the annex tests (see annex_fixture.h).

#include "annex_fixture.h"

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_ec6_params.h"
#include "annex/nad_input_block.h"
#include "annex/standards.h"
#include "base/run_switches.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"

void Reset_Annex_State() {
    Reset_Active_NAD();
    Reset_App_Registry();
    Reset_Legacy_NAD();
    Reset_Nad_Ec6_Page();
    Reset_Standards_Settings();
    Reset_Run_Switches();
}

NadSet Defaults_Set() {
    NadSet set{};
    set.country_code = kNadCountryStandard;
    std::snprintf(set.name, sizeof set.name, "%s", "EC-Standard");
    NadEc0Params_Defaults(&set.ec0);
    NadEc2Params_Defaults(&set.ec2);
    NadDi3Params_Defaults(&set.di3);
    NadEc5Params_Defaults(&set.ec5);
    NadEc6Params_Defaults(&set.ec6);
    NadEc9Params_Defaults(&set.ec9);
    return set;
}

TextStream::TextStream(const std::string& text) {
    file_ = std::tmpfile();
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::rewind(file_);
}

TextStream::~TextStream() {
    if (file_) std::fclose(file_);
}
