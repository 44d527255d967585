// The EC2 annex page (see nad_ec2_page.h).
//
// A section from its check box's y t: band (4, t-13)-(382, t+6), check box
// at (26, t); open: a frame-only row at t+19 (11 high), the heading row at
// t+30, a black line at t+36, the rows from t+60. The next section's check
// box stands 30 pixels below the last row (below t when closed).
//
// Rows: the EC2 row drawer (frames from y-5 to y+height around the clause
// and explanation columns); explanations in the small font, 11 pixels
// apart, a text of several lines from 5 pixels above the row.
//
// A choice of fixed value (rule form 1) or formula (2) at y: two radio
// buttons at x 55, the first line at y, the second 18 lower; the labels of
// the second line start at x 55 with blanks, so that their text stands
// right of the buttons. The formula picture fills x 206 to 382 beside it.

#include "annex_pages/nad_ec2_page.h"

#include <cstring>
#include <initializer_list>

#include "annex/nad_ec2_items.h"
#include "annex_pages/nad_page_row.h"
#include "annex/nad_formula_bytes.h"
#include "base/cp850.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"

namespace {

// Builds the EC2 annex page as a list of view area elements, computed from top to bottom.
// Fill_Nad_Ec2_Sheet selects the items, sets the shared flags and clears the area; a temporary
// Page then adds the sections, and the area is updated last. Each drawing method takes the y of
// its first row and returns the y for what follows, so a block that is left out moves the later
// ones up. Fields and buttons get addresses inside the parameter block or of the file's flags, not
// of Page, so the block and those flags must outlive the elements while Page need not. Choice
// describes the rows that switch between a value and a formula, and Choice_Rows turns it into
// texts, buttons and fields.
constexpr int kFont = 0x1000;   // clauses, symbols, fields
constexpr int kSmall = 0x1002;  // explanations and subscripts
constexpr int kBold = 0x11000;  // section titles and column heads


// The section check boxes are given the addresses of these entries, so a click lands here and the
// next Build reads it. There is one set for the whole program, so two areas cannot keep different
// sections open.
int g_open[3] = {1, 0, 1};  // EN 1992-1-1, EN 1992-1-2, EN 1992-2
// Fields and buttons take a pointer to their enabled flag, not a value. These flags therefore need
// static storage, and a single assignment to g_editable governs every element that was given its
// address.
int g_editable = 0;
// Stays 1, so that the section check boxes can be toggled on a locked page too.
int g_always = 1;
// Stays 0, for elements that show a value but cannot be changed even when the page is editable.
int g_never = 0;
// Set after the first colour lookup; later fills reuse the two stored colours. Drawing a band or a
// grey line before Fetch_Colours has run would use colour 0.
bool g_colours_fetched = false;
int g_band_colour = 0;
int g_grey = 0;

void Fetch_Colours() {
    if (g_colours_fetched) return;
    g_band_colour = Nearest_RGB_Color(205, 254, 244);
    g_grey = Nearest_RGB_Color(130, 130, 130);
    g_colours_fetched = true;
}

// The gate in front of most blocks. It asks for the item at the moment of drawing, so the items
// must have been selected before Build starts.
bool On(int item) { return NAD_EC2_Item(item) != 0; }

// How a value-or-formula choice looks.
struct Choice {
    // The first members are filled by position in brace lists such as {"k", "2", &b_.rule_form[3],
    // &k[1]}. Changing the order of symbol, subscript, mode, x, format and value_format would
    // silently give those lists another meaning; the flags after them are set by name.
    const char* symbol;
    const char* subscript;
    // Points to the rule form in the block: the radio buttons write 1 or 2 here. Two choices may
    // share one rule form, and then they show the same mode.
    int* mode;
    // One number serves both modes: the fixed value itself in mode 1 and the x of the formula in
    // mode 2. Switching the mode does not convert it.
    double* x;
    const char* format = "%5.2f";       // the field in both modes
    // Ignored when per_gamma_c is set, because that flag brings its own format for mode 1.
    const char* value_format = nullptr;  // the field in mode 1 when it differs
    bool short_label = false;            // "= Funkt. von x" at x 99
    bool per_gamma_c = false;            // mode 2: the field at 121 ("%6.4f") and /γc
    bool eta = false;                    // mode 1: the field at 121 and η1
    bool german = false;                 // shows "s. NA-DE" under the German rules
    // Set to &g_never where the rule form belongs to another row; only the buttons are locked
    // then, the number field still follows g_editable.
    int* radio_enabled = &g_editable;
    bool limit_value = false;            // mode 1 is a limit value without a field
    bool reference_only = false;         // German rules: the symbol and "s. NA-DE" alone
    const char* clause = "";             // on the first line, over the frames
};

class Page {
public:
    // Dereferences the block at once, so the caller must rule out null first. The variant is read
    // here a single time and any value other than 0 counts as the German rules.
    Page(int area, NadEc2Params* block) : area_(area), b_(*block), german_(block->variant != 0) {}

    // Section 0 is added without a condition, the other two only when their item is on. A closed
    // section returns its own check box position, so with section 0 closed y stays 20 and the next
    // check box stands at 50; with it open, y is wherever Buildings ended.
    int Build() {
        int y = Section(20, 0, "EN 1992-1-1 (Eurocode 2, Hochbau)");
        if (g_open[0]) y = Buildings(y);
        if (On(27)) {
            // The 30 pixels are added only when the section is offered, so a section that is left
            // out leaves no gap.
            const int t = y + 30;
            y = Section(t, 1, "EN 1992-1-2 (Eurocode 2, Brandfall)");
            if (g_open[1]) y = Fire(y);
        }
        if (On(31)) {
            const int t = y + 30;
            y = Section(t, 2, cp850("EN 1992-2 (Eurocode 2, Betonbrücken)"));
            if (g_open[2]) y = Bridges(y);
        }
        return y;
    }

private:
    int area_;
    NadEc2Params& b_;
    bool german_;

