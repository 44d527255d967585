// The printed EC2 values (see nad_ec2_print.h).
//
// The texts are code page 850 with the list font's formula bytes; a
// subscript is the escape 0xCE '\\', the text and 0xCE 'r', a superscript
// 0xCE '/', the text and 0xCE 'r'.

#include "annex/nad_ec2_print.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "annex/active_nad.h"
#include "annex/nad_di3_print.h"
#include "annex/nad_ec2_items.h"
#include "annex/nad_ec2_params.h"
#include "annex/nad_formula_bytes.h"
#include "annex/standards.h"
#include "base/cp850.h"
#include "base/stream_print.h"
#include "platform/listlib/listlib.h"

namespace {

#define SUB(text) "\xCE" "\\" text "\xCE" "r"
#define SUP(text) "\xCE" "/" text "\xCE" "r"

constexpr int kMeaningColumn = 44;
const std::string kBelowValue(21, ' ');  // a value's second line starts in column 21

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// Columns the list shows for the last line of the text: a markup escape and
// the letter after it take none.
int Visible_Width(const std::string& text) {
    const std::size_t start = text.rfind('\n');
    int width = 0;
    for (std::size_t i = start == std::string::npos ? 0 : start + 1; i < text.size(); ++i) {
        if (text[i] == '\xCE') {
            ++i;
            continue;
        }
        ++width;
    }
    return width;
}

// One row: clause (none for a continuation), value, the meaning from the
// meaning column and an optional second meaning line under it.
void Row(FILE* list, const char* clause, const std::string& value, const char* meaning = "",
         const char* second = "") {
    std::string line = Format(" %-13s", clause) + value;
    if (*meaning) {
        const int width = Visible_Width(line);
        line.append(width < kMeaningColumn ? kMeaningColumn - width : 1, ' ');
        line += meaning;
    }
    line += '\n';
    if (*second) line += std::string(kMeaningColumn, ' ') + second + "\n";
    Stream_Puts(list, line.c_str());
}

// The situation rows of 2.4.2.4(1): persistent and transient, with item 1
// also fatigue, earthquake and accidental.
void Situation_Rows(FILE* list, const double* gamma_c, const double* gamma_s) {
    static const char* const kSituations[4] = {
        cp850("ständige und vorübergehende Bemessungssituation"), cp850("Bemessungssituation für Ermüdung"),
        cp850("Bemessungssituation für Erdbeben"), cp850("außergewöhnliche Bemessungssituation")};
    const int rows = NAD_EC2_Item(1) ? 4 : 1;
    for (int i = 0; i < rows; ++i)
        Row(list, "", Format(GAMMA SUB("c") " = %-5.2lf  " GAMMA SUB("s") " = %-5.2lf", gamma_c[i], gamma_s[i]),
            kSituations[i]);
}

std::string Nu_Min(int mode, double x) {
    return mode == 1 ? Format(NU SUB("min") " = %-5.3lf", x)
                     : Format(NU SUB("min") " = %6.4lf/" GAMMA SUB("c") " k" SUP("3/2") " f" SUB("ck") SUP("1/2"), x);
}

// ν = x (1 - fck/250) as a factor, under the symbol's subscript.
std::string Nu_Reduction(const char* subscript, int mode, double x) {
    const std::string symbol = std::string(NU "\xCE" "\\") + subscript + "\xCE" "r";
    return mode == 1 ? symbol + Format(" = %-5.3lf", x) : symbol + Format(" = %-5.3lf(1 - f" SUB("ck") "/250)", x);
}

std::string Nu_Lightweight(const char* subscript, int mode, double x) {
    const std::string symbol = std::string(NU "\xCE" "\\") + subscript + "\xCE" "r";
    return mode == 1 ? symbol + Format(" = %-5.3lf " ETA SUB("1"), x)
                     : symbol + Format(" = %5.3lf " ETA SUB("1") " (1 - f" SUB("lck") "/250)", x);
}

std::string Column_Minimum(int mode, double x, double lower) {
    std::string value = mode == 1 ? Format("A" SUB("s,min") " = %-5.2lf", x)
                                  : Format("A" SUB("s,min") " = %5.3lf N" SUB("Ed") "/f" SUB("yd"), x);
    if (lower > 0.0001) value += "\n" + kBelowValue + Format(GREATER_EQUAL " %-5.3lf A" SUB("c"), lower);
    return value;
}

const char* const kColumnMinimum = cp850("        Mindestbewehrung für Stützen [cm²]");

// The title block of a table and the start of its table block.
void Table_Start(FILE* list, int standard, bool with_set_name) {
    Stream_Puts(list, "#SHOWTABLE\n0 0 1\n");
    Stream_Printf(list, " %s", Standard_Designation(standard, 0, 0));
    if (with_set_name) Stream_Printf(list, ", NA %s", Get_Active_NAD_Name());
    Stream_Puts(list, "\n0 0 -1 -1\n#END_OF_TEXT\n");
    VUZ_setYPositionCM(list, 1, -0.5f);
    if (!with_set_name) VUZ_setMarginsCM(list, 1, 0.0f, 0.0f);
    Stream_Puts(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Stream_Puts(list, " Kapitel      Wert                          Bedeutung\n");
}

void Cover_Rows(FILE* list, const NadEc2Params& b) {
    Row(list, "4.4.1.2(5)", "Exp.Kl.  C" SUB("min,dur") "  " DELTA "c" SUB("dur," GAMMA),
        cp850("Mindestbetondeckung in Abhängigkeit von der"));
    for (int i = 0; i < 12; ++i) {
        const std::string value =
            Format("%5s      %-5.2lf     %-5.2lf", b.exposure_class[i], b.c_min_dur[i], b.dc_dur_gamma[i]);
        if (i == 0) {
            Row(list, "", value, "Expositionsklasse C" SUB("min,dur") " [cm]");
        } else if (i == 1) {
            Row(list, "4.4.1.2(6)", value, "Mindestbetondeckung: additives Sicherheitselement " DELTA "c" SUB("dur," GAMMA) " [cm]");
        } else {
            Row(list, "", value);
        }
    }
    Row(list, "4.4.1.2(7)", Format(DELTA "c" SUB("dur,st") "  = %-5.2lf", b.dc_dur_st),
        "Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]");
    Row(list, "4.4.1.2(8)", Format(DELTA "c" SUB("dur,add") " = %-5.2lf", b.dc_dur_add),
        cp850("Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]"));
    Row(list, "4.4.1.3(1)P", Format(DELTA "c" SUB("dev") "     = %-5.2lf", b.dc_dev),
        cp850("Vorhaltemaß für die Betondeckung [cm]"));
}

void Redistribution_Rows(FILE* list, const NadEc2Params& b) {
    const double* k = b.k_redistribution;
    auto factor = [&](const char* symbol, int mode, double value) {
        return mode == 1 ? Format("%s = %-5.2lf", symbol, value)
                         : Format("%s = %-5.2lf(0.6+0.0014/" EPSILON SUB("cu2") ")", symbol, value);
    };
    Row(list, "5.5(4)", Format("k" SUB("1") " = %-5.2lf", k[0]), "Umlagerung: Beiwerte zur Ermittlung des erlaubten");
    Row(list, "", factor("k" SUB("2"), b.rule_form[3], k[1]), cp850("Umlagerungsverhältnisses"));
    Row(list, "", Format("k" SUB("3") " = %-5.2lf", k[2]));
    Row(list, "", factor("k" SUB("4"), b.rule_form[4], k[3]));
    Row(list, "", Format("k" SUB("5") " = %-5.2lf", k[4]));
    Row(list, "", Format("k" SUB("6") " = %-5.2lf", k[5]));
}

void Shear_Rows(FILE* list, const NadEc2Params& b, bool buildings) {
    const bool item10 = NAD_EC2_Item(10) != 0;
    if (item10 && buildings) {
        Row(list, "6.2.2(1)", Format("C" SUB("Rd,c") " = %5.2lf / " GAMMA SUB("c"), b.c_Rd_c),
            "Beiwerte zur Ermittlung des Querkraftwiderstandes");
        Row(list, "", Nu_Min(b.rule_form[5], b.v_min));
        Row(list, "", Format("k" SUB("1") " = %-5.2lf", b.k1_shear));
    }
    if (item10) Row(list, "6.2.2(6)", Nu_Reduction("V", b.rule_form[6], b.nu_v), "Festigkeitsabminderungsbeiwert f\x81r Querkraft");
    if (NAD_EC2_Item(11))
        Row(list, "6.3.2(4)", Nu_Reduction("T", b.rule_form[6], b.nu_t), "Festigkeitsabminderungsbeiwert f\x81r Torsion");
    if (item10 && buildings) {
        Row(list, "6.2.3(2)", Format("min cot " THETA " = %-5.2lf", b.cot_theta_min),
            "untere Grenze der Druckstrebenneigung");
        Row(list, "", Format("max cot " THETA " = %-5.2lf", b.cot_theta_max), "obere Grenze der Druckstrebenneigung");
        Row(list, "6.2.3(3)", Format(ALPHA SUB("cw") " = %-5.2lf", b.alpha_cw),
            cp850("Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt"));
        Row(list, "", Nu_Reduction("1", b.rule_form[9], b.nu_1),
            cp850("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit"));
    }
    if (item10 && NAD_EC2_Item(15)) {
        Row(list, "6.2.4(4)", Format("cot " THETA SUB("fz") " = %-5.2lf", b.cot_theta_f_tension),
            cp850("Anschlüsse: Druckstrebenneigung für Zuggurte"));
        Row(list, "", Format("cot " THETA SUB("fd") " = %-5.2lf", b.cot_theta_f_compression),
            cp850("Anschlüsse: Druckstrebenneigung für Druckgurte"));
        Row(list, "6.2.4(6)", Format("k = %-5.2lf", b.k_flange),
            cp850("Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne"), "Anschlussbewehrung");
    }
    if (item10 && NAD_EC2_Item(16)) {
        for (int i = 0; i < 4; ++i) {
            const std::string value = Format("c = %-4.2lf, " MU " = %-4.2lf, " NU " = %-4.2lf", b.roughness_c[i],
                                             b.roughness_mu[i], b.roughness_nu[i]);
            const std::string meaning = i == 0 ? Format(cp850("Fugen: Rauhigkeitsbeiwerte für %se Fugen"),
                                                        b.roughness_class[0])
                                               : Format("%se Fugen", b.roughness_class[i]);
            Row(list, i == 0 ? "6.2.5(1)" : "", value, meaning.c_str());
        }
    }
}

void Detailing_Rows(FILE* list, const NadEc2Params& b) {
    const bool german = b.variant != 0;
    if (NAD_EC2_Item(19)) {
        static const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                                cp850("Kragträger")};
        for (int i = 0; i < 5; ++i) {
            const char* meaning = i == 0 ? "Verformungen ohne direkte Berechnung (Biegeschlankheit):"
                                  : i == 1 ? cp850("Beiwert zur Berücksichtigung des statischen Systems")
                                           : "";
            Row(list, i == 0 ? "7.4.2(2)" : "", Format("K" SUB("%-11.11s") " = %-5.2lf", kSystems[i], b.k_slenderness[i]),
                meaning);
        }
    }
    if (NAD_EC2_Item(20))
        Row(list, "8.2(2)", Format("k" SUB("1") " = %-5.2lf", b.k1_bar_spacing),
            cp850("Stababstände: Beiwert für den lichten Abstand zwischen"),
            cp850("parallelen Betonstählen oder Stahllagen"));
    if (NAD_EC2_Item(21)) {
        const int mode = b.rule_form[0];
        const std::string value =
            mode == 1 ? Format("A" SUB("s,min") " = %-5.2lf cm" SQUARED, b.as_min_beam)
            : german  ? std::string("A" SUB("s,min") " s. NA-DE")
                      : Format("A" SUB("s,min") " = %5.2lf f" SUB("ctm") "/f" SUB("yk") " b" SUB("t") " d", b.as_min_beam) +
                           "\n" + kBelowValue + GREATER_EQUAL " 0.0013 b" SUB("t") " d";
        Row(list, "9.2.1.1(1)", value, cp850("Mindestbewehrung für Balken und Platten [cm²]"));
    }
    if (NAD_EC2_Item(22))
        Row(list, "9.2.1.2(1)", Format(BETA SUB("1") " = %-5.2lf", b.beta_1),
            "Mindestst\x81tzmomente an gelenkigen Endauflagern:",
            cp850("Anteil des größten Feldmoments am Stützmoment"));
    if (NAD_EC2_Item(23))
        Row(list, "9.2.1.4(1)", Format(BETA SUB("2") " = %-5.2lf", b.beta_2),
            "Verankerung der unteren Bewehrung an Endauflagern:",
            cp850("Mindestanteil der größten Feldbewehrung an der unteren Bew."));
    if (NAD_EC2_Item(24)) {
        const int mode = b.rule_form[11];
        const std::string value =
            mode == 1 ? Format(RHO SUB("w,min") " = %-5.3lf", b.rho_w_min)
            : german  ? std::string(RHO SUB("w,min") " s. NA-DE")
                      : Format(RHO SUB("w,min") " = %5.3lf f" SUB("ck") SUP("1/2") " / f" SUB("yk"), b.rho_w_min);
        Row(list, "9.2.2(5)", value, "Mindestbewehrungsgrad der Querkraftbewehrung");
    }
    if (NAD_EC2_Item(25) && NAD_EC2_Item(30))
        Row(list, "9.5.2(2)", Column_Minimum(b.rule_form[1], b.as_min_column, b.as_min_column_lower), kColumnMinimum);
    if (NAD_EC2_Item(26)) {
        const int mode = b.rule_form[2];
        const std::string value = mode == 1 ? Format("A" SUB("s,vmin") " = %-5.2lf", b.as_vmin_wall)
                                  : german  ? std::string("A" SUB("s,vmin") " s. NA-DE")
                                            : Format("A" SUB("s,vmin") " = %5.3lf A" SUB("c"), b.as_vmin_wall);
        Row(list, "9.6.2(1)", value, cp850("Vertikale Mindestbewehrung für Wände [cm²]"));
    }
}

void Lightweight_And_Plain_Rows(FILE* list, const NadEc2Params& b) {
    if (NAD_EC2_Item(4)) {
        Row(list, "11.3.5(1)", Format(ALPHA SUB("lcc") " = %-5.2lf", b.alpha_lcc),
            cp850("Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit"));
        Row(list, "11.3.5(2)", Format(ALPHA SUB("lct") " = %-5.2lf", b.alpha_lct),
            cp850("Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit"));
    }
    if (NAD_EC2_Item(14)) {
        Row(list, "11.6.1(1)", Format("C" SUB("lRd,c") " = %4.2lf / " GAMMA SUB("c"), b.c_lRd_c),
            "Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes");
        Row(list, "", b.rule_form[7] == 1
                          ? Format(NU SUB("l,min") " = %-5.3lf", b.v_l_min)
                          : Format(NU SUB("l,min") " = %6.4lf k" SUP("3/2") " f" SUB("lck") SUP("1/2"), b.v_l_min));
        Row(list, "", Format("k" SUB("l1") " = %4.2lf", b.k_l1));
        Row(list, "11.6.1(2)", Nu_Lightweight("l", b.rule_form[8], b.nu_l),
            cp850("Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft"));
    }
    if (NAD_EC2_Item(12))
        Row(list, "", Nu_Lightweight("l", b.rule_form[8], b.nu_l_torsion),
            cp850("Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion"));
    if (NAD_EC2_Item(14))
        Row(list, "11.6.2(1)", Nu_Lightweight("1l", b.rule_form[10], b.nu_1l),
            "Leichtbeton: Beiwert zur Ermittlung der maximalen", cp850("Querkrafttragfähigkeit"));
    if (NAD_EC2_Item(5)) {
        Row(list, "12.3.1(1)", Format(ALPHA SUB("cc,pl") " = %-5.2lf", b.alpha_cc_pl),
            cp850("unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit"));
        Row(list, "", Format(ALPHA SUB("ct,pl") " = %-5.2lf", b.alpha_ct_pl),
            cp850("unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit"));
    }
    if (NAD_EC2_Item(13))
        Row(list, "12.6.3(2)",
            b.variant != 0 ? std::string("k" SUB("p") " s. NA-DE") : Format("k" SUB("p") " = %-5.2lf", b.k_p),
            "unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung", "bei der Querkraftbemessung");
}

}  // namespace

