// The tables of the annex pages that the pages lay their fields over.
//
// The EN 1990 page's tables, written as PNG files into the folder NAD beside
// the bitmap folder (where the screen finds "NAD\NAME.bmp" also as NAME.png):
//
//   NAD-Kbws.png                520 × 1501  buildings: four tables of partial
//                                           factors, the combination factors
//   NAD_bridge_str_b.png        382 × 376   bridges, persistent and transient
//   NAD_bridge_ausser.png       382 × 401   accidental
//   NAD_bridge_erdbeben.png     382 × 401   seismic
//   NAD_bridge_gebrauch.png     382 × 376   serviceability and fatigue
//   NAD_bridge_str_psi.png      382 × 401   ψ of road bridges
//   NAD_bridge_fuss_psi.png     382 × 242   ψ of footbridges
//   NAD_bridge_bahn_psi.png     382 × 865   ψ of railway bridges and α
//
// The page places its number fields over the value cells, so every row and
// column of a table lies where the page puts its fields: a field's base line
// y is the middle of a cell from y-15 to y+7 (rows 22 apart), γF,sup and
// γF,inf in the columns from x 250 and 309, ψ0 … ψ2,E from x 220, 270, 320,
// 370. A value cell is left empty for its field; a cell without a value of
// its situation shows a dash. The key colour is white: the pictures are
// white outside the tables.
//
// The nine tables of the timber page, on one strip (Timber_Tables, written
// by annex_pictures.cpp as EC5FendaNads.bmp): the page cuts picture n from
// its band and puts fields, radio buttons and a check box over it, so each
// empty cell lies where the page puts its control (a field's base line y in
// the middle of a cell from y-13 to y+5). Outside the tables the strip is
// its key colour.

#include "painting.h"

#include <cairo.h>
#include <sys/stat.h>

#include <string>
#include <vector>

namespace bitmapgen {

namespace {

constexpr Rgb kCell{0.98, 0.98, 0.955};
constexpr Rgb kHead{0.86, 0.93, 0.91};
constexpr Rgb kGroup{0.93, 0.95, 0.94};
constexpr Rgb kGrid{0.55, 0.58, 0.58};
constexpr Rgb kInk{0.1, 0.1, 0.1};

constexpr double kLabelSize = 10.5;

// A text with its left end at x and its base line at y; "_{…}" is written
// as a subscript.
double Rich(cairo_t* cr, double x, double y, const std::string& text, double size, bool bold = false) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    Colour(cr, kInk);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t sub = text.find("_{", at);
        const std::string plain = text.substr(at, sub == std::string::npos ? std::string::npos : sub - at);
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, plain.c_str());
        cairo_text_extents_t e;
        cairo_text_extents(cr, plain.c_str(), &e);
        x += e.x_advance;
        if (sub == std::string::npos) break;
        const std::size_t end = text.find('}', sub);
        const std::string low = text.substr(sub + 2, end - sub - 2);
        cairo_set_font_size(cr, size * 0.72);
        cairo_move_to(cr, x, y + 3);
        cairo_show_text(cr, low.c_str());
        cairo_text_extents(cr, low.c_str(), &e);
        x += e.x_advance;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return x;
}

double Rich_Width(const std::string& text, double size, bool bold = false) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* c = cairo_create(scratch);
    const double w = Rich(c, 0, 0, text, size, bold);
    cairo_destroy(c);
    cairo_surface_destroy(scratch);
    return w;
}

void Line(cairo_t* cr, double x1, double y1, double x2, double y2) {
    Colour(cr, kGrid);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
    cairo_stroke(cr);
}

// A table: column edges (the first is the left end of the labels, the last
// the right end), the header texts per value column, and rows.
struct Row {
    std::string label, second_line;  // second_line: a row of two lines
    int base;                        // base line of the (first) line, picture y
    std::vector<std::string> cells;  // "" an empty cell for a field, else the text
    bool group = false;              // a group line across the table
};

struct Table {
    std::vector<std::string> title;  // lines above the header
    int header_top;                  // the header row from here, 22 high
    std::vector<int> edges;
    std::string label_head;
    std::vector<std::string> heads;
    std::vector<Row> rows;
};

int Row_Bottom(const Row& r) { return r.base + 7 + (r.second_line.empty() ? 0 : 18); }