    // Text goes out as it is passed, so umlauts and Greek letters must already be in the code page
    // of the font; that is why literals with umlauts go through cp850 first.
    void Text(int x, int y, const char* text, int font = kFont) {
        Add_Text_to_View_Area(area_, x, y, text, font, BLACK_CI, 0);
    }
    // A symbol with its subscript in the small font, 2 pixels lower.
    void Symbol(int x, int y, const char* symbol, const char* subscript = "") {
        Text(x, y, symbol);
        // The subscript is placed by counting 7 pixels per byte of the symbol: a "k" at x 67 puts
        // it at 67 + 1 + 7 = 75. The symbol must therefore have one byte per character, or the
        // subscript drifts to the right.
        if (*subscript) Text(x + 1 + 7 * static_cast<int>(std::strlen(symbol)), y + 2, subscript, kSmall);
    }
    // Hands over the address of the number, so the field works directly on the block and there is
    // no later step that copies values back.
    void Field(int x, int y, double* value, const char* format = "%5.2f", int* enabled = &g_editable) {
        Add_Float_Field_to_View_Area(area_, x, y, value, format, 0, BLACK_CI, enabled);
    }
    // A row with the clause and its explanation lines.
    int Row(int y, int height, const char* clause, std::initializer_list<const char*> lines = {}) {
        // The frame goes in first and the explanation after it, so that the texts lie over the
        // frame. Callers that add symbols or fields to the row need the old y, and therefore often
        // ignore the result and advance y by hand.
        const int below = NAD_EC2_Draw_Row(area_, y, height, clause, "", "", kFont);
        Explain(y, lines);
        return below;
    }
    void Explain(int y, std::initializer_list<const char*> lines) {
        // A single line sits level with the clause; several start 5 pixels higher to use the room
        // above. Three lines stand at y - 5, y + 6 and y + 17. The number of entries decides this,
        // so an empty string in the list would also shift the first line.
        int at = lines.size() > 1 ? y - 5 : y;
        for (const char* line : lines) {
            Text(206, at, line, kSmall);
            at += 11;
        }
    }
    // A row with a symbol and one field at x 136.
    int Value_Row(int y, int height, const char* clause, const char* symbol, const char* subscript, double* value,
                  std::initializer_list<const char*> lines, const char* format = "%5.2f",
                  int* enabled = &g_editable) {
        // The y for the next row is kept until the symbol and the field have been placed at the
        // current one.
        const int below = Row(y, height, clause, lines);
        Symbol(67, y, symbol, subscript);
        Field(136, y, value, format, enabled);
        return below;
    }
    void Picture(const char* name, int top, int bottom) {
        // Top and bottom are row positions: the picture is inset by one pixel against a frame that
        // begins at top - 5 and ends at bottom, so the frame lines stay visible.
        Add_Bitmap_to_View_Area(area_, name, 206, top - 4, 382, bottom - 1, WHITE_CI);
    }

    int Section(int t, int index, const char* title) {
        Add_Rect_to_View_Area(area_, 4, t - 13, 382, t + 6, g_band_colour);
        // The box is added whether the section is open or not; without it a closed section could
        // not be opened again.
        Add_Checkbox_to_View_Area(area_, 26, t, title, kBold, BLACK_CI, &g_open[index], &g_always);
        // A closed section reports t itself and draws no headings, which tells Build to go on
        // directly below the check box.
        if (!g_open[index]) return t;
        NAD_EC2_Draw_Row(area_, t + 19, 11, "", "", "", kFont);
        NAD_EC2_Draw_Row(area_, t + 30, 30, "Kapitel", "Parameter", cp850("Erläuterung"), kBold);
        // Drawn after the heading row, since it runs through that row's frame. With t = 20 the
        // headings stand at 50, the line at 56 and the first row at 80.
        Add_Line_to_View_Area(area_, 4, t + 36, 382, t + 36, BLACK_CI);
        return t + 60;
    }

    // The two radio buttons and the texts and fields of either mode.
    int Choice_Rows(int y, int height, const Choice& c) {
        // Everything for the second button shares this height; the caller's row height must cover
        // it, as with 40 or 50 for a row that ends at y + 40 or y + 50.
        const int second = y + 18;
        const int below = NAD_EC2_Draw_Row(area_, y, height, c.clause, "", "", kFont);  // frames under the texts
        // Leaves before the radio buttons are added, so under these rules neither the mode nor the
        // number can be edited here, and both stay in the block as they were.
        if (german_ && c.reference_only) {
            // λlim under the German rules: the symbol and the reference only.
            Symbol(67, y, c.symbol, c.subscript);
            Text(97, y, "s. NA-DE");
            return below;
        }
        Add_Radio_Button_to_View_Area(area_, 55, y, " ", kFont, BLACK_CI, 1, c.mode, c.radio_enabled);
        Add_Radio_Button_to_View_Area(area_, 55, second, " ", kFont, BLACK_CI, 2, c.mode, c.radio_enabled);
        Symbol(67, y, c.symbol, c.subscript);
        // Only 1 means a fixed value; any other content of the rule form, including 0, takes the
        // formula layout.
        const bool fixed = *c.mode == 1;
        // Here the German rules replace the formula, so there is no x to enter: the second line
        // repeats the symbol with the reference, and no field is added.
        if (!fixed && german_ && c.german) {
            Text(105, y, "(Fkt. wird ignoriert)", kSmall);
            Symbol(67, second, c.symbol, c.subscript);
            Text(105, second, "s. NA-DE");
        } else if (!fixed) {
            Text(c.short_label ? 99 : 87, y, c.short_label ? "= Funkt. von x" : "= Funktion von x");
            Text(55, second, "   mit x =");
            if (c.per_gamma_c) {
                // The coefficient before the division by γc needs four decimals: 0.0525 would
                // appear as 0.053 or 0.052 with three. The field starts at 121 instead of 136 to
                // leave room for the divisor at 171.
                Field(121, second, c.x, "%6.4f");
                Symbol(171, second, "/" GAMMA, "c");
            } else {
                Field(136, second, c.x, c.format);
            }
        } else {
            // per_gamma_c takes precedence over value_format, and that over format. For the column
            // choice with "%5.3f" and "%5.2f", 0.15 reads 0.150 in formula mode and 0.15 as a
            // fixed value.
            const char* format = c.per_gamma_c ? "%5.3f" : c.value_format ? c.value_format : c.format;
            // Checked before eta, so a limit value gets a text and no field; its number can be
            // edited only after switching to the formula.
            if (c.limit_value) {
                Text(87, y, "=  Grenzwert");
            } else if (c.eta) {
                Field(121, y, c.x, format);
                Symbol(171, y, ETA, "1");
            } else {
                Field(136, y, c.x, format);
            }
            // The name x is left out where the German reference stands in for the formula, as no x
            // is asked for in that mode either.
            if (!(german_ && c.german)) Text(55, second, "   x    ");
            Text(82, second, "(Funktion wird ignoriert)", kSmall);
        }
        return below;
    }
    int Choice_Row(int y, int height, const Choice& c, const char* picture) {
        const int below = Choice_Rows(y, height, c);
        // The picture needs the y returned by Choice_Rows as its lower edge, so it can only be
        // added after the rows. A null name means a choice without a picture.
        if (picture) Picture(picture, y, below);
        return below;
    }

