// The make-up of load combinations as a table of the printed list: one row
// per combination with its number ("LK"), optionally its name and design
// situation, and its factorisation: the factors, a raised multiplication dot
// and the load cases they multiply, terms joined by "+", load cases that
// share both factors bracketed behind them. The factorisation texts of the
// last LoadComboTable_Write stay available (LoadComboTable_Text).

#ifndef GK_LISTOUT_LOAD_COMBO_TABLE_H
#define GK_LISTOUT_LOAD_COMBO_TABLE_H

#include <cstdio>

struct LoadComboEntry {
    char* name;              // owned; null prints "???"
    int situation;           // design situation code
    double* first_factors;   // one per load case
    double* second_factors;
};

struct LoadComboTable {
    int extended_layout;           // non-zero: the table flag 0x8 as well
    int hide_names;                // non-zero: no "Bezeichnung" column
    int hide_situations;           // non-zero: no "Bemessungssit." column
    int load_case_count;
    int* load_case_numbers;        // printed numbers; -1 leaves the load case out
    int combination_count;
    LoadComboEntry* combinations;
    const char* (*situation_text)(int code);     // null: "???"
    const char* (*load_case_label)(int index);   // null: "Lf" and the number
};

// n load cases numbered 1 to n, m combinations without names, situation 0,
// every factor 1.0; names hidden, situations shown.
void LoadComboTable_Init(int n, int m, LoadComboTable* table);
void LoadComboTable_Free(LoadComboTable* table);

// Builds and stores the factorisation texts (cut to 74 characters); with a
// stream also prints the table.
void LoadComboTable_Write(FILE* stream, LoadComboTable* table);
// The stored text of combination i; "???" outside 0 to count-1.
const char* LoadComboTable_Text(int i);

// The factorisation of combination k (at most 200 characters), unstored.
void LoadComboTable_Factorisation(const LoadComboTable* table, int k, char* out, int size);

// Forgets the stored texts (for tests).
void LoadComboTable_ResetTexts();

#endif
