// The typified connections' own helpers for the printed list: a list of
// their own with its head, the picture page "Geometrie, Belastung und
// Materialkennwerte", symbol pictures beside a table or on their own, the
// utilisation lines, a table shown in the list library's table sheet, and
// text fields for delimited and blank-padded names.
//
// They write whole blocks of the list format themselves ("#SHOWGRAFIC",
// "#SHOWTABLE", "#END_OF_TEXT") and move the vertical position and margins
// through the list library; slot 0 of the stored positions is their scratch.
// A picture operation expects an open text block and leaves a new one open.

#ifndef GK_TYPIFIED_TYPCON_LIST_HELPERS_H
#define GK_TYPIFIED_TYPCON_LIST_HELPERS_H

#include <cstdio>

using TypConTableWriter = void (*)(FILE* stream, void* user);
struct TypConGraphicPage;
using TypConSketchWriter = void (*)(FILE* stream, void* user, const TypConGraphicPage* page);

// The picture page of a stand-alone list.
struct TypConGraphicPage {
    const char* title;
    const char* check_title;  // or null
    int weld_note;
    int picture;              // picture code: symbol font file and caption variants
    double width, height;     // cm
    const char* steel_grade;
    const char* bolt_size;    // or null
    const char* bolt_class;   // or null
    const char* concrete_grade;  // or null
    double hole_clearance;    // mm, printed above 0.3
    double gamma_M, gamma_B;
    double extra_a;           // printed with subscript a when not 0
    double table_y;           // cm
    void* user;
    TypConTableWriter write_table;   // or null
    TypConSketchWriter draw_sketch;  // or null: the symbol picture
    int open_checks;
    int variant_s, variant_v;
    int left_side, right_side;
    int left_count, right_count;
    int variant_523;
};

// Opens the component's printed list (Set_List_File_Name of
// listout/list_text_block.h names it, beside the work prefix) with mode "w"
// and writes its head without a page break (flags 0x380, layout 4115,
// "#CONTENTS", " POS. number: title"); null when it cannot be opened.
FILE* TypCon_Open_List(const char* position_number, const char* position_title);

// The picture page; 1 when the "Nachweise" table was opened (the caller
// writes its lines and closes it), else 0.
int TypCon_Write_Graphic_Page(FILE* stream, const TypConGraphicPage* page);

// The symbol command of the page's picture ("27 ..."), into the stream.
void TypCon_Write_Page_Symbol(FILE* stream, const TypConGraphicPage* page);

// A symbol picture of w × h cm from the font file beside the table the
// callback writes.
void TypCon_Symbol_Beside_Table(FILE* stream, const char* font, double w, double h, double y_before, double y_after,
                                TypConTableWriter callback, void* user);

// A symbol picture on its own, offset a cm from the left margin.
void TypCon_Symbol_Block(FILE* stream, const char* font, double w, double h, double a, double y_before,
                         double y_after);

// " \n ╬bMaximale Ausnutzung  u  sign  1   ⇒  Nachweis erfüllt." or "not
// met", decided by the verdict line of u without a tolerance; a negative
// utilisation (a check that could not be made) is never met. 1 without a
// stream, else 0.
int TypCon_Print_Max_Utilisation(FILE* stream, double u);
// The same line under the run's tolerance (a fraction) and a verdict
// already decided (holds: no check of the case fails): its sign, the
// tolerance a u above 1 passes by and its words are the verdict line's.
int TypCon_Print_Max_Utilisation(FILE* stream, double u, bool holds, double tolerance);

// q = a / b with its comparison with 1; the maximum rises to q.
int TypCon_Print_Utilisation(FILE* stream, double* maximum, double a, double b);
int TypCon_Print_Ratio_Line(FILE* stream, const char* index, char c, double value);

// A table written into a work file ("w+", the two head lines of a text
// block written) and shown in the list library's table sheet "Ergebnisse".
FILE* TypCon_Open_Table_File(const char* name);
void TypCon_Show_Table_Sheet(FILE* table);

// Delimited names in text files and blank-padded fields.
int TypCon_Read_Name16(FILE* stream, char* buffer);  // 0 on success
int TypCon_Write_Name(FILE* stream, const char* text);
int TypCon_Pad_Name16(char* field, const char* text);
int TypCon_Pad_Text(char* field, const char* text, int n);

// The table sheet's placement is filled again at the next call (for tests).
void TypCon_Reset_List_Helpers();

#endif
