// The bundled examples mutated a few thousand times (a quarter of the cases
// on another road: design code, method, connection type, support, second
// side and loads crossed), each run through the batch program, each list
// held to the guarantees of mutation/mutation.h.
// The cases are the first ones of the order of a fixed seed, so a failure is
// repeated by the next run; scripts/mutate.sh runs the same cases of each
// example (with the same seed and count) and more, keeping each failing input
// with its list.
//
//     GK_MUTATION_CASES=N  the number of seeded cases over all examples (3000),
//                          besides each check switched off with each printed
//                          input value made small
//     GK_MUTATION_JOBS=J   runs at a time within one example's test (2)

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "mutation/mutation.h"
#include "support/printed_relations.h"

namespace {

using mutation::Case;
using mutation::Finding;

constexpr unsigned long long kSeed = 102;

size_t From_Environment(const char* name, size_t fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    return static_cast<size_t>(std::strtoull(v, nullptr, 10));
}

mutation::Programs Programs() {
    mutation::Programs p;
    p.bin_dir = GK_BIN_DIR;
    p.data_dir = std::string(GK_BINARY_DIR) + "/data";
    p.source_dir = GK_SOURCE_DIR;
    return p;
}

// A list of text paragraphs, as the list writer frames them.
std::string List_Of(const std::vector<std::string>& text) {
    std::string list = "#SHOWPARA\n0x0\n4\n-1\n";
    for (const std::string& line : text) list += " " + line + "\n";
    return list + "#END_OF_TEXT\n";
}

mutation::Outcome Ended_With(const std::string& list) {
    mutation::Outcome o;
    o.ended = true;
    o.exit_code = 1;
    o.has_list = true;
    o.list = list;
    return o;
}

std::vector<std::string> Kinds(const std::vector<Finding>& findings) {
    std::vector<std::string> kinds;
    for (const Finding& f : findings) kinds.push_back(f.kind);
    return kinds;
}

// The checks themselves: each broken guarantee, written into a small list
// on purpose, is seen; the same list without the fault passes.
TEST(MutationChecks, EachBrokenGuaranteeIsSeen) {
    const std::string kProof =
        "\xCE"
        "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}";
    const std::string kBolts = "Schrauben: n_z = 2, e_z,0 = 40.0 mm, p_z,1-2 = 70.0 mm, n_x = 1, e_x,0 = 40.0 mm";
    const std::string kPlate = "Fahnenblech: Dicke t_F = 10.0 mm,  Breite b_F = 150.0 mm,  L\x84nge l_F = 100.0 mm";
    const std::string kGaps = "Blechabst\x84nde: h_o = 0.0 mm, s = 10.0 mm";
    struct Row {
        const char* what;
        std::vector<std::string> text;
        const char* kind;  // nullptr: no finding
    };
    auto record = [&](std::vector<std::string> more) {
        std::vector<std::string> text{"\xCE@1. Eingabeprotokoll",
                                      "Schraubengr\x94\xe1"
                                      "e M20",
                                      kPlate,
                                      kGaps,
                                      kBolts,
                                      "Datencheck"};
        text.insert(text.end(), more.begin(), more.end());
        // A proof rests on the utilisations of its load cases.
        text.push_back("Maximale Ausnutzung: max U = 0.604  <  1  ok");
        text.push_back(kProof);
        return text;
    };
    const Row rows[] = {
        {"a sound proof", record({"max U = 0.604  <  1  ok"}), nullptr},
        {"a formula line naming its load",
         record({"U_i = max(U_z,i, U_y,i),  V_Rd,i = V_2,Ed / U_i,  V_2,Ed = 65.0 kN"}), nullptr},
        {"a resistance over max U", record({"Querkrafttragf\x84higkeit gesamt:  V_Rd,1 = V_1,Ed / max U_i = 485.6 kN"}),
         nullptr},
        {"a perimeter named U",
         record({"Querschnittsfl\x84"
                 "che A = 84.46 cm\xfd, Umfang U = 146.67 cm"}),
         nullptr},
        {"a control without a name above 1", record({"Kontrolle: D / (A_D.f_yd) = 1.20  >  1"}),
         "proof with a utilisation above 1"},
        // The design answers this control with another model: a note, no
        // utilisation of the proof.
        {"a control answered by the fallback, with the note's mark",
         record({"Kontrolle: D / (A_D.f_yd) = 3.88  >  1  \xCE{C 1 165 75 165}\xCEH!!\xCE{C 768}  ohne Kontaktpressung"}),
         nullptr},
        {"a chain's last value is the utilisation", record({"Abscheren mit Zug:  U_v = 40.0 / 603.2 = 0.066"}),
         nullptr},
        {"a chain ending in a resistance of 0", record({"F_v,Rd = a_v.f_ub.A / g_M2 = 0.00 kN,  a_v = 0.60"}),
         "proof with a resistance of 0"},
        {"a utilisation above 1", record({"Schraube 1: F_b,z,1 = 6.55 kN\xCEtU_z,1 = 3.056"}),
         "proof with a utilisation above 1"},
        {"a utilisation before the next column's name",
         record({"Schraube 1:  F_b,z,1 = 8.73 kN U_z,1 = 2.292 F_b,y,1 = 8.40 kN U_y,1 = 0.500"}),
         "proof with a utilisation above 1"},
        {"a ratio above 1", record({"V_Ed / min V_Rd = 1.020  >  1  ok"}), "proof with a utilisation above 1"},
        {"a ratio within the named band", record({"= 1.009  >  1  (1% Toleranz)  ok"}), nullptr},
        {"the -1 of a missing resistance", record({"F_b,y,1 = 0.00 kN\xCEtU_y,1 = -1.000"}),
         "proof with a utilisation of -1 (no resistance)"},
        {"a resistance of 0", record({"Querkrafttragf\x84higkeit gesamt:  V_Rd,2 = 0.0 kN"}),
         "proof with a resistance of 0"},
        {"an error mark", record({"Lochleibung \xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}"}), "proof with an error mark"},
        {"a note's purple mark", record({"Nachweis nicht erforderlich \xCE{C 1 165 75 165}\xCEH!!\xCE{C 768}"}),
         nullptr},
        {"an error mark without colour", record({"Fehler Nahtdicke: a_w = 0.0 mm !!"}), "proof with an error mark"},
        {"nicht ok", record({"U = 0.5 < 1 nicht ok"}), "proof with an error mark"},
        {"a bolt on the plate's edge",
         {"\xCE@1. Eingabeprotokoll",
          "Schraubengr\x94\xe1"
          "e M20",
          kPlate, kGaps, "Schrauben: n_z = 2, e_z,0 = 0.0 mm, p_z,1-2 = 70.0 mm, n_x = 1, e_x,0 = 40.0 mm",
          "Datencheck", kProof},
         "proof with a bolt hole outside its plate"},
        {"bolts beyond the plate's length",
         {"\xCE@1. Eingabeprotokoll",
          "Schraubengr\x94\xe1"
          "e M20",
          kPlate, kGaps, "Schrauben: n_z = 2, e_z,0 = 40.0 mm, p_z,1-2 = 105.0 mm, n_x = 1, e_x,0 = 40.0 mm",
          "Datencheck", kProof},
         "proof with a bolt hole outside its plate"},
        {"two bolts in one hole",
         record({"Punktequerschnitt:", "Punkt 1: \xCEty_1' = 0.0 mm \xCEtz_1' = -35.0 mm",
                 "Punkt 2: \xCEty_2' = 0.0 mm \xCEtz_2' = -35.0 mm"}),
         "proof with two bolts in one hole"},
        {"a spacing-check edge distance of 0", record({"vertikal:   e_1 = 0.0 mm > 1.2.d_0 = 26.4 mm"}),
         "proof with a bolt hole outside its plate"},
        {"nan", record({"F_v,Rd = nan kN"}), "nan or inf in the list"},
        {"an unknown support", record({"Anschluss an  ?\?\?"}), "proof of a connection with an unknown code (?\?\?)"},
        // The DIN road's failure marks, beside its own words of a proof.
        {"a DIN utilisation marked as failing beside the typified proof",
         {"\xCE" "bAusnutzung V_l,d/V_R,d = 0.98 < 1  <==== ",
          "\xCE" "bMaximale Ausnutzung  0.98  <  1 Nachweis erf\x81" "llt!"},
         "proof with a failure mark"},
        {"a DIN distance refused beside all checks done",
         {"Achtung, unzul\x84ssige Schrauben-/ Randabst\x84nde im Fahnenblech!",
          "Alle Nachweise wurden erfolgreich gef\x81hrt!"},
         "proof with a failure mark"},
        {"a DIN arrangement refused",
         record({"Die vertikale Schraubenanordnung im langen Winkelschenkel ist unzul\x84" "ssig."}),
         "proof with a failure mark"},
        {"a force left out", record({"Lk 1:  V_1,Ed = 20.00 kN  V_1y,Ed = 20.00 kN (nicht ber\x81" "cksichtigt)"}),
         "proof with a force or part left out"},
        {"a tension left out", record({"Achtung: Zugkr\x84" "fte werden nicht ber\x81" "cksichtigt!"}),
         "proof with a force or part left out"},
        {"a proof without a load case designed", {"Schnittgr\x94\xe1" "en im Gelenk", kProof},
         "proof without a utilisation (no load case designed)"},
        {"a note worded as one", record({"Hinweis: die Ausklinkung wird nicht ber\x81" "cksichtigt"}), nullptr},
        {"the DIN failure marks without a proof",
         {"\xCE" "bAusnutzung V_l,d/V_R,d = 1.49 > 1  <==== ",
          "Achtung, einzelne Nachweise konnten nicht gef\x81hrt werden!"},
         nullptr},
        {"a hole kind without its name", record({"(null) (Lochl\x84nge d_L = 20.0 mm)"}), "a code printed as (null)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto findings = mutation::Check(Ended_With(List_Of(row.text)), {}, {});
        if (row.kind == nullptr) {
            EXPECT_TRUE(findings.empty()) << findings.front().kind << ": " << findings.front().detail;
        } else {
            const auto kinds = Kinds(findings);
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), row.kind), kinds.end());
        }
    }
}

