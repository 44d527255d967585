// The printed EC5 values (see nad_ec5_print.h).
//
// Side-by-side layout with item 0: the y position before the material
// factors is stored in slot 4 and restored for the right column (left margin
// 11 cm: modification and deformation factors, deflection limits). After the
// deflection limits the margin returns to 0 and the position moves 6.2 cm
// up; without them the margin returns to 0 after the last table of the right
// column, so the blocks that follow stand at the left margin again.

#include "annex/nad_ec5_print.h"

#include <cstdio>

#include "annex/active_nad.h"
#include "annex/nad_ec5_params.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "platform/listlib/listlib.h"

namespace {

constexpr int kSlot = 4;

void Material_Factors(FILE* list, const NadEc5Params& b) {
    Stream_Puts(list, "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n");
    Stream_Puts(list, " Bemessungssituation         Holzart            Wert\n");
    Stream_Printf(list, cp850(" ständig und vorübergehend   Vollholz           %.2f\n"), b.gamma_m_solid);
    Stream_Printf(list, "                             Brettschichtholz   %.2f\n", b.gamma_m_glulam);
    Stream_Printf(list, cp850(" außergewöhnlich             alle Arten         %.2f\n"), b.gamma_m_accidental);
    Stream_Printf(list, " Brandschutz                 alle Arten         %.2f\n", b.gamma_m_fire);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Modification_Factors(FILE* list, const NadEc5Params& b) {
    static const char* const kClasses[5] = {cp850(" ständig    "), " lange      ", " mittel     ", " kurz       ",
                                            " sehr kurz  "};
    Stream_Puts(list, "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n");
    Stream_Puts(list, "            Nutzungsklasse\n KLED        1     2     3\n");
    for (int d = 0; d < 5; ++d) {
        Stream_Puts(list, kClasses[d]);
        Stream_Printf(list, "%.2f  %.2f  %.2f\n", b.k_mod[d][0], b.k_mod[d][1], b.k_mod[d][2]);
    }
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Deformation_Factors(FILE* list, const NadEc5Params& b) {
    Stream_Puts(list, "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n");
    Stream_Puts(list, "            Nutzungsklasse\n KLED        1     2     3\n");
    Stream_Printf(list, cp850(" k" MARKUP_SUB "def" MARKUP_REGULAR " =     %.2f  %.2f  %.2f\n"), b.k_def[0], b.k_def[1],
                  b.k_def[2]);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Deflection_Limits(FILE* list, const NadEc5Params& b) {
    Stream_Puts(list, "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n");
    Stream_Puts(list, cp850(" gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"));
    Stream_Puts(list, "1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n");
    Stream_Printf(list, cp850(" w" MARKUP_SUB "inst" MARKUP_REGULAR "         l/%3.0f    l/%3.0f\n"), b.w_inst_limit,
                  b.w_inst_limit_cantilever);
    Stream_Printf(list, cp850(" w" MARKUP_SUB "fin" MARKUP_REGULAR "          l/%3.0f    l/%3.0f\n"), b.w_fin_limit,
                  b.w_fin_limit_cantilever);
    Stream_Printf(list, cp850(" w" MARKUP_SUB "net,fin" MARKUP_REGULAR "      l/%3.0f    l/%3.0f\n"), b.w_net_fin_limit,
                  b.w_net_fin_limit_cantilever);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

const char* const kCrackHead = cp850(
    "#SHOWTABLE\n0 1 2\n Rissfaktor\n Rissfaktor k" MARKUP_SUB "cr" MARKUP_REGULAR
    " zur Festlegung der effektiven Querschnittsbreite\n bei der Ermittlung der Schubspannungen aus Querkraft\n"
    "0 0 -1 -1 0\n");
const char* const kCrackRuleOfTheAnnex = cp850(
    " k" MARKUP_SUB "cr" MARKUP_REGULAR " = 2.0/fv,k   für Nadelholz\n"
    " k" MARKUP_SUB "cr" MARKUP_REGULAR " = 0.67       für Laubholz\n"
    " k" MARKUP_SUB "cr" MARKUP_REGULAR " = 2.5/fv,k   für Brettschichtholz\n"
    " k" MARKUP_SUB "cr" MARKUP_REGULAR " = 1.0        sonst\n");

// The crack-factor block with its lines; tail goes in before its end.
void Crack_Block(FILE* list, const char* lines, const char* tail) {
    Stream_Puts(list, kCrackHead);
    Stream_Puts(list, lines);
    Stream_Puts(list, tail);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Net_Final_Deflection(FILE* list, const NadEc5Params& b) {
    Stream_Puts(list, "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Stream_Puts(list, cp850(" w" MARKUP_SUB "net,fin" MARKUP_REGULAR " = w" MARKUP_SUB "inst" MARKUP_REGULAR " + w" MARKUP_SUB
                          "creep" MARKUP_REGULAR " - w" MARKUP_SUB "c" MARKUP_REGULAR "   mit w" MARKUP_SUB
                          "inst" MARKUP_REGULAR " aus\n"));
    if (b.w_net_fin_characteristic == 1) {
        Stream_Puts(list, cp850(" charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n"));
    } else {
        Stream_Puts(list, cp850(" quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n"));
    }
    Stream_Puts(list, "0 0 0 0 0\n#END_OF_TEXT\n");
}

// The clause table of item 7 and the crack-factor block after it.
void Clause_Table(FILE* list, const NadEc5Params& b, bool crack_offered) {
    auto gamma = [&](double value, const char* what) {
        Stream_Printf(list, cp850("              └" MARKUP_SUB "M" MARKUP_REGULAR " = %.2lf                     %s\n"), value,
                      what);
    };
    auto option = [&](const char* format, bool on, const char* yes, const char* no, const char* after) {
        Stream_Printf(list, format, on ? yes : no);
        Stream_Puts(list, after);
    };
    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert                          Bedeutung\n");
    option(" 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n", b.use_table_na1,
           "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  ", "\n");
    Stream_Puts(list, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    Stream_Printf(list, cp850(" Tab. 2.3     └" MARKUP_SUB "M" MARKUP_REGULAR " = %.2lf                     Vollholz\n"),
                  b.gamma_m_solid);
    gamma(b.gamma_m_glulam, "Brettschichtholz");
    gamma(b.gamma_m_clt, "Brettsperrholz");
    static const char* const kProducts[8] = {"LVL, Sperrholz, OSB", "Spanplatten", "Harte Faserplatten",
                                             "Mittelharte Faserplatten", "MDF-Faserplatten", "Weiche Faserplatten",
                                             "Verbindungen", "Nagelplatten"};
    for (int i = 0; i < 8; ++i) gamma(b.gamma_m_product[i], kProducts[i]);
    const char* const kCodeCrackLines = cp850(
        " k" MARKUP_SUB "cr" MARKUP_REGULAR " = 0.67   für Voll- und Brettschichtholz\n"
        " k" MARKUP_SUB "cr" MARKUP_REGULAR " = 1.00   sonst                         \n");
    if (!b.variant) {
        Stream_Puts(list, "\n\n#END_OF_TEXT\n");
        Crack_Block(list, kCodeCrackLines, "\n");
        return;
    }
    gamma(b.gamma_m_product[8], "Stahl in Verbindungen");
    gamma(b.gamma_m_product[9], "Gipskarton, etc.");
    Stream_Puts(list, "\n");
    option(" 3.1.3        %s Modifikationsbeiwerte\n", b.use_table_na4, "Tabelle NA.4 anwenden        ",
           "Tabelle NA.4 nicht anwenden  ", "\n");
    option(cp850(" 8.3.2        %s f" MARKUP_SUB "ax" MARKUP_REGULAR ", f" MARKUP_SUB "head" MARKUP_REGULAR
                 " für profilierte Nägel\n"),
           b.use_table_na15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ", "\n");
    option(" 8.3.1.2      %s Einschlagtiefen > 4 d\n", b.use_na11, "NA.11 anwenden               ",
           "NA.11 nicht anwenden         ", "\n");
    option(" 8.5.3 (2)    %s Gewindestangen zulassen\n", b.threaded_rods, "Gewindestangen nach NAD      ",
           "keine Gewindestangen         ", "\n");
    option(" 6.3.3 (7)    %s Biegedrillknicknachweis\n", b.ltb_by_annex, "Biegedrillknicken nach NAD   ",
           "Biegedrillknicken nach EC 5  ", "\n");
    option(" 8.2.4 (1)    %s Verbindungsmittel\n", b.fasteners_simplified, "vereinfachtes Verf. nach NAD ",
           "Verfahren nach EC 5          ", "\n");
    option(" 9.2.4.2      %s\n", b.reduce_short_panels, cp850("Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"),
           "Keine Abminderung der Tragf.", " (NA.20)  \n");
    option(" 9.2.4.2      %s\n", b.sill_pressure_increase,
           cp850("Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"),
           cp850("Keine Erhöhung der char. Tragf."), " (NA.21)  \n");
    option(" 6.1          %s\n", b.tension_reduction,
           cp850("Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."),
           cp850("keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."), " (NA.8.1.6)  \n");
    option(" 8.6          %s\n", b.hole_plus_1mm, cp850("Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"),
           cp850("keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"), " (NA.7)  \n");
    Stream_Puts(list, "\n");
    if (crack_offered) {
        Stream_Puts(list, "\n\n#END_OF_TEXT\n");
    } else {
        Stream_Puts(list, "#END_OF_TEXT\n");
        Crack_Block(list, kCrackRuleOfTheAnnex, "\n\n");
    }
}

}  // namespace

void Print_Nad_Ec5_Parameters(FILE* list) {
    if (!list) return;
    const NadEc5Params* block = Active_NAD_EC5();
    if (!block) return;
    const NadEc5Params& b = *block;
    NAD_EC5_Select_Items();
    auto item = [](int k) { return NAD_EC5_Item(k) != 0; };
    VUZ_setFlags(list, 0x380);
    VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    VUZ_reserveSpaceCM(list, 6.0f);

    bool any = false;
    for (int k = 0; k <= 7; ++k) any = any || item(k);
    if (any) {
        Stream_Puts(list, cp850("#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n"));
        Stream_Printf(list, " %s\n", Get_Active_NAD_Name());
        Stream_Puts(list, " \n DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#END_OF_TEXT\n");
        VUZ_setYPositionCM(list, 1, -0.5f);
        if (item(0)) VUZ_storeYPosition(list, kSlot);
    }
    // The right column beside the material factors: only when a table of
    // it follows, and left again after its last table.
    const bool right_column = item(0) && item(1) && (item(2) || item(3) || item(4));
    if (item(1)) {
        Material_Factors(list, b);
        if (right_column) {
            VUZ_restoreYPosition(list, kSlot);
            VUZ_setMarginsCM(list, 1, 11.0f, 0.0f);
        }
    }
    if (item(2)) Modification_Factors(list, b);
    if (item(3)) Deformation_Factors(list, b);
    if (item(4)) {
        Deflection_Limits(list, b);
        if (item(0)) {
            VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
            VUZ_setYPositionCM(list, 1, -6.2f);
        }
    } else if (right_column) {
        VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    }
    if (item(5)) {
        Crack_Block(list,
                    b.k_cr_by_code == 1 ? cp850("k" MARKUP_SUB "cr" MARKUP_REGULAR " = 0.67   für Voll- und Brettschichtholz\n"
                                                "k" MARKUP_SUB "cr" MARKUP_REGULAR " = 1.00   sonst                         \n")
                                        : kCrackRuleOfTheAnnex,
                    "");
    }
    if (item(8)) {
        Stream_Puts(list, "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        Stream_Printf(list, cp850(" k" MARKUP_SUB "shape" MARKUP_REGULAR " = 1 + %.2f h/b, jedoch maximal %.2f\n"),
                      b.k_shape_factor, b.k_shape_max);
        Stream_Puts(list, "0 0 0 0 0\n#END_OF_TEXT\n");
    }
    if (item(6)) Net_Final_Deflection(list, b);
    if (item(0)) {
        Stream_Puts(list, cp850("#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis "
                              "(nur für Brettschichtholz):\n"));
        Stream_Printf(list, cp850(" Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n"), b.ltb_factor);
        Stream_Puts(list, "0 0 0 0 0\n#END_OF_TEXT\n");
    }
    if (item(7)) Clause_Table(list, b, item(5));
}
