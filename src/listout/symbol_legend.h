// The symbol legend and the literature list of a derivation in the printed
// list: each formula symbol once with its explanation, and the numbered
// references ("Literatur und Normen:") that explanations cite.
//
// Both stores are bounded: the legend holds 75 entries (printed in at most 50
// flowing lines), the literature list 20 references. A full store takes
// nothing more; a reference without room gets the number 0. Symbols are cut
// to 25 characters, explanations to 200, entries to 235, references to 199.

#ifndef GK_LISTOUT_SYMBOL_LEGEND_H
#define GK_LISTOUT_SYMBOL_LEGEND_H

#include <cstdio>

#ifndef GK_PRINTF
#define GK_PRINTF(fmt_index, first_arg) __attribute__((format(printf, fmt_index, first_arg)))
#endif

inline constexpr int kVuzLegendCapacity = 75;
inline constexpr int kVuzLegendLines = 50;
inline constexpr int kVuzLiteratureCapacity = 20;

void VuzWrt_LegendClear();
int VuzWrt_LegendCount();
void VuzWrt_LegendSave();
int VuzWrt_LegendRestore();  // back to the saved count; returns it
void VuzWrt_LegendDrop(int n);

// Adds the symbol with its explanation (formatted with the arguments) unless
// the symbol is listed already (the first explanation stays) or the legend is
// full. The symbol is never a format. Returns 1 when the entry was added.
int VuzWrt_LegendAdd(const char* symbol, const char* explanation_format, ...) GK_PRINTF(2, 3);
// The symbol is its format filled with the value; the explanation's
// arguments begin with the value, then the further arguments.
int VuzWrt_LegendAddIndexed(const char* symbol_format, const char* explanation_format, int value, ...);
// The explanation is its format filled with the number that the reference
// gets in the literature list.
int VuzWrt_LegendAddCited(const char* symbol, const char* explanation_format, const char* reference);
int VuzWrt_LegendAddIndexedCited(const char* symbol_format, const char* explanation_format, int value,
                                 const char* reference);

// Prints the legend: mode 0 as flowing caption lines, mode 1 in two tab
// columns (symbol, explanation). Nothing for a null stream or an empty legend.
void VuzWrt_LegendWrite(FILE* stream, int mode);
void VuzWrt_LegendWriteFlow(FILE* stream);
void VuzWrt_LegendWriteTable(FILE* stream);

// The stored entry text and explanation of entry i ("" outside the count).
const char* VuzWrt_LegendEntry(int i);
const char* VuzWrt_LegendExplanation(int i);

void VuzWrt_LiteratureClear();
int VuzWrt_LiteratureCount();
// The number of the reference: that of an equal text already listed, else
// the new count; 0 when the list is full.
int VuzWrt_LiteratureAdd(const char* text);
void VuzWrt_LiteratureWrite(FILE* stream);

// Both stores empty (for tests).
void VuzWrt_ResetLegend();

#endif