// Every list, proven or not, prints each relation its numbers have and
// marks each as the relation decides.
TEST(MutationChecks, ARelationAgainstItsPrintedNumbersIsSeenInEveryList) {
    const std::string ok = "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}";
    const std::string not_ok = "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}";
    const std::string kNotProven = "\xCEHDer Nachweis konnte nicht erbracht werden";
    struct Row {
        const char* what;
        std::string line;
        const char* kind;  // nullptr: no finding
    };
    const Row rows[] = {
        {"a utilisation within 1", "U = 0.604  <  1  " + ok, nullptr},
        {"a utilisation above 1, marked as failing", "U = 1.204  >  1  " + not_ok, nullptr},
        {"a sign against its numbers", "U = 1.204  <  1  " + not_ok, "a relation sign against its printed numbers"},
        // 100.05 > 100.00 states the check failed; the ok beside U = 1.000 says it held.
        {"a force above its resistance beside a utilisation of 1",
         "F_w,Ed = 100.05 kN/m  >  F_w,Rd = 100.00 kN/m  \x88  U_w = 1.000  \xF3  1  " + ok,
         "a mark against the relation its line states"},
        {"values that print equal, the sign with the equality bar",
         "F_w,Ed = 100.00 kN/m  \xF3  F_w,Rd = 100.00 kN/m  \x88  U_w = 1.000  \xF3  1  " + ok, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto kinds = Kinds(mutation::Check(Ended_With(List_Of({row.line, kNotProven})), {}, {}));
        if (row.kind == nullptr) {
            EXPECT_TRUE(kinds.empty()) << kinds.front();
        } else {
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), row.kind), kinds.end());
        }
    }
}

