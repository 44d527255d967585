// The Eurocode 3 page and the tables of EN 1993-1-8, -1-5, -1-9 and
// EN 1993-6 (see nad_di3_pages.h).
//
// A section of the page, from its title y t:
//      band (4, t-13)-(382, t+6), check box at (26, t) with the title
//      heading rows: a frame-only row, "Kapitel / Parameter / Erläuterung"
//      at t+30, a black line at t+36
//      the rows, each a call of the DI3 row drawer (frames around the clause
//      and explanation columns, texts at x 10, 67 and 206)
// The next title stands 30 pixels below the last row; a collapsed section
// takes 30 pixels.

#include "annex_pages/nad_di3_pages.h"

#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/nad_di3_print.h"
#include "annex/standards.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "dialog/view_area.h"
#include "platform/listlib/listlib.h"
#include "platform/window/colours.h"

namespace {

// Builds the page by stacking sections downwards: a section function takes the y of its title,
// adds rows, texts and fields at fixed offsets from it, and returns the y for the next title.
// Fill_NAD_DI3_Area passes one cursor through the two sheet fillers, which ask the DI3 items what
// to offer. The items must therefore be selected before any section runs. Fields and check boxes
// receive the addresses of values in the caller's block and of the module's flags, and the
// enabling flags are set anew at the start of a fill.
constexpr int kTitleFont = 0x11000;  // normal font, bold
constexpr int kClauseFont = 4096;    // clauses and symbols
constexpr int kTextFont = 4098;      // explanations and subscripts

// γ, η, λ̄, β and χ in the symbol font of the page and of the list.
constexpr const char* kGamma = "\xC0";
constexpr const char* kEta = "\xC1";
constexpr const char* kLambda = "\xC5";
constexpr const char* kBeta = "\xBB";

// Cleared by Reset_Nad_Di3_Pages, so that the next fill asks for the colours again.
bool g_colours_fetched = false;
int g_band_colour = 0;
int g_frame_colour = 0;

// These flags are handed by address to the check boxes of the section titles; the section
// functions read them on the next fill to decide between 30 pixels and the full section.
int g_basic_expanded = 1;  // EN 1993-1-1
int g_fire_expanded = 0;   // EN 1993-1-2
int g_joints_expanded = 1;   // EN 1993-1-8
int g_plates_expanded = 0;   // EN 1993-1-5
int g_fatigue_expanded = 0;  // EN 1993-1-9
int g_crane_expanded = 0;    // EN 1993-6

// The enabling flags are module variables because the fields take their addresses, which must stay
// valid after the fill has returned.
int g_editable = 0;
int g_always = 1;
int g_f_enabled = 0;       // f of 6.3.2.3(2): editable and given
int g_kc_choice_enabled = 0;  // the kc radios: editable and f not given
int g_kc_enabled = 0;      // kc: editable, f not given, kc not from the table

void Fetch_Colours() {
    if (g_colours_fetched) return;
    g_frame_colour = Nearest_RGB_Color(234, 255, 251);
    g_band_colour = Nearest_RGB_Color(205, 254, 244);
    g_colours_fetched = true;
}

using RowDrawer = int (*)(int, int, int, const char*, const char*, const char*, int);

// A row with the clause in the clause font and the explanation in the text
// font; the frames come with the clause.
int Row(RowDrawer draw, int area, int y, int height, const char* clause, const char* explanation) {
    // Only this call passes the height and so draws the frames. The second one has height 0 and
    // adds just its text, because repeated frames would cover the clause already drawn.
    const int below = draw(area, y, height, clause, "", "", kClauseFont);
    if (explanation && *explanation) draw(area, y, 0, "", "", explanation, kTextFont);
    return below;
}

void Text(int area, int x, int y, const char* text, int font) {
    Add_Text_to_View_Area(area, x, y, text, font, BLACK_CI, 0);
}

// A symbol in the parameter column with its subscript two pixels lower.
void Symbol(int area, int y, const char* symbol, const char* subscript) {
    Text(area, 67, y, symbol, kClauseFont);
    if (subscript && *subscript) Text(area, 75, y + 2, subscript, kTextFont);
}

void Field(int area, int x, int y, double* value, const char* format, int* enabled) {
    Add_Float_Field_to_View_Area(area, x, y, value, format, 0, BLACK_CI, enabled);
}

// Band and check box of a section title at t.
void Section_Title(int area, int t, const char* title, int* expanded) {
    Add_Rect_to_View_Area(area, 4, t - 13, 382, t + 6, g_band_colour);
    Add_Checkbox_to_View_Area(area, 26, t, title, kTitleFont, BLACK_CI, expanded, &g_always);
}

void Heading_Rows(RowDrawer draw, int area, int t, int frame_y, int frame_height) {
    // This frame closes the gap between the band and the heading row. Both pairs in use end at t +
    // 30: 24 + 6 and 19 + 11.
    draw(area, t + frame_y, frame_height, "", "", "", kClauseFont);
    draw(area, t + 30, 30, "Kapitel", "Parameter", cp850("Erläuterung"), kTitleFont);
    Add_Line_to_View_Area(area, 4, t + 36, 382, t + 36, BLACK_CI);
}

// Group 5.3.2: the bow imperfections e0/L = 1/n of the five buckling curves.
void Imperfection_Rows(int area, int t, NadDi3Part1* part) {
    static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                           "Knicklinie d"};
    // The rows join without gaps: 60 + 23 = 83, 83 + 18 = 101, 101 + 18 = 119, and the five curves
    // end at t + 209. Two-line texts are placed around the row's y, here at t + 55 and t + 66, and
    // must follow the row call, whose frame would otherwise cover them.
    Row(NAD_DI3_Draw_Row, area, t + 60, 23, "5.3.2", "");
    Text(area, 206, t + 55, cp850("Imperfektionen für die"), kTextFont);
    Text(area, 206, t + 66, "Tragwerksberechnung", kTextFont);
    Row(NAD_DI3_Draw_Row, area, t + 83, 18, "(3)b)", "");
    Text(area, 67, t + 83, " elastisch   plastisch", kClauseFont);
    Text(area, 206, t + 78, cp850("eingeprägte Vorkrümmung von"), kTextFont);
    Text(area, 206, t + 89, "Bauteilen", kTextFont);
    NAD_DI3_Draw_Row(area, t + 101, 18, "", "", "", kClauseFont);
    for (int x : {87, 146}) {
        // The blanks leave room for the subscript 0, which is drawn separately 8 pixels to the
        // right. The headings at 87 and 146 stand over the elastic and plastic fields at 76 and
        // 136.
        Text(area, x, t + 101, "e  /L", kClauseFont);
        Text(area, x + 8, t + 103, "0", kTextFont);
    }
    for (int i = 0; i < 5; ++i) {
        const int r = t + 119 + 18 * i;
        Row(NAD_DI3_Draw_Row, area, r, 18, "", kCurves[i]);
        // The block stores the denominator n, not the ratio: a value of 250 is shown as 1/250.
        Add_Float_Field_to_View_Area(area, 76, r, &part->e0_elastic[i], "1/%-3.0f", kClauseFont, BLACK_CI,
                                     &g_editable);
        Add_Float_Field_to_View_Area(area, 136, r, &part->e0_plastic[i], "1/%-3.0f", kClauseFont, BLACK_CI,
                                     &g_editable);
    }
}

