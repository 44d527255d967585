// The coded values of a connection: every field of the record that holds a
// code, a switch, a kind or a count rather than a length, with the values it
// may hold. One table holds them all (coded_values.cpp); the data check runs
// it first, before any correction reads a code, on every road into the
// check (after reading a file, after an edit on the pages, in the print
// run), so that a value outside its range is an input error naming the field
// and the value, and is never looked up in a table or taken for another
// code's meaning.
//
// Only what the connection uses is looked at: the record's own codes always;
// a side's switches, counts, sections and bolts while the side is present,
// and of those only what its connection type reads; the uniform bolts while
// they are on, a side's own bolts while they are off.

#ifndef GK_JOINT_CODED_VALUES_H
#define GK_JOINT_CODED_VALUES_H

#include <cstdio>
#include <string>

struct ConnectionRecord;

// A coded field's allowed values as a set of the codes 0 to 31 (bit v set:
// v is allowed), and the text a finding gives for it ("0 bis 2", "2 bis 4",
// "0, 1, 3").
using CodeSet = unsigned;
bool Code_Allowed(CodeSet allowed, int value);
std::string Code_Set_Text(CodeSet allowed);

// 1 when any coded value the record uses is out of its range, else 0. With a
// list stream each finding is an error line there; with show (outside a
// batch run) a message window as well. main_label and side_labels[2]
// (right, left) stand before each line of a section or a side as the data
// check's labels do; the record's own codes have none. The record is not
// changed.
int Check_Coded_Values(const ConnectionRecord* record, FILE* list, int show, const char* main_label,
                       const char* const side_labels[2]);

// Beside the codes, the one number of the print control that decides the
// verdict: the tolerance of the final result ("Toleranz im Endergebnis", per
// cent, 0 to 10). 1 when it is outside (or not a number), with a finding as
// Check_Coded_Values gives one; else 0.
int Check_Result_Tolerance(const ConnectionRecord* record, FILE* list, int show);

// The number of fields the table knows (for the test that walks them all).
int Coded_Field_Count();

// Sets the n-th field of the table (0 .. Coded_Field_Count() - 1) to value
// wherever the record holds it (both sides, every bolt group, every section
// the field is of); returns the field's name, or null for n out of range.
const char* Set_Coded_Field(ConnectionRecord* record, int n, int value);

// The lowest and the highest allowed value of the n-th field.
int Coded_Field_Lowest(int n);
int Coded_Field_Highest(int n);

#endif