    // The partial factors of 2.4.2.4(1) with the column heads, from y.
    int Situation_Rows(int y, double* gamma_c, double* gamma_s, const char* title_line) {
        // The table is filled on the first call and keeps the pointers, so cp850 must return text
        // that stays valid and is not overwritten by its next call. The explanation lists, with
        // several cp850 calls in one expression, rely on the same.
        static const char* const kSituations[4] = {cp850("ständig und vorübergehend"), cp850("Ermüdung"), "Erdbeben",
                                                   cp850("außergewöhnlich")};
        y = Row(y, 23, "2.4.2.4", {cp850("Teilsicherheitsbeiwerte für"), title_line});
        // The result is ignored because the column heads and the grey line still have to go into
        // this row; the 24 added to y afterwards must match the height given here.
        Row(y, 24, "(1)", {cp850("im Grenzzustand der Tragfähigkeit"), "Bemessungssituation:"});
        Symbol(97, y, GAMMA, "c");
        Symbol(156, y, GAMMA, "s");
        Add_Line_to_View_Area(area_, 67, y + 7, 186, y + 7, g_grey);
        y += 24;
        // Without item 1 only the first situation is shown; the other three factors keep their
        // values in the block. Both arrays need four entries.
        const int rows = On(1) ? 4 : 1;
        for (int i = 0; i < rows; ++i) {
            Row(y, 18, "", {kSituations[i]});
            Field(76, y, &gamma_c[i]);
            Field(136, y, &gamma_s[i]);
            y += 18;
        }
        // A low row without text that closes the table with a little space below the last field.
        return Row(y, 7, "");
    }

    int Strength_Rows(int y, bool compression, bool tension, double* alpha_cc, double* alpha_ct,
                      const char* clause_cc, const char* clause_ct) {
        // The heading is drawn even if both flags are false, so callers must check beforehand that
        // at least one of the two is wanted.
        y = Row(y, 23, "3.1.6", {cp850("Bemessungswerte der Betondruck-"), "und Betonzugfestigkeit"});
        if (compression)
            y = Value_Row(y, 34, clause_cc, ALPHA, "cc", alpha_cc,
                          {cp850("Abminderungsbeiwert für die"), "Betondruckfestigkeit"});
        if (tension)
            y = Value_Row(y, 50, clause_ct, ALPHA, "ct", alpha_ct,
                          {cp850("Abminderungsbeiwert für die"), "Betonzugfestigkeit"});
        return y;
    }