void Draw_Table(cairo_t* cr, const Table& t) {
    const int left = t.edges.front(), right = t.edges.back();
    int y = t.header_top - 8 - 15 * static_cast<int>(t.title.size());
    for (std::size_t i = 0; i < t.title.size(); ++i)
        Rich(cr, left + 2, y + 15 * static_cast<int>(i + 1), t.title[i], 11, i == 0);
    const int top = t.header_top, head_bottom = top + 22;
    Box(cr, left, top, right - left, 22, kHead);
    Rich(cr, left + 6, top + 15, t.label_head, kLabelSize, true);
    for (std::size_t c = 0; c < t.heads.size(); ++c) {
        const double w = Rich_Width(t.heads[c], 12);
        Rich(cr, (t.edges[c + 1] + t.edges[c + 2]) / 2.0 - w / 2, top + 15, t.heads[c], 12);
    }
    int bottom = head_bottom;
    for (const Row& r : t.rows) {
        const int row_top = r.base - 15, row_bottom = Row_Bottom(r);
        Box(cr, left, row_top, right - left, row_bottom - row_top, r.group ? kGroup : kCell);
        Rich(cr, left + (r.group ? 4 : 8), r.base, r.label, kLabelSize, r.group);
        if (!r.second_line.empty()) Rich(cr, left + 8, r.base + 18, r.second_line, kLabelSize);
        for (std::size_t c = 0; c < r.cells.size(); ++c) {
            if (r.cells[c].empty()) continue;
            const double w = Rich_Width(r.cells[c], 11);
            Rich(cr, (t.edges[c + 1] + t.edges[c + 2]) / 2.0 - w / 2, r.base, r.cells[c], 11);
        }
        Line(cr, left, row_top, right, row_top);
        bottom = row_bottom;
    }
    Line(cr, left, top, right, top);
    Line(cr, left, head_bottom, right, head_bottom);
    Line(cr, left, bottom, right, bottom);
    for (std::size_t e = 0; e < t.edges.size(); ++e) {
        // Group lines cross the value columns without their edges.
        Line(cr, t.edges[e], top, t.edges[e], head_bottom);
        for (const Row& r : t.rows)
            if (!r.group || e == 0 || e + 1 == t.edges.size())
                Line(cr, t.edges[e], r.base - 15, t.edges[e], Row_Bottom(r));
    }
}

const std::vector<std::string> kGammaHeads = {"γ_{F,sup}", "γ_{F,inf}"};
const std::vector<std::string> kPsiHeads = {"ψ_{0}", "ψ_{1}", "ψ_{2}", "ψ_{2,E}"};

// A table of partial factors with the rows from first_base; rows listed in
// dashed have no value in this situation.
Table Gamma_Table(const std::vector<std::string>& title, int first_base, const std::vector<std::string>& labels,
                  const std::vector<int>& dashed) {
    Table t{title, first_base - 37, {4, 250, 309, 368}, "Einwirkung", kGammaHeads, {}};
    for (std::size_t a = 0; a < labels.size(); ++a) {
        bool dash = false;
        for (int d : dashed) dash = dash || d == static_cast<int>(a);
        t.rows.push_back({labels[a], "", first_base + 22 * static_cast<int>(a),
                          dash ? std::vector<std::string>{"–", "–"} : std::vector<std::string>{"", ""}});
    }
    return t;
}

bool Write_Picture(const std::string& folder, const char* name, int w, int h, const std::vector<Table>& tables,
                   const std::vector<std::string>& notes = {}, int notes_base = 0) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(s);
    Box(cr, 0, 0, w, h, kWhite);
    for (const Table& t : tables) Draw_Table(cr, t);
    for (std::size_t i = 0; i < notes.size(); ++i) Rich(cr, 6, notes_base + 15 * static_cast<int>(i), notes[i], 10);
    cairo_destroy(cr);
    return Write(s, folder, name);
}

const std::vector<std::string> kBuildingActions = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
    "außergewöhnliche Einwirkungen", "Erdbeben"};

std::vector<std::string> Situation_Title(const char* situation) {
    return {"Teilsicherheitsbeiwerte γ_{F} für Einwirkungen", situation};
}

