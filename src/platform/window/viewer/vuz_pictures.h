// The pictures the project ships for the symbol-font pictures that lists
// name ("%FONT%\NAME.OCM"): PNG files NAME.png in the pictures folder of the
// data folder, found by name without regard to letter case. The data folder
// is DATA, else the folder "data" beside the viewer program's own folder
// (build/bin and build/data). Only the last part of the list's name counts,
// and it is matched against the folder's entries, so a name in a list can
// never reach a file outside the pictures folder. Loaded pictures are kept
// for the process (VuzPicture_Reset frees them).

#ifndef GK_PLATFORM_WINDOW_VIEWER_VUZ_PICTURES_H
#define GK_PLATFORM_WINDOW_VIEWER_VUZ_PICTURES_H

#include <cairo.h>

#include <string>

// The shipped picture of the name (UTF-8, with or without its extension
// ".ocm"); null when none is shipped. The caller does not own the surface.
cairo_surface_t* VuzPicture_Find(const std::string& name_utf8);

void VuzPicture_Reset();

#endif