// The rows γM0, γM1 (and γM2 with item 1) from r; returns the position after
// them.
int Partial_Factor_Rows(int area, int r, double* m0, double* m1, double* m2, bool bolt_lines) {
    static const char* const kExplanations[3] = {"Querschnittsversagen", cp850("Stabilitätsversagen"),
                                                 "Bruchversagen infolge Zug"};
    static const char* const kIndices[3] = {"M0", "M1", "M2"};
    double* const values[3] = {m0, m1, m2};
    // Without item 1 the third row is left out, and with it the bolt lines below, whatever
    // bolt_lines says.
    const int rows = NAD_DI3_Item(1) ? 3 : 2;
    int after = r;
    for (int i = 0; i < rows; ++i) {
        const int y = r + 18 * i;
        Row(NAD_DI3_Draw_Row, area, y, 18, "", kExplanations[i]);
        Symbol(area, y, kGamma, kIndices[i]);
        Field(area, 136, y, values[i], "%5.2f", &g_editable);
        after = y + 18;
        // The two further lines of the explanation follow at 11-pixel steps. From r = 100 the
        // factors stand at 100, 118 and 136, the lines at 147 and 158, and the result is 136 + 40
        // = 176; without the lines it is 154.
        if (i == 2 && bolt_lines) {
            Row(NAD_DI3_Draw_Row, area, y + 11, 18, "", "Beanspruchbarkeit von Schraube,");
            Row(NAD_DI3_Draw_Row, area, y + 22, 18, "", cp850("Schweißnaht, Blech auf Lochleibung"));
            after = y + 40;
        }
    }
    return after;
}

