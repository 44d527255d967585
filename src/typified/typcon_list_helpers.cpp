// List helpers of the typified connections. Every block is written with the
// C library's formatted output straight into the list stream; the list
// library places it (vertical position, margins, stored position slot 0).

#include "typified/typcon_list_helpers.h"

#include <cstring>

#include "base/case_verdict.h"
#include "base/checked_scan.h"
#include "base/program_version.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/relation_signs.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "listout/list_text_block.h"
#include "listout/verdict_line.h"
#include "base/text_services.h"
#include "platform/listlib/list_tables.h"
#include "platform/listlib/listlib.h"
#include "platform/window/screen.h"
#include "typified/typcon_record.h"
#include "typified/typcon_symbols.h"

namespace {

// Opens an untitled text block. Each block opened with it needs a kEndOfText after its text,
// written here or by the caller.
constexpr const char* kTextBlockHead = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
constexpr const char* kEndOfText = "#END_OF_TEXT\n";

// Guards the one-time setup in TypCon_Show_Table_Sheet. The placement array is static as well, so
// each call hands the same array to the property sheet.
int table_sheet_ready = 0;
int table_placement[13] = {};

// The picture digit of a side's count: 0..3, else 4.
int Picture_Digit(int count) { return count >= 0 && count <= 3 ? count : 4; }

// One side alone gets a single picture, both sides get two half pictures next to each other. A
// right side alone with count 2 gives STDRQ223.OCM; a count of 5 becomes digit 4 and gives
// STDRQ423.OCM.
void Picture_16(FILE* f, const TypConGraphicPage* p) {
    const double h = p->height;
    if (p->right_side == 1 && p->left_side == 0) {
        const int n = Picture_Digit(p->right_count);
        // Both format strings take the same arguments; only the x position changes, from 1.25 for
        // digits up to 2 to 1.2 above.
        Stream_Printf(f, n <= 2 ? "27 1.25 %.1f %%FONT%%\\STDRQ%d23.OCM\n" : "27 1.2 %.1f %%FONT%%\\STDRQ%d23.OCM\n", h, n);
    } else if (p->right_side == 0 && p->left_side == 1) {
        const int n = Picture_Digit(p->left_count);
        Stream_Printf(f, n <= 2 ? "27 1.25 %.1f %%FONT%%\\STDLQ%d23.OCM\n" : "27 1.2 %.1f %%FONT%%\\STDLQ%d23.OCM\n", h, n);
    } else {
        // Reached for two sides, but also when neither flag is set. The right half is placed at x
        // = 1.2, the left one at 0.2, each with its own digit.
        const int r = Picture_Digit(p->right_count);
        Stream_Printf(f, r <= 2 ? "27 1.2  %.1f %%FONT%%\\STDRL%d23.OCM\n" : "27 1.2 %.1f %%FONT%%\\STDRL%d23.OCM\n", h, r);
        const int l = Picture_Digit(p->left_count);
        Stream_Printf(f, l <= 2 ? "27 0.2  %.1f %%FONT%%\\STDLR%d23.OCM\n" : "27 0.2 %.1f %%FONT%%\\STDLR%d23.OCM\n", h, l);
    }
}

void Write_Symbol_Graphic(FILE* f, const char* font, double w, double h) {
    std::fputs("\n#SHOWGRAFIC\n", f);
    std::fputs("0 0 0\n", f);
    std::fputs("0 0 0\n", f);
    std::fputs("-1\n", f);
    // The drawing range comes from the picture's size: w = 4 and h = 3 give "0 4.0 0 3.0". The
    // symbol is then set at x = 0 and at the full height h.
    Stream_Printf(f, "0 %.1f 0 %.1f\n", w, h);
    Stream_Printf(f, "27 0 %.1f %%FONT%%\\%s\n", h, font);
    std::fputs("-1\n", f);
}

}  // namespace

// The typified connections' list starts on the page the list is at.
FILE* TypCon_Open_List(const char* position_number, const char* position_title) {
    return Open_List_With_Contents(position_number, position_title, 1);
}