TEST(MutationChecks, ARunThatDoesNotEndWellIsSeen) {
    mutation::Outcome hang;
    EXPECT_EQ(Kinds(mutation::Check(hang, {}, {})), std::vector<std::string>{"hang"});
    mutation::Outcome crash = Ended_With("");
    crash.signal = 11;
    EXPECT_EQ(Kinds(mutation::Check(crash, {}, {})).front(), "crash");
    mutation::Outcome changed = Ended_With("");
    changed.input_changed = true;
    EXPECT_EQ(Kinds(mutation::Check(changed, {}, {})).front(), "input file changed by the run");
}

// The input record must print the file's values: a printed value that the
// echo map ties to a token is compared with that token of the file given.
TEST(MutationChecks, AnInputRecordThatIsNotTheFilesIsSeen) {
    const std::string list = List_Of({"\xCE@1. Eingabeprotokoll", "Anschlusskonfiguration",
                                      "Stirnblech: Dicke t_p = 10.0 mm,  Breite b_p = 170.0 mm", "Datencheck"});
    const mutation::EchoMap echo{{"|Anschlusskonfiguration|Stirnblech|b_p#0", {0, 1, 1.0}}};
    EXPECT_TRUE(mutation::Check(Ended_With(list), mutation::Split_Lines(" 10.0 170.000000\n 1 2\n"), echo).empty());
    const auto findings = mutation::Check(Ended_With(list), mutation::Split_Lines(" 10.0 171.000000\n 1 2\n"), echo);
    EXPECT_EQ(Kinds(findings), std::vector<std::string>{"list echoes another input than the file's"});
}