// Group 6.1 from p; returns the position reached.
int General_Rows(int area, int p, NadDi3Part1* part) {
    Row(NAD_DI3_Draw_Row, area, p, 23, "6.1", "Allgemeines");
    // Without item 0 the group shrinks to its heading. That happens when Fill_Nad_Di3_Sheet calls
    // it for item 5 alone.
    if (!NAD_DI3_Item(0)) return p + 23;
    Row(NAD_DI3_Draw_Row, area, p + 23, 18, "(1)", "");
    Text(area, 206, p + 18, cp850("Teilsicherheitsbeiwerte für"), kTextFont);
    Text(area, 206, p + 29, "Baustahl", kTextFont);
    // Item 2 decides two things here: without it the design situation is named beside the factors,
    // with it the third factor gets its bolt lines.
    if (!NAD_DI3_Item(2)) {
        Text(area, 67, p + 18, cp850("ständige und vorüber-"), kTextFont);
        Text(area, 67, p + 29, "gehende Situation", kTextFont);
    }
    int q = Partial_Factor_Rows(area, p + 52, &part->gamma_M0, &part->gamma_M1, &part->gamma_M2, NAD_DI3_Item(2));
    // The factors for the accidental situation repeat the same rows with their own values, 40
    // pixels below the first set, so that the two-line label fits between.
    if (NAD_DI3_Item(4)) {
        NAD_DI3_Draw_Row(area, q + 11, 18, "", "", "", kClauseFont);
        Text(area, 67, q + 6, cp850("außergewöhnliche"), kTextFont);
        Text(area, 67, q + 17, "Situation", kTextFont);
        const int after = Partial_Factor_Rows(area, q + 40, &part->gamma_M0_acc, &part->gamma_M1_acc,
                                              &part->gamma_M2_acc, false);
        // Partial_Factor_Rows returns the last y + 18 here, since no bolt lines are asked for.
        // With q = 200 and three factors the rows stand at 240, 258 and 276, after is 294 and the
        // group ends at 299.
        q = after - 18 + 23;  // the last row's y + 23
    }
    return q;
}

