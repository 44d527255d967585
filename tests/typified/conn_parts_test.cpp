// The parts of the connection drawing, their head line, the section lookup
// in the shipped PROFIL, and the part model's geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "section/profil_file.h"
#include "support/list_capture.h"
#include "support/platform_fixtures.h"
#include "typcon_fixture.h"
#include "typified/conn_part_model.h"
#include "typified/conn_parts.h"

namespace {

// Runs the connection parts from text line to drawn geometry. Head lines are written to a captured
// stream and read back through a temporary file, and section lookups are compared with the
// catalogue's own search. Elements and bolts are built from dimensions, names or indices, then
// joined by Model into a whole connection whose coordinates are worked out by hand. The tests
// share process-wide state: the DATA variable, the rolled section cache, the overhangs, the batch
// switch and the captured messages. The fixture therefore resets the overhangs before and after a
// test and the cache after it.
class ConnParts : public TypConTest {
protected:
    // As a member it is set after the TypConTest base is built and before the constructor body
    // runs, so DATA already points at the built data folder when a test starts.
    platform_test::EnvironmentOverride data{"DATA", GK_BINARY_DIR "/data"};
    ConnParts() { ConnPartModel_Reset_Overhangs(); }
    // The body runs before the member data is destroyed, so the resets happen while DATA still
    // names the test folder. The overhangs are read without a model, so freeing a model is no
    // substitute for resetting them.
    ~ConnParts() override {
        Reset_Rolled_Section_Cache();
        ConnPartModel_Reset_Overhangs();
    }
};

// Hands bytes to readers that take a FILE*. The temporary file lives as long as the object and is
// removed by the fclose, so a reader must be done with in.f before the scope ends.
struct Input {
    FILE* f;
    explicit Input(const std::string& bytes) : f(std::tmpfile()) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        // C asks for a repositioning between writing and reading the same stream; without it the
        // reader would also start at the end of the bytes.
        std::rewind(f);
    }
    ~Input() { std::fclose(f); }
};

TEST_F(ConnParts, HeadLineAndBack) {
    ConnPart head;
    ConnPart_InitHeader(&head);
    ASSERT_EQ(ConnPart_SetHeader(17, 3, 2, "SB 1", &head), 1);
    ListCapture out;
    EXPECT_EQ(ConnPart_WriteHeader(out.stream(), &head), 1);
    // Kind 17 is written in hexadecimal as 0x11, number and count in decimal. The count goes last,
    // behind the name, although ConnPart_SetHeader takes it before the name. The bytes AE and AF
    // are the code page 850 quotes « and ».
    EXPECT_EQ(out.bytes(), "0x11 3 \xAESB 1\xAF 2\n");
    Input in(out.bytes());
    ConnPart read;
    ConnPart_InitHeader(&read);
    ASSERT_EQ(TypCon_ReadPartHeader(in.f, &read), 1);
    EXPECT_EQ(read.Kind, 17);
    EXPECT_EQ(read.Number, 3);
    EXPECT_EQ(read.Count, 2);
    EXPECT_STREQ(read.Name, "SB 1");
    ConnPart_FreeName(&read);
    ConnPart_FreeName(&head);

    // The literal is split after \xAE because the A of Akl is a hexadecimal digit and would
    // otherwise be read as part of the escape. "SB 1" above needs no split, as S is no such digit.
    Input no_count("0x2 5 \xAE" "Akl\xAF\n");
    ConnPart_InitHeader(&read);
    ASSERT_EQ(TypCon_ReadPartHeader(no_count.f, &read), 1);
    EXPECT_EQ(read.Count, 0);
    ConnPart_FreeName(&read);
    // A lone number lacks the name pair and is refused. The name is freed after the failure too,
    // so a refused line must leave the head in a state ConnPart_FreeName can take.
    Input bad("7\n");
    EXPECT_EQ(TypCon_ReadPartHeader(bad.f, &read), 0);
    ConnPart_FreeName(&read);
}