// Writes just the symbol line; the caller has to write the graphic's head and range before it and
// the closing -1 after it. The doubled percent signs leave a literal %FONT% in the list.
void TypCon_Write_Page_Symbol(FILE* f, const TypConGraphicPage* p) {
    const double h = p->height;
    switch (p->picture) {
    case 10:
        // Two independent switches choose among four files: variant_s adds the trailing s,
        // variant_v picks v instead of g.
        if (p->variant_s == 1)
            Stream_Printf(f, p->variant_v == 1 ? "27 0 %.1f %%FONT%%\\ST_d10vs.OCM\n" : "27 0 %.1f %%FONT%%\\ST_d10gs.OCM\n", h);
        else
            Stream_Printf(f, p->variant_v == 1 ? "27 0 %.1f %%FONT%%\\ST_d10v.OCM\n" : "27 0 %.1f %%FONT%%\\ST_d10g.OCM\n", h);
        break;
    case 13:
        Stream_Printf(f, p->variant_s == 1 ? "27 0 %.1f %%FONT%%\\ST_d13vs.OCM\n" : "27 0 %.1f %%FONT%%\\ST_d13v.OCM\n", h);
        break;
    case 713:
        Stream_Printf(f, p->variant_s == 1 ? "27 0 %.1f %%FONT%%\\ST_d13gs.OCM\n" : "27 0 %.1f %%FONT%%\\ST_d13g.OCM\n", h);
        break;
    case 16:
        Picture_16(f, p);
        break;
    case 17:
        Stream_Printf(f, "27 0 %.1f %%FONT%%\\FAHNBL.OCM\n", h);
        break;
    case 23:
        Stream_Printf(f, "27 0 %.1f %%FONT%%\\STD023.OCM\n", h);
        break;
    case 27:
        Stream_Printf(f, "27 0 %.1f %%FONT%%\\ISCHWEIS.OCM\n", h);
        break;
    case 523:
        Stream_Printf(f, p->variant_523 == 0 ? "27 0 %.1f %%FONT%%\\ZORE_523.OCM\n" : "27 0 %.1f %%FONT%%\\ZORE_523v.OCM\n", h);
        break;
    default:
        // Numbers without a case of their own form the file name, padded to three digits: 5 gives
        // ZORE_005.OCM and 623 gives ZORE_623.OCM.
        Stream_Printf(f, "27 0 %.1f %%FONT%%\\ZORE_%03d.OCM\n", h, p->picture);
        break;
    }
}

// Writes heading, material lines, picture and input table, then opens the verification table if
// asked. A return of 1 means that this table is open and the caller must end it; after 0 no table
// is open.
int TypCon_Write_Graphic_Page(FILE* f, const TypConGraphicPage* p) {
    const char* version = Read_Program_Version("Q8-GWX41");
    VUZ_storeYPosition(f, 0);
    VUZ_storeYPosition(f, 0);
    std::fputs("\n#SHOWGRAFIC\n", f);
    std::fputs("1 1 0\n", f);
    Stream_Printf(f, " Geometrie, Belastung und Materialkennwerte\n %s", p->title ? p->title : "");
    if (version != nullptr) Stream_Printf(f, cp850("  ╬S(%s)╬r"), version);
    std::fputs(p->draw_sketch ? cp850("╬S (maßstäbliche Skizze)╬r\n") : cp850("╬S (Prinzipskizze)╬r\n"), f);

    // The bolt line needs both size and class; if one is missing, the line is neither counted nor
    // written.
    const bool bolt_line = p->bolt_size != nullptr && p->bolt_class != nullptr;
    // The number of material lines is announced before the lines themselves, so a line added below
    // must also be counted here. A page with steel and bolt but no concrete or weld note announces
    // 1 + 1 = 2.
    const int lines = 1 + (bolt_line ? 1 : 0) + (p->concrete_grade ? 1 : 0) + (p->weld_note ? 1 : 0) +
                      (p->picture == 27 ? 1 : 0);
    Stream_Printf(f, "0 %d 0\n", lines);

    const char* grade = p->steel_grade ? p->steel_grade : "";
    if (p->picture == 27) {
        Stream_Printf(f, cp850("  Stahlsorte      %s,       %s╬\\M╬r = %.2f\n"), grade, kTcGamma, p->gamma_M);
        Stream_Printf(f, cp850("  Nähte            %s\n"), grade);
    } else {
        // No line break yet, because the lambda value may follow on the same line; the branch
        // below ends it in either case.
        Stream_Printf(f, cp850("  Stahlsorte %s,  %s╬\\M╬r = %.2f"), grade, kTcGamma, p->gamma_M);
    }
    if (p->extra_a != 0.0)
        Stream_Printf(f, cp850(",  %s╬\\a╬r = %.1f\n"), kTcLambda, p->extra_a);
    else
        std::fputs("\n", f);

    if (bolt_line) {
        if (p->picture == 6 || p->picture == 106)
            Stream_Printf(f, "  Anker %s,  FK %s", p->bolt_size, p->bolt_class);
        else if (p->picture == 4)
            Stream_Printf(f, "  Ankerschrauben %s,  FK %s", p->bolt_size, p->bolt_class);
        else if (p->picture != 27 && p->picture != 5)
            Stream_Printf(f, "  Schraube %s,  FK %s", p->bolt_size, p->bolt_class);
        // Pictures 5 and 27 print no bolt text, yet the line break is still written because the
        // bolt line was counted. Elsewhere the clearance is shown only above 0.3 mm: 1.0 is
        // printed, 0.3 is not.
        if (p->hole_clearance > 0.3 && p->picture != 27 && p->picture != 5)
            Stream_Printf(f, ",  %sd %.1f mm\n", kTcDelta, p->hole_clearance);
        else
            std::fputs("\n", f);
    }
    if (p->concrete_grade != nullptr)
        Stream_Printf(f, cp850("  Betongüte %s,  %s╬\\B╬r = %.2f\n"), p->concrete_grade, kTcGamma, p->gamma_B);
    if (p->weld_note == 1) std::fputs(cp850("  Alle Nähte nicht durchgeschweißt\n"), f);

    std::fputs("-1\n", f);
    Stream_Printf(f, "0 %.1f 0 %.1f\n", p->width, p->height);
    if (p->draw_sketch != nullptr)
        p->draw_sketch(f, p->user, p);
    else
        TypCon_Write_Page_Symbol(f, p);
    std::fputs("-1\n", f);
    // Going back to the height stored before the picture lets the input table start beside it
    // instead of below.
    VUZ_restoreYPosition(f, 0);

    VUZ_setYPositionCM(f, 1, static_cast<float>(p->table_y));
    // The picture's width serves as the margin, which puts the table to its right. The margins are
    // set back to 0 after the table so that the verification gets the full width.
    VUZ_setMarginsCM(f, 1, static_cast<float>(p->width), 0.0f);
    std::fputs(kTextBlockHead, f);
    if (p->write_table != nullptr) p->write_table(f, p->user);
    std::fputs(kEndOfText, f);

    VUZ_setYPositionCM(f, 4, 0.0f);
    VUZ_setMarginsCM(f, 1, 0.0f, 0.0f);
    if (p->picture == 27) VUZ_setYPositionCM(f, 1, -1.2f);

    if (!p->open_checks) return 0;
    std::fputs("#SHOWTABLE\n 1 0 0\n Nachweise", f);
    if (p->check_title != nullptr) Stream_Printf(f, " %s", p->check_title);
    std::fputs("\n0 0 -1 -1\n", f);
    return 1;
}

