// The names of one run that the program entry forms once from the command
// line, before anything is read, and that code of lower layers needs: the
// file-number suffix of the component's files, the plot-file names of the
// connection drawings and the file name of the 3D viewer's photo. They are
// plain data handed down from the entry, so no layer has to call up into it.
//
// Until the entry sets them every name is empty: no plot file is written,
// no photo is printed and the suffix is "".

#ifndef GK_BASE_RUN_SETTINGS_H
#define GK_BASE_RUN_SETTINGS_H

// Room for one whole path name.
inline constexpr int kRunNameSize = 300;

struct RunSettings {
    char file_number_suffix[48] = "";  // "_%02d" of the File-Id (and ".<pid>" in batch)
    // Plot files of the connection drawings: 0 the view ("<prefix>%04d.SPF"),
    // 1 section A-A, 2 B-B, 3 C-C ("<prefix>%03d" and a to c).
    char drawing_names[4][kRunNameSize] = {"", "", "", ""};
    char photo_name[kRunNameSize] = "";  // the 3D viewer's photo of the component
};

// Takes a copy of the settings; the program entry calls it once at start-up.
void Set_Run_Settings(const RunSettings& settings);

const RunSettings& Run_Settings();

// Every name back to empty (for tests).
void Reset_Run_Settings();

#endif
