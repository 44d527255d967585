// The Eurocode 1 part of a national-annex set: up to ten numeric tables whose
// layout the definition file DATA/NAD/ZEDA-Tabs.def gives once, and whose
// values a set may supply: the built-in sets from DATA/NAD/ZEDA-Tabs.val, the
// user sets from DRAM/ZEDA-NADs.def. The tables are not part of the annex
// file; the values files hold one record per set:
//
//      #NAD
//      <set name>
//      <mode>
//      ~DATA
//      1 <data_a> <data_b>
//      ~TAB<n>               for each filled table n (1 to 10)
//      <label>
//      <rows of values>
//      ~TAB99
//       10 0 <ten choices>
//
// A later record of the same name overrides an earlier one. This program
// reads, stores, compares and writes the tables but does not interpret them.

#ifndef GK_ANNEX_NAD_EC1_TABLES_H
#define GK_ANNEX_NAD_EC1_TABLES_H

#include <cstdio>

constexpr int kNadEc1TableCount = 10;
// Bounds on a table's size from the definition file: no real table comes
// near them, and a size beyond them is not taken.
constexpr int kNadEc1MaxColumns = 100;
constexpr int kNadEc1MaxRows = 1000;

struct NadEc1Table {
    char* title;
    char* subtitle;
    char* label;
    char* format;
    int columns, rows;
    int filled;
    int left, top, extra_1, extra_2;
    int width, height, extra_3, extra_4;
    double* values;  // columns·rows, row by row
};

struct NadEc1Tables {
    int mode;  // 2 in a set with non-zero variant, else 1
    int data_a, data_b;
    int choices[10];
    NadEc1Table* tables[kNadEc1TableCount];  // table n at index n - 1; null where not defined
};

// Reads the definition file (tables and choices are cleared first; earlier
// descriptors are freed). Returns the number of complete definitions, 0 when
// the file cannot be opened.
int NadEc1Tables_Load_Definitions(NadEc1Tables* tables);
void NadEc1Tables_Free(NadEc1Tables* tables);
// data_a and data_b 2, then the values of "EC-Standardparameter" from the
// shipped values file.
void NadEc1Tables_Defaults(NadEc1Tables* tables);
// The values of the named set: from the user file for a number other than 0,
// else from the shipped values file.
void NadEc1Tables_Load(int set_number, const char* set_name, NadEc1Tables* tables);
// Reads every record of the file whose name line starts with the set name.
void NadEc1Tables_Search(const char* path, const char* set_name, NadEc1Tables* tables);
// Reads the records of one set up to the next "#NAD" line (left for the
// caller) or the end of the file.
void NadEc1Tables_Read_Body(FILE* file, NadEc1Tables* tables);
void NadEc1Tables_Write_Body(FILE* file, const NadEc1Tables* tables);
// Writes a record to DRAM/ZEDA-NADs.def (appended, or the file anew); 1 when
// written and closed, 0 without user folder or when the file cannot be
// opened or written.
int NadEc1Tables_Save_User(int append, const char* set_name, const NadEc1Tables* tables);
// Variant non-zero: mode 2 and table 9 loses its label and filled mark;
// variant 0: mode 1 and the same for table 8.
void NadEc1Tables_Set_Variant(NadEc1Tables* tables, int variant);
int NadEc1Tables_Differs(const NadEc1Tables* a, const NadEc1Tables* b);
void NadEc1Tables_Copy(NadEc1Tables* destination, const NadEc1Tables* source);
int NadEc1Tables_Check(const NadEc1Tables* tables);  // always 0

#endif
