// The printed EN 1990 load-factor tables (see nad_ec0_print.h).
//
// Layout of a part: the heading table, then the partial-factor tables in two
// bands, left and right (the y position stored in slot 4 before the left
// table is restored for the right one, which has a left margin of 9.5 cm,
// 9.0 cm for the wider bridge labels), then the combination factors.

#include "annex/nad_ec0_print.h"

#include <cstdio>
#include <vector>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_ec0_params.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr unsigned kFlags = 0x380;
constexpr int kSlot = 4;
constexpr int kRightMarginMode = 0x10001;

const char* const kSituationHeadings[4] = {
    cp850(" " MARKUP_ESC "HTeilsicherheitsfaktoren für Einwirkungen\n"
          "  der ständigen und vorübergehenden Bemessungssituation\n"),
    cp850(" " MARKUP_ESC "HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n"),
    cp850(" " MARKUP_ESC "HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n"),
    cp850(" " MARKUP_ESC "HTeilsicherheitsfaktoren für Einwirkungen\n"
          "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"),
};

const char* const kBuildingActions[7] = {
    cp850("ständige Lasten"), cp850("veränderliche Lasten"),
    cp850("Flüssigkeitsdruck/Maschinenlasten"), "Zwang", "Vorspannung", cp850("außergewöhnliche Einwirkungen"),
    "Erdbeben",
};

const char* const kBridgeActions[13] = {
    cp850("ständige Lasten"),
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    cp850("Straßenverkehr"),
    cp850("Fußgängerverkehr"),
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    cp850("veränderliche Lasten"),
    cp850("Bauausführung"),
    "Temperatur",
};

struct Category {
    const char* label;
    const char* category;
};
const Category kCategories[12] = {
    {cp850("Wohn-, Büroräume"), "A, B"},
    {cp850("Versammlungs-, Verkaufsräume"), "C, D"},
    {cp850("Lagerräume"), "  E "},
    {"Fahrzeuge bis 30 kN", "  F "},
    {"Fahrzeuge bis 160 kN", "  G "},
    {cp850("Dächer"), "  H "},
    {cp850("Schnee/Eis bis 1000 m ü.NN"), ""},
    {cp850("Schnee/Eis über 1000 m ü.NN"), ""},
    {"Wind", ""},
    {"Temperatur", ""},
    {"Baugrundsetzungen", ""},
    {"sonstige Einwirkungen", ""},
};

const char* const kRoadBridgeRows[14] = {
    "gr1a Doppelachse",
    cp850("gr1a Gleichmäßig verteilte Last"),
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    cp850("gr2 (Horizontalkräfte"),
    "gr3 (Gehwegbelastung)",
    cp850("gr4 (LM4 - Menschengedränge)"),
    "gr5 (LM5 - Spezialfahrzeuge)",
    cp850("Wind ständige Bemessungssituation"),
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    cp850("Lasten aus Bauausführung"),
};

const char* const kFootbridgeRows[7] = {
    cp850("gr1" MARKUP_SUB " " MARKUP_REGULAR), cp850("Q" MARKUP_SUB "fwk" MARKUP_REGULAR),
    cp850("gr2" MARKUP_SUB " " MARKUP_REGULAR), cp850("F" MARKUP_SUB "wk" MARKUP_REGULAR),
    cp850("T" MARKUP_SUB "k" MARKUP_REGULAR),   cp850("Q" MARKUP_SUB "Sn,k" MARKUP_REGULAR),
    cp850("Q" MARKUP_SUB "c" MARKUP_REGULAR),
};