// Group 6.3.2 from w; ends at w + 210.
int Lateral_Torsional_Rows(int area, int w, NadDi3Part1* part) {
    // The offsets below are a chain of row heights: 28 + 23 = 51, then 69, 87, 110, 128, 151, 187
    // and 210. Changing one height means moving every later offset, the texts and fields beside it
    // and the returned value.
    NAD_DI3_Draw_Row(area, w, 30, "", "", "", kClauseFont);
    Row(NAD_DI3_Draw_Row, area, w + 10, 18, "6.3.2.2", "Biegedrillknicken");

    Row(NAD_DI3_Draw_Row, area, w + 28, 23, "(2)", "");
    Text(area, 67, w + 23, "Faktor f zur Modifizierung", kTextFont);
    // The blanks make room for the subscript LT at x 94. At least one must stay: a hex escape
    // takes in all hex digits that follow, and the a of the next word is one.
    Text(area, 67, w + 34, "von \xBC      ansetzen", kTextFont);
    Text(area, 94, w + 35, "LT", kTextFont);
    Text(area, 206, w + 23, "Allgemeiner Fall", kTextFont);
    // The check box has no text of its own because its label takes two lines, which are drawn
    // above as plain texts.
    Add_Checkbox_to_View_Area(area, 62, w + 28, nullptr, kTextFont, BLACK_CI, &part->f_in_general_case, &g_editable);

    Row(NAD_DI3_Draw_Row, area, w + 51, 18, "6.3.2.3", "");
    Text(area, 206, w + 43, "Biegedrillknicken gewalzter oder", kTextFont);
    Text(area, 206, w + 54, cp850("gleichartig geschweißter Querschnitte"), kTextFont);

    Row(NAD_DI3_Draw_Row, area, w + 69, 18, "(1)", "Schlankheitsgrad Gl. (6.57)");
    Text(area, 67, w + 69, kLambda, kClauseFont);
    Text(area, 76, w + 71, "LT,0", kTextFont);
    Field(area, 136, w + 69, &part->lambda_LT0, "%5.2f", &g_editable);

    Row(NAD_DI3_Draw_Row, area, w + 87, 23, "", "Korrekturfaktor Gl. (6.57)");
    Symbol(area, w + 87, kBeta, "");
    Field(area, 136, w + 87, &part->beta_LT, "%5.2f", &g_editable);

    Row(NAD_DI3_Draw_Row, area, w + 110, 18, "(2)", "Abminderungsfaktor \xBC");
    Text(area, 67, w + 110, "Faktor f vorgeben", kTextFont);
    Text(area, 309, w + 111, "LT", kTextFont);
    // f_given switches between two ways of input: set, it enables the value f below; cleared, it
    // enables the choice of kc. The flags for this are computed in Fill_Nad_Di3_Sheet, so a click
    // shows its effect there only with the next fill.
    Add_Checkbox_to_View_Area(area, 67, w + 110, nullptr, kTextFont, BLACK_CI, &part->f_given, &g_editable);

    NAD_DI3_Draw_Row(area, w + 128, 23, "", "", "", kClauseFont);
    Symbol(area, w + 128, "f", "");
    Field(area, 136, w + 128, &part->f_value, "%5.3f", &g_f_enabled);

    Row(NAD_DI3_Draw_Row, area, w + 151, 36, "(2)", "Abminderungsfaktor \xBC");
    Text(area, 309, w + 152, "LT", kTextFont);
    Text(area, 206, w + 162, "Korrekturbeiwert k", kTextFont);
    Text(area, 294, w + 163, "c", kTextFont);
    // The two buttons share kc_from_table: 1 takes the table, 0 the value entered below.
    Add_Radio_Button_to_View_Area(area, 67, w + 151, "aus Tabelle 6.6", kTextFont, BLACK_CI, 1, &part->kc_from_table,
                                  &g_kc_choice_enabled);
    Add_Radio_Button_to_View_Area(area, 67, w + 169, "k   vorgeben", kTextFont, BLACK_CI, 0, &part->kc_from_table,
                                  &g_kc_choice_enabled);
    const int grey = Nearest_RGB_Color(192, 192, 192);
    // The subscript is not part of the button's label, so its colour has to follow the enabling
    // flag by hand.
    Add_Text_to_View_Area(area, 73, w + 171, "c", kTextFont, g_kc_choice_enabled ? BLACK_CI : grey, 0);

    NAD_DI3_Draw_Row(area, w + 187, 23, "", "", "", kClauseFont);
    Symbol(area, w + 187, "k", "c");
    Field(area, 136, w + 187, &part->kc_value, "%5.3f", &g_kc_enabled);
    return w + 210;
}