// Buildings: the partial factors of the four situations, rows 7 each, at the
// page's y − 30; then the combination factors in three groups.
bool Buildings(const std::string& folder) {
    std::vector<Table> tables;
    tables.push_back(Gamma_Table(Situation_Title("ständige und vorübergehende Bemessungssituation"), 94,
                                 kBuildingActions, {5, 6}));
    tables.push_back(
        Gamma_Table(Situation_Title("außergewöhnliche Bemessungssituation"), 339, kBuildingActions, {6}));
    tables.push_back(Gamma_Table(Situation_Title("Erdbebenbemessungssituation"), 583, kBuildingActions, {5}));
    tables.push_back(Gamma_Table(Situation_Title("Gebrauchstauglichkeits- und Ermüdungsnachweise"), 831,
                                 kBuildingActions, {5, 6}));
    const char* const categories[12] = {
        "A, B  Wohn-, Büroräume", "C, D  Versammlungs-, Verkaufsräume", "E  Lagerräume",
        "F  Fahrzeuge bis 30 kN", "G  Fahrzeuge bis 160 kN", "H  Dächer",
        "Schnee/Eis bis 1000 m ü. NN", "Schnee/Eis über 1000 m ü. NN", "Wind", "Temperatur",
        "Baugrundsetzungen", "sonstige Einwirkungen"};
    const char* const groups[3] = {"Nutzlasten im Hochbau, Kategorie", "Verkehrs- und Dachflächen, Kategorie",
                                   "Weitere Einwirkungen"};
    // The header right above the first group line (base line 1061).
    Table psi{{"Kombinationsbeiwerte ψ"}, 1061 - 15 - 22, {4, 220, 270, 320, 370, 420}, "Einwirkung", kPsiHeads,
              {}};
    for (int c = 0; c < 12; ++c) {
        const int group = c <= 2 ? 0 : c <= 5 ? 1 : 2;
        if (c == 0 || c == 3 || c == 6) psi.rows.push_back({groups[group], "", 1083 + 22 * (c + group - 1), {}, true});
        psi.rows.push_back({categories[c], "", 1083 + 22 * (c + group), {"", "", "", ""}});
    }
    tables.push_back(psi);
    return Write_Picture(folder, "NAD-Kbws.png", 520, 1501, tables,
                         {"ψ_{2,E}: ψ_{2} für die Erdbebenbemessungssituation.",
                          "Flüssigkeitsdruck/Maschinenlasten, Zwang, Baugrundsetzungen und sonstige",
                          "Einwirkungen sind nicht Teil der EN 1990."},
                         1410);
}

const std::vector<std::string> kBridgeActions = {
    "ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal", "Setzung linear",
    "Setzung nichtlinear", "Straßenverkehr", "Fußgängerverkehr", "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2", "veränderliche Lasten", "Bauausführung", "Temperatur"};

Table Psi_Table(const char* title, const std::vector<std::string>& labels) {
    Table t{{title}, 75 - 37, {4, 220, 270, 320, 370}, "Einwirkung", {"ψ_{0}", "ψ_{1}", "ψ_{2}"}, {}};
    for (std::size_t r = 0; r < labels.size(); ++r)
        t.rows.push_back({labels[r], "", 75 + 22 * static_cast<int>(r), {"", "", ""}});
    return t;
}