// A railway row: its label, a second label line (or null), and the format.
struct RailRow {
    const char* label;
    const char* second_line;
    const char* format;
    bool alpha;  // ψ1 printed as the letter a: only ψ0 and ψ2 are values
};
const char* const kRail = " %-34s %5.2lf %5.2lf %5.2lf\n";
const char* const kRailAlpha = " %-34s %5.2lf   a   %5.2lf\n";
const char* const kRail38 = " %-38s %5.2lf %5.2lf %5.2lf\n";
const RailRow kRailRows[31] = {
    {"LM 71", nullptr, kRailAlpha, true},
    {"SW/0", nullptr, kRailAlpha, true},
    {"SW/2", nullptr, kRail, false},
    {"Unbeladener Zug", nullptr, kRail, false},
    {"HSLM", nullptr, kRail, false},
    {cp850("Seitenstoä"), nullptr, kRail, false},
    {"Lasten auf Dienstwege", nullptr, kRail, false},
    {"Betriebslastenzug", nullptr, kRail, false},
    {"Horizontaler Erddruck infolge", cp850("Überschreitung der Verkehrslasten"), kRailAlpha, true},
    {"Aerodynamische Einwirkungen", nullptr, kRail, false},
    {"gr11 (LM 71 + SW/0)", nullptr, kRail, false},
    {"gr12 (LM 71 + SW/0)", nullptr, kRail, false},
    {"gr13 (Bremsen/Anfahren)", nullptr, kRail, false},
    {cp850("gr14 (Zentrifugalkraft/Seitenstoß)"), nullptr, kRail, false},
    {"gr15 (unbeladener Zug)", nullptr, kRail, false},
    {"gr16 (SW/2)", nullptr, kRail, false},
    {"gr17 (SW/2)", nullptr, kRail, false},
    {"gr21 (LM 71 +SW/0)", nullptr, kRail, false},
    {"gr22 (LM 71 +SW/0)", nullptr, kRail, false},
    {"gr23 (Bremsen/Anfahren)", nullptr, kRail, false},
    {cp850("gr24 (Zentrifugalkraft/Seitenstoß)"), nullptr, kRail, false},
    {"gr26 (SW/2)", nullptr, kRail, false},
    {"gr27 (SW/2)", nullptr, kRail, false},
    {"gr31 (LM 71 +SW/0)", nullptr, kRail, false},
    {"Aerodynamische Einwirkungen", nullptr, kRail, false},
    {"Allgemeine Lasten aus", cp850("Instandhaltung für Dienstgehwege"), kRail, false},
    {cp850("F" MARKUP_SUB "wk" MARKUP_REGULAR "   "), nullptr, kRail38, false},
    {cp850("F" MARKUP_SUB "W" MARKUP_SUP "**   " MARKUP_REGULAR), nullptr, " %-40s %5.2lf %5.2lf %5.2lf\n", false},
    {cp850("T" MARKUP_SUB "k" MARKUP_REGULAR "   "), nullptr, kRail38, false},
    {cp850("Q" MARKUP_SUB "Sn,k" MARKUP_REGULAR " (Bauausführung)   "), nullptr, kRail38, false},
    {cp850("Q" MARKUP_SUB "c" MARKUP_REGULAR "   "), nullptr, kRail38, false},
};

// ψ in the list font.
#define PSI "\xB8"
#define PSI_UTF8 "©"  // the same byte inside a cp850() literal
// γF,sup and γF,inf: the heads of the partial-factor columns.
#define GAMMA_F_HEADS "\xC0\xCE\\Fsup\xCEr \xC0\xCE\\Finf\xCEr"
#define PSI_HEADS PSI "\xCE\\0\xCEr    " PSI "\xCE\\1\xCEr    " PSI "\xCE\\2\xCEr "