// EN 1993-1-2 from its title f; returns the cursor after it.
int Fire_Section(int area, int f, NadDi3Part1* part) {
    Section_Title(area, f, "EN 1993-1-2 (Eurocode 3, Brandfall)", &g_fire_expanded);
    if (!g_fire_expanded) return f + 30;
    Heading_Rows(NAD_DI3_Draw_Row, area, f, 19, 11);
    Row(NAD_DI3_Draw_Row, area, f + 60, 18, "2.3", "Mechanisches Verhalten");
    Row(NAD_DI3_Draw_Row, area, f + 78, 18, "(1)", "Materialsicherheit (Brandfall)");
    Symbol(area, f + 78, kGamma, "M,fi");
    Field(area, 136, f + 78, &part->gamma_M_fi, "%5.2f", &g_editable);
    // The last row ends at f + 96; the usual 30 pixels to the next title are added.
    return f + 126;
}

// ---- the parts page ----

const NadDi3JointFactor kAnchorage = {"Mu", &NadDi3Part8::gamma_Mu, "Verankerung"};

int Joints_Section(int area, int t, NadDi3Part8* part) {
    Section_Title(area, t, cp850("EN 1993-1-8 (Eurocode 3, Anschlüsse)"), &g_joints_expanded);
    if (!g_joints_expanded) return t + 30;
    Heading_Rows(NAD_DI3_Parts_Draw_Row, area, t, 24, 6);
    Row(NAD_DI3_Parts_Draw_Row, area, t + 60, 23, "2.2", "Allgemeine Anforderungen");
    Row(NAD_DI3_Parts_Draw_Row, area, t + 83, 18, "(2)", "");
    Text(area, 206, t + 78, cp850("Teilsicherheitsbeiwerte für"), kTextFont);
    Text(area, 206, t + 89, cp850("Anschlüsse"), kTextFont);
    int y = t + 106;
    // The lambda holds y by reference, so each call places one row and moves the cursor 18 pixels
    // on. The entry's member pointer picks the value in the block, which lets a new factor in the
    // table appear without further code here.
    auto factor_row = [&](const NadDi3JointFactor& f) {
        Row(NAD_DI3_Parts_Draw_Row, area, y, 18, "", f.explanation);
        Symbol(area, y, kGamma, f.index);
        Field(area, 136, y, &(part->*f.value), "%5.2f", &g_editable);
        y += 18;
    };
    for (const NadDi3JointFactor& f : kNadDi3JointFactors) factor_row(f);
    // The anchorage factor is not taken from the shared table but added as a row of its own after
    // it.
    factor_row(kAnchorage);
    // A closing row of 7 pixels extends the frames below the last factor. If that factor stood at
    // y = 300, the cursor is 318 here and the next title comes at 318 + 7 + 30 = 355.
    return NAD_DI3_Parts_Draw_Row(area, y, 7, "", "", "", kClauseFont) + 30;
}

int Plates_Section(int area, int t, NadDi3Part8* part) {
    Section_Title(area, t, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &g_plates_expanded);
    if (!g_plates_expanded) return t + 30;
    Heading_Rows(NAD_DI3_Parts_Draw_Row, area, t, 19, 11);
    Row(NAD_DI3_Parts_Draw_Row, area, t + 60, 18, "3.3", "Schubverzerrungen");
    Row(NAD_DI3_Parts_Draw_Row, area, t + 78, 30, "(1)", "Anmerkungen");
    Text(area, 67, t + 78, "Anmerk.", kClauseFont);
    // The number of the note is itself the stored value, 2 or 3; with any other value in
    // shear_lag_note neither button matches.
    Add_Radio_Button_to_View_Area(area, 142, t + 78, "2", kClauseFont, BLACK_CI, 2, &part->shear_lag_note,
                                  &g_editable);
    Add_Radio_Button_to_View_Area(area, 182, t + 78, "3", kClauseFont, BLACK_CI, 3, &part->shear_lag_note,
                                  &g_editable);
    Row(NAD_DI3_Parts_Draw_Row, area, t + 108, 18, "5.1", "Schubbeulen");
    Row(NAD_DI3_Parts_Draw_Row, area, t + 126, 18, "(2)", "Beiwert");
    Text(area, 67, t + 126, kEta, kClauseFont);
    Field(area, 136, t + 126, &part->eta, "%5.2f", &g_editable);
    return t + 174;
}

