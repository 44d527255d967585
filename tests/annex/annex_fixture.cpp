// Fixtures of the annex tests (see annex_fixture.h).

#include "annex_fixture.h"

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "base/run_switches.h"
#include "platform/window/colours.h"
#include "platform/window/messages.h"

void Reset_Annex_State() {
    Reset_Active_NAD();
    Reset_App_Registry();
    Reset_Run_Switches();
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