// One partial-factor table of the situation with the actions listed.
void Factor_Table(FILE* list, const double factors[][2], int situation, const char* const labels[],
                  const std::vector<int>& actions, const char* columns, const char* head, const char* row) {
    Stream_Puts(list, "#SHOWTABLE\n0 1 1\n");
    Stream_Puts(list, kSituationHeadings[situation]);
    Stream_Puts(list, columns);
    Stream_Printf(list, head, "Einwirkungsart");
    for (int a : actions) Stream_Printf(list, row, labels[a], factors[a][0], factors[a][1]);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Part_Title(FILE* list, const char* title) {
    Stream_Puts(list, "#SHOWTABLE\n1 1 0\n");
    Stream_Puts(list, title);
    Stream_Printf(list, " %s\n", Get_Active_NAD_Name());
    Stream_Puts(list, "0 0 -1 -1\n#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
    VUZ_storeYPosition(list, kSlot);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
}

// The four partial-factor tables in two bands of a left and a right table.
template <typename Table>
void Factor_Bands(FILE* list, float right_margin, Table table) {
    table(0);
    VUZ_restoreYPosition(list, kSlot);
    VUZ_setMarginsCM(list, kRightMarginMode, right_margin, 0.0f);
    table(1);
    VUZ_setYPositionCM(list, 4, 0.0f);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    VUZ_reserveSpaceCM(list, 5.0f);
    VUZ_storeYPosition(list, kSlot);
    table(2);
    VUZ_restoreYPosition(list, kSlot);
    VUZ_setMarginsCM(list, kRightMarginMode, right_margin, 0.0f);
    table(3);
    VUZ_setYPositionCM(list, 4, 0.0f);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
}

void Print_Building_Part(FILE* list, const NadEc0Params& b) {
    static const std::vector<int> kActions[4] = {
        {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 6}, {0, 1, 2, 3, 4}};
    VUZ_setFlags(list, kFlags);
    VUZ_reserveSpaceCM(list, 6.0f);
    Part_Title(list, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    Factor_Bands(list, 9.5f, [&](int situation) {
        Factor_Table(list, b.building_factors[situation], situation, kBuildingActions, kActions[situation],
                     "1 0 -1 -1 2\n 34 40\n", " %-33s  " GAMMA_F_HEADS "\n", " %-33s %5.2lf %5.2lf\n");
    });
    VUZ_reserveSpaceCM(list, 8.0f);

    Stream_Puts(list, "#SHOWTABLE\n0 1 1\n");
    Stream_Puts(list, cp850(" " MARKUP_ESC "HKombinationsbeiwerte\n"));
    Stream_Puts(list, cp850(" Die Werte in der " PSI_UTF8 MARKUP_SUB "2E" MARKUP_REGULAR "-Spalte sind die " PSI_UTF8
                          MARKUP_SUB "2" MARKUP_REGULAR "-Werte für die Erdbebenbemessungssituation\n"));
    Stream_Puts(list, "1 0 -1 -1 4\n 30 41 47 53\n");
    Stream_Printf(list, " %-30s %-10s  " PSI_HEADS "   " PSI "\xCE\\2E\xCEr \n", "Einwirkung", "Kategorie");
    for (int c = 0; c < 12; ++c) {
        const double* psi = b.building_combination[c];
        Stream_Printf(list, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", kCategories[c].label,
                      kCategories[c].category, psi[0], psi[1], psi[2], psi[3]);
    }
    Stream_Puts(list, "#END_OF_TEXT\n");

    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Stream_Puts(list, cp850(" " MARKUP_ESC "HAnmerkung:" MARKUP_REGULAR
                          " Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"));
    Stream_Puts(list, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    Stream_Puts(list, "#END_OF_TEXT\n");
    VUZ_resetMaxMargin(list);
}

void Print_Bridge_Part(FILE* list, const NadEc0Params& b) {
    static const std::vector<int> kActions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    VUZ_setFlags(list, kFlags);
    VUZ_reserveSpaceCM(list, 6.0f);
    if (!NAD_Show_All_Rules()) {
        Stream_Puts(list, "#SHOWTABLE\n1 0 0\n");
        Stream_Puts(list, cp850(" Nationale Anhänge zu den Eurocodes\n"));
        Stream_Puts(list, "0 0 -1 -1\n#END_OF_TEXT\n");
    }
    Part_Title(list, cp850(" Lastfaktoren (Brückenbau) des nationalen Anhangs\n"));
    Factor_Bands(list, 9.0f, [&](int situation) {
        Factor_Table(list, b.bridge_factors[situation], situation, kBridgeActions, kActions,
                     "1 0 -1 -1 2\n 38 44\n", " %-37s  " GAMMA_F_HEADS "\n", " %-37s %5.2lf %5.2lf\n");
    });
    VUZ_storeYPosition(list, kSlot);
    VUZ_reserveSpaceCM(list, 11.0f);

    Stream_Puts(list, "#SHOWTABLE\n0 1 0\n");
    Stream_Puts(list, cp850(" " MARKUP_ESC "HKombinationsbeiwerte Straßenbrücken\n"));
    Stream_Puts(list, "1 0 -1 -1 3\n 34 40 46\n");
    Stream_Printf(list, " %-33s   " PSI_HEADS "\n", "Einwirkung");
    for (int r = 0; r < 14; ++r) {
        const double* psi = b.road_bridge_combination[r];
        Stream_Printf(list, " %-33s %5.2lf %5.2lf %5.2lf\n", kRoadBridgeRows[r], psi[0], psi[1], psi[2]);
    }
    Stream_Puts(list, "#END_OF_TEXT\n");

    Stream_Puts(list, "#SHOWTABLE\n0 1 0\n");
    Stream_Puts(list, cp850(" " MARKUP_ESC "HKombinationsbeiwerte Fußgängerbrücken\n"));
    Stream_Puts(list, "1 0 -1 -1 3\n 34 40 46\n");
    Stream_Printf(list, " %-33s   " PSI_HEADS "\n", "Einwirkung");
    for (int r = 0; r < 7; ++r) {
        const double* psi = b.footbridge_combination[r];
        // 37 columns: the label's four markup bytes take no room
        Stream_Printf(list, " %-37s %5.2lf %5.2lf %5.2lf\n", kFootbridgeRows[r], psi[0], psi[1], psi[2]);
    }
    Stream_Puts(list, "#END_OF_TEXT\n");

    VUZ_restoreYPosition(list, kSlot);
    VUZ_setMarginsCM(list, kRightMarginMode, 9.0f, 0.0f);
    VUZ_reserveSpaceCM(list, 12.0f);
    Stream_Puts(list, "#SHOWTABLE\n0 1 0\n");
    Stream_Puts(list, cp850(" " MARKUP_ESC "HKombinationsbeiwerte Eisenbahnbrücken\n"));
    Stream_Puts(list, "1 0 -1 -1 3\n 35 41 47\n");
    Stream_Printf(list, " %-34s   " PSI_HEADS "\n", "Einwirkung");
    for (int r = 0; r < 31; ++r) {
        const RailRow& row = kRailRows[r];
        const double* psi = b.rail_bridge_combination[r];
        if (row.second_line) Stream_Printf(list, " %-34s\n", row.label);
        const char* label = row.second_line ? row.second_line : row.label;
        if (row.alpha) {
            Stream_Printf(list, row.format, label, psi[0], psi[2]);
        } else {
            Stream_Printf(list, row.format, label, psi[0], psi[1], psi[2]);
        }
    }
    Stream_Puts(list, "#END_OF_TEXT\n");

    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Stream_Printf(list, cp850(" " MARKUP_ESC "Ha " MARKUP_REGULAR " %4.2lf wenn nur 1 Gleis belastet wird\n"),
                  b.rail_factor_a[0]);
    Stream_Printf(list, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", b.rail_factor_a[1]);
    Stream_Printf(list, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", b.rail_factor_a[2]);
    Stream_Puts(list, "    belastet werden\n");
    Stream_Puts(list, "#END_OF_TEXT\n");
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    VUZ_resetMaxMargin(list);
}

}  // namespace

void Print_Nad_Ec0_Load_Factors(FILE* list) {
    if (!list) return;
    const NadEc0Params* block = Active_NAD_EC0();
    if (!block) return;
    Load_App_Registry();
    if (App_NAD_Item_Enabled(0, 0)) Print_Building_Part(list, *block);
    if (App_NAD_Item_Enabled(0, 1)) Print_Bridge_Part(list, *block);
}
