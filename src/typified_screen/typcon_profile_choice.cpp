// The section chosen in the profile manager (see typcon_profile_choice.h).

#include "typified_screen/typcon_profile_choice.h"

#include <cstring>

#include "base/text_services.h"
#include "section_screen/profile_manager.h"
#include "typified/typcon_bolt_data.h"

int TypCon_Choose_Profile(char* name) {
    const char* chosen = Run_Profile_Manager(1);
    if (chosen == nullptr) return 1;
    std::memcpy(name, Pad_Blanks(chosen, kTypConProfileNameChars), kTypConProfileNameChars + 1);
    return 0;
}