// Expects an open text block, which it ends first, and returns with a new one open that the caller
// must end. The callback's text is written in a block of its own beside the symbol and may be left
// out with null.
void TypCon_Symbol_Beside_Table(FILE* f, const char* font, double w, double h, double y_before, double y_after,
                                TypConTableWriter callback, void* user) {
    std::fputs(kEndOfText, f);
    VUZ_setYPositionCM(f, 1, static_cast<float>(y_before));
    // Stored after y_before is applied, so symbol and text beside it share the shifted height.
    VUZ_storeYPosition(f, 0);
    Write_Symbol_Graphic(f, font, w, h);
    VUZ_restoreYPosition(f, 0);
    VUZ_setMarginsCM(f, 1, static_cast<float>(w), static_cast<float>(h));
    std::fputs(kTextBlockHead, f);
    if (callback != nullptr) callback(f, user);
    std::fputs(kEndOfText, f);
    VUZ_setYPositionCM(f, 4, static_cast<float>(y_after));
    VUZ_setMarginsCM(f, 1, 0.0f, 0.0f);
    std::fputs(kTextBlockHead, f);
}

// Like the function above it needs an open text block and leaves a new one open, but it writes no
// text beside the symbol.
void TypCon_Symbol_Block(FILE* f, const char* font, double w, double h, double a, double y_before,
                         double y_after) {
    std::fputs(kEndOfText, f);
    VUZ_storeYPosition(f, 0);
    VUZ_setMarginsCM(f, 1, static_cast<float>(a), static_cast<float>(a + w));
    // Here the shift comes after the position is stored, so the restore below undoes y_before as
    // well, and y_after is applied to the original height.
    VUZ_setYPositionCM(f, 1, static_cast<float>(y_before));
    Write_Symbol_Graphic(f, font, w, h);
    VUZ_restoreYPosition(f, 0);
    VUZ_setMarginsCM(f, 1, 0.0f, 0.0f);
    VUZ_setYPositionCM(f, 1, static_cast<float>(y_after));
    std::fputs(kTextBlockHead, f);
}

// Short form for callers without a verdict of their own: the ratio alone decides, with no
// tolerance.
int TypCon_Print_Max_Utilisation(FILE* f, double u) { return TypCon_Print_Max_Utilisation(f, u, true, 0.0); }