int Fatigue_Section(int area, int t, NadDi3Part8* part) {
    Section_Title(area, t, cp850("EN 1993-1-9 (Eurocode 3, Ermüdung)"), &g_fatigue_expanded);
    if (!g_fatigue_expanded) return t + 30;
    Heading_Rows(NAD_DI3_Parts_Draw_Row, area, t, 19, 11);
    Row(NAD_DI3_Parts_Draw_Row, area, t + 60, 23, "3", "Bemessungskonzepte");
    Row(NAD_DI3_Parts_Draw_Row, area, t + 83, 25, "(7)", "");
    // The blanks in these two heading lines place the words over the field columns at x 67 and
    // 136.
    Text(area, 67, t + 78, "     Schadensfolgen       ", kTextFont);
    Text(area, 67, t + 89, "  niedrig             hoch", kTextFont);
    Text(area, 206, t + 78, cp850("Teilsicherheitsbeiwerte für"), kTextFont);
    Text(area, 206, t + 89, cp850("die Ermüdungsfestigkeit"), kTextFont);
    Row(NAD_DI3_Parts_Draw_Row, area, t + 108, 18, "", "Schadenstoleranz");
    // Here both columns hold fields, low consequences at x 67 and high at 136, so the symbol
    // cannot stand in the parameter column.
    Field(area, 67, t + 108, &part->gamma_Mf_dt_low, "%5.2f", &g_editable);
    Field(area, 136, t + 108, &part->gamma_Mf_dt_high, "%5.2f", &g_editable);
    Row(NAD_DI3_Parts_Draw_Row, area, t + 126, 18, "", cp850("Versagen ohne Vorankündigung"));
    Field(area, 67, t + 126, &part->gamma_Mf_sl_low, "%5.2f", &g_editable);
    Field(area, 136, t + 126, &part->gamma_Mf_sl_high, "%5.2f", &g_editable);
    // One symbol serves both rows: it stands in the clause column at t + 117, halfway between t +
    // 108 and t + 126.
    Text(area, 37, t + 117, kGamma, kClauseFont);
    Text(area, 45, t + 119, "Mf", kTextFont);
    return t + 174;
}

int Crane_Section(int area, int t, NadDi3Part8* part) {
    Section_Title(area, t, "EN 1993-6 (Eurocode 3, Kranbahnen)", &g_crane_expanded);
    if (!g_crane_expanded) return t + 30;
    Heading_Rows(NAD_DI3_Parts_Draw_Row, area, t, 19, 11);
    Row(NAD_DI3_Parts_Draw_Row, area, t + 60, 18, "7.5", "Elastisches Verhalten");
    Row(NAD_DI3_Parts_Draw_Row, area, t + 78, 18, "(1)", "Materialsicherheit (GZG)");
    Symbol(area, t + 78, kGamma, "M,ser");
    Field(area, 136, t + 78, &part->gamma_M_ser, "%5.2f", &g_editable);
    return t + 126;
}

}  // namespace

void Reset_Nad_Di3_Pages() {
    g_colours_fetched = false;
    g_basic_expanded = 1;
    g_fire_expanded = 0;
    g_joints_expanded = 1;
    g_plates_expanded = 0;
    g_fatigue_expanded = 0;
    g_crane_expanded = 0;
}

