// Printouts of the T-stub records and the four-bolt note.

#include "component/tstub_print.h"

#include "base/cp850.h"
#include "component/tstub_text.h"
#include "listout/print_stream.h"

namespace {

constexpr int kFlagsThicknessMaterial = kPlateThickness | kPlateMaterial;                 // 65
constexpr int kFlagsWithLength = kPlateThickness | kPlateLength | kPlateMaterial;         // 81
constexpr int kFlagsWithWidth = kPlateThickness | kPlateWidth | kPlateMaterial;           // 97
constexpr int kFlagsWithWidthLength = kPlateThickness | kPlateWidth | kPlateLength | kPlateMaterial;  // 113

bool Four_Bolts(const TStubRecord* rec) { return rec->bolts_per_row == 4; }

void Bolts_Per_Row(const TStubRecord* rec, FILE* list) {
    if (Four_Bolts(rec)) {
        VuzWrt_Printf(list, cp850("%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d"), Lib_Line_Prefix, 4);
        if (rec->inner_row && rec->beside_stiffener) VuzWrt_Printf(list, " (%s-Anschluss)", rec->ih2 ? "IH2" : "IH4");
        VuzWrt_Printf(list, "\n");
        VuzWrt_Printf(list, "%sBerechnungsmethode nach %s\n", Lib_Line_Prefix, TStub_Four_Bolt_Source(rec->four_bolt_method));
    } else {
        VuzWrt_Printf(list, cp850("%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n"), Lib_Line_Prefix,
                      rec->bolts_per_row);
    }
    if (!Four_Bolts(rec) || rec->four_bolt_method == kFourBoltDissertation) {
        VuzWrt_Printf(list, "%sAnwendung von Verfahren %d\n", Lib_Line_Prefix, rec->mode1_method + 1);
    }
}

void Given_Lengths(const TStubRecord* rec, FILE* list) {
    if (Four_Bolts(rec)) {
        VuzWrt_Printf(list, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", Lib_Line_Prefix, rec->w);
        VuzWrt_Printf(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n",
                      Lib_Line_Prefix, rec->e);
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->m);
        if (rec->beside_stiffener) {
            VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, rec->m2);
        }
    } else {
        VuzWrt_Printf(list, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", Lib_Line_Prefix, rec->e);
        VuzWrt_Printf(list, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", Lib_Line_Prefix, rec->m);
    }
    VuzWrt_Printf(list, cp850("%sWirksame Länge des T-Stummels für Modus 1 Σl╬\\eff,1╬r = %.1lf mm\n"), Lib_Line_Prefix,
                  rec->sum_l_eff_1);
    VuzWrt_Printf(list, cp850("%sWirksame Länge des T-Stummels für Modus 2 Σl╬\\eff,2╬r = %.1lf mm\n"), Lib_Line_Prefix,
                  rec->sum_l_eff_2);
}

void Rows(const TStubRecord* rec, FILE* list) {
    const bool column = rec->kind == kTStubColumnFlange;
    if (rec->rows <= 1) {
        VuzWrt_Printf(list, cp850("%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"),
                      Lib_Line_Prefix);
        VuzWrt_Printf(list, rec->inner_row ? "%sinnere Schraubenreihe" : cp850("%säußere Schraubenreihe"), Lib_Line_Prefix);
        if (column && rec->beside_stiffener) {
            VuzWrt_Printf(list, " neben einer Steife");
        } else if (!column && rec->inner_row && rec->beside_stiffener) {
            VuzWrt_Printf(list, cp850(" neben dem Trägerzugflansch"));
        } else if (!column && !rec->inner_row && rec->at_free_edge) {
            VuzWrt_Printf(list, " am freien Zugrand");
        }
        VuzWrt_Printf(list, "\n");
        return;
    }
    if (column) {
        VuzWrt_Printf(list, cp850("%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n"), Lib_Line_Prefix,
                      rec->bolts_per_row, rec->rows);
    } else {
        VuzWrt_Printf(list, cp850("%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n"), Lib_Line_Prefix,
                      rec->rows);
    }
    VuzWrt_Printf(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", Lib_Line_Prefix, rec->p);
    VuzWrt_Printf(list, rec->rows_individually ? "%sSchraubenreihe einzeln betrachtet\n"
                                               : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n",
                  Lib_Line_Prefix);
    if (rec->beside_stiffener) {
        VuzWrt_Printf(list, column ? "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n"
                                   : cp850("%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"),
                      Lib_Line_Prefix);
    }
}

void Computed_Geometry(const TStubRecord* rec, FILE* list) {
    if (Four_Bolts(rec)) {
        if (rec->kind == kTStubOverhang) {
            VuzWrt_Printf(list, cp850("%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n"), Lib_Line_Prefix,
                          rec->a_st);
        }
        VuzWrt_Printf(list, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", Lib_Line_Prefix, rec->w);
    }
    const char* side_edge = "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n";
    if (rec->kind == kTStubColumnFlange) {
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n"), Lib_Line_Prefix,
                      rec->e);
        VuzWrt_Printf(list,
                      cp850("%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->e1);
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->m);
        if (rec->beside_stiffener) {
            VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, rec->m2);
        }
        if (Four_Bolts(rec)) {
            VuzWrt_Printf(list, cp850("%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->t_w);
        }
    } else if (rec->kind == kTStubEndPlate) {
        VuzWrt_Printf(list, side_edge, Lib_Line_Prefix, rec->e);
        if (rec->e1 > 0.1) {
            VuzWrt_Printf(list,
                          cp850("%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e╬\\1╬r = %.1lf "
                                "mm\n"),
                          Lib_Line_Prefix, rec->e1);
        }
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->m);
        if (rec->inner_row && rec->beside_stiffener) {
            VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n"),
                          Lib_Line_Prefix, rec->m2);
        }
        if (Four_Bolts(rec)) {
            VuzWrt_Printf(list, cp850("%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->t_w);
        }
    } else {
        VuzWrt_Printf(list, side_edge, Lib_Line_Prefix, rec->e);
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->e1);
        VuzWrt_Printf(list, cp850("%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = %.1lf mm\n"),
                      Lib_Line_Prefix, rec->m1);
    }
    if (rec->kind != kTStubOverhang) Rows(rec, list);
}

}  // namespace

const char* TStub_Four_Bolt_Source(int method) {
    switch (method) {
    case kFourBoltReport:
        return "dem Schlussbericht des AIF-Projekts 15059";
    case kFourBoltDissertation:
        return cp850("dem Verfahren einer Dissertation über Stirnblechverbindungen mit vier Schrauben je Reihe");
    default:
        return cp850("dem Verfahren des Handbuchs Stahlbau-Praxis nach EC 3, Bd.3");
    }
}

void TStub_Four_Bolt_Note(int method, int connection, FILE* list, int level) {
    if (list == nullptr) return;
    const double tab = 12.0;
    VuzWrt_SetTabs(2, nullptr, &tab, 1);
    const bool typed = connection == 0 || connection == 1;
    if (connection == 1) {
        VuzWrt_Printf(list, "%sIH2-Anschluss: ", Lib_Line_Prefix);
        if (level >= 2) {
            VuzWrt_Printf(list, cp850("╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe mit "
                                      "Zugbelastung"));
        }
        VuzWrt_Printf(list, "\n");
    } else if (connection == 0) {
        VuzWrt_Printf(list, "%sIH4-Anschluss: ", Lib_Line_Prefix);
        if (level >= 2) {
            VuzWrt_Printf(list, cp850("╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen "
                                      "mit Zugbelastung"));
        }
        VuzWrt_Printf(list, "\n");
    }
    VuzWrt_Printf(list, cp850("%s%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"),
                  Lib_Line_Prefix, typed ? cp850("╬t") : "");
    VuzWrt_Printf(list, "%sDie Bemessung erfolgt nach %s.\n", Lib_Line_Prefix, TStub_Four_Bolt_Source(method));
    VuzWrt_AddSpaceBefore(0.3);
}

void TStubRecord_Print(const TStubRecord* rec, FILE* list, int print_options) {
    if (rec == nullptr || list == nullptr) return;
    const bool four = Four_Bolts(rec);
    const bool method1 = four && rec->four_bolt_method == kFourBoltDissertation;

    VuzWrt_Printf(list, cp850("%s╬HT-Stummelflansch╬r mit "), Lib_Line_Prefix);
    Print_Plate(&rec->flange, list, (rec->kind == kTStubOverhang || method1) ? kFlagsWithLength : kFlagsThicknessMaterial,
                print_options, "f");
    if (!four && rec->kind == kTStubColumnFlange && rec->backing) {
        TStub_Indent(0.3);
        VuzWrt_Printf(list, cp850("%sVerstärkungsblech mit Dicke t╬\\p╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->t_bp);
        TStub_Indent(-0.3);
    } else if (four) {
        VuzWrt_Printf(list, cp850("%s╬HZugsteife╬r mit "), Lib_Line_Prefix);
        const bool short_form = rec->kind == kTStubColumnFlange || !method1;
        Print_Plate(&rec->stiffener, list, short_form ? kFlagsThicknessMaterial : kFlagsWithLength, print_options, "st");
    }

    VuzWrt_Printf(list, cp850("%s╬HVerbindungsmittel\n"), Lib_Line_Prefix);
    TStub_Indent(0.3);
    Print_Fastener(&rec->bolt, -1, 0, list, print_options);
    if (rec->t_other > 0.1) {
        VuzWrt_Printf(list, cp850("%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n"), Lib_Line_Prefix, rec->t_other);
    }
    TStub_Indent(-0.3);

    if (rec->check_loads) {
        VuzWrt_Printf(list, cp850("%s╬HBelastung\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
        for (int i = 0; i < rec->rows && i < kTStubMaxRows; ++i) {
            VuzWrt_Printf(list, "%sBemessungswert der Zugkraft je Schraube ", Lib_Line_Prefix);
            if (rec->rows > 1) VuzWrt_Printf(list, "in Reihe %d ", i + 1);
            VuzWrt_Printf(list, cp850("F╬\\t,Ed╬r = %.1lf kN\n"), rec->F_t_Ed[i] * 0.001);
        }
        TStub_Indent(-0.3);
    }

    VuzWrt_Printf(list, cp850("%s╬HNachweisparameter\n"), Lib_Line_Prefix);
    TStub_Indent(0.3);
    if (!rec->given_lengths) {
        if (rec->kind == kTStubColumnFlange) {
            VuzWrt_Printf(list, cp850("%sNachweis des Stützenflanschs\n"), Lib_Line_Prefix);
        } else if (rec->kind == kTStubEndPlate) {
            VuzWrt_Printf(list, cp850("%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n"),
                          Lib_Line_Prefix);
        } else {
            VuzWrt_Printf(list, cp850("%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n"),
                          Lib_Line_Prefix);
            if (rec->overhang_stiffener) {
                VuzWrt_Printf(list, cp850("%szusätzliche Steife im Stirnblechüberstand:"), Lib_Line_Prefix);
                VuzWrt_Printf(list, cp850("  Die Höhe der Steife sollte der Überstandhöhe entsprechen.\n"));
                VuzWrt_Printf(list, cp850("%s  Die Dicke der Steife sollte nicht kleiner sein als die Trägerstegdicke.\n"),
                              Lib_Line_Prefix);
            }
        }
    }
    Bolts_Per_Row(rec, list);
    if (rec->given_lengths) {
        Given_Lengths(rec, list);
    } else {
        Computed_Geometry(rec, list);
    }
    if (TStubRecord_Is_L_Stub(rec)) {
        VuzWrt_Printf(list, cp850("%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n"), Lib_Line_Prefix);
    }
    if (rec->kind == kTStubOverhang && !four && rec->one_bolt_overhang && rec->check_loads) {
        VuzWrt_Printf(list, cp850("%sNachweis für nur eine Schraube im Überstand\n"), Lib_Line_Prefix);
    }
    VuzWrt_Printf(list, "\n");
    TStub_Indent(-0.3);
}

void TStubCompressionRecord_Print(const TStubCompressionRecord* rec, FILE* list, int print_options) {
    if (rec == nullptr || list == nullptr) return;
    const bool base_plate = rec->c_2 < 0.1;
    if (base_plate) {
        VuzWrt_Printf(list, cp850("%s╬HFußplatte╬r mit "), Lib_Line_Prefix);
        Print_Plate(&rec->plate, list, kFlagsWithWidthLength, print_options, "p");
    } else {
        VuzWrt_Printf(list, cp850("%s╬HT-Stummelflansch╬r mit "), Lib_Line_Prefix);
        Print_Plate(&rec->plate, list, kFlagsWithWidth, print_options, "f");
    }
    if (rec->check_loads) {
        VuzWrt_Printf(list, cp850("%s╬HBelastung\n"), Lib_Line_Prefix);
        TStub_Indent(0.3);
        VuzWrt_Printf(list, cp850("%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n"), Lib_Line_Prefix,
                      rec->F_c_Ed * 0.001);
        TStub_Indent(-0.3);
    }
    VuzWrt_Printf(list, cp850("%s╬HNachweisparameter\n"), Lib_Line_Prefix);
    TStub_Indent(0.3);
    VuzWrt_Printf(list, cp850("%sAnschlussbeiwert β╬\\j╬r = %.4lf\n"), Lib_Line_Prefix, rec->beta_j);
    if (rec->spread_ratio >= 0.001) {
        VuzWrt_Printf(list, cp850("%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf\n"), Lib_Line_Prefix,
                      rec->spread_ratio);
    } else {
        VuzWrt_Printf(list, "%sLastausbreitungsfaktor n. EC 2-1-1\n", Lib_Line_Prefix);
    }
    VuzWrt_Printf(list, cp850("%sBeton-/Mörteldruckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n"), Lib_Line_Prefix, rec->f_ck);
    if (base_plate) {
        VuzWrt_Printf(list, cp850("%sAusbreitungsmaß c╬\\1╬r = %.1lf mm"), Lib_Line_Prefix, rec->c_1);
        VuzWrt_Printf(list, cp850(",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n"), rec->t_s,
                      rec->b_s);
    } else {
        VuzWrt_Printf(list, cp850("%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm"), Lib_Line_Prefix, rec->c_1,
                      rec->c_2);
        VuzWrt_Printf(list, cp850(",  Stegdicke t╬\\s╬r = %.1lf mm\n"), rec->t_s);
    }
    TStub_Indent(-0.3);
}