// A line a reader does not read, deleted (a name line of a file made an
// older sub-version, read by values), shifts the lines after it: the value
// echoed is the one of its own line, now a line further up; another value
// there is still seen.
TEST(MutationChecks, AnEchoFollowsTheLinesShiftedByADeletedNameLine) {
    const mutation::InputLines example =
        mutation::Split_Lines(" 5\n 1 2\n 10\n ~~~~~~~~\n 0 170.000000\n 0 90.000000\n\nANNEX\n");
    const mutation::EchoMap echo{{"|Anschlusskonfiguration|Stirnblech|b_p#0", {4, 1, 1.0}}};
    auto list = [](const char* width) {
        return List_Of({"\xCE@1. Eingabeprotokoll", "Anschlusskonfiguration",
                        std::string("Stirnblech: Dicke t_p = 10.0 mm,  Breite b_p = ") + width + " mm", "Datencheck"});
    };
    const mutation::InputLines file = mutation::Apply(
        example, {{mutation::Kind::SetToken, 2, 0, "9", ""}, {mutation::Kind::DeleteLine, 3, 0, "", ""}});
    ASSERT_EQ(file.lines[4], " 0 90.000000");  // the next line now stands where the width stood
    EXPECT_TRUE(mutation::Check(Ended_With(list("170.0")), file, echo, &example).empty());
    // A reader that follows the lines reads the next line's value there.
    EXPECT_TRUE(mutation::Check(Ended_With(list("90.0")), file, echo, &example).empty());
    EXPECT_EQ(Kinds(mutation::Check(Ended_With(list("171.0")), file, echo, &example)),
              std::vector<std::string>{"list echoes another input than the file's"});
}

// A load echoes the table the file's selector puts in force: a selector
// changed reads the other table's loads at the same place.
TEST(MutationChecks, ALoadEchoesTheTableInForce) {
    const mutation::InputLines example = mutation::Split_Lines(
        " 5\n 1\n 0 1 0\n A~~~~\n 0.000000 40000.000000 0.000000 0.000000 0.000000 0.000000\n"
        " A~~~~\n 0.000000 70000.000000 0.000000 0.000000 0.000000 0.000000\n 7\n");
    const mutation::EchoMap echo{{"|Belastung|Lk 1|V_1,Ed#0", {4, 1, 0.001}}};
    auto list = [](const char* shear) {
        return List_Of({"\xCE@1. Eingabeprotokoll", "Belastung", std::string("Lk 1:  V_1,Ed = ") + shear + " kN",
                        "Datencheck"});
    };
    auto kinds = [&](const mutation::InputLines& file, const char* shear) {
        return Kinds(mutation::Check(Ended_With(list(shear)), file, echo, &example));
    };
    const std::vector<std::string> wrong{"list echoes another input than the file's"};
    EXPECT_TRUE(kinds(example, "40.00").empty());
    EXPECT_EQ(kinds(example, "70.00"), wrong);
    const mutation::InputLines second = mutation::Apply(example, {{mutation::Kind::SetToken, 2, 0, "1", ""}});
    EXPECT_TRUE(kinds(second, "70.00").empty());
    EXPECT_EQ(kinds(second, "40.00"), wrong);
}

