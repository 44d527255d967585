// The keywords and values of an imported section's export text. The text is
// made of lines; a keyword counts at the start of a line. One program-wide
// line cursor walks the text of one entry: Find_Imported_Section_Keyword sets
// it, Next_Imported_Line advances it.
//
// Lines handed out are copies (at most kImportedTextLineMax characters, the
// rest of a longer line is left out), so that a reader never runs into the
// next line.

#ifndef GK_SECTION_IMPORTED_SECTION_TEXT_H
#define GK_SECTION_IMPORTED_SECTION_TEXT_H

#include <vector>

struct ImportedSection;

constexpr int kImportedTextLineMax = 1023;

// 1 when a line of the entry's text begins with key; with count given the
// integer after the key is read into it (untouched when none follows). The
// cursor then stands at the start of the following line (none at the end).
// 0 without an entry, a text or such a line (the cursor is then none).
int Find_Imported_Section_Keyword(const ImportedSection* entry, const char* key, int* count);

// The line at the cursor (a copy, without its line break), the cursor moved
// past it; none when the cursor is none or at the end of the text.
const char* Next_Imported_Line();

// 1 when, after a line beginning with "VALUES", a line begins with the four
// characters of key and a real follows them (read into value); else 0 and
// value untouched.
int Get_Imported_Section_Value(const ImportedSection* entry, const char* key, double* value);

// A node of the NODES block and a plate line of the LINES block, as the text
// gives them (cm).
struct ImportedNode {
    int number;
    double y, z;
};
struct ImportedLine {
    int number;
    double t;
    int a, b;  // indexes of its two nodes
};

// The count after a keyword: true with the count, false for a missing
// keyword or count, or a negative one.
bool Imported_Block_Count(const ImportedSection* entry, const char* key, int* count);

// Appends the NODES block and then the LINES block, each line with the
// indexes of the nodes whose numbers it names (the last one of repeated
// numbers). False when a block, a line of it or a field does not read, or a
// line names a node that is not there; what was appended then stays.
bool Read_Imported_Nodes_And_Lines(const ImportedSection* entry, std::vector<ImportedNode>* nodes,
                                   std::vector<ImportedLine>* lines);

#endif