void Fill_Nad_Di3_Sheet(int area, int* y, NadDi3Part1* part, int editable) {
    if (!y || !part) return;
    // Must come before the first NAD_DI3_Item query, since the answers decide which rows exist and
    // where the later ones stand.
    NAD_DI3_Select_Items();
    Fetch_Colours();
    g_editable = editable ? 1 : 0;
    // Of f and kc at most one can be edited. On an editable page f_given = 1 yields the flags 1,
    // 0, 0; f_given = 0 yields 0, 1, 1 with kc_from_table = 0 and 0, 1, 0 when the table is used.
    g_f_enabled = g_editable && part->f_given ? 1 : 0;
    g_kc_choice_enabled = g_editable && !part->f_given ? 1 : 0;
    g_kc_enabled = g_kc_choice_enabled && part->kc_from_table == 0 ? 1 : 0;

    const int t = *y;
    Section_Title(area, t, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &g_basic_expanded);
    int f = t + 30;
    if (g_basic_expanded) {
        Heading_Rows(NAD_DI3_Draw_Row, area, t, 24, 6);
        int p = t + 60;
        if (NAD_DI3_Item(10)) {
            Imperfection_Rows(area, t, part);
            p = t + 214;
        }
        int w = p;
        // Item 5 alone also needs this call, for the heading 6.1. With t = 20, items 10 and 5 but
        // not 0, p is 234, the heading ends at 257, the next group at 467, and f becomes 497.
        if (NAD_DI3_Item(0) || NAD_DI3_Item(5)) w = General_Rows(area, p, part);
        if (NAD_DI3_Item(5)) w = Lateral_Torsional_Rows(area, w, part);
        f = w + 30;
    }
    *y = NAD_DI3_Item(9) ? Fire_Section(area, f, part) : f;
}

void Fill_Nad_Di3_Parts_Sheet(int area, int* y, NadDi3Part8* part, int editable) {
    if (!y || !part) return;
    // Repeated here because this filler can be called without the other one.
    NAD_DI3_Select_Items();
    Fetch_Colours();
    g_editable = editable ? 1 : 0;
    // The joints need three items together, the other sections one each. A section not offered
    // leaves the cursor alone, so the next one moves up without a gap.
    if (NAD_DI3_Item(0) && NAD_DI3_Item(2) && NAD_DI3_Item(3)) *y = Joints_Section(area, *y, part);
    if (NAD_DI3_Item(6)) *y = Plates_Section(area, *y, part);
    if (NAD_DI3_Item(7)) *y = Fatigue_Section(area, *y, part);
    if (NAD_DI3_Item(8)) *y = Crane_Section(area, *y, part);
}

namespace {

int Row_Colour() { return Nearest_RGB_Color(234, 255, 251); }

// Shared by both public row functions, which differ only in frame_above. Frames are drawn before
// the texts so that these stay visible. With y = 100, height 18 and frame_above 10 they reach from
// 90 to 118; the next row at 118 starts its frames at 108 and overlaps these by 10 pixels, so rows
// have to be added from top to bottom.
int Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
             int font, int frame_above) {
    if (height != 0) {
        // The minimum of 2 applies to the frame only; the returned position still advances by 1.
        const int bottom = y + (height == 1 ? 2 : height);
        const int colour = Row_Colour();
        Add_Rect_to_View_Area(area, 4, y - frame_above, 56, bottom, colour);
        Add_Rect_to_View_Area(area, 200, y - frame_above, 382, bottom, colour);
    }
    if (clause && *clause) Add_Text_to_View_Area(area, 10, y, clause, font, BLACK_CI, 0);
    if (symbol && *symbol) Add_Text_to_View_Area(area, 67, y, symbol, font, BLACK_CI, 0);
    if (explanation && *explanation) Add_Text_to_View_Area(area, 206, y, explanation, font, BLACK_CI, 0);
    return y + height;
}

}  // namespace

int NAD_DI3_Draw_Row(int area, int y, int height, const char* clause, const char* symbol, const char* explanation,
                     int font) {
    return Draw_Row(area, y, height, clause, symbol, explanation, font, font == 4098 ? 8 : 10);
}

int NAD_DI3_Parts_Draw_Row(int area, int y, int height, const char* clause, const char* symbol,
                           const char* explanation, int font) {
    return Draw_Row(area, y, height, clause, symbol, explanation, font, 10);
}

void Fill_NAD_DI3_Area(int area, NadDi3Params* block, int editable) {
    // Without a block the area keeps its former content, as the return comes before the clearing.
    if (!block) return;
    Clear_View_Area(area);
    // The cursor is the y of the first title, not the upper edge: its band starts 13 pixels
    // higher, at 7.
    int y = 20;
    Fill_Nad_Di3_Sheet(area, &y, &block->part1, editable);
    Fill_Nad_Di3_Parts_Sheet(area, &y, &block->part8, editable);
    Update_View_Area(area);
}