// A file whose record has lost, gained or emptied a line is a damaged file:
// no list may be written for it. Two lines swapped may be a file of another
// connection, read as it stands (the echo of its values judges it).
TEST(MutationChecks, AListOfADamagedFileIsSeen) {
    const mutation::InputLines example = mutation::Split_Lines(" 5\n 1 2\n 3 4\n 1.0 2.0 3.0\n\nANNEX\n");
    const std::string list = List_Of({"Datencheck"});
    struct Row {
        const char* what;
        mutation::Mutation change;
        bool damaged;
    };
    const Row rows[] = {
        {"a line deleted", {mutation::Kind::DeleteLine, 1, 0, "", ""}, true},
        {"a line doubled", {mutation::Kind::DoubleLine, 3, 0, "", ""}, true},
        {"a line emptied", {mutation::Kind::EmptyLine, 0, 0, "", ""}, true},
        {"lines swapped", {mutation::Kind::SwapLines, 2, 0, "", ""}, false},
        {"a line of the annex block deleted", {mutation::Kind::DeleteLine, 5, 0, "", ""}, false},
        {"a value changed", {mutation::Kind::SetToken, 1, 1, "7", ""}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const mutation::InputLines file = mutation::Apply(example, {row.change});
        const auto kinds = Kinds(mutation::Check(Ended_With(list), file, {}, &example));
        EXPECT_EQ(std::find(kinds.begin(), kinds.end(), "list written for a damaged file") != kinds.end(), row.damaged);
    }
    // A byte in a value's place: one that is neither a value's nor a
    // separator damages the file; a tab or carriage return splits its line
    // into a value fewer.
    for (const unsigned char byte : mutation::Place_Bytes()) {
        SCOPED_TRACE(static_cast<int>(byte));
        const mutation::InputLines file =
            mutation::Apply(example, {{mutation::Kind::SetToken, 1, 1, std::string(1, static_cast<char>(byte)), ""}});
        const auto kinds = Kinds(mutation::Check(Ended_With(list), file, {}, &example));
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), "list written for a damaged file"), kinds.end());
    }
    // A file made an older sub-version is read by values, as every older
    // version's file is: its lines are not the writer's, and a line deleted
    // may read as the example did.
    {
        const mutation::InputLines sub = mutation::Split_Lines(" 5\n 1 2\n 10\n 3 4\n\nANNEX\n");
        const mutation::Mutation deleted{mutation::Kind::DeleteLine, 3, 0, "", ""};
        const mutation::InputLines older = mutation::Apply(sub, {{mutation::Kind::SetToken, 2, 0, "9", ""}, deleted});
        EXPECT_TRUE(mutation::Check(Ended_With(list), older, {}, &sub).empty());
        const mutation::InputLines same = mutation::Apply(sub, {{mutation::Kind::SetToken, 2, 0, "11", ""}, deleted});
        const auto kinds = Kinds(mutation::Check(Ended_With(list), same, {}, &sub));
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), "list written for a damaged file"), kinds.end());
    }
    // A line doubled and then deleted leaves the file as it was.
    const mutation::InputLines again = mutation::Apply(
        example, {{mutation::Kind::DoubleLine, 1, 0, "", ""}, {mutation::Kind::DeleteLine, 1, 0, "", ""}});
    EXPECT_EQ(mutation::Join_Lines(again), mutation::Join_Lines(example));
    EXPECT_TRUE(mutation::Check(Ended_With(list), again, {}, &example).empty());
}

// A catalogue name over a record of another shape is proven only with a word
// of the catalogue; a type of the same shape group (an I-like type for an
// IPE) designs the same section.
TEST(MutationChecks, ACatalogueNameOverAnotherShapeIsSeen) {
    const mutation::InputLines example =
        mutation::Split_Lines(" 1 5 300.0 7.1 150.0 10.7 150.0 10.7 1 15.0 0.0 0.0\n IPE300~~~~\n");
    const std::string list = List_Of({"Profil  IPE300", "max U = 0.604  <  1  ok",
                                      "\xCE"
                                      "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}"});
    for (const auto& [type, seen] :
         std::vector<std::pair<const char*, bool>>{{"4", false}, {"11", true}, {"-1", true}}) {
        SCOPED_TRACE(type);
        const mutation::InputLines file = mutation::Apply(example, {{mutation::Kind::SetToken, 0, 1, type, ""}});
        const auto kinds = Kinds(mutation::Check(Ended_With(list), file, {}, &example));
        EXPECT_EQ(kinds.size(), seen ? 1u : 0u);
    }
}

// A proof names the sections of the file: one that no name line holds (a
// default angle designed in place of the cleat entered) is seen.
TEST(MutationChecks, AProofOfASectionTheFileDoesNotHoldIsSeen) {
    const mutation::InputLines file = mutation::Split_Lines(
        " 1 3 100.0 10.0 100.0 10.0 0.0 0.0 1 12.0 0.0 0.0\n L100X10~~~~\n 1 4 300.0 7.1 150.0 10.7 150.0 10.7 1 15.0 "
        "0.0 0.0\n IPE~300~~~\n");
    for (const auto& [printed, seen] : std::vector<std::pair<const char*, bool>>{
             {"2 x Winkel: Profil  L150X100X10", true},
             {"2 x Winkel: Profil  L100X10", false},
             {"Profil  IPE 300, gewalzt", false},
             {"Profil  L100X10 (Abmessungen abweichend vom Profilkatalog)", false}}) {
        SCOPED_TRACE(printed);
        const std::string list = List_Of({printed, "max U = 0.604  <  1  ok",
                                          "\xCE"
                                          "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}"});
        const auto kinds = Kinds(mutation::Check(Ended_With(list), file, {}, nullptr));
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "proof of a section the file does not hold"), seen ? 1 : 0);
    }
}