void Print_Nad_Ec2_1_1(FILE* list) {
    if (!list) return;
    const NadEc2Params* block = Active_NAD_EC2();
    if (!block) return;
    const NadEc2Params& b = *block;
    NAD_EC2_Select_Items();
    auto on = [](int item) { return NAD_EC2_Item(item) != 0; };
    Table_Start(list, 4, true);
    const bool buildings = on(30);
    if (buildings && on(0)) {
        Row(list, "2.4.2.4(1)", "", cp850("Teilsicherheitsbeiwerte für Beton und Betonstahl"));
        Situation_Rows(list, b.gamma_c, b.gamma_s);
        Row(list, "2.4.2.4(2)", Format(GAMMA SUB("c") " = %-5.2lf  " GAMMA SUB("s") " = %-5.2lf", b.gamma_c_ser, b.gamma_s_ser),
            "Grenzzustand der Gebrauchstauglichkeit");
    }
    if (buildings && on(2))
        Row(list, "3.1.6(1)P", Format(ALPHA SUB("cc") " = %-5.2lf", b.alpha_cc),
            cp850("Abminderungsbeiwert für die Betondruckfestigkeit"));
    if (buildings && on(3))
        Row(list, "3.1.6(2)P", Format(ALPHA SUB("ct") " = %-5.2lf", b.alpha_ct),
            cp850("Abminderungsbeiwert für die Betonzugfestigkeit"));
    if (on(6)) Cover_Rows(list, b);
    if (on(32))
        Row(list, "5.2(5)", Format(THETA SUB("0") " = 1/%-5.0lf", b.theta_0_divisor),
            "Imperfektion: Grundwert der Schiefstellung");
    if (on(7)) Redistribution_Rows(list, b);
    if (on(8)) {
        const int mode = b.rule_form[15];
        const std::string value = mode == 1        ? Format(LAMBDA SUB("lim") " = %-5.2lf", b.lambda_lim)
                                  : b.variant != 0 ? std::string(LAMBDA SUB("lim") " s. NA-DE")
                                                   : Format(LAMBDA SUB("lim") " = %-5.2lf / n" SUP("1/2"), b.lambda_lim);
        Row(list, "5.8.3.1(1)", value, cp850("Grenzwert der Schlankheit für Einzeldruckglieder"));
    }
    if (on(9))
        Row(list, "5.8.6(3)", Format(GAMMA SUB("cE") " = %-5.2lf", b.gamma_cE),
            cp850("Teilsicherheitsbeiwert für den E-Modul beim Nachweis"), "der Knicksicherheit (Th. II. O. im Zust. 2)");
    Shear_Rows(list, b, buildings);
    if (on(17)) {
        Row(list, "6.8.4(1)", Format(GAMMA SUB("F,fat") " = %-5.2lf", b.gamma_F_fat),
            cp850("Ermüdung: Sicherheitsbeiwert für die Einwirkungen"));
        if (buildings)
            Row(list, "6.8.7(1)", Format("k" SUB("1") " = %-5.2lf", b.k1_fatigue),
                cp850("Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des"), "Betons");
    }
    if (on(18)) {
        Row(list, "7.3.4(3)", Format("k" SUB("3") " = %-5.2lf", b.k3_crack),
            "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei", "abgeschlossenem Rissbild");
        Row(list, "", Format("k" SUB("4") " = %-5.3lf", b.k4_crack),
            "Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei", "abgeschlossenem Rissbild");
    }
    Detailing_Rows(list, b);
    Lightweight_And_Plain_Rows(list, b);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Print_Nad_Ec2_1_2(FILE* list) {
    if (!list || !NAD_EC2_Item(27)) return;
    const NadEc2Params* block = Active_NAD_EC2();
    if (!block) return;
    const NadEc2Params& b = *block;
    VUZ_reserveSpaceCM(list, 4.0f);
    Table_Start(list, 10, false);
    Row(list, "2.3(2)", Format(GAMMA SUB("M,fi") " = %-5.2lf", b.gamma_M_fi), "Materialsicherheitsbeiwert");
    Row(list, "3.2.3(5)", Format("Klasse %16s", b.rule_form[13] == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)"),
        "Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-", "beziehung bei erh\x94hten Temperaturen");
    const char* const conductivity = cp850("thermische Leitfähigkeit des Betons");
    const char* const limits = LAMBDA SUB("co") " oberer Grenzwert, " LAMBDA SUB("cu") " unterer Grenzwert n. 3.3.3(2)";
    if (b.rule_form[12] == 1) {
        Row(list, "3.3.3(1)", LAMBDA SUB("c") " = " LAMBDA SUB("co") " oder " LAMBDA SUB("cu"), conductivity);
        Row(list, "", "s. Bemessungsoptionen", limits);
    } else {
        Row(list, "3.3.3(1)",
            Format(LAMBDA SUB("c") " = " LAMBDA SUB("cu") " + %5.3lf (" LAMBDA SUB("co") "-" LAMBDA SUB("cu") ")",
                   b.lambda_factor),
            conductivity, limits);
    }
    Row(list, "6.1(5)", Format("Klasse %1d (Tabelle 6.1N)", b.rule_form[14]),
        "hochfester Beton: Beton-Klasse zur Beschreibung der", "Festigkeitsreduktion");
    if (NAD_EC2_Item(28))
        Row(list, "6.4.2.1(3)", Format("k = %-5.3lf", b.k_hsc),
            cp850("hochfester Beton: Beiwert für die Querschnittsreduktion"));
    if (NAD_EC2_Item(29))
        Row(list, "6.4.2.2(2)", Format("k" SUB("m") " = %-5.3lf", b.k_m_hsc),
            cp850("hochfester Beton: Beiwert für die Momententragfähigkeit"), "bei Brandbeanspruchung in der Zugzone");
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Print_Nad_Ec2_2(FILE* list) {
    if (!list || !NAD_EC2_Item(31)) return;
    const NadEc2Params* block = Active_NAD_EC2();
    if (!block) return;
    const NadEc2Params& b = *block;
    VUZ_reserveSpaceCM(list, 4.0f);
    Table_Start(list, 21, false);
    if (NAD_EC2_Item(0)) {
        Row(list, "2.4.2.4(1)", "", cp850("Teilsicherheitsbeiwerte für Beton und Betonstahl"));
        Situation_Rows(list, b.bridge_gamma_c, b.bridge_gamma_s);
        Row(list, "5.10.9(1)P", "", "Streuung der Vorspannkraft");
        Row(list, "", Format("P" SUB("sup") " = %-5.2lf  P" SUB("inf") " = %-5.2lf", b.p_sup_pre, b.p_inf_pre),
            "Sofortiger oder ohne Verbund");
        Row(list, "", Format("P" SUB("sup") " = %-5.2lf  P" SUB("inf") " = %-5.2lf", b.p_sup_post, b.p_inf_post),
            cp850("Nachträglicher Verbund"));
    }
    if (NAD_EC2_Item(2))
        Row(list, "3.1.6(101)P", Format(ALPHA SUB("cc") " = %-5.2lf", b.bridge_alpha_cc),
            cp850("Abminderungsbeiwert für die Betondruckfestigkeit"));
    if (NAD_EC2_Item(3))
        Row(list, "3.1.6(102)P", Format(ALPHA SUB("ct") " = %-5.2lf", b.bridge_alpha_ct),
            cp850("Abminderungsbeiwert für die Betonzugfestigkeit"));
    if (NAD_EC2_Item(10)) {
        Row(list, "6.2.2(101)", Format("C" SUB("Rd,c") " = %5.2lf / " GAMMA SUB("c"), b.bridge_c_Rd_c),
            "Beiwerte zur Ermittlung des Querkraftwiderstandes");
        Row(list, "", Nu_Min(b.rule_form[17], b.bridge_v_min));
        Row(list, "", Format("k" SUB("1") " = %-5.2lf", b.bridge_k1));
        Row(list, "6.2.3(2)", Format("min cot " THETA " = %-5.2lf", b.bridge_cot_theta_min),
            "untere Grenze der Druckstrebenneigung");
        Row(list, "", Format("max cot " THETA " = %-5.2lf", b.bridge_cot_theta_max),
            "obere Grenze der Druckstrebenneigung");
        Row(list, "6.2.3(103)", Format(ALPHA SUB("cw") " = %-5.2lf", b.bridge_alpha_cw),
            cp850("Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt"));
        Row(list, "", Nu_Reduction("1", b.rule_form[18], b.bridge_nu_1),
            cp850("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit"));
    }
    if (NAD_EC2_Item(17))
        Row(list, "6.8.7(101)", Format("k" SUB("1") " = %-5.2lf", b.bridge_k1_fatigue),
            cp850("Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des"), "Betons");
    if (NAD_EC2_Item(2)) {
        const double* k = b.bridge_k_stress;
        Row(list, "7.2(102)", Format("k" SUB("1") " = %-5.2lf", k[0]), "Beiwert zur Ermittlung der zul. Betondruckspannung");
        Row(list, "7.2(3)", Format("k" SUB("2") " = %-5.2lf", k[1]), cp850("Beiwert zur Ermittlung der Betondruckspannung für"),
            "lineares Kriechen");
        Row(list, "7.2(5)", Format("k" SUB("3") " = %-5.2lf", k[2]), "Beiwert zur Ermittlung der Stahlspannung");
        Row(list, "7.2(5)", Format("k" SUB("4") " = %-5.2lf", k[3]), cp850("Beiwert zur Ermittlung der Stahlspannung für"),
            "indirekte Einwirkungen");
        Row(list, "7.2(5)", Format("k" SUB("5") " = %-5.2lf", k[4]), "Beiwert zur Ermittlung der Spannstahlspannung");
    }
    if (NAD_EC2_Item(25))
        Row(list, "9.5.2(2)", Column_Minimum(b.rule_form[16], b.bridge_as_min_column, b.bridge_as_min_column_lower),
            kColumnMinimum);
    Stream_Puts(list, "#END_OF_TEXT\n");
}

void Print_Nad_Ec2_Parameters(FILE* list) {
    if (!list) return;
    VUZ_setFlags(list, 0x380);
    VUZ_reserveSpaceCM(list, 6.0f);
    Print_Nad_Parameters_Heading(list);
    NAD_EC2_Select_Items();
    Print_Nad_Ec2_1_1(list);
    if (NAD_EC2_Item(27)) Print_Nad_Ec2_1_2(list);
    if (NAD_EC2_Item(31)) Print_Nad_Ec2_2(list);
}
