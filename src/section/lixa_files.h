// The files through which imported sections travel: the exchange file
// XPRT.TMP in the cross-section program's export format (written for the
// cross-section program and by the import engine, read back after both), and
// the conversion file that stores the whole list of imported sections.
//
// Both are named by the first four characters of the work path's file-name
// part followed by the file name, in the folder of the work path or, where
// the run keeps its own folder for them, in that (Exchange_Work_Path): work
// path "w/POS12345" gives "w/POS1XPRT.TMP" and, with the suffix "_01.GRQ",
// "w/POS1_01.GRQ". The conversion file may carry a number between the prefix
// and the suffix.
//
// Conversion file: "FENDA-LIXA-ConversionFile V.1\n", then per entry k
// "\n@SYNC<k>@\n", "<kind> <text length> " and the 24-character name between
// the bytes 0xAE and 0xAF, directly followed by the text without its NUL and
// "\n".

#ifndef GK_SECTION_LIXA_FILES_H
#define GK_SECTION_LIXA_FILES_H

#include <cstdio>

#include "section/imported_section.h"

constexpr int kLixaSettingMax = 100;

// One node and one plate line of a model handed to the export writer (cm).
struct XprtNode {
    int id;
    double y, z;
};

struct XprtLine {
    int id;
    int node_a, node_b;
    int line_kind;       // 0: a plate
    double t_a, t_b;     // thickness at the two ends
    double sagitta;      // arc height over the chord, 0 straight
    double cut_start, cut_end;  // degrees
    double fillet[4];    // first face at the start, second face at the start, first face at the end, second face at the end
};

// A value list of the export format: a count and up to ten reals.
struct XprtValues {
    int count;
    double values[10];
};

// Callbacks of the export writer: index from 0, the record to fill, the
// caller's data; 1, or 0 to stop.
using XprtNodeCallback = int (*)(int k, XprtNode* out, void* data);
using XprtLineCallback = int (*)(int k, XprtLine* out, void* data);
using XprtValueCallback = int (*)(int k, XprtValues* out, void* data);

struct XprtDescription {
    const char* name;  // none: the current object's basic name, else "QImport"
    int id;
    int node_count, line_count;
    XprtNodeCallback node;
    XprtLineCallback line;
    XprtValueCallback values;  // none: no value line
    void* data;
};

// A model held in memory for Write_Xprt_Model.
struct XprtModel {
    const char* name;
    int id;
    int node_count, line_count;
    const XprtNode* nodes;
    const XprtLine* lines;
    const XprtValues* values;  // none, or count below 1: no value line
};

// Settings (at most 100 characters; none is ignored).
void Set_Import_File_Suffix(const char* text);  // default ".GRQ"
void Set_Xprt_File_Name(const char* text);      // default "XPRT.TMP"
void Set_Lixa_Caller_Name(const char* text);    // default "Q8-KOLV"
const char* Lixa_Caller_Name();

// The full names of the exchange file and of the conversion file (number
// 0 or more inserted before the suffix, -1 the plain name); 1, or 0 when
// the name does not fit the buffer of kWorkPathMax + 1 bytes.
int Xprt_File_Path(char* buffer);
int Conversion_File_Path(int number, char* buffer);

// Writes the exchange file from the description and returns a new list
// entry read back from it; none for a count below 1, a missing callback, a
// callback that stops or a failed write.
ImportedSection* Write_Xprt_Section(const XprtDescription* description);

// Writes the exchange file with the body writer (it answers 1 when every
// write succeeded) and returns a new list entry read back from it; none when
// the file cannot be written whole (then the old one is kept).
using XprtBodyWriter = int (*)(FILE* f, const void* data);
ImportedSection* Write_Xprt_File(XprtBodyWriter body, const void* data);

// Write_Xprt_Section for a model in memory (at most ten values).
ImportedSection* Write_Xprt_Model(const XprtModel* model);

// Reads the exchange file into the entry: its kind from the OBJECT line, its
// name (exactly 24 characters) and the whole file as its text. A missing or
// unusable file leaves the entry empty (kind 0, no name, no text).
void Read_Lixa_Export(ImportedSection* entry);

// Writes the conversion file for the whole list (an empty list deletes the
// file); 1 on success. A file that cannot be written is reported in a
// message window (not in batch mode) and leaves the list unchanged.
int Save_Imported_Sections(int number);

// Releases the list and reads the conversion file into it (use counts 0).
// The load ends at a missing header, an entry that cannot be read or a text
// length below 1 or beyond the bytes left; the entries read so far stay.
// Returns the number of entries read.
int Load_Imported_Sections(int number);

// Deletes every numbered conversion file of the work path, never the plain one.
void Remove_Numbered_Conversion_Files();

// When the numbered conversion file exists it replaces the plain one.
void Promote_Numbered_Conversion_File(int number);

// Back to the default settings (for tests).
void Reset_Lixa_Files();

#endif