bool Bridges(const std::string& folder) {
    bool ok = true;
    std::vector<std::string> accidental = kBridgeActions, seismic = kBridgeActions;
    accidental.push_back("außergewöhnliche Einwirkungen");
    seismic.push_back("Erdbeben");
    ok = Write_Picture(folder, "NAD_bridge_str_b.png", 382, 376,
                       {Gamma_Table(Situation_Title("ständige und vorübergehende Bemessungssituation"), 94,
                                    kBridgeActions, {11})}) && ok;
    ok = Write_Picture(folder, "NAD_bridge_ausser.png", 382, 401,
                       {Gamma_Table(Situation_Title("außergewöhnliche Bemessungssituation"), 94, accidental,
                                    {11})}) && ok;
    ok = Write_Picture(folder, "NAD_bridge_erdbeben.png", 382, 401,
                       {Gamma_Table(Situation_Title("Erdbebenbemessungssituation"), 94, seismic, {11})}) && ok;
    ok = Write_Picture(folder, "NAD_bridge_gebrauch.png", 382, 376,
                       {Gamma_Table(Situation_Title("Gebrauchstauglichkeits- und Ermüdungsnachweise"), 94,
                                    kBridgeActions, {11})}) && ok;
    ok = Write_Picture(folder, "NAD_bridge_str_psi.png", 382, 401,
                       {Psi_Table("Kombinationsbeiwerte ψ für Straßenbrücken",
                                  {"gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last",
                                   "gr1a Geh- und Radwegbelastung", "gr1b (Einzelachse)", "gr2 (Horizontalkräfte)",
                                   "gr3 (Gehwegbelastung)", "gr4 (LM4 - Menschengedränge)",
                                   "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständige Bemessungssit.", "Temperatur",
                                   "Baugrundsetzungen", "Temperaturlasten", "Schneelasten (Bauzeit)",
                                   "Lasten aus Bauausführung"})}) && ok;
    ok = Write_Picture(folder, "NAD_bridge_fuss_psi.png", 382, 242,
                       {Psi_Table("Kombinationsbeiwerte ψ für Fußgängerbrücken",
                                  {"gr1", "Q_{fwk}", "gr2", "F_{wk}", "T_{k}", "Q_{Sn,k}", "Q_{c}"})}) && ok;

    // Railway bridges: row 8 has two lines, the ψ1 of rows 0, 1 and 8 is α.
    Table rail = Psi_Table("Kombinationsbeiwerte ψ für Eisenbahnbrücken", {});
    const char* const labels[31] = {
        "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß", "Lasten auf Dienstwegen",
        "Betriebslastenzug", "Horizontaler Erddruck infolge", "Aerodynamische Einwirkungen",
        "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)",
        "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)",
        "gr21 (LM 71 + SW/0)", "gr22 (LM 71 + SW/0)", "gr23 (Bremsen/Anfahren)",
        "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 + SW/0)",
        "Aerodynamische Einwirkungen", "Instandhaltung Dienstgehwege", "F_{wk}", "F_{W}**", "T_{k}",
        "Q_{Sn,k} (Bauausführung)", "Q_{c}"};
    for (int r = 0; r < 31; ++r) {
        const int base = r <= 8 ? 75 + 22 * r : r == 9 ? 291 : 313 + 22 * (r - 10);
        const bool alpha = r == 0 || r == 1 || r == 8;
        rail.rows.push_back({labels[r], r == 8 ? "Überschreitung der Verkehrslasten" : "", base,
                             {"", alpha ? "α" : "", ""}});
    }
    // Close under the last row: the header says what α is.
    Table a{{}, 805 - 37, {4, 270, 320}, "Faktor α = ψ_{1}, belastet sind:", {"α"}, {}};
    const char* const tracks[3] = {"1 Gleis", "2 Gleise gleichzeitig", "3 oder mehr Gleise gleichzeitig"};
    for (int k = 0; k < 3; ++k) a.rows.push_back({tracks[k], "", 805 + 22 * k, {""}});
    ok = Write_Picture(folder, "NAD_bridge_bahn_psi.png", 382, 865, {rail, a}) && ok;
    return ok;
}

// ---- the timber strip ----

constexpr Rgb kTimberKey{255 / 255.0, 251 / 255.0, 240 / 255.0};

// A cell with its frame; text centred (or from x1 + 6 when left is set).
void Cell(cairo_t* cr, int x1, int y1, int x2, int y2, const std::string& text = "", Rgb fill = kCell,
          bool left = false, bool bold = false, double size = kLabelSize) {
    Box(cr, x1, y1, x2 - x1, y2 - y1, fill);
    Colour(cr, kGrid);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x1 + 0.5, y1 + 0.5, x2 - x1, y2 - y1);
    cairo_stroke(cr);
    if (text.empty()) return;
    const double base = (y1 + y2) / 2.0 + size * 0.36;
    const double x = left ? x1 + 6 : (x1 + x2) / 2.0 - Rich_Width(text, size, bold) / 2;
    Rich(cr, x, base, text, size, bold);
}

