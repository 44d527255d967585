// The sections a reference case is drawn with: rolled I sections and angles
// from the program's own section table (the data folder's PROFIL), written
// into the record as the program stores a library section.

#ifndef GK_TESTS_REFERENCE_SECTIONS_H
#define GK_TESTS_REFERENCE_SECTIONS_H

#include <functional>
#include <string>

#include "joint/connection_record.h"

namespace reference {

// Draws the secondary beam, the main member (a main beam's web or a plate:
// an IPE deeper than the beam; a column: an HE section) and, for cleats, the
// angle, each by name from source_dir/data/PROFIL; pick(lo, hi) draws an
// integer from lo to hi. The names drawn are appended to what. False when
// the table cannot be read or lacks a name.
bool Draw_Sections(const std::string& source_dir, int support, const std::function<int(int, int)>& pick,
                   ConnectionRecord* r, std::string* what);

}  // namespace reference

#endif