// Header lines of the part text: a hexadecimal kind, a name between the
// delimiters, a count that may be missing; a part without a name writes an
// empty pair and reads back with an empty name.
TEST_F(ConnParts, HeadLineEdgeCases) {
    Input ipe("0x1f 3 \xAEIPE300\xAF 2\n");
    ConnPart read;
    ConnPart_InitHeader(&read);
    ASSERT_EQ(TypCon_ReadPartHeader(ipe.f, &read), 1);
    EXPECT_EQ(read.Kind, 31);
    EXPECT_EQ(read.Number, 3);
    EXPECT_STREQ(read.Name, "IPE300");
    EXPECT_EQ(read.Count, 2);
    ConnPart_FreeName(&read);

    ConnPart head;
    ConnPart_InitHeader(&head);
    ASSERT_EQ(ConnPart_SetHeader(1, 1, 1, "", &head), 1);
    ListCapture out;
    ConnPart_WriteHeader(out.stream(), &head);
    EXPECT_EQ(out.bytes(), "0x1 1 \xAE\xAF 1\n");
    Input back(out.bytes());
    ConnPart_InitHeader(&read);
    ASSERT_EQ(TypCon_ReadPartHeader(back.f, &read), 1);
    // Either form of no name is accepted, a null pointer or an empty string, so code that uses
    // Name after a read has to allow for both.
    EXPECT_TRUE(read.Name == nullptr || read.Name[0] == '\0');
    EXPECT_EQ(read.Count, 1);
    ConnPart_FreeName(&read);
    ConnPart_FreeName(&head);
}

