// The Eurocode 5 page (see nad_ec5_page.h).
//
// The sections stand from the top in the order material factors (item 1),
// kmod (2), kdef (3), deflection limits (4), crack factor (5), torsion (8),
// serviceability (6), slenderness factor (0). A title at t is a band
// (4, t-13)-(382, t+6) with a check box at (26, t); an open section moves t
// by its own height, a closed one by 25, one not offered not at all. With
// item 0 a line of text stands at the top and t starts at 45, else at 20.
// The clause table (item 7) follows, its band from t+2 and its rows from
// t+75, each drawn by NAD_EC5_Draw_Row.

#include "annex_pages/nad_ec5_page.h"

#include <string>

#include "annex_pages/nad_flags.h"
#include "base/cp850.h"
#include "dialog/view_area.h"
#include "platform/window/colours.h"
#include "platform/window/environment.h"

namespace {

// Builds the timber page from scratch into a view area: Fill_Nad_Ec5_Sheet clears the area, walks
// kSections from top to bottom and then adds the clause table. Fields, radio buttons and check
// boxes are given addresses of block members or of variables in this file, so the block has to
// outlive the page built on it. An open section returns the distance to the next title, which
// carries t down the page. The statics keep the open flags, the enabling and the block between
// builds, and the crack-factor callback works on that block. Pictures are drawn through a callback
// registered with their boxes.
constexpr int kTitleFont = 0x11000;
constexpr int kClauseFont = 4096;  // clauses and symbols
constexpr int kTextFont = 4098;    // texts and subscripts
constexpr int kCaptionFont = 0x1006 | 0x40000;
constexpr int kTopFont = 0x1004 | 0x20000;
constexpr const char* kGamma = "\xC0";  // γ in the symbol font

// Set by Fill_Nad_Ec5_Sheet and read by the crack-factor callback, whose arguments carry no block.
// It is null after a reset or a build with a null block, and the callback then does nothing.
NadEc5Params* g_block = nullptr;
int g_editable = 0;
int g_always = 1;
int g_crack_fields = 0;  // kcr fields of the crack section: editable and kcr given
int g_crack_rule = 0;    // kcr after the German annex (its check box)
// The initialiser needs one entry per item: with a larger kNadEc5ItemCount the entries left out
// would be 0 and those sections would start closed, although Reset_Nad_Ec5_Page opens them all.
int g_expanded[kNadEc5ItemCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1};  // by item; 7 the clause table
// Picture numbers with lasting addresses, since a drawn box is handed a pointer to its number and
// the drawing callback reads the number through it.
int g_picture[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

bool g_colours_fetched = false;
int g_frame_colour = 0;
int g_band_colour = 0;

// Looks the two colours up once and caches them until the page is reset. Title and Clause_Table
// read g_band_colour directly, so this has to run before them.
void Fetch_Colours() {
    if (g_colours_fetched) return;
    g_frame_colour = Nearest_RGB_Color(234, 255, 251);
    g_band_colour = Nearest_RGB_Color(205, 254, 244);
    g_colours_fetched = true;
}

void Text(int area, int x, int y, const char* text, int font) {
    Add_Text_to_View_Area(area, x, y, text, font, BLACK_CI, 0);
}

void Field(int area, int x, int y, double* value, const char* format, int* enabled = &g_editable) {
    Add_Float_Field_to_View_Area(area, x, y, value, format, 0, BLACK_CI, enabled);
}

void Draw_Picture(int x1, int y1, int x2, int y2, void* picture) {
    NAD_EC5_Draw_Bitmap(x1, y1, x2, y2, static_cast<const int*>(picture));
}

// n counts from 1, so picture 5 is entry 4 of g_picture. The corner x2, y2 matters to the box
// alone; the bitmap is drawn at its own size from x1, y1.
void Picture(int area, int n, int x1, int y1, int x2, int y2) {
    Add_Drawn_Box_to_View_Area(area, x1, y1, x2, y2, &g_picture[n - 1], Draw_Picture);
}

// The check box writes straight into g_expanded[item], and the new state changes the layout when
// the page is next built. For t = 45 the band covers y 32 to 51.
void Title(int area, int t, const char* title, int item) {
    Add_Rect_to_View_Area(area, 4, t - 13, 382, t + 6, g_band_colour);
    Add_Checkbox_to_View_Area(area, 26, t, title, kTitleFont, BLACK_CI, &g_expanded[item], &g_always);
}

// ---- the sections; each returns how far t moves when it is open ----

int Material_Factors(int area, int t, NadEc5Params* b) {
    Picture(area, 5, 16, t + 13, 410, t + 153);
    Field(area, 201, t + 49, &b->gamma_m_solid, "%4.2f");
    Field(area, 201, t + 71, &b->gamma_m_glulam, "%4.2f");
    Field(area, 201, t + 125, &b->gamma_m_accidental, "%4.2f");
    Picture(area, 8, 17, t + 148, 410, t + 288);
    Field(area, 201, t + 183, &b->gamma_m_fire, "%4.2f");
    return 263;
}

int Modification_Factors(int area, int t, NadEc5Params* b) {
    Text(area, 16, t + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", kCaptionFont);
    Picture(area, 1, 16, t + 35, 410, t + 175);
    // The first index of k_mod is the row and the second the column; the last field, d = 4 and s =
    // 2, lands at x 202, y t+158. The steps of 54 and 18 have to match the cells of picture 1.
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s) Field(area, 94 + 54 * s, t + 86 + 18 * d, &b->k_mod[d][s], "%4.2f");
    Text(area, 16, t + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", kCaptionFont);
    Picture(area, 2, 16, t + 195, 410, t + 285);
    Add_Checkbox_to_View_Area(area, 38, t + 208, "                                   ", 0, BLACK_CI, &b->gamma_m_option,
                              &g_editable);
    return 310;
}

int Deformation_Factors(int area, int t, NadEc5Params* b) {
    Text(area, 16, t + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", kCaptionFont);
    Picture(area, 3, 16, t + 35, 410, t + 175);
    for (int s = 0; s < 3; ++s) Field(area, 92 + 54 * s, t + 87, &b->k_def[s], "%4.2f");
    return 120;
}

int Deflection_Limits(int area, int t, NadEc5Params* b) {
    Text(area, 16, t + 25, cp850("gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"), kCaptionFont);
    Picture(area, 4, 16, t + 35, 410, t + 140);
    double* const limits[3][2] = {{&b->w_inst_limit, &b->w_inst_limit_cantilever},
                                  {&b->w_fin_limit, &b->w_fin_limit_cantilever},
                                  {&b->w_net_fin_limit, &b->w_net_fin_limit_cantilever}};
    for (int k = 0; k < 3; ++k) {
        Field(area, 106, t + 90 + 21 * k, limits[k][0], "%3.0f");
        Field(area, 170, t + 90 + 21 * k, limits[k][1], "%3.0f");
    }
    return 165;
}

int Crack_Factor(int area, int t, NadEc5Params* b) {
    // Gives 1 just for an editable page in mode 1, where the two given factors apply; in mode 2
    // the fields are shown but locked.
    g_crack_fields = g_editable && b->k_cr_by_code == 1 ? 1 : 0;
    Picture(area, 6, 16, t + 10, 410, t + 170);
    Add_Radio_Button_to_View_Area(area, 114, t + 73, "        ", 0, BLACK_CI, 1, &b->k_cr_by_code, &g_editable);
    Add_Radio_Button_to_View_Area(area, 114, t + 116, "        ", 0, BLACK_CI, 2, &b->k_cr_by_code, &g_editable);
    Field(area, 187, t + 72, &b->k_cr_solid, "%4.2f", &g_crack_fields);
    Field(area, 187, t + 90, &b->k_cr_other, "%4.2f", &g_crack_fields);
    return 185;
}

int Torsion(int area, int t, NadEc5Params* b) {
    Picture(area, 9, 16, t + 10, 410, t + 170);
    Field(area, 290, t + 90, &b->k_shape_factor, "%4.2f");
    Field(area, 290, t + 108, &b->k_shape_max, "%4.2f");
    return 140;
}

int Serviceability(int area, int t, NadEc5Params* b) {
    Picture(area, 7, 16, t + 10, 410, t + 140);
    const char* const blanks = "                  ";
    // The two buttons share one int and store 1 or 2 in it, so despite its name
    // w_net_fin_characteristic is a choice of two values and not a 0/1 flag.
    Add_Radio_Button_to_View_Area(area, 160, t + 94, blanks, 0, BLACK_CI, 1, &b->w_net_fin_characteristic,
                                  &g_editable);
    Add_Radio_Button_to_View_Area(area, 160, t + 115, blanks, 0, BLACK_CI, 2, &b->w_net_fin_characteristic,
                                  &g_editable);
    return 160;
}

int Slenderness_Factor(int area, int t, NadEc5Params* b) {
    Text(area, 16, t + 25, cp850("DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"), kCaptionFont);
    Text(area, 16, t + 45, cp850("Faktor                   (nur für Brettschichtholz)"), kClauseFont);
    Field(area, 76, t + 45, &b->ltb_factor, "%4.2f");
    return 65;
}

// fill adds the controls of an open section below its title at t and returns the distance to the
// next title, so a change to the height of a section must be matched in its return value.
struct Section {
    int item;
    const char* title;
    int (*fill)(int area, int t, NadEc5Params* b);
};

// The order here is the order on the page and is independent of the item numbers, which index
// g_expanded and are asked of NAD_EC5_Item. Titles are kept as pointers, so the converted texts
// must stay valid for the run.
const Section kSections[] = {
    {1, "Materialsicherheitsbeiwerte", Material_Factors},
    {2, "Modifikationsbeiwerte", Modification_Factors},
    {3, "Verformungsbeiwerte", Deformation_Factors},
    {4, "Verformungsgrenzwerte", Deflection_Limits},
    {5, cp850("Tragfähigkeit: Rissfaktor"), Crack_Factor},
    {8, cp850("Tragfähigkeit: Nachweis der Torsionsspannungen"), Torsion},
    {6, "Gebrauchstauglichkeit: 3. Teilnachweis", Serviceability},
    {0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", Slenderness_Factor},
};

// ---- the clause table ----

// A row: frames and the clause in the clause font, the other texts in the
// text font over it.
void Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
         int clause_font = kClauseFont) {
    // Frames come with the clause alone; the second call has height 0 and so adds the other texts
    // without drawing the frames again over the clause.
    NAD_EC5_Draw_Row(area, y, height, clause, "", "", clause_font);
    NAD_EC5_Draw_Row(area, y, 0, "", parameter, explanation, kTextFont);
}

// A row of height "18, then 20": the clause with its frames of 18, then the
// texts with frames of 20 at the same y.
void Double_Row(int area, int y, const char* clause, const char* parameter, const char* explanation) {
    NAD_EC5_Draw_Row(area, y, 18, clause, "", "", kClauseFont);
    NAD_EC5_Draw_Row(area, y, 20, "", parameter, explanation, kTextFont);
}

void Option(int area, int y, int* value) {
    Add_Checkbox_to_View_Area(area, 62, y, "", kTextFont, BLACK_CI, value, &g_editable);
}

// The symbol, its subscript two pixels lower and the field start between x 56 and 200, in the gap
// that the two frames of a row leave open.
void Partial_Factor(int area, int y, const char* explanation, double* value, const char* clause = "") {
    Row(area, y, 18, clause, "", explanation, kTextFont);
    Text(area, 67, y, kGamma, kClauseFont);
    Text(area, 75, y + 2, "M", kTextFont);
    Field(area, 136, y, value, "%5.2f");
}

// k with the subscript "cr" and its field in the clause table.
void Crack_Row(int area, int y, const char* clause, const char* explanation, double* value) {
    Row(area, y, 18, clause, "", explanation);
    Text(area, 67, y, "k", kClauseFont);
    Text(area, 75, y + 2, "cr", kTextFont);
    Field(area, 136, y, value, "%5.2f");
}

// Continues the clause table at t+360 for a block with a non-zero variant. The offsets are fixed
// sums of the row steps, 23 after a heading or a double row and 18 after a plain one, as in 396 +
// 23 = 419 and 419 + 18 = 437. An inserted row therefore means moving every offset after it.
void Extended_Rows(int area, int t, NadEc5Params* b) {
    Partial_Factor(area, t + 360, "Stahl in Verbindungen", &b->gamma_m_product[8]);
    Partial_Factor(area, t + 378, "Gipskarton, etc.", &b->gamma_m_product[9]);
    Row(area, t + 396, 23, "3.1.3", "", "Modifikationsbeiwerte");
    Row(area, t + 419, 18, "", "Tabelle NA.4 anwenden", "");
    Option(area, t + 419, &b->use_table_na4);
    Row(area, t + 437, 23, "8.3.2", "", cp850("fax, fhead für profilierte Nägel"));
    Row(area, t + 460, 18, "", "Tabelle NA.15 anwenden", "");
    Option(area, t + 460, &b->use_table_na15);
    Row(area, t + 478, 23, "8.3.1.2", "", "Holz-Holz-Nagelverbindungen");
    Double_Row(area, t + 501, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d");
    Option(area, t + 501, &b->use_na11);
    Row(area, t + 524, 23, "6.1.7", "", "GZT: Schub");
    Row(area, t + 547, 18, "(2)", "   cr nach NA-DE anwenden", "");
    Text(area, 67, t + 545, "k", kClauseFont);
    // This box is bound to g_crack_rule and not to the block, because a check box yields 0 or 1
    // while k_cr_by_code holds 1 or 2; the callback translates between them.
    Option(area, t + 547, &g_crack_rule);
    // The call names no item and belongs to the check box added just before it, so nothing may be
    // added between the two.
    Set_Item_Change_Callback(area, NAD_EC5_Crack_Factor_Changed);
    Row(area, t + 565, 23, "8.5.3", "", "Gewindestangen zulassen");
    Row(area, t + 588, 18, "(2)", "Gewindestangen nach NA-DE", "");
    Option(area, t + 588, &b->threaded_rods);
    Row(area, t + 606, 23, "6.3.3", "", "Biegedrillknicknachweis");
    Row(area, t + 629, 18, "(7)", "Biegedrillknicken nach NA-DE", "");
    Option(area, t + 629, &b->ltb_by_annex);
    Row(area, t + 647, 23, "8.2.4", "", "Verbindungsmittel");
    Row(area, t + 670, 18, "(1)", "Vereinfachtes Verfahren nach NA-DE", "");
    Option(area, t + 670, &b->fasteners_simplified);
    Row(area, t + 688, 23, "9.2.4.2", "", "Wandscheiben Verfahren A");
    struct Wall {
        int dy;
        const char* parameter;
        const char* explanation;
        int* value;
    };
    const Wall walls[] = {
        {711, "NA.20 anwenden", cp850("Abminderung d. Tragfähigkeit"), &b->reduce_short_panels},
        {734, "NA.21 anwenden", cp850("Erhöhung d. Tragfähigkeit"), &b->sill_pressure_increase},
        {757, "NA.8.1.6 anwenden", "Zugverbindungen", &b->tension_reduction},
        {780, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &b->hole_plus_1mm},
    };
    for (const Wall& w : walls) {
        Double_Row(area, t + w.dy, "", w.parameter, w.explanation);
        Option(area, t + w.dy, w.value);
    }
}

void Clause_Table(int area, int t, NadEc5Params* b) {
    Add_Rect_to_View_Area(area, 4, t + 2, 382, t + 21, g_band_colour);
    Add_Checkbox_to_View_Area(area, 26, t + 15, "EN 1995-1-1 (Eurocode 5, Grundnorm)", kTitleFont, BLACK_CI,
                              &g_expanded[7], &g_always);
    if (!g_expanded[7]) return;
    NAD_EC5_Draw_Row(area, t + 34, 11, "", "", "", kClauseFont);
    NAD_EC5_Draw_Row(area, t + 45, 30, "Kapitel", "Parameter", cp850("Erläuterung"), kTitleFont);
    Add_Line_to_View_Area(area, 4, t + 51, 382, t + 51, BLACK_CI);

    Row(area, t + 75, 23, "2.3.1.2", "", "Zuordnung von Einwirkungen zu");
    Double_Row(area, t + 98, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer");
    Option(area, t + 98, &b->use_table_na1);
    Row(area, t + 121, 23, "2.4.1", "", "Teilsicherheitsbeiwerte");
    Partial_Factor(area, t + 144, "Vollholz", &b->gamma_m_solid, "Tab. 2.3");
    struct Factor {
        const char* explanation;
        double* value;
    };
    const Factor factors[11] = {
        {"Brettschichtholz", &b->gamma_m_glulam},
        {"Brettsperrholz", &b->gamma_m_clt},
        {"LVL, Sperrholz, OSB", &b->gamma_m_product[0]},
        {"Spanplatten", &b->gamma_m_product[1]},
        {"Harte Faserplatten", &b->gamma_m_product[2]},
        {"Mittelharte Faserplatten", &b->gamma_m_product[3]},
        {"MDF-Faserplatten", &b->gamma_m_product[4]},
        {"Weiche Faserplatten", &b->gamma_m_product[5]},
        {"Verbindungen", &b->gamma_m_product[6]},
        {"Nagelplatten", &b->gamma_m_product[7]},
        {cp850("Außergewöhnliche Kombinationen"), &b->gamma_m_accidental},
    };
    // Eleven rows of 18 pixels starting at t+162 end at t+360, where both branches below go on. A
    // further factor needs the array size, this bound and the offsets from 360 on changed
    // together.
    for (int k = 0; k < 11; ++k) Partial_Factor(area, t + 162 + 18 * k, factors[k].explanation, factors[k].value);

    if (b->variant) {
        // Mode 2 ticks the box and any other value clears it. This is repeated at each build
        // because the radio buttons of the crack section write k_cr_by_code without touching
        // g_crack_rule.
        g_crack_rule = b->k_cr_by_code == 2 ? 1 : 0;
        Extended_Rows(area, t, b);
    } else {
        Row(area, t + 360, 23, "8.3.1.2", "", "Holz-Holz-Nagelverbindungen");
        Crack_Row(area, t + 383, "(2)", "Voll- und Brettschichtholz", &b->k_cr_solid);
        Crack_Row(area, t + 401, "", "Andere", &b->k_cr_other);
    }
}

}  // namespace

void NAD_EC5_Draw_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation, int font) {
    Fetch_Colours();
    if (height > 0) {
        const int h = height == 1 ? 2 : height;
        Add_Rect_to_View_Area(area, 4, y - 10, 56, y + h, g_frame_colour);
        Add_Rect_to_View_Area(area, 200, y - 10, 382, y + h, g_frame_colour);
    }
    if (clause && *clause) Text(area, 10, y, clause, font);
    if (parameter && *parameter) Text(area, 67, y, parameter, font);
    if (explanation && *explanation) Text(area, 206, y, explanation, font);
}

void NAD_EC5_Crack_Factor_Changed(int value, double*) {
    if (g_block) g_block->k_cr_by_code = value ? 2 : 1;
}

void Reset_Nad_Ec5_Page() {
    g_block = nullptr;
    for (int& e : g_expanded) e = 1;
    g_colours_fetched = false;
}

void Fill_Nad_Ec5_Sheet(int area, NadEc5Params* block, int editable) {
    NAD_EC5_Select_Items();
    g_block = block;
    g_editable = editable ? 1 : 0;
    Fetch_Colours();
    Clear_View_Area(area);
    if (block) {
        int t = 20;
        if (NAD_EC5_Item(0)) {
            Text(area, 6, 20, cp850("Parameter für alle tumo-Stabwerksprogramme"), kTopFont);
            t = 45;
        }
        for (const Section& s : kSections) {
            if (!NAD_EC5_Item(s.item)) continue;
            Title(area, t, s.title, s.item);
            // With item 0 offered and the material factors first at t = 45, the next title stands
            // at 45 + 263 = 308 when that section is open and at 70 when it is closed.
            t += g_expanded[s.item] ? s.fill(area, t, block) : 25;
        }
        if (NAD_EC5_Item(7)) Clause_Table(area, t, block);
    }
    Update_View_Area(area);
}

int NAD_EC5_Draw_Bitmap(int x, int y, int, int, const int* picture) {
    if (!picture) return 0;
    const int n = *picture;
    if (n < 1 || n > 9) return 0;
    static const int kTop[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};
    static const int kWidth[9] = {368, 368, 368, 368, 368, 376, 376, 376, 376};
    static const int kHeight[9] = {130, 95, 60, 105, 123, 157, 129, 112, 109};
    const char* data = KSVGetEnv("DATA");
    // Without DATA the strip is looked for relative to the current folder. The string must live
    // until the drawing call, since draw.path merely points into it.
    const std::string path = data ? std::string(data) + "/NAD/EC5FendaNads.bmp" : "NAD/EC5FendaNads.bmp";
    const int i = n - 1;
    NadBitmapDraw draw{};
    draw.path = path.c_str();
    draw.source_x1 = 0;
    // Source and target get the same width and height, so the picture is not scaled: picture 3
    // takes strip rows 244 to 304 and fills 60 rows from y.
    draw.source_y1 = kTop[i];
    draw.source_x2 = kWidth[i];
    draw.source_y2 = kTop[i] + kHeight[i];
    draw.target_x1 = x;
    draw.target_y1 = y;
    draw.target_x2 = x + kWidth[i];
    draw.target_y2 = y + kHeight[i];
    draw.mode = 201;
    draw.transparent = -1;
    draw.red = 255;
    draw.green = 251;
    draw.blue = 240;
    return Draw_NAD_Bitmap(draw);
}
