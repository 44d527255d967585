// The load cases at the hinge: JointLoadCase, one case with its name and the
// forces of the right cut (1) and the left cut (2) in the axis of the
// secondary beam, and JointLoadSet, the cases of one connection as two
// alternative arrays of equal length with a selector of the array in force.
// The loads page edits the second array; a set that was never shown there
// has the first in force.
//
// Forces are held in N; everything shown or printed is in kN (× 0.001). A
// case carries a force when any of its six values exceeds 0.001 N in
// magnitude (exactly 0.001 carries none) or is no number (so that the data
// check sees it).
//
// Text block, version 1: " 1\n"; " <active> <count> 0\n"; then per case of
// the first array and then of the second: the name padded to 40 characters
// with every blank written as '~' (" %s\n"), " N1 V1z N2 V2z" and " V1y V2y"
// (each " %lf"), "\n". Version 0 has no lateral shears.

#ifndef GK_JOINT_JOINT_LOADS_H
#define GK_JOINT_JOINT_LOADS_H

#include <cstdio>

struct ConnectionRecord;

inline constexpr int kJointLoadNameSize = 48;
inline constexpr int kJointLoadNameChars = 40;
inline constexpr int kJointLoadBlockVersion = 1;

// The most load cases a set may hold. The loads page imports at most 9999
// combinations; a larger count in a file is damage.
inline constexpr int kJointLoadMaxCases = 10000;

// Values of JointLoadSet::active.
inline constexpr int kLoadTableFirst = 0;
inline constexpr int kLoadTableSecond = 1;
inline constexpr int kLoadTableNone = 3;

struct JointLoadCase {
    char name[kJointLoadNameSize];  // at most 40 characters
    double N1;   // normal force of the right cut, N
    double V1z;  // shear force V_z of the right cut, N
    double V1y;  // lateral shear force V_y of the right cut, N
    double N2;   // the same for the left cut
    double V2z;
    double V2y;
};

struct JointLoadSet {
    int count = 0;                      // number of cases; at least 1 once allocated
    int active = kLoadTableFirst;       // kLoadTableFirst, kLoadTableSecond, kLoadTableNone
    JointLoadCase* cases_a = nullptr;   // first array, count cases, owned
    JointLoadCase* cases_b = nullptr;   // second array, count cases, owned
    // The loads page's lateral-shear column switch: set for a set that no
    // read of an input or exchange file has filled (a new connection), clear
    // once a read succeeded; a failed read leaves it as it was. While it is
    // set the lateral shears V1y and V2y are not considered: the load table
    // hides their columns, the design leaves them out and the data check
    // does not refuse them. It is no part of the text block; a copy takes it
    // along, an allocation leaves it.
    int lateral_shear_off = 1;
};

// The program's lateral-shear switch: 1 from start-up on; the loads page and
// the design take the lateral shear into account while it is positive.
extern int lateral_shear_switch;

// Sets the active table, frees both arrays and allocates two zero-filled
// arrays of count cases (a count below 1 counts as 1) whose names are a
// single blank. Running out of memory ends the program. Null is ignored.
// The caller keeps count within kJointLoadMaxCases.
void JointLoads_Alloc(JointLoadSet* set, int count, int active);

// JointLoads_Alloc on the destination with the source's count and active
// table, then the names and forces of both arrays and the lateral-shear
// column switch. Nothing when either is
// null or both are one set.
void JointLoads_Copy(const JointLoadSet* source, JointLoadSet* destination);

// Frees both arrays; count 0 (the owner calls it when the record goes).
void JointLoads_Release(JointLoadSet* set);

// Writes the block. 0 on success, 1 when an argument is null or a write
// fails. Each name in memory is left cut to 40 characters, without leading
// and trailing blanks, every '~' and white-space character a blank: the name
// a read of the block gives.
int JointLoads_Write(FILE* file, JointLoadSet* set);

// Reads a block. 0 on success; 1 for a newer version, a value that cannot be
// read, a count above kJointLoadMaxCases or a name longer than 47
// characters. A count below 1 gives one case without force.
int JointLoads_Read(FILE* file, JointLoadSet* set);

// 1 when case index of the active array carries a force, else 0 (also for
// an active table other than the first and the second, and an index outside
// the set).
int JointLoads_CaseActive(const JointLoadSet* set, int index);

// Removes the cases of the active array that carry no force; the following
// cases move down. When none is left, one case without force remains. The
// other array keeps its contents; only the shared count changes. Nothing
// for the table kLoadTableNone or a count below 1.
void JointLoads_DropZero(JointLoadSet* set);

// 1 when the lateral shear takes part in the design: code EC 3, the
// conventional method, a fin plate, and some case of the active array that
// carries a force has |V1y| > 0.001 while the right side is present, or
// |V2y| > 0.001 while the left side is present. Else 0.
int JointLoads_HasLateralShear(const ConnectionRecord* record);

// 1 when the design takes a lateral shear V_y into account at all: code
// EC 3, the conventional method, a fin plate, and the lateral-shear columns
// in use (the record's loads.lateral_shear_off clear). For every other connection the design
// drops the V_y values, and the loads page and the list say so.
int JointLoads_DesignTakesLateralShear(const ConnectionRecord* record);

// 1 when the design takes a lateral shear V_y beside the shear force V_z of
// its cut: the design takes lateral shears at all (above) and V_z is
// defined (at least 0.01 kN in magnitude), V_z being the reference of the
// shear resistance. Every other V_y the design would leave out, so the data
// check refuses it.
int JointLoads_LateralShearTaken(const ConnectionRecord* record, double V_z);

// Prints the load cases that carry a force into the list under
// "Schnittgrößen im Gelenk": more than four as a table, otherwise line by
// line (without the names for the tabular extent of the results). Nothing for a null record or list, a
// count below 1, or a single case without force.
//
// dropped_V_y, when not null, holds two values per case (right, left, in N):
// the lateral shear the user entered and the design does not take; each
// one above 0.001 kN is printed with its case, marked "nicht
// berücksichtigt", and a case that holds only such a value is listed too.
void JointLoads_Print(const ConnectionRecord* record, FILE* list, int results_level,
                      const double* dropped_V_y = nullptr);

#endif