int TypCon_Print_Max_Utilisation(FILE* f, double u, bool holds, double tolerance) {
    if (f == nullptr) return 1;
    // The caller's verdict goes in inverted, as a failure flag. Sign, band text and wording are
    // all taken from this one result, so they cannot contradict each other in the printed line.
    const VerdictLine line = Verdict_Line(u, 0.0, tolerance, !holds);
    Stream_Printf(f, cp850(" \n ╬bMaximale Ausnutzung  %.3f  %s  1%s   %s  Nachweis "), u, line.sign,
                  Verdict_Line_Band_Text(line), kTcArrow);
    if (line.holds)
        std::fputs(cp850("erfüllt.\n"), f);
    else
        std::fputs(cp850("╬_nicht erfüllt╬r╬B !\n"), f);
    return 0;
}

int TypCon_Print_Utilisation(FILE* f, double* maximum, double a, double b) {
    // b must not be zero. With a = 80 and b = 100 the line shows 0.800, and a maximum of 0.75
    // rises to 0.8.
    const double q = a / b;
    const int result = Stream_Printf(f, cp850(" ╬b==> ╬bAusnutzung = %.3f %s 1╬r\n"), q,
                                     Decided_Sign_LE(q <= 1.0, q, 1.0));
    // The maximum only ever grows, so the caller has to set it before the first of a series of
    // checks.
    if (q > *maximum) *maximum = q;
    return result;
}

int TypCon_Print_Ratio_Line(FILE* f, const char* index, char c, double value) {
    return Stream_Printf(f, cp850(" ==> %s╬\\%s╬r(%c)= %5.3f"), kTcRatio, index, c, value);
}

FILE* TypCon_Open_Table_File(const char* name) {
    // Opened for writing and reading because TypCon_Show_Table_Sheet later reads the same stream
    // back. An existing file of that name is emptied. A failed open returns null, which that
    // function ignores.
    FILE* f = Work_Path_Fopen(name, "w+");
    if (f != nullptr) std::fputs("0 0 0\n0 0 -1 -1\n", f);
    return f;
}

void TypCon_Show_Table_Sheet(FILE* f) {
    if (f == nullptr) return;
    // The end mark has to follow the last text, wherever the stream stands. The rewind after it
    // also provides the repositioning that C requires between writing and reading.
    std::fseek(f, 0, SEEK_END);
    std::fputs(kEndOfText, f);
    std::rewind(f);
    if (!table_sheet_ready) {
        table_sheet_ready = 1;
        Init_VUZ_Table_Colours();
        std::memset(table_placement, 0, sizeof table_placement);
        table_placement[0] = 768;
        table_placement[1] = 5;
        table_placement[2] = 5;
        table_placement[3] = NPIXEL_X() - 12;
        table_placement[4] = NPIXEL_Y() - 12;
        // The window's half sizes use integer division: 1920 pixels across give (1920 - 7) / 2 =
        // 956.
        table_placement[5] = (NPIXEL_X() - 7) / 2;
        table_placement[6] = (NPIXEL_Y() - 7) / 2;
    }
    VUZTable* table = readVUZTableFromFILE(f);
    VUZTablePropSheet("Ergebnisse", 0, table, table_placement);
    // The table read from the file belongs to this function and is released once the sheet call
    // returns. The stream stays open for the caller to close.
    deleteVUZTable(table);
}

int TypCon_Read_Name16(FILE* f, char* buffer) {
    if (f == nullptr || buffer == nullptr) return 1;
    // Put together byte by byte because the delimiters are constants. The leading blank skips
    // white space, and the set stops at the closing delimiter or after 16 characters, so the
    // buffer needs 17 bytes. An empty name matches nothing and returns 1.
    const char format[] = {' ', kNameOpen, '%', '1', '6', '[', '^', kNameClose, ']', kNameClose, '\0'};
    return Scan_File(f, format, buffer) == 1 ? 0 : 1;
}

int TypCon_Write_Name(FILE* f, const char* text) { return Print_Delimited_Name(f, text); }

int TypCon_Pad_Name16(char* field, const char* text) { return TypCon_Pad_Text(field, text, 16); }

// The field must hold n + 1 bytes. "M16" with n = 16 gives three characters, 13 blanks and the
// terminator at index 16; longer text is cut at n, and null gives blanks only.
int TypCon_Pad_Text(char* field, const char* text, int n) {
    // A negative n would turn into a huge size in the calls below; as 0 it leaves just the
    // terminator.
    if (n < 0) n = 0;
    const int length = text ? static_cast<int>(strnlen(text, static_cast<size_t>(n))) : 0;
    if (length > 0) std::memcpy(field, text, static_cast<size_t>(length));
    std::memset(field + length, ' ', static_cast<size_t>(n - length));
    field[n] = '\0';
    return 0;
}

void TypCon_Reset_List_Helpers() {
    // The next table sheet sets up the colours and computes the placement from the screen size
    // again.
    table_sheet_ready = 0;
}
