// The parts of a typified connection drawing: the beam sections, the
// connecting elements (angle cleats, end plates, fin plates), the notches,
// the bolt and the bolt rows; the head every part begins with and its text
// line; the lookup of a rolled section's dimensions in the section file
// PROFIL of the data folder.
//
// Lengths in mm. A part owns its name, its comment and (a bolt part) its two
// texts; a bolt row refers to its bolt without owning it. Every part carries
// a type descriptor (a table of hooks) and an instance value; no part kind
// has a descriptor here, so the instance is always the one the creator
// passes.

#ifndef GK_TYPIFIED_CONN_PARTS_H
#define GK_TYPIFIED_CONN_PARTS_H

#include <cstdio>

struct ConnPartType {
    int (*create)(void* part, int flag);
    void (*release)(int instance, const ConnPartType* type);
    int (*read)(FILE* stream, void* part);
};

struct ConnPart {
    int Kind;
    int Number;
    int Count;
    char* Name;
};

struct ConnSectionPart {
    ConnPart head;
    char* Comment;
    int KindCopy;
    double H, B, Tf, Tw, R;
    const ConnPartType* Descriptor;
    int Instance;
};

struct ConnElementPart {
    ConnPart head;
    char* Comment;
    int KindCopy;
    int BoltsHor;
    double LegA, LegB, T;
    double Gauge1, Gauge2, Gauge3;
    double Spare;    // width of the weld marks in the section views
    double WeldGap;  // above 0: the end-weld detail is drawn
    double PlateH, PlateB, PlateT;
    double EdgeHor, PitchHor;
    double EndPlateL;  // the right end plate's height from the shared layout
    const ConnPartType* Descriptor;
    int Instance;
};

struct ConnNotchPart {
    ConnPart head;
    char* Comment;
    int KindCopy;  // notch type 0..4
    int Flag;      // carried by the text form only
    double Depth, Length, Gap, Overhang, TopDist, Rounding;
    const ConnPartType* Descriptor;
    int Instance;
};

struct ConnBoltPart {
    ConnPart head;
    int KindCopy;
    int Size, Class, Mode;
    float HoleClearance, FyB, FuB, D, DHole, DStress, Preload;
    char* SizeName;
    char* ClassName;  // 20 bytes
    const ConnPartType* Descriptor;
    int Instance;
};

struct ConnBoltRowPart {
    ConnPart head;
    int KindCopy;
    int Rows;
    int HasBolt;
    double Edge, Pitch;
    ConnBoltPart* Bolt;  // not owned
    const ConnPartType* Descriptor;
    int Instance;
};

// Dimensions of a rolled section from PROFIL (DATA + "/PROFIL"), lengths in
// mm. Shape 'D' (I-sections): height, flange width, flange thickness, web
// thickness (when its slot is given) and root radius. Shape 'L' (angles):
// leg a, leg b, thickness (the fourth slot is not filled) and, only when the
// sixth and seventh slots are given, the gauges w1, w2, w3 in slots five to
// seven. The name is found as the catalogue finds it: trimmed, cut at its
// first blank, letter case ignored, the first 15 characters compared, and in
// the catalogue's form when it is not found as it stands. Returns 1 found, 0
// failed (no file, no such section, another shape); outside a batch run the
// failure is shown in a message window.
int TypCon_ReadProfil(char shape, const char* name, double* first, double* second, double* third,
                      double* fourth, double* fifth, double* sixth, double* seventh);

// Part constructors. Any failure (memory, a lookup, a bolt out of range)
// returns null with nothing left allocated. A section with H below 0 and a
// name takes its dimensions from PROFIL; an element with LegA below 0 and a
// name takes its legs, thickness (and, when the given Gauge1 is not
// positive, its gauges) from PROFIL, else it is named "Schweißprofil".
ConnSectionPart* ConnSectionPart_Create(double H, double B, double Tf, double Tw, double R, int kind, int count,
                                        int number, const char* comment, const char* name, int key, int instance);
ConnElementPart* ConnElementPart_Create(int bolts_hor, double LegA, double LegB, double T, double Gauge1,
                                        double Gauge2, double Gauge3, double Spare, double WeldGap, double PlateH,
                                        double PlateB, double PlateT, double EdgeHor, double PitchHor,
                                        double EndPlateL, int kind, int count, int number, const char* comment,
                                        const char* name, int key, int instance);
ConnNotchPart* ConnNotchPart_Create(double Depth, double Length, double Gap, double Overhang, double TopDist,
                                    double Rounding, int kind, int count, int number, const char* comment,
                                    const char* name, int key, int instance);
ConnBoltPart* ConnBoltPart_Create(int size, int bolt_class, int mode, float clearance, int kind, int count,
                                  int number, const char* name, int key, int instance);
ConnBoltRowPart* ConnBoltRowPart_Create(int rows, double Edge, double Pitch, ConnBoltPart* bolt, int kind,
                                        int count, int number, const char* name, int key, int instance);

// Releases: the release hook (when there is one), the owned texts, the part.
// Null is ignored.
void ConnSectionPart_Release(ConnSectionPart* part);
void ConnElementPart_Release(ConnElementPart* part);
void ConnNotchPart_Release(ConnNotchPart* part);
void ConnBoltPart_Release(ConnBoltPart* part);
void ConnBoltRowPart_Release(ConnBoltRowPart* part);

// The head: init (1, 0 for none), set (1; 0 without a head or when the name
// cannot be copied), free the name.
int ConnPart_InitHeader(ConnPart* head);
int ConnPart_SetHeader(int kind, int number, int count, const char* name, ConnPart* head);
void ConnPart_FreeName(ConnPart* head);

// The head's text line "0x%x %d ®name¯ %d\n" (Kind, Number, name, Count).
// Write returns 1 when written, 0 without stream or head. Read clears the
// head and reads it back; 0 when fewer than the two leading integers are
// read (or the name cannot be copied), else 1.
int ConnPart_WriteHeader(FILE* stream, const ConnPart* head);
int TypCon_ReadPartHeader(FILE* stream, ConnPart* head);

// The text form of each part: the head line, the kind line, the comment
// (when there is one, as a delimited name line) and one line of values.
// Write returns 1 when written; Read returns a new part, or null (nothing
// left allocated) on a failure.
int ConnSectionPart_Write(FILE* stream, const ConnSectionPart* part);
int ConnElementPart_Write(FILE* stream, const ConnElementPart* part);
int ConnNotchPart_Write(FILE* stream, const ConnNotchPart* part);
int ConnBoltPart_Write(FILE* stream, const ConnBoltPart* part);
int ConnBoltRowPart_Write(FILE* stream, const ConnBoltRowPart* part);
ConnSectionPart* ConnSectionPart_Read(FILE* stream);
ConnElementPart* ConnElementPart_Read(FILE* stream);
ConnNotchPart* ConnNotchPart_Read(FILE* stream);
ConnBoltPart* ConnBoltPart_Read(FILE* stream);
ConnBoltRowPart* ConnBoltRowPart_Read(FILE* stream);

// Type descriptors by record kind; every lookup yields none.
const ConnPartType* TypCon_PartType_Section(int key);
const ConnPartType* TypCon_PartType_Element(int key);
const ConnPartType* TypCon_PartType_Notch(int key);
const ConnPartType* TypCon_PartType_Bolt(int key);
const ConnPartType* TypCon_PartType_BoltRow(int key);
const ConnPartType* TypCon_PartType_Assembly(int key);

#endif
