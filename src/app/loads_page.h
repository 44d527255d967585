// The loads page of the main sheet, "Schnittgrößen im Gelenk": its heading,
// buttons and table (sheets/load_table.h), its input events, and the two
// imports with their information sheets: load cases from the "#S" section
// of a text file, and the member forces of a sibling program's component
// through the environment's selection tools (dialog/member_force_tool.h).
// Also the helpers of the member-force import information kept beside the
// work prefix in "_NN.EXP".

#ifndef GK_APP_LOADS_PAGE_H
#define GK_APP_LOADS_PAGE_H

#include <cstdio>

struct ConnectionRecord;

// Builds the page on the cleared area: heading, the note on V_y, the import
// and clear buttons (the component import only while the member-force tool
// is installed), the table of the record's cases.
void Show_Page_Loads(int area, int dx, int dy, int last_column, int last_row);

// The columns of the load table that the record's road does not design
// (kLoadColumn* bits of sheets/load_table.h): on the DIN 18800 road the
// normal forces and the lateral shears, and with both beams the left cut's
// shear (the left connection is not designed); on the EC 3 road the lateral
// shears unless the design takes them (JointLoads_DesignTakesLateralShear),
// and then a V_y only beside its V_z (*lateral_with_shear set to 1). Only
// the record's settings decide, so a saved and reopened job shows the same.
unsigned Load_Columns_Not_Designed(const ConnectionRecord* record, int* lateral_with_shear);

// An input event of the page: 0 when no table is shown, -1 after a button
// action (handled here, its flag reset), else the table editor's answer
// with 1 turned into -1.
int Edit_Loads();

// The import from an export component, and from a text file.
void Import_KSVExport_Loads();
void Import_Text_Loads();

// What the information sheets of the imports tell.
struct LoadImportInfo {
    int cuts;    // below 1: the sheet shows nothing
    int values;  // per load case
    int most;    // load cases
};

// The text callbacks of the two information sheets; the user data is a
// LoadImportInfo.
int* Component_Import_Info_Text(int area, int x, int* y, void* triple);
int* Text_Import_Info_Text(int area, int x, int* y, void* triple);

// Member-force import information.
const char* Import_Sources_Tooltip();
// remove: the file is deleted and null returned; else opened for reading
// (read) or appending.
FILE* Open_Export_Info_File(int remove, int read);
int Count_Export_Info_Lines();
int* Export_Info_Text(int area, int x, int* y, void* user_data);

// Whether the member-force tool was found (asked once per run), as at start
// (tests).
void Reset_Loads_Page();

#endif