// kmod: load-duration classes by service class 1 to 3, the value cells
// from x 70 in steps of 54, rows of 18 from y 37.
void Kmod_Table(cairo_t* cr) {
    const char* const classes[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    const char* const examples[5] = {"Eigenlast", "Lagerstoffe", "Nutzlast, Schnee", "Schnee, Wind",
                                     "Wind, außergew. Einw."};
    Cell(cr, 4, 0, 70, 37, "k_{mod}", kHead, false, true);
    Cell(cr, 70, 0, 232, 18, "Nutzungsklasse", kHead);
    Cell(cr, 232, 0, 364, 37, "Beispiele", kHead);
    for (int s = 0; s < 3; ++s) Cell(cr, 70 + 54 * s, 18, 124 + 54 * s, 37, std::to_string(s + 1), kHead);
    for (int d = 0; d < 5; ++d) {
        const int y = 37 + 18 * d;
        Cell(cr, 4, y, 70, y + 18, classes[d], kCell, true);
        for (int s = 0; s < 3; ++s) Cell(cr, 70 + 54 * s, y, 124 + 54 * s, y + 18);
        Cell(cr, 232, y, 364, y + 18, examples[d], kCell, true, false, 9.5);
    }
}

// Index (b) of Table NA.1: a check box cell at the left, its text beside it.
void Index_B_Table(cairo_t* cr) {
    Cell(cr, 0, 1, 18, 19);
    Rich(cr, 24, 14, "Tab. NA.1, Index (b), anwenden", 11, true);
    Box(cr, 0, 26, 364, 56, kCell);
    Rich(cr, 8, 44, "Zuordnung der Einwirkungen zu den Klassen der", kLabelSize);
    Rich(cr, 8, 60, "Lasteinwirkungsdauer nach DIN EN 1995-1-1/NA,", kLabelSize);
    Rich(cr, 8, 76, "Tabelle NA.1, mit den Angaben unter Index (b)", kLabelSize);
}

// kdef: one row from y 38, cells from x 70 in steps of 54.
void Kdef_Table(cairo_t* cr) {
    Cell(cr, 4, 0, 70, 38, "", kHead);
    Cell(cr, 70, 0, 232, 19, "Nutzungsklasse", kHead);
    for (int s = 0; s < 3; ++s) Cell(cr, 70 + 54 * s, 19, 124 + 54 * s, 38, std::to_string(s + 1), kHead);
    Cell(cr, 4, 38, 70, 58, "k_{def}", kCell, true);
    for (int s = 0; s < 3; ++s) Cell(cr, 70 + 54 * s, 38, 124 + 54 * s, 58);
}

// Deflection limits l/n: rows of 21 from y 40, "l /" before the fields.
void Deflection_Table(cairo_t* cr) {
    Cell(cr, 4, 0, 364, 19, "Grenzwerte l/n der Durchbiegung", kHead);
    Cell(cr, 4, 19, 66, 40, "Nachweis", kHead);
    Cell(cr, 66, 19, 130, 40, "normal", kHead);
    Cell(cr, 130, 19, 194, 40, "Kragarm", kHead);
    Cell(cr, 194, 19, 364, 40, "", kHead);
    const char* const rows[3] = {"w_{inst}", "w_{fin}", "w_{net,fin}"};
    const char* const meanings[3] = {"Anfangsdurchbiegung", "Enddurchbiegung", "Netto-Enddurchbiegung"};
    for (int k = 0; k < 3; ++k) {
        const int y = 40 + 21 * k;
        Cell(cr, 4, y, 66, y + 21, rows[k], kCell, true);
        Cell(cr, 66, y, 130, y + 21);
        Cell(cr, 130, y, 194, y + 21);
        Rich(cr, 70, y + 15, "l /", kLabelSize);
        Rich(cr, 134, y + 15, "l /", kLabelSize);
        Cell(cr, 194, y, 364, y + 21, meanings[k], kCell, true);
    }
}

// Material factors: value cells from x 175 to 225 in the rows 21-43,
// 43-65 and 97-119; the rows end by 130 (picture 8 is drawn over the rest).
void Material_Table(cairo_t* cr) {
    Cell(cr, 4, 0, 90, 21, "Situation", kHead, true, true);
    Cell(cr, 90, 0, 175, 21, "Holzart", kHead, true, true);
    Cell(cr, 175, 0, 225, 21, "γ_{M}", kHead, false, false, 12);
    Cell(cr, 4, 21, 90, 65, "", kCell);
    Rich(cr, 10, 36, "ständig und", kLabelSize);
    Rich(cr, 10, 58, "vorübergehend", 9.5);
    Cell(cr, 90, 21, 175, 43, "Vollholz", kCell, true);
    Cell(cr, 90, 43, 175, 65, "Brettschichtholz", kCell, true, false, 9);
    Cell(cr, 175, 21, 225, 43);
    Cell(cr, 175, 43, 225, 65);
    Cell(cr, 4, 65, 225, 97, "", kGroup);
    Rich(cr, 10, 79, "Holzwerkstoffe, Verbindungen:", 9.5);
    Rich(cr, 10, 92, "siehe Tabelle 2.3 (Kapitel 2.4.1)", 9.5);
    Cell(cr, 4, 97, 90, 119, "außergew.", kCell, true);
    Cell(cr, 90, 97, 175, 119, "alle Holzarten", kCell, true);
    Cell(cr, 175, 97, 225, 119);
}

// Fire: the value cell from x 175 to 225, y 20 to 42.
void Fire_Table(cairo_t* cr) {
    Cell(cr, 4, 0, 175, 20, "Brandfall (EN 1995-1-2)", kHead, true, true);
    Cell(cr, 175, 0, 225, 20, "γ_{M,fi}", kHead, false, false, 12);
    Cell(cr, 4, 20, 175, 42, "alle Holzarten", kCell, true);
    Cell(cr, 175, 20, 225, 42);
}

// Crack factor: the radio buttons at x 78, y 53 and 96; the given factors'
// cells from x 161 to 211, y 47-68 and 68-89.
void Crack_Table(cairo_t* cr) {
    Rich(cr, 4, 15, "Rissfaktor k_{cr} für die Schubbemessung", 11, true);
    Box(cr, 0, 26, 372, 126, kCell);
    Rich(cr, 8, 62, "EC 5", kLabelSize, true);
    Rich(cr, 112, 62, "k_{cr} =", kLabelSize);
    Rich(cr, 112, 80, "k_{cr} =", kLabelSize);
    Cell(cr, 161, 47, 211, 68);
    Cell(cr, 161, 68, 211, 89);
    Rich(cr, 218, 62, "Voll- und Brettschichtholz", kLabelSize);
    Rich(cr, 218, 80, "andere", kLabelSize);
    Line(cr, 0, 92, 371, 92);
    Rich(cr, 8, 105, "NA-DE", kLabelSize, true);
    Rich(cr, 112, 105, "k_{cr} nach DIN EN 1995-1-1/NA:", kLabelSize);
    Rich(cr, 112, 122, "2,0/f_{v,k}  Nadelholz", 9.5);
    Rich(cr, 250, 122, "0,67  Laubholz", 9.5);
    Rich(cr, 112, 139, "2,5/f_{v,k}  Brettschichtholz", 9.5);
    Rich(cr, 250, 139, "1,0  sonst", 9.5);
}

// Torsion: the cells of the factor and the maximum from x 264 to 316,
// y 66-85 and 85-104.
void Torsion_Table(cairo_t* cr) {
    Rich(cr, 4, 15, "Torsion: τ_{tor,d} ≤ k_{shape} · f_{v,d}", 11, true);
    Box(cr, 0, 24, 372, 32, kCell);
    Rich(cr, 8, 44, "k_{shape} = 1 + Faktor · h/b, höchstens Maximum", kLabelSize);
    Cell(cr, 4, 66, 264, 85, "Faktor vor h/b (Rechteckquerschnitt)", kCell, true);
    Cell(cr, 4, 85, 264, 104, "Maximum von k_{shape}", kCell, true);
    Cell(cr, 264, 66, 316, 85);
    Cell(cr, 264, 85, 316, 104);
}

// Net final deflection: the radio buttons at x 124, y 74 and 95, their
// texts from x 144.
void Serviceability_Table(cairo_t* cr) {
    Rich(cr, 4, 15, "Netto-Enddurchbiegung (EN 1995-1-1, 7.2)", 11, true);
    Box(cr, 0, 24, 372, 92, kCell);
    Rich(cr, 8, 42, "w_{net,fin} = w_{inst} + w_{creep} − w_{c}", kLabelSize);
    Rich(cr, 8, 60, "mit w_{inst} aus der", kLabelSize);
    Line(cr, 0, 69, 371, 69);
    Rich(cr, 8, 84, "EC 5", kLabelSize, true);
    Rich(cr, 144, 84, "charakteristischen Kombination", kLabelSize);
    Line(cr, 0, 90, 371, 90);
    Rich(cr, 8, 105, "NA-DE", kLabelSize, true);
    Rich(cr, 144, 105, "quasi-ständigen Kombination", kLabelSize);
}

}  // namespace

// The strip of the nine timber pictures: picture n from row top[n-1], each
// drawn in its band on the key colour.
cairo_surface_t* Timber_Tables() {
    static const int kTop[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};
    void (*const tables[9])(cairo_t*) = {Kmod_Table,  Index_B_Table, Kdef_Table,     Deflection_Table,
                                          Material_Table, Crack_Table, Serviceability_Table, Fire_Table,
                                          Torsion_Table};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 376, 940 + 109 + 1);
    cairo_t* cr = cairo_create(s);
    Box(cr, 0, 0, 376, 940 + 109 + 1, kTimberKey);
    for (int i = 0; i < 9; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, kTop[i]);
        tables[i](cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return s;
}

bool Ec0_Pictures(const std::string& bitmap_folder) {
    const std::string folder = bitmap_folder + "/../NAD";
    mkdir(folder.c_str(), 0777);
    const bool ok = Buildings(folder);
    return Bridges(folder) && ok;
}

}  // namespace bitmapgen