// Every I-section and angle of the shipped PROFIL is found by its name, in
// capitals or small letters, with the values the catalogue's bisection finds.
TEST_F(ConnParts, ReadProfilFindsWhatTheCatalogueFinds) {
    FILE* f = std::fopen(GK_BINARY_DIR "/data/PROFIL", "rb");
    ASSERT_NE(f, nullptr);
    std::vector<std::pair<std::string, char>> names;
    unsigned char record[160];
    // Records are 160 bytes: the name, padded with blanks, in the first 16 and the shape letter in
    // the last. A short read ends the loop, so an incomplete tail is ignored.
    while (std::fread(record, 1, 160, f) == 160) {
        const char shape = static_cast<char>(record[159]);
        if (shape != 'D' && shape != 'L') continue;
        std::string name(reinterpret_cast<char*>(record), 16);
        name = name.substr(0, name.find(' '));
        names.emplace_back(name, shape);
    }
    std::fclose(f);
    // Without this floor an unreadable layout would leave the list nearly empty and the loop below
    // would pass having compared little or nothing.
    ASSERT_GT(names.size(), 500u);
    int k = 0;
    for (const auto& [name, shape] : names) {
        SCOPED_TRACE(name);
        float values[35];
        char code[5];
        ASSERT_GT(Lookup_Rolled_Section(name.c_str(), values, code), 0);
        std::string sought = name;
        // The second, fourth and further even names are sought in small letters, the odd ones as
        // stored, so one pass covers both spellings. The reference lookup above keeps the stored
        // spelling.
        if (++k % 2 == 0) {
            for (char& c : sought) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        double a = 0, b = 0, t = 0, tw = 0, r = 0;
        ASSERT_EQ(TypCon_ReadProfil(shape, sought.c_str(), &a, &b, &t, &tw, &r, nullptr, nullptr), 1);
        // The catalogue holds centimetres and TypCon_ReadProfil gives millimetres, so a height of
        // 30 becomes 300.
        EXPECT_DOUBLE_EQ(a, values[0] * 10.0);
        EXPECT_DOUBLE_EQ(b, values[1] * 10.0);
        EXPECT_DOUBLE_EQ(t, values[3] * 10.0);
        // Web thickness and root radius are compared for I-sections only; for angles this test
        // makes no statement about tw and r.
        if (shape == 'D') {
            EXPECT_DOUBLE_EQ(tw, values[2] * 10.0);
            EXPECT_DOUBLE_EQ(r, values[25] * 10.0);
        }
    }
}

TEST_F(ConnParts, ReadProfilNameForms) {
    double h = 0, b = 0, tf = 0, tw = 0, r = 0;
    // the catalogue's form of a written name
    EXPECT_EQ(TypCon_ReadProfil('D', "IPE 300", &h, &b, &tf, &tw, &r, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(h, 300.0);
    // Shape T with the ½ prefix is a section cut in half: the height of 200 comes back as 100.
    EXPECT_EQ(TypCon_ReadProfil('T', cp850("½ IPE200"), &h, &b, &tf, &tw, &r, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(h, 100.0);
    // trailing blanks as the section record holds them
    EXPECT_EQ(TypCon_ReadProfil('D', "IPE400         ", &h, &b, &tf, &tw, &r, nullptr, nullptr), 1);
    EXPECT_DOUBLE_EQ(h, 400.0);
    EXPECT_NEAR(r, 21.0, 1e-4);  // f32 in the file
}

TEST_F(ConnParts, ReadProfilFailures) {
    // One variable takes all five outputs, since only the return value and the messages matter
    // here.
    double v = 0;
    EXPECT_EQ(TypCon_ReadProfil('D', "IPE999", &v, &v, &v, &v, &v, nullptr, nullptr), 0);
    // The name exists but belongs to an I-section, so asking for an angle fails with a message of
    // its own, not the one for an unknown name.
    EXPECT_EQ(TypCon_ReadProfil('L', "IPE300", &v, &v, &v, &v, &v, nullptr, nullptr), 0);
    {
        platform_test::EnvironmentOverride no_data{"DATA", nullptr};
        EXPECT_EQ(TypCon_ReadProfil('D', "IPE300", &v, &v, &v, &v, &v, nullptr, nullptr), 0);
    }
    const auto shown = messages.messages();
    // One message for each of the three failed lookups, in call order. The ASSERT stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].title, "Warnung: Profildatenbank");
    EXPECT_EQ(shown[1].title, cp850("Fehler bei der Profilübernahme"));
    EXPECT_EQ(shown[1].lines, (std::vector<std::string>{"Erwarte Winkelprofil"}));
    EXPECT_EQ(shown[2].lines,
              (std::vector<std::string>{"Fehler:", "Die Profildatei kann nicht", cp850("geöffnet werden!")}));
    messages.Clear();
    Set_Batch_Mode(1);
    // In batch mode the same failure still returns 0 but shows nothing. EXPECT rather than ASSERT
    // lets the test go on to switch the mode off, which would otherwise stay set for later tests.
    EXPECT_EQ(TypCon_ReadProfil('D', "IPE999", &v, &v, &v, &v, &v, nullptr, nullptr), 0);
    Set_Batch_Mode(0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ConnParts, ElementsByNameOrByDimensions) {
    ConnElementPart* given = ConnElementPart_Create(0, 80, 60, 8, 40, 0, -30, 3, 0, 200, 0, 0, 0, 0, 0, 2, 1, 1,
                                                    "linker Winkel", "L80X60X8", 0, 0);
    ASSERT_NE(given, nullptr);
    // With dimensions given, the part is named Schweißprofil even though L80X60X8 was passed as
    // its name.
    EXPECT_STREQ(given->head.Name, cp850("Schweißprofil"));
    EXPECT_DOUBLE_EQ(given->Gauge3, 30.0);
    ConnElementPart_Release(given);

    // A first leg of -1 asks for the dimensions by name: L100X10 yields 100 and 10, and here the
    // name is kept.
    ConnElementPart* rolled = ConnElementPart_Create(0, -1, 0, 0, 45, 0, 38, 3, 0, 200, 0, 0, 0, 0, 0, 1, 1, 1,
                                                     nullptr, "L100X10", 0, 0);
    ASSERT_NE(rolled, nullptr);
    EXPECT_DOUBLE_EQ(rolled->LegA, 100.0);
    EXPECT_DOUBLE_EQ(rolled->T, 10.0);
    EXPECT_DOUBLE_EQ(rolled->Gauge3, 45.0);  // equal legs: the first gauge
    EXPECT_STREQ(rolled->head.Name, "L100X10");
    ConnElementPart_Release(rolled);

    EXPECT_EQ(ConnElementPart_Create(0, -1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, nullptr, "L999X99", 0, 0),
              nullptr);
}

TEST_F(ConnParts, BoltPart) {
    ConnBoltPart* bolt = ConnBoltPart_Create(1, 1, 2, 0.2f, 1, 1, 1, "M16", 0, 0);
    ASSERT_NE(bolt, nullptr);
    EXPECT_STREQ(bolt->ClassName, "5.6SLP");  // 5.6 is never slip-resistant; 0.2 mm: fitted
    EXPECT_FLOAT_EQ(bolt->D, 16.0f);
    ConnBoltPart_Release(bolt);
    bolt = ConnBoltPart_Create(7, 3, 2, 2.0f, 1, 1, 1, "M36", 0, 0);
    ASSERT_NE(bolt, nullptr);
    EXPECT_STREQ(bolt->ClassName, "10.9GV");
    // DStress is in centimetres while D is in millimetres: √(4 · 8.17 / π) = 3.2253.
    EXPECT_NEAR(bolt->DStress, 3.2253f, 1e-4);  // A_s 8.17 cm²
    ConnBoltPart_Release(bolt);
    // Each of these four calls puts one argument out of range. The first three go one step past an
    // index accepted above (8 after 7, 4 after 3, 3 after 2), the last passes a negative value.
    EXPECT_EQ(ConnBoltPart_Create(8, 0, 0, 0, 1, 1, 1, nullptr, 0, 0), nullptr);
    EXPECT_EQ(ConnBoltPart_Create(0, 4, 0, 0, 1, 1, 1, nullptr, 0, 0), nullptr);
    EXPECT_EQ(ConnBoltPart_Create(0, 0, 3, 0, 1, 1, 1, nullptr, 0, 0), nullptr);
    EXPECT_EQ(ConnBoltPart_Create(0, 0, 0, -0.5f, 1, 1, 1, nullptr, 0, 0), nullptr);
}

// A model of plate girders on both sides.
ConnPartModel* Model(int type, int side_mode, int notch_type, double main_B = 300, double main_Tw = 10,
                     double main_R = 27) {
    // The parts are created in place and no pointer to them is kept, so the tests release
    // everything through ConnPartModel_Free on the model. The main girder is 500 high; both beams
    // are 300 × 150 and start at y = 30, with a gap of 20 and notches 40 deep and 110 long.
    return ConnPartModel_Create(
        side_mode, ConnSectionPart_Create(500, main_B, 16, main_Tw, main_R, 0, 1, 1, nullptr, nullptr, 0, 0),
        ConnSectionPart_Create(300, 150, 10.7, 7.1, 15, 0, 2, 3, nullptr, nullptr, 0, 0),
        ConnSectionPart_Create(300, 150, 10.7, 7.1, 15, 0, 3, 3, nullptr, nullptr, 0, 0),
        ConnElementPart_Create(0, 100, 80, 10, 40, 0, 40, 3, 0, 200, 160, 10, 0, 0, 200, 2, 1, 1, nullptr, nullptr, 0, 0),
        ConnElementPart_Create(0, 100, 80, 10, 40, 0, 40, 3, 0, 200, 160, 10, 0, 0, 200, 2, 2, 2, nullptr, nullptr, 0, 0),
        ConnNotchPart_Create(40, 110, 20, 10, 30, 17, notch_type, 1, 1, nullptr, "Akl", 0, 0),
        ConnNotchPart_Create(40, 110, 20, 10, 30, 17, notch_type, 2, 2, nullptr, "Akr", 0, 0), nullptr, type, 1, 1,
        "Test", "Test 1", 0, 0);
}

TEST_F(ConnParts, ModelOverhangOfAnEndPlate) {
    // Type 2 is the end plate, and side mode 2 draws the right side only.
    ConnPartModel* m = Model(2, 2, 0);
    ASSERT_NE(m, nullptr);
    // 0.707 · 27 + 20 + 300 / 2 - 10 / 2 = 184.089 mm
    EXPECT_NEAR(ConnPartModel_RightOverhang(), 184.089, 1e-9);
    EXPECT_EQ(m->RightDrawn, 1);
    EXPECT_EQ(m->LeftDrawn, 0);
    EXPECT_STREQ(m->RightElement->head.Name, "Stirnplatte");
    // the end plate: from the beam end (5 + 20) at y 30 + 10 down its 200 mm
    EXPECT_DOUBLE_EQ(m->RightElementX[0], 25.0);
    EXPECT_DOUBLE_EQ(m->RightElementY[0], 40.0);
    EXPECT_DOUBLE_EQ(m->RightElementY[1], 240.0);
    ConnPartModel_Free(m);
}

TEST_F(ConnParts, ModelNotches) {
    ConnPartModel* fin = Model(3, 2, 2);
    ASSERT_NE(fin, nullptr);
    // Notch type 2 was passed in, yet the beam's top edge stays at 30 instead of moving down by
    // the 40 of the notch.
    EXPECT_EQ(fin->RightNotchType, 0);  // a fin plate draws no notch
    EXPECT_DOUBLE_EQ(fin->RightBeamY[4], 30.0);
    EXPECT_STREQ(fin->RightElement->head.Name, "Blech 200x160x10");
    ConnPartModel_Free(fin);

    ConnPartModel* top = Model(0, 4, 1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->LeftNotchType, 1);
    EXPECT_DOUBLE_EQ(top->LeftBeamY[4], 70.0);   // NT = 30 + 40
    EXPECT_DOUBLE_EQ(top->LeftBeamY[3], 61.5);   // NT - 8.5
    EXPECT_DOUBLE_EQ(top->LeftBeamY[5], 330.0);  // no bottom notch
    // x: web face -5, gap 20, notch 110: corner at -135
    EXPECT_DOUBLE_EQ(top->LeftBeamX[1], -135.0);
    EXPECT_DOUBLE_EQ(top->LeftBeamX[2], -126.5);
    ConnPartModel_Free(top);

    // Notch type 2 cuts the bottom as well: the beam ends at 30 + 300 = 330, the cut lies at 290,
    // and the next point is 8.5 below it.
    ConnPartModel* both = Model(0, 4, 2);
    ASSERT_NE(both, nullptr);
    EXPECT_DOUBLE_EQ(both->RightBeamY[5], 290.0);  // NB = 330 - 40
    EXPECT_DOUBLE_EQ(both->RightBeamY[6], 298.5);
    ConnPartModel_Free(both);
}

TEST_F(ConnParts, ModelOfTheLeftSideOnly) {
    ConnPartModel* m = Model(0, 1, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->LeftDrawn, 1);
    EXPECT_EQ(m->RightDrawn, 0);
    // Half of the 150 flange width; the value is there although RightDrawn is 0.
    EXPECT_DOUBLE_EQ(m->SecX[5], 75.0);          // the section of the right beam is set
    EXPECT_DOUBLE_EQ(m->View2MainLeftX[0], 0.0);  // view 2 stays empty
    EXPECT_DOUBLE_EQ(m->View2Box[5], 0.0);
    ConnPartModel_Free(m);
}

TEST_F(ConnParts, ModelTextFormReadsBack) {
    ConnPartModel* m = Model(0, 4, 1);
    ASSERT_NE(m, nullptr);
    ListCapture out;
    ASSERT_EQ(ConnPartModel_Write(out.stream(), m), 1);
    Input in(out.bytes());
    ConnPartModel* read = ConnPartModel_Read(in.f);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Type, 0);
    EXPECT_EQ(read->SideMode, 4);
    // Model passes the comment "Test" before the name "Test 1", and the two must not change places
    // on the way through the text.
    EXPECT_STREQ(read->head.Name, "Test 1");
    EXPECT_STREQ(read->Comment, "Test");
    EXPECT_STREQ(read->LeftNotch->head.Name, "Akl");
    // The coordinates are compared within 1e-5 and not exactly, as the model has gone through its
    // text form.
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(read->View1Box[i], m->View1Box[i], 1e-5);
    ConnPartModel_Free(read);
    ConnPartModel_Free(m);
    // Text cut off halfway must give no model at all, not one that is partly filled.
    Input broken(out.bytes().substr(0, out.bytes().size() / 2));
    EXPECT_EQ(ConnPartModel_Read(broken.f), nullptr);
}

}  // namespace
