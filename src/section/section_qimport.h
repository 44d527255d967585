// The import engine: parametric sections that the section library does not
// describe directly (flat and round bars, tubes, rectangular hollow
// sections, box girders, trapezoids, and any parametric section on request)
// are described as imported thin-walled sections: a line model of the
// section (nodes and plate lines in cm) goes through the exchange file and
// back as an imported section, which describes the library's record. The
// model file "_NN.XPR" stays in the work folder with the section's
// principal values appended: that of the last model written, since a model
// already written in the run is not written again.
//
// Also here the reverse direction: an imported section's text into the
// polygon arrays of a SectionRecord.

#ifndef GK_SECTION_SECTION_QIMPORT_H
#define GK_SECTION_SECTION_QIMPORT_H

#include "section/lixa_files.h"

struct CrossSectionRecord;
struct SectionRecord;

constexpr int kQImportTableSize = 100;

// The program's file-number suffix ("_%02d" with the File-Id), as the run
// settings hold it; empty until the program entry has set them.
const char* Section_File_Number_Suffix();

// Describes the parametric record through the import engine: 0 success, 1
// failure (no parametric record, an empty model, a failed export or
// description, a cross-section program's input file that could not be
// written). With cross none only the exchange and model files are written.
//
// With a record to describe, a line model is written out once per run: the
// same model again is described by the imported section it gave before,
// and no file is written, while the cross-section program's input file
// still lists that section under its number (Lixa_Input_Lists_Sections);
// otherwise every model is written anew.
int Section_Values_By_QImport(CrossSectionRecord* cross, int code, int code2, const SectionRecord* rec);

// Forgets the models written so far and gives back their sections' uses
// (for tests, and before the list of imported sections is replaced).
void Reset_QImport_Cache();

// The line properties of Set_Model_Line (mm).
struct ModelLineProps {
    double t;
    double sagitta;
    double fillet[4];
};

// Fills line entry id (1..100) of the model table, values x 0.1; no
// properties clear the entry; other ids are ignored.
void Set_Model_Line(int id, int node_a, int node_b, const ModelLineProps* props);

// Copy entry k (0..99) of the node or line table; 1, or 0 outside.
int Model_Node_Callback(int k, XprtNode* out, void* data);
int Model_Line_Callback(int k, XprtLine* out, void* data);

// Fills the polygon arrays and imported values of an imported record from
// its entry's text: 0 success (also for an empty model), 1 failure (the
// record is then left without arrays, values and entry). messages: show the
// failures in message windows.
int Import_Section_Polygon(SectionRecord* rec, int messages);

// The index of the node with the id, -1 when absent.
int Find_Section_Node(const SectionRecord* rec, int id);

#endif