// The seeded order is the same from run to run.
TEST(MutationCases, TheOrderFollowsTheSeed) {
    const auto examples = mutation::Load_Examples(GK_SOURCE_DIR);
    const auto a = mutation::Seeded_Cases(examples, kSeed, 50);
    const auto b = mutation::Seeded_Cases(examples, kSeed, 50);
    ASSERT_EQ(a.size(), 50u);
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Describe(), b[i].Describe());
    EXPECT_NE(mutation::Seeded_Cases(examples, kSeed + 1, 50)[0].Describe(), a[0].Describe());
}

class MutatedExample : public ::testing::TestWithParam<std::string> {};

// The example as shipped and its share of the seeded cases. As shipped it
// keeps every guarantee, is proven and its input record echoes the file:
// the harness sees no fault where none is. Then every list of a mutated
// input keeps every guarantee.
TEST_P(MutatedExample, EveryListKeepsEveryGuarantee) {
    const auto examples = mutation::Load_Examples(GK_SOURCE_DIR);
    const mutation::Programs programs = Programs();
    const int jobs = static_cast<int>(From_Environment("GK_MUTATION_JOBS", 2));
    const mutation::Switches switches{
        {GetParam(), mutation::Check_Switches(programs, GetParam(), examples.at(GetParam()), jobs)}};
    const mutation::EchoMap echo = mutation::Learn_Echo(programs, GetParam(), examples.at(GetParam()), jobs);
    EXPECT_GE(echo.size(), 8u) << "too few printed input values tied to the file";
    const std::map<std::string, mutation::EchoMap> echoes{{GetParam(), echo}};
    std::vector<Case> cases = mutation::Switched_Off_Cases(examples, switches, echoes);
    for (const Case& c :
         mutation::Seeded_Cases(examples, kSeed, From_Environment("GK_MUTATION_CASES", 3000), &switches)) {
        if (c.example == GetParam()) cases.push_back(c);
    }
    ASSERT_FALSE(cases.empty());

    const std::vector<Case> shipped{{GetParam(), {}}};
    bool ran = false;
    mutation::Run_Cases(programs, examples, echoes, shipped, 1, [&](size_t, const mutation::CaseResult& r) {
        ran = true;
        for (const Finding& f : r.findings) ADD_FAILURE() << "as shipped: " << f.kind << ": " << f.detail;
        EXPECT_NE(r.outcome.list.find("Nachweis erbracht"), std::string::npos);
        // The relations are read at all: the shipped list marks some.
        relations::Seen seen;
        relations::Relation_Faults(r.outcome.list, &seen);
        EXPECT_GT(seen["marked relation"], 0) << "no marked relation read in the shipped list";
    });
    ASSERT_TRUE(ran);

    // One failure per kind of finding, with its first few cases.
    std::map<std::string, std::vector<std::string>> by_kind;
    std::map<std::string, size_t> count;
    size_t done = 0;
    mutation::Run_Cases(programs, examples, echoes, cases, jobs, [&](size_t, const mutation::CaseResult& r) {
        ++done;
        std::map<std::string, bool> seen;
        for (const Finding& f : r.findings) {
            if (seen[f.kind]) continue;
            seen[f.kind] = true;
            ++count[f.kind];
            if (by_kind[f.kind].size() < 3) by_kind[f.kind].push_back(r.the_case->Describe() + "\n      " + f.detail);
        }
    });
    EXPECT_EQ(done, cases.size());
    for (const auto& [kind, samples] : by_kind) {
        std::string text;
        for (const std::string& s : samples) text += "\n    " + s;
        ADD_FAILURE() << count[kind] << " of " << cases.size() << " cases: " << kind << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, MutatedExample, ::testing::ValuesIn(mutation::Bundled_Examples(GK_SOURCE_DIR)),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
