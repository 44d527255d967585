// The table of standards (see standards.h).
//
// A designation has a long form ("EN 1993-1-8 (EC 3, Anschlüsse, 12.10)")
// and a short form ("EC 3-1-8 (12.10)"); the long form of a Eurocode carries
// its edition inside the brackets, every other designation appends it in
// brackets of its own. Reference lines: the title (continued on lines
// indented by two blanks), the line of the German version, and the national
// annex lines, which only "Deutschland" gets.

#include "annex/standards.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "annex/active_nad.h"
#include "base/cp850.h"
#include "listout/report_markup.h"

namespace {

struct Designation {
    const char* long_name;   // null: the index has no designation
    const char* ec_words;    // words in the brackets of a Eurocode's long form; null for other standards
    const char* short_name;
    const char* date;
};

constexpr int kDesignationCount = 35;

const Designation kDesignations[kDesignationCount] = {
    /* 0 */ {"DIN 1045", nullptr, "DIN 1045", "7.88"},
    /* 1 */ {"DIN 1045-1", nullptr, "DIN 1045-1", "7.01"},
    /* 2 */ {"DIN-Fachbericht 102", nullptr, "DIN-Fb 102", "3.03"},
    /* 3 */ {cp850("ÖNORM B 4700"), nullptr, cp850("ÖN B 4700"), "6.01"},
    /* 4 */ {"EN 1992-1-1", "EC 2, Hochbau", "EC 2", "1.11"},
    /* 5 */ {"DIN-Fachbericht 101", nullptr, "DIN-Fb 101", "3.03"},
    /* 6 */ {"DIN-Fachbericht 103", nullptr, "DIN-Fb 103", "3.03"},
    /* 7 */ {"DIN-Fachbericht 104", nullptr, "DIN-Fb 104", "3.03"},
    /* 8 */ {"DIN 1055-100", nullptr, "DIN 1055-100", "3.01"},
    /* 9 */ {"DIN 1053-100", nullptr, "DIN 1053-100", "9.07"},
    /* 10 */ {"EN 1992-1-2", "EC 2, Brandfall", "EC 2-1-2", "12.10"},
    /* 11 */ {"EN 1990", "EC 0", "EC 0", "12.10"},
    /* 12 */ {"EN 1993-1-1", "EC 3, Hochbau", "EC 3-1-1", "12.10"},
    /* 13 */ {"EN 1993-1-8", cp850("EC 3, Anschlüsse"), "EC 3-1-8", "12.10"},
    /* 14 */ {nullptr, nullptr, nullptr, nullptr},
    /* 15 */ {nullptr, nullptr, nullptr, nullptr},
    /* 16 */ {"DIN 18800", nullptr, "DIN 18800", "11.08"},
    /* 17 */ {nullptr, nullptr, nullptr, nullptr},
    /* 18 */ {nullptr, nullptr, nullptr, nullptr},
    /* 19 */ {nullptr, nullptr, nullptr, nullptr},
    /* 20 */ {nullptr, nullptr, nullptr, nullptr},
    /* 21 */ {"EN 1992-2", cp850("EC 2, Betonbrücken"), "EC 2-2", "12.10"},
    /* 22 */ {"EN 1996-1-1", "EC 6", "EC 6", "2.13"},
    /* 23 */ {"EN 1991", "EC 1", "EC 1", "12.10"},
    /* 24 */ {"EN 1993-1-5", "EC 3, Plattenbeulen", "EC 3-1-5", "10.19"},
    /* 25 */ {"DIN 18800", nullptr, "DIN 18800", "11.08"},
    /* 26 */ {"EN 1993-1-9", cp850("EC 3, Ermüdung"), "EC 3-1-9", "12.10"},
    /* 27 */ {"EN 1993-6", "EC 3, Kranbahnen", "EC 3-6", "12.10"},
    /* 28 */ {nullptr, nullptr, nullptr, nullptr},
    /* 29 */ {"EN 1999-1-1", "EC 9", "EC 9-1-1", "3.14"},
    /* 30 */ {nullptr, nullptr, nullptr, nullptr},
    /* 31 */ {"EN 1993-1-2", "EC 3, Brandfall", "EC 3-1-2", "12.10"},
    /* 32 */ {"EN 1991-1-2", "EC 1, Brandfall", "EC 1-1-2", "12.10"},
    /* 33 */ {"prEN 1993-1-14", "EC 3, FE-Methoden", "prEC 3-1-14", "9.23"},
    /* 34 */ {"EN 1992-4", "EC 2, Verankerungen", "EC 2-4", "4.19"},
};

// The prestandard of fire design of concrete, cited instead of index 10 while
// its setting is on (DIN V ENV 1992-1-2, May 1997).
const Designation kEnvFireDesignation = {"ENV 1992-1-2", "EC 2, Brandfall", "EC 2-1-2", "5.97"};

constexpr int kLineCount = 10;
constexpr int kLineSize = 111;  // 110 characters and the terminator

int g_old_din_editions = 1;
int g_env_fire_prestandard = 0;
char g_designation[256] = "";
char g_lines[kLineCount][kLineSize];

bool Is_Fachbericht(int index) { return index == 2 || index == 5 || index == 6 || index == 7; }

// One line of the reference list: its text and whether it cites the national
// annex (given only under "Deutschland").
struct Line {
    const char* text;
    bool annex;
};

class LineSink {
public:
    LineSink(const char** out, bool germany) : out_(out), germany_(germany) {}
    void Add(std::initializer_list<Line> lines) {
        for (const Line& line : lines) {
            if (line.annex && !germany_) continue;
            if (count_ >= kStandardReferenceLinesMax) return;
            std::snprintf(g_lines[count_], kLineSize, "%s", line.text);
            if (out_) out_[count_] = g_lines[count_];
            ++count_;
        }
    }
    int count() const { return count_; }

private:
    const char** out_;
    bool germany_;
    int count_ = 0;
};

void Fill_Reference_Lines(int index, LineSink& s) {
    switch (index) {
    case 0:
        s.Add({{cp850("DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988"),
                false},
               {cp850("Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,"), false},
               {cp850("  Deutscher Ausschuss für Stahlbeton, Heft 400"), false}});
        break;
    case 1:
        s.Add({{"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
                false}});
        if (g_old_din_editions) {
            s.Add({{"  Ausgabe Juli 2001", false},
                   {"DIN 1045-1 Berichtigung 1, Ausgabe Juli 2002", false},
                   {"DIN 1045-1 Berichtigung 2, Ausgabe Juni 2005", false}});
        } else {
            s.Add({{"  Ausgabe August 2008", false}});
        }
        break;
    case 2:
        s.Add({{cp850("DIN-Fachbericht 102: Betonbrücken, März 2009"), false}});
        break;
    case 3:
        s.Add({{cp850("ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive "
                      "Durchbildung."),
                false},
               {"  Ausgabe Juni 2001", false}});
        break;
    case 4:
        s.Add({{"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
                false},
               {cp850("  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"), false},
               {"  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011", false},
               {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013", true}});
        break;
    case 5:
        s.Add({{cp850("DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"), false}});
        break;
    case 8:
        s.Add({{"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:", false},
               {cp850("  Grundlagen der Tragwerksplanung - Sicherheitskonzept und Bemessungsregeln, Ausgabe "
                            "März 2001"),
                false}});
        break;
    case 9:
        s.Add({{"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
                false},
               {"  Ausgabe September 2007", false}});
        break;
    case 10:
        if (g_env_fire_prestandard) {
            s.Add({{"ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -", false},
                   {cp850("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"), false},
                   {"  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997", false},
                   {"DIN V ENV 1992-1-2/NAD, Nationales Anwendungsdokument zur ENV 1992-1-2, Ausgabe Mai 1997",
                    true}});
        } else {
            s.Add({{"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                    false},
                   {cp850("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"), false},
                   {"  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010", false},
                   {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010", true}});
        }
        break;
    case 11:
        s.Add({{"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;", false},
               {"  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010", false},
               {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010", true}});
        break;
    case 12:
        s.Add({{"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
               {cp850("  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;"), false}});
        if (Standards_Edition_Flag()) {
            s.Add({{"  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025", false},
                   {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026", true}});
        } else {
            s.Add({{"  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010", false},
                   {cp850("  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"), false},
                   {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022", true}});
        }
        break;
    case 13:
        s.Add({{"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false}});
        if (Standards_Edition_Flag()) {
            s.Add({{cp850("  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April "
                          "2025"),
                    false},
                   {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026", true}});
        } else {
            s.Add({{cp850("  Teil 1-8: Bemessung von Anschlüssen;"), false},
                   {"  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010", false},
                   {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020", true}});
        }
        break;
    case 14:
        s.Add({{"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017", false}});
        break;
    case 15:
        s.Add({{"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021", false}});
        break;
    case 16:
    case 25:
        s.Add({{"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008", false}});
        if (index == 16) {
            s.Add({{cp850("DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,"),
                    false},
                   {"  Ausgabe November 2008", false},
                   {cp850("DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"),
                    false}});
        }
        break;
    case 17:
        s.Add({{cp850("DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988"), false},
               {"DIN 1052 Teil 2: Holzbauwerke - Mechanische Verbindungen, Ausgabe April 1988", false}});
        break;
    case 18:
        s.Add({{"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln", false},
               {cp850("  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"), false}});
        break;
    case 19:
        s.Add({{"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
               {cp850("  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;"), false},
               {"  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010", false},
               {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe August 2013", true},
               {cp850("DIN 1052-10, Herstellung und Ausführung von Holzbauwerken -"),
                true},
               {cp850("  Teil 10: Ergänzende Bestimmungen, Ausgabe Januar 2012"), true}});
        break;
    case 20:
        s.Add({{"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -", false},
               {cp850("  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;"), false},
               {"  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010", false},
               {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010", true}});
        break;
    case 21:
        s.Add({{"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                false},
               {cp850("  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;"), false},
               {"  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010", false},
               {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013", true}});
        break;
    case 22:
        s.Add({{"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -", false},
               {cp850("  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;"), false},
               {"  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013", false},
               {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Mai 2012", true}});
        break;
    case 23:
        s.Add({{"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", false},
               {"  Deutsche Fassung EN 1991, Ausgabe Dezember 2010", false},
               {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010", true}});
        break;
    case 24:
        s.Add({{cp850("EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenförmige "
                      "Bauteile;"),
                false},
               {"  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019", false},
               {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe April 2016", true}});
        break;
    case 26:
        s.Add({{cp850("EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;"),
                false},
               {"  Deutsche Fassung EN 1993-1-9:2005 + AC:2009, Ausgabe Dezember 2010", false},
               {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010", true}});
        break;
    case 27:
        s.Add({{"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;", false},
               {"  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010", false},
               {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010", true}});
        break;
    case 28:
        s.Add({{"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -", false},
               {"  Teil 3: Einwirkungen infolge von Kranen und Maschinen;", false},
               {"  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010", false},
               {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010", true}});
        break;
    case 29:
        s.Add({{"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -", false},
               {"  Teil 1-1: Allgemeine Bemessungsregeln;", false},
               {cp850("  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"), false},
               {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013", true},
               {cp850("  EN 1999-1-1/NA/A1, Änderung A1 zum Nationalen Anhang, Ausgabe Januar 2018"), true}});
        break;
    case 30:
        s.Add({{cp850("DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)"), false},
               {cp850("  Ausgabe März 2011"), false}});
        break;
    case 31:
        s.Add({{"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -",
                false},
               {cp850("  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2:2005 + AC:2009, Ausgabe "
                      "Dezember 2010"),
                false},
               {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010", true}});
        break;
    case 32:
        s.Add({{"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -", false},
               {"  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2:2002 + AC:2009, Ausgabe Dezember "
                "2010",
                false},
               {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe Dezember 2010", true}});
        break;
    case 33:
        s.Add({{"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
               {cp850("  Teil 1-14: Bemessung mit Hilfe der Finite-Elemente-Methode;"), false},
               {"  Deutsche Fassung prEN 1993-1-14:2023, Entwurf September 2023", false}});
        break;
    case 34:
        s.Add({{"EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
                false},
               {"  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;", false},
               {"  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019", false},
               {"EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019", true}});
        break;
    case 35:
        s.Add({{"EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -", false},
               {cp850("  Teil 1-13: Träger mit großen Stegöffnungen;"), false},
               {"  Deutsche Fassung EN 1993-1-13:2024, Ausgabe Oktober 2024", false},
               {"EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe Oktober 2024", true}});
        break;
    default:
        break;
    }
}

}  // namespace

const char* Standard_Designation(int index, int with_date, int short_form) {
    g_designation[0] = '\0';
    if (index < 0 || index >= kDesignationCount) return g_designation;
    Designation d = kDesignations[index];
    if (!d.long_name) return g_designation;
    if (index == 10 && g_env_fire_prestandard) d = kEnvFireDesignation;
    if ((index == 12 || index == 13) && Standards_Edition_Flag()) d.date = "04.25";
    if (Is_Fachbericht(index) && !g_old_din_editions) d.date = "3.09";
    if (index == 1 && !g_old_din_editions) d.date = "8.08";

    const char* name = short_form ? d.short_name : d.long_name;
    if (!short_form && d.ec_words) {
        if (with_date) std::snprintf(g_designation, sizeof g_designation, "%s (%s, %s)", name, d.ec_words, d.date);
        else std::snprintf(g_designation, sizeof g_designation, "%s (%s)", name, d.ec_words);
    } else if (with_date) {
        std::snprintf(g_designation, sizeof g_designation, "%s (%s)", name, d.date);
        if (index == 1 && !short_form && g_old_din_editions)
            std::strncat(g_designation, " mit Ber.2 (6.05)", sizeof g_designation - std::strlen(g_designation) - 1);
    } else {
        std::snprintf(g_designation, sizeof g_designation, "%s", name);
    }
    return g_designation;
}

int Standard_Reference_Lines(int index, const char** lines) {
    for (auto& line : g_lines) line[0] = '\0';
    const bool germany = std::strcmp(Get_Active_NAD_Name(), kNadNameGermany) == 0;
    LineSink sink(lines, germany);
    Fill_Reference_Lines(index, sink);
    return sink.count();
}

void Set_Old_DIN_Editions(int flag) { g_old_din_editions = flag; }
int Old_DIN_Editions() { return g_old_din_editions; }
void Set_ENV_Fire_Prestandard(int flag) { g_env_fire_prestandard = flag; }
int ENV_Fire_Prestandard() { return g_env_fire_prestandard; }

void Reset_Standards_Settings() {
    g_old_din_editions = 1;
    g_env_fire_prestandard = 0;
    Set_Standards_Edition_Flag(0);
}