    int Cover_Rows(int y) {
        y = Row(y, 24, "4.4.1.2", {"Mindestbetondeckung"});
        // Keeps the top of the head row, because y has to move on before the class rows while the
        // column heads still refer to it.
        const int heads = y;
        Row(y, 24, "(5)", {});
        if (g_editable) {
            Explain(y, {cp850("Mindestbetondeckung in Abhängig-"), "keit von der Expositionsklasse [cm]"});
        } else {
            // The locked page also names the class and the table. These four lines reach down to
            // heads + 28, beside the first class row at heads + 24, whose explanation column is
            // left empty for that reason.
            Explain(y, {cp850("Mindestbetondeckung in Abhängig-"), "keit von der Expositionsklasse [cm]",
                        cp850("für die Anforderungsklasse S4"), "(vgl. Tabelle 4.4N)"});
        }
        Text(59, heads, "Exp.");
        Symbol(94, heads, "C", "min,dur");
        Symbol(150, heads, DELTA "c", "dur," GAMMA);
        Add_Line_to_View_Area(area_, 59, heads + 7, 197, heads + 7, g_grey);
        y += 24;
        for (int i = 0; i < 12; ++i) {
            NAD_EC2_Draw_Row(area_, y, 18, "", "", "", kFont);
            // The class names come from the block, one for each of the twelve rows, and share
            // their index with the two number arrays.
            Text(59, y, b_.exposure_class[i]);
            Field(94, y, &b_.c_min_dur[i]);
            Field(150, y, &b_.dc_dur_gamma[i]);
            // The second class row has space in its explanation column, so the clause and text for
            // the right-hand column of numbers are put there. The offsets 3 and 14 keep the usual
            // 11 pixels between lines.
            if (i == 1) {
                Text(10, y, "(6)");
                Text(206, y + 3, "Mindestbetondeckung: additives", kSmall);
                Text(206, y + 14, "Sicherheitselement [cm]", kSmall);
            }
            y += 18;
        }
        y = Row(y, 7, "");
        y = Value_Row(y, 30, "(7)", DELTA "c", "dur,st", &b_.dc_dur_st,
                      {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
        y = Value_Row(y, 30, "(8)", DELTA "c", "dur,add", &b_.dc_dur_add,
                      {"Mindestbetondeckung: Beton mit", cp850("zusätzlichem Schutz [cm]")});
        y = Row(y, 24, "4.4.1.3", {cp850("Vorhaltemaß")});
        return Value_Row(y, 30, "(1)P", DELTA "c", "dev", &b_.dc_dev,
                         {cp850("Vorhaltemaß für die"), "Betondeckung [cm]"});
    }

    int Redistribution_Rows(int y) {
        // The array counts from 0 and the labels from 1, so k1 is k[0] and k6 is k[5].
        double* k = b_.k_redistribution;
        y = Row(y, 24, "5.5", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung"});
        y = Value_Row(y, 22, "(4)", "k", "1", &k[0], {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte"});
        y = Value_Row(y, 22, "", "k", "3", &k[2], {"zur Ermittlung des erlaubten", cp850("Umlagerungsverhältnisses")});
        y = Value_Row(y, 22, "", "k", "5", &k[4], {});
        y = Value_Row(y, 24, "", "k", "6", &k[5], {});
        // The order on the page is k1, k3, k5, k6, then k2 and k4: the two choices must be
        // neighbours, since one picture spans both from this y to the end of the second. That is
        // also why they use Choice_Rows and not Choice_Row.
        const int top = y;
        y = Choice_Rows(y, 40, {"k", "2", &b_.rule_form[3], &k[1]});
        y = Choice_Rows(y, 50, {"k", "4", &b_.rule_form[4], &k[3]});
        Picture("NAD\\NAD_Func1.bmp", top, y);
        return y;
    }

    // 6.2.2 (1): CRd,c, νmin and k1 of the buildings or the bridges.
    int Shear_Resistance_Rows(int y, const char* clause, double* c_rd_c, int* v_min_mode, double* v_min, double* k1) {
        // Buildings and bridges share this layout; the clause and the pointers decide which set of
        // numbers and which rule form is edited.
        y = Row(y, 23, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        Row(y, 23, clause, {"Beiwerte zur Ermittlung des", "Querkraftwiderstandes"});
        Symbol(67, y, "C", "Rd,c");
        Field(121, y, c_rd_c);
        Symbol(171, y, "/" GAMMA, "c");
        y += 23;
        Choice nu_min{NU, "min", v_min_mode, v_min};
        nu_min.short_label = true;
        // Both modes of νmin change with this flag: mode 2 asks for the coefficient over γc, mode
        // 1 shows the finished value with three decimals.
        nu_min.per_gamma_c = true;
        y = Choice_Row(y, 41, nu_min, "NAD\\NAD_Func2a.bmp");
        return Value_Row(y, 24, "", "k", "1", k1, {});
    }

    // 6.2.3: the strut angle limits, αcw and ν1.
    int Strut_Rows(int y, double* cot_min, double* cot_max, const char* clause_cw, double* alpha_cw, int* nu1_mode,
                   double* nu1, const char* picture) {
        y = Row(y, 23, "6.2.3", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
        y = Row(y, 20, "(2)", {cp850("Grenzen für die Druckstrebenneigung")});
        Row(y, 21, "", {"untere Grenze"});
        Text(63, y, "min cot " THETA);
        Field(142, y, cot_min);
        y += 21;
        Row(y, 30, "", {"obere Grenze"});
        Text(63, y, "max cot " THETA);
        Field(142, y, cot_max);
        y += 30;
        y = Row(y, 25, clause_cw, {"Beiwerte zur Ermittlung der maximalen", cp850("Querkrafttragfähigkeit")});
        Value_Row(y, 25, "", ALPHA, "cw", alpha_cw,
                  {cp850("Beiwert zur Berücksichtigung des"), cp850("Spannungszustands im Druckgurt")});
        // The next text is pulled up by 5 pixels: the steps 20 and 26 add up to 46, the same as
        // the row heights 25 and 21, so the choice below still begins where the frames end.
        y += 20;
        Row(y, 21, "", {cp850("Festigkeitsabminderungsbeiwert für"), "unter Querkraft gerissenem Beton"});
        y += 26;
        Choice c{NU, "1", nu1_mode, nu1, "%5.3f"};
        return Choice_Row(y, 50, c, picture);
    }

    int Shear_Rows(int y) {
        // Without item 30 just the heading of 6.2.2 is drawn, so that the factor of paragraph (6)
        // below does not stand without its chapter.
        if (On(30)) y = Shear_Resistance_Rows(y, "(1)", &b_.c_Rd_c, &b_.rule_form[5], &b_.v_min, &b_.k1_shear);
        else y = Row(y, 23, "6.2.2", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
        y = Row(y, 23, "(6)", {"Festigkeitsabminderungsbeiwert", cp850("für Querkraft")});
        y = Choice_Row(y, 50, {NU, "", &b_.rule_form[6], &b_.nu_v, "%5.3f"}, "NAD\\NAD_Func2b.bmp");
        if (On(11)) {
            y = Row(y, 23, "6.3.2(4)", {"Festigkeitsabminderungsbeiwert", cp850("für Torsion")});
            Choice torsion{NU, "", &b_.rule_form[6], &b_.nu_t, "%5.3f"};
            // Torsion uses the rule form of the shear factor above. Its locked buttons mirror that
            // choice, while its number nu_t is a separate one and stays editable.
            torsion.radio_enabled = &g_never;
            y = Choice_Row(y, 50, torsion, "NAD\\NAD_Func2b.bmp");
        }
        if (On(14)) {
            y = Row(y, 23, "11.6.1", {"Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung"});
            Row(y, 23, "(1)", {"Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton"});
            Symbol(67, y, "C", "lRd,c");
            Field(121, y, &b_.c_lRd_c);
            Symbol(171, y, "/" GAMMA, "c");
            y += 23;
            Choice nu_min{NU, "l,min", &b_.rule_form[7], &b_.v_l_min};
            nu_min.short_label = true;
            nu_min.per_gamma_c = true;
            y = Choice_Row(y, 41, nu_min, "NAD\\NAD_Func2c.bmp");
            y = Value_Row(y, 24, "", "k", "l1", &b_.k_l1, {});
            y = Row(y, 23, "(2)", {"Festigkeitsabminderungsbeiwert", cp850("bei Leichtbeton für Querkraft")});
            Choice nu_l{NU, "l", &b_.rule_form[8], &b_.nu_l, "%5.3f"};
            nu_l.eta = true;
            y = Choice_Row(y, 50, nu_l, "NAD\\NAD_Func2d.bmp");
        }
        if (On(12)) {
            // Starts 5 pixels higher and discards the result, so the 23 must be added again in the
            // Choice_Row call below.
            Row(y - 5, 23, "", {"Festigkeitsabminderungsbeiwert", cp850("bei Leichtbeton für Torsion")});
            Choice nu_l{NU, "l", &b_.rule_form[8], &b_.nu_l_torsion, "%5.3f"};
            nu_l.eta = true;
            // As with normal concrete, the rule form is shared with the shear factor
            // (rule_form[8]) and only shown here; the number is the torsion row's own.
            nu_l.radio_enabled = &g_never;
            y = Choice_Row(y + 23, 50, nu_l, "NAD\\NAD_Func2d.bmp");
        }
        if (On(13)) {
            y = Row(y, 23, "12.6.3", {"Querkraftbemesung, Bauteile aus", "unbewehrtem Beton"});
            Row(y, 30, "(2)", {cp850("Beiwert für die Bemessungs-"), "spannung"});
            Symbol(67, y, "k", "p");
            // The German rules give a reference in place of the field; k_p keeps its value in the
            // block.
            if (german_) Text(87, y, "s. NA-DE");
            else Field(121, y, &b_.k_p);
            y += 30;
        }
        if (On(30))
            y = Strut_Rows(y, &b_.cot_theta_min, &b_.cot_theta_max, "(3)", &b_.alpha_cw, &b_.rule_form[9], &b_.nu_1,
                           "NAD\\NAD_Func7a.bmp");
        if (On(14)) {
            y = Row(y, 23, "11.6.2", {"Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung"});
            y = Row(y, 21, "(1)", {cp850("Festigkeitsabminderungsbeiwert für"), "unter Querkraft geriss. Leichtbeton"});
            Choice nu_1l{NU, "1l", &b_.rule_form[10], &b_.nu_1l, "%5.3f"};
            nu_1l.eta = true;
            y = Choice_Row(y, 50, nu_1l, "NAD\\NAD_Func7b.bmp");
        }
        if (On(15)) {
            Row(y, 23, "6.2.4", {cp850("Schubkräfte zwischen Balkensteg"), "und Gurten (Plattenbalken, Doppel-T)"});
            // Advances by 20 although the row is 23 high, so the first row of the group overlaps
            // the heading's frame slightly.
            y += 20;
            y = Value_Row(y, 21, "(4)", "cot " THETA, "fz", &b_.cot_theta_f_tension,
                          {cp850("Druckstrebenneigung für Zuggurte")});
            y = Value_Row(y, 21, "", "cot " THETA, "fd", &b_.cot_theta_f_compression,
                          {cp850("Druckstrebenneigung für Druckgurte")});
            y = Value_Row(y, 30, "(6)", "k", "", &b_.k_flange,
                          {cp850("Beiwert für die aufnehmbare Zug-"), "spannung ohne Anschlussbewehrung"});
        }
        if (On(16)) {
            y = Row(y, 24, "6.2.5", {cp850("Schubkraftübertragung in Fugen")});
            // One tall frame holds the whole table. The rows stand at y + 40 to y + 94 in steps of
            // 18, inside the height of 117; a fifth row at y + 112 would touch the lower edge.
            Row(y, 117, "(1)", {"Rauhigkeitsbeiwerte c, " MU " und " NU, cp850("in Abhängigkeit von der"),
                                cp850("Oberflächenkategorie")});
            Text(67, y + 18, "c");
            Text(115, y + 18, MU);
            Text(163, y + 18, NU);
            Add_Line_to_View_Area(area_, 62, y + 25, 197, y + 25, g_grey);
            for (int i = 0; i < 4; ++i) {
                const int r = y + 40 + 18 * i;
                Field(62, r, &b_.roughness_c[i], "%4.2f");
                Field(110, r, &b_.roughness_mu[i], "%4.2f");
                Field(158, r, &b_.roughness_nu[i], "%4.2f");
                Text(206, r, b_.roughness_class[i], kSmall);
            }
            y += 117;
        }
        return y;
    }

    int Fatigue_Rows(int y, bool buildings_rule, const char* clause_k1, double* k1) {
        // When the flag is false nothing is drawn and y comes back unchanged.
        if (buildings_rule) {
            y = Row(y, 36, "6.8.7", {cp850("Nachweis gegen Ermüdung des"), "Betons unter Druck- oder", "Querkraftbeanspruchung"});
            y = Value_Row(y, 30, clause_k1, "k", "1", k1,
                          {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
        }
        return y;
    }

    int Detailing_Rows(int y) {
        if (On(18)) {
            y = Row(y, 21, "7.3.4", {"Berechnung der Rissbreite"});
            // A single frame holds both coefficients, the second one 21 pixels lower, so y moves
            // on only after both are placed.
            Row(y, 51, "(3)", {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"});
            Symbol(67, y, "k", "3");
            Field(136, y, &b_.k3_crack);
            Symbol(67, y + 21, "k", "4");
            Field(136, y + 21, &b_.k4_crack, "%5.3f");
            y += 51;
        }
        if (On(19)) {
            static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                                    cp850("Kragträger")};
            y = Row(y, 24, "7.4.2", {"Begrenzung der Verformungen", "ohne direkte Berechnung"});
            Row(y, 95, "(2)", {"Biegeschlankheit:", cp850("Beiwert zur Berücksichtigung des"), "statischen Systems"});
            // Stands at y + 17, level with the third explanation line, and to the right of its
            // text.
            if (!g_editable) Text(301, y + 17, "(vgl. Tabelle 7.4N)", kSmall);
            for (int i = 0; i < 5; ++i) {
                const int r = y + 18 * i;
                Text(67, r, "K");
                // Symbol is not used here: the system name takes the place of the subscript.
                Text(76, r + 2, kSystems[i], kSmall);
                Field(141, r, &b_.k_slenderness[i]);
            }
            y += 95;
        }
        if (On(20)) {
            y = Row(y, 21, "8.2", {cp850("Stababstände von Betonstählen")});
            y = Value_Row(y, 30, "(2)", "k", "1", &b_.k1_bar_spacing,
                          {cp850("Beiwert für den lichten Abstand zw."), cp850("parellelen Einzelstählen od. Stahllagen")});
        }
        if (On(21)) {
            y = Row(y, 23, "9.2.1.1", {cp850("Mindestbewehrung für Balken [cm²]")});
            Choice c{"A", "s,min", &b_.rule_form[0], &b_.as_min_beam};
            c.short_label = true;
            // Under the German rules the formula mode of this row shows the reference instead of
            // an x. The minimum for columns does not set this flag and keeps its field.
            c.german = true;
            c.clause = "(1)";
            y = Choice_Row(y, 50, c, "NAD\\NAD_Func5.bmp");
        }
        if (On(22)) {
            y = Row(y, 23, "9.2.1.2", {cp850("Mindeststützmomente"), "an gelenkigen Endauflagern"});
            y = Value_Row(y, 30, "(1)", BETA, "1", &b_.beta_1, {cp850("Anteil des größten Feldmoments"), cp850("am Stützmoment")},
                          "%5.3f");
        }
        if (On(23)) {
            y = Row(y, 23, "9.2.1.4", {"Verankerung der unteren", "Bewehrung an Endauflagern"});
            y = Value_Row(y, 30, "(1)", BETA, "2", &b_.beta_2, {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"},
                          "%5.3f");
        }
        if (On(24)) {
            y = Row(y, 20, "9.2.2", {"Querkraftbewehrung"});
            y = Row(y, 20, "(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
            Choice c{RHO, "w,min", &b_.rule_form[11], &b_.rho_w_min, "%5.3f"};
            c.short_label = true;
            c.german = true;
            y = Choice_Row(y, 50, c, "NAD\\NAD_Func6.bmp");
        }
        // Both items are needed here, whereas the bridge section asks for item 25 alone.
        if (On(25) && On(30))
            y = Column_Rows(y, &b_.rule_form[1], &b_.as_min_column, &b_.as_min_column_lower);
        if (On(26)) {
            y = Row(y, 23, "9.6.2", {"Vertikale Mindestbewehrung", cp850("für Wände [cm²]")});
            // Wall and column minimum use three decimals for the coefficient of the formula and
            // two for a fixed area in cm².
            Choice c{"A", "s,vmin", &b_.rule_form[2], &b_.as_vmin_wall, "%5.3f", "%5.2f"};
            c.short_label = true;
            c.german = true;
            c.clause = "(1)";
            y = Choice_Row(y, 30, c, "NAD\\NAD_Func3b.bmp");
        }
        return y;
    }

    // 9.5.2 (2): As,min of columns and its lower bound min As,min · Ac.
    int Column_Rows(int y, int* mode, double* as_min, double* lower) {
        Row(y + 5, 23, "9.5.2", {cp850("Mindestbewehrung für Stützen [cm²]")});
        // The heading row begins 5 pixels lower, so y moves by 5 + 23 = 28.
        y += 28;
        Choice c{"A", "s,min", mode, as_min, "%5.3f", "%5.2f"};
        c.short_label = true;
        c.clause = "(2)";
        const int below = Choice_Row(y, 60, c, "NAD\\NAD_Func3a.bmp");
        // The lower bound stands 20 pixels below the second button line, within the choice's
        // height of 60, and is shown in both modes.
        const int r = y + 38;
        // The third line has no radio button: its label starts further left,
        // so that the subscript stays clear of the field.
        Text(36, r, "   min A");
        // The label has 8 characters of 7 pixels from x 36, which ends at 92; the subscript
        // follows one pixel later.
        Text(93, r + 2, "s,min", kSmall);
        Field(136, r, lower, "%5.3f");
        Symbol(188, r, "A", "c");
        return below;
    }

    int Buildings(int y) {
        if (On(0)) {
            y = Situation_Rows(y, b_.gamma_c, b_.gamma_s, "Beton und Betonstahl");
            // The factors for serviceability share the columns at 76 and 136 with the table above,
            // so they need no heads of their own.
            Row(y, 24, "(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
            Field(76, y, &b_.gamma_c_ser);
            Field(136, y, &b_.gamma_s_ser);
            y += 18;
            y = Row(y, 7, "");
        }
        // The heading inside Strength_Rows is unconditional, so it is called only when one of its
        // two rows will follow.
        if (On(30) && (On(2) || On(3)))
            y = Strength_Rows(y, On(2), On(3), &b_.alpha_cc, &b_.alpha_ct, "(1)P", "(2)P");
        if (On(4)) {
            y = Row(y, 23, "11.3.5", {cp850("Bemessungswerte der Betondruck-"), "und Betonzugfestigkeit"});
            y = Value_Row(y, 34, "(1)", ALPHA, "lcc", &b_.alpha_lcc,
                          {cp850("Abminderungsbeiwert für die"), "Betondruckfestigkeit bei", "Leichtbeton"});
            y = Value_Row(y, 38, "(2)", ALPHA, "lct", &b_.alpha_lct,
                          {cp850("Abminderungsbeiwert für die"), "Betonzugfestigkeit bei", "Leichtbeton"});
        }
        if (On(5)) {
            y = Row(y, 23, "12.3.1", {cp850("Bemessungswerte der Betondruck-"), "und Betonzugfestigkeit"});
            y = Value_Row(y, 34, "(1)", ALPHA, "cc,pl", &b_.alpha_cc_pl,
                          {cp850("Abminderungsbeiwert für die"), "Betondruckfestigkeit bei", "unbewehrtem Beton"});
            y = Value_Row(y, 38, "", ALPHA, "ct,pl", &b_.alpha_ct_pl,
                          {cp850("Abminderungsbeiwert für die"), "Betonzugfestigkeit bei", "unbewehrtem Beton"});
        }
        if (On(6)) y = Cover_Rows(y);
        if (On(32)) {
            y = Row(y, 24, "5.2", {"Imperfektionen"});
            Row(y, 23, "(5)", {"Grundwert der Schiefstellung"});
            Symbol(67, y, THETA, "0");
            Text(121, y, "1/");
            // The block stores the divisor, not the angle: 200 appears as 1/200. No decimals are
            // shown.
            Field(141, y, &b_.theta_0_divisor, "%5.0f");
            y += 30;
        }
        if (On(7)) y = Redistribution_Rows(y);
        if (On(8)) {
            y = Row(y, 23, "5.8.3.1", {cp850("Grenzwerte der Schlankheit für"), "Einzeldruckglieder"});
            Choice c{LAMBDA, "lim", &b_.rule_form[15], &b_.lambda_lim};
            // Under the German rules this row shrinks to symbol and reference, but the formula
            // picture is still placed beside it.
            c.reference_only = true;
            c.clause = "(1)";
            y = Choice_Row(y, 50, c, "NAD\\NAD_Func8.bmp");
        }
        if (On(9)) {
            y = Row(y, 23, "5.8.6", {"Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)"});
            y = Value_Row(y, 40, "(3)", GAMMA, "cE", &b_.gamma_cE,
                          {cp850("Sicherheitsbeiwert für den E-Modul"), cp850("zur Berechnung von Formänderungen")});
        }
        if (On(10)) y = Shear_Rows(y);
        if (On(17)) {
            y = Row(y, 25, "6.8.4", {cp850("Nachweis gegen Ermüdung für"), "Beton- und Spannstahl"});
            y = Value_Row(y, 30, "(1)", GAMMA, "F,fat", &b_.gamma_F_fat,
                          {cp850("Sicherheitsbeiwert für die"), "Einwirkungen"});
            // The fatigue check of the concrete depends on item 30 in addition to item 17, which
            // already gates this block.
            y = Fatigue_Rows(y, On(30), "(1)", &b_.k1_fatigue);
        }
        return Detailing_Rows(y);
    }

    int Fire(int y) {
        y = Row(y, 21, "2.3", {"Bemessungswerte der", "Materialeigenschaften"});
        // Locked by g_never: the factor is shown for information even on an editable page.
        y = Value_Row(y, 30, "(2)", GAMMA, "M,fi", &b_.gamma_M_fi, {"Materialsicherheitsbeiwert"}, "%5.2f", &g_never);
        y = Row(y, 21, "3.2.3", {"Betonstahl"});
        Row(y, 30, "(5)", {"Betonstahl-Klasse"});
        Text(67, y, "Klasse");
        // This rule form counts from 0 (N is 0, X is 1), unlike the choices with 1 and 2, so it
        // must not be passed to Choice_Rows.
        Add_Radio_Button_to_View_Area(area_, 132, y, "N", kFont, BLACK_CI, 0, &b_.rule_form[13], &g_editable);
        Add_Radio_Button_to_View_Area(area_, 182, y, "X", kFont, BLACK_CI, 1, &b_.rule_form[13], &g_editable);
        y += 30;
        y = Row(y, 23, "3.3.3", {cp850("thermische Leitfähigkeit des Betons")});
        Choice c{LAMBDA, "c", &b_.rule_form[12], &b_.lambda_factor, "%5.3f"};
        // Mode 1 selects the limit value without a number; lambda_factor can be entered only in
        // the formula mode.
        c.limit_value = true;
        c.clause = "(1)";
        y = Choice_Row(y, 50, c, "NAD\\NAD_Func4.bmp");
        y = Row(y, 21, "6.1", {"Hochfester Beton"});
        Row(y, 30, "(5)", {cp850("Beton-Klasse für hochfesten Beton")});
        Text(62, y, "Klasse");
        static const char* const kClasses[3] = {"1", "2", "3"};
        for (int i = 0; i < 3; ++i)
            Add_Radio_Button_to_View_Area(area_, 127 + 30 * i, y, kClasses[i], kFont, BLACK_CI, i + 1,
                                          &b_.rule_form[14], &g_editable);
        y += 30;
        // Under the German rules both factors of high-strength concrete are display only, because
        // Fill_Nad_Ec2_Sheet sets them to 1.0.
        int* fixed_by_annex = german_ ? &g_never : &g_editable;
        if (On(28)) {
            y = Row(y, 21, "6.4.2.1", {cp850("Stützen und Wände")});
            y = Value_Row(y, 30, "(3)", "k", "", &b_.k_hsc,
                          {cp850("Beiwert für die Querschnittsreduktion"), "bei hochfestem Beton"}, "%5.3f",
                          fixed_by_annex);
        }
        if (On(29)) {
            y = Row(y, 21, "6.4.2.2", {"Balken und Platten"});
            y = Value_Row(y, 30, "(2)", "k", "m", &b_.k_m_hsc,
                          {cp850("Beiwert für die Momententragfähigkeit"), "bei hochfestem Beton"}, "%5.3f",
                          fixed_by_annex);
        }
        return y;
    }

    int Bridges(int y) {
        if (On(0)) {
            y = Situation_Rows(y, b_.bridge_gamma_c, b_.bridge_gamma_s, "Beton und Betonstahl nach Tab. 2.1DE");
            y = Row(y, 23, "5.10.9", {"Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit",
                                      cp850("und der Ermüdung")});
            Row(y, 24, "(1)P", {});
            Symbol(97, y, "r", "sup");
            Symbol(156, y, "r", "inf");
            Add_Line_to_View_Area(area_, 67, y + 7, 186, y + 7, g_grey);
            y += 24;
            Row(y, 18, "", {"sofortiger oder ohne Verbund"});
            Field(76, y, &b_.p_sup_pre);
            Field(136, y, &b_.p_inf_pre);
            y += 18;
            // Item 1 also decides whether the second pair of prestress factors is shown, as it
            // does for the further design situations.
            if (On(1)) {
                Row(y, 18, "", {cp850("Nachträglicher Verbund")});
                Field(76, y, &b_.p_sup_post);
                Field(136, y, &b_.p_inf_post);
                y += 18;
            }
            y = Row(y, 7, "");
        }
        if (On(2) || On(3))
            y = Strength_Rows(y, On(2), On(3), &b_.bridge_alpha_cc, &b_.bridge_alpha_ct, "(101)P", "(102)P");
        if (On(10)) {
            y = Shear_Resistance_Rows(y, "(101)", &b_.bridge_c_Rd_c, &b_.rule_form[17], &b_.bridge_v_min,
                                      &b_.bridge_k1);
            // Passes a null picture, so the ν1 choice of the bridges has its texts and fields but
            // nothing beside them.
            y = Strut_Rows(y, &b_.bridge_cot_theta_min, &b_.bridge_cot_theta_max, "(103)", &b_.bridge_alpha_cw,
                           &b_.rule_form[18], &b_.bridge_nu_1, nullptr);
        }
        if (On(17)) y = Fatigue_Rows(y, true, "(101)", &b_.bridge_k1_fatigue);
        if (On(2)) {
            static const char* const kClauses[5] = {"(102)", "(3)", "(5)", "(5)", "(5)"};
            static const char* const kTexts[5][2] = {
                {cp850("Faktor für zulässige"), "Betondruckspannung"},
                {cp850("Faktor fü Betondruckspannung"), "(lineares Kriechen)"},
                {cp850("Faktor fü Stahlspannung"), ""},
                {cp850("Faktor fü Stahlspannung"), "(infolge indirekter Einwirkung)"},
                {cp850("Faktor fü Spannstahlspannung"), ""}};
            static const char* const kIndices[5] = {"1", "2", "3", "4", "5"};
            Row(y, 23, "7.2", {});
            // Written directly and not through Row, which would put a single line at y instead of
            // y - 5.
            Text(206, y - 5, "Begrenzung der Spannungen", kSmall);
            y += 23;
            for (int i = 0; i < 5; ++i) {
                // An empty second text must not enter the list: two entries would lift the first
                // line by 5 pixels as if a second one followed.
                if (*kTexts[i][1]) {
                    Value_Row(y, 34, kClauses[i], "k", kIndices[i], &b_.bridge_k_stress[i], {kTexts[i][0], kTexts[i][1]});
                } else {
                    Value_Row(y, 34, kClauses[i], "k", kIndices[i], &b_.bridge_k_stress[i], {kTexts[i][0]});
                }
                // The rows are 34 high but only 23 apart, so their frames overlap; the last one
                // advances by its full height. Together that is 4 * 23 + 34 = 126 pixels.
                y += i < 4 ? 23 : 34;
            }
        }
        if (On(25)) y = Column_Rows(y, &b_.rule_form[16], &b_.bridge_as_min_column, &b_.bridge_as_min_column_lower);
        return y;
    }
};

}  // namespace

void Fill_Nad_Ec2_Sheet(int area, NadEc2Params* block, int editable) {
    // Comes first because every On call during Build depends on the selection.
    NAD_EC2_Select_Items();
    Fetch_Colours();
    // Reduced to 0 or 1 and set before the elements are added; they refer to this variable and not
    // to the argument.
    g_editable = editable ? 1 : 0;
    Clear_View_Area(area);
    if (block) {
        Page(area, block).Build();
        // Under the German rules the fill changes the block itself, even for a locked page or a
        // closed fire section. It happens before the update, and the fields already hold the
        // addresses of these two numbers.
        if (block->variant != 0) {
            block->k_hsc = 1.0;
            block->k_m_hsc = 1.0;
        }
    }
    // Reached with a null block as well, so the cleared area is shown empty.
    Update_View_Area(area);
}

// Changes only the flags; an area that is already filled needs another Fill_Nad_Ec2_Sheet to
// follow them. The stored colours and the editable flag are left alone.
void Reset_Nad_Ec2_Page() {
    g_open[0] = 1;
    g_open[1] = 0;
    g_open[2] = 1;
}

int NAD_EC2_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font) {
    // Hands on the shared drawer's result unchanged; Row and Choice_Rows return it as the y of the
    // next row, so the whole layout depends on it.
    return Nad_Draw_Page_Row(area, y, height, clause, symbol, explanation, font);
}
