// The lengths a connection can have, as the data check tests them on the
// record read from each bundled example (an IPE300 on the right of an
// IPE400, for cleats with L100X10): every section field of every member a
// connection type uses set to 0, -1 and a tiny value; every length of a side
// beyond any connection; and the relations between the fields of a section.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "data_check_fixture.h"
#include "joint/connection_dimensions.h"

namespace {

const char* const kMain = cp850("Hauptträger: ");
const char* const kRight = cp850("Träger rechts: ");

const char* const kExamples[] = {"cleats_bolted_welded", "cleats_bolted", "end_plate", "fin_plate"};

bool Cleats(const char* example) { return std::string(example).rfind("cleats", 0) == 0; }

enum Member { kMainBeam, kBeam, kCleat };

struct SectionField {
    double SectionRecord::*member;
    const char* field;  // its name and symbol in the list line
    bool radius;        // 0 is a sharp corner: only a negative value cannot be
};

const SectionField kIFields[] = {
    {&SectionRecord::h, cp850("Gesamthöhe h"), false},
    {&SectionRecord::t_w, cp850("Stegdicke t╬\\w╬r"), false},
    {&SectionRecord::b_fo, cp850("Flanschbreite oben b╬\\fo╬r"), false},
    {&SectionRecord::t_fo, cp850("Flanschdicke oben t╬\\fo╬r"), false},
    {&SectionRecord::b_fu, cp850("Flanschbreite unten b╬\\fu╬r"), false},
    {&SectionRecord::t_fu, cp850("Flanschdicke unten t╬\\fu╬r"), false},
    {&SectionRecord::r_o, "Ausrundungsradius r", true},
};

const SectionField kAngleFields[] = {
    {&SectionRecord::h, cp850("Schenkellänge 1 l╬\\1╬r"), false},
    {&SectionRecord::t_w, cp850("Schenkeldicke 1 t╬\\1╬r"), false},
    {&SectionRecord::b_fo, cp850("Schenkellänge 2 l╬\\2╬r"), false},
    {&SectionRecord::t_fo, cp850("Schenkeldicke 2 t╬\\2╬r"), false},
    {&SectionRecord::r_o, "Ausrundungsradius r", true},
    {&SectionRecord::r2_o, cp850("Ausrundungsradius r╬\\2╬r"), true},
};

class ConnectionDimensions : public DataCheckTest {
protected:
    // The example's record in place of the defaults.
    void Read_Example(const char* example) {
        ConnectionRecord_Release(r.get());
        ConnectionRecord_Init(r.get());
        const std::string bytes =
            platform_test::File_Content(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.INP");
        ASSERT_EQ(Read_Record(bytes, r.get()), 0) << example;
        ASSERT_TRUE(right().present);
        Apply_Uniform_Grade_And_Bolts(r.get());
        cap.clear();
    }

    SectionRecord& Section(Member m) {
        return m == kMainBeam ? r->main_beam : m == kBeam ? right().beam : right().cleat;
    }

    // The error lines that begin with the text.
    std::vector<std::string> Lines_Starting(const std::string& start) {
        std::vector<std::string> found;
        for (const std::string& l : Error_Lines()) {
            if (l.rfind(start, 0) == 0) found.push_back(l);
        }
        return found;
    }
};

// The harness: each example as read passes, so each finding below comes
// from its change alone.
TEST_F(ConnectionDimensions, EveryExampleAsReadPasses) {
    for (const char* example : kExamples) {
        SCOPED_TRACE(example);
        Read_Example(example);
        EXPECT_EQ(Check(), 0);
        EXPECT_TRUE(Error_Lines().empty());
    }
}

// Every field of every section a connection type uses, at 0, -1 and a
// tiny value: a missing or negative dimension is refused with a line that
// names the member, the section and the field; a radius of 0 or a tiny one
// is a sharp corner and passes.
TEST_F(ConnectionDimensions, AMissingOrNegativeSectionFieldIsRefusedByName) {
    struct MemberCase {
        Member member;
        const char* label;
        const char* section;
    };
    const MemberCase kMembers[] = {
        {kMainBeam, kMain, "IPE400"}, {kBeam, kRight, "IPE300"}, {kCleat, kRight, "Anschlussprofil L100X10"}};
    for (const char* example : kExamples) {
        for (const MemberCase& m : kMembers) {
            if (m.member == kCleat && !Cleats(example)) continue;
            const bool angle = m.member == kCleat;
            const SectionField* fields = angle ? kAngleFields : kIFields;
            const size_t count = angle ? std::size(kAngleFields) : std::size(kIFields);
            for (size_t i = 0; i < count; ++i) {
                for (double value : {0.0, -1.0, 1e-4}) {
                    SCOPED_TRACE(std::string(example) + " " + m.section + " " + fields[i].field + " = " +
                                 std::to_string(value));
                    Read_Example(example);
                    Section(m.member).*fields[i].member = value;
                    const int result = Check();
                    const std::string start =
                        std::string(m.label) + "Fehler Querschnitt " + m.section + ": " + fields[i].field + " = ";
                    if (fields[i].radius && value >= 0.0) {
                        EXPECT_TRUE(Lines_Starting(start).empty());
                        EXPECT_EQ(result, 0);
                    } else {
                        EXPECT_EQ(Lines_Starting(start).size(), 1u);
                        EXPECT_EQ(result, 1);
                    }
                }
            }
        }
    }
}

// The lines in full, where the value is wrong in itself and where it does
// not fit the other fields of its section.
TEST_F(ConnectionDimensions, TheLinesNameWhatTheValueWouldHaveToBe) {
    struct LineCase {
        const char* what;
        void (*change)(ConnectionRecord* r);
        std::vector<std::string> lines;
    };
    const std::string mark = std::string(" ") + Mark_Error();
    const LineCase kCases[] = {
        {"bottom flange missing", [](ConnectionRecord* r) { r->side[kSideRight].beam.b_fu = 0.0; },
         {std::string(kRight) + cp850("Fehler Querschnitt IPE300: Flanschbreite unten b╬\\fu╬r = 0.0 mm, zulässig ≥ "
                                      "0.001 mm") + mark}},
        {"bottom flange narrower than the web (t_w 7.1)",
         [](ConnectionRecord* r) { r->side[kSideRight].beam.b_fu = 3.0; },
         {std::string(kRight) + cp850("Fehler Querschnitt IPE300: Flanschbreite unten b╬\\fu╬r = 3.0 mm, zulässig ≥ "
                                      "t╬\\w╬r = 7.1 mm") + mark}},
        {"negative root radius", [](ConnectionRecord* r) { r->main_beam.r_o = -21.0; },
         {std::string(kMain) + cp850("Fehler Querschnitt IPE400: Ausrundungsradius r = -21.0 mm, zulässig ≥ 0.0 mm") +
          mark}},
        {"a height beyond any connection", [](ConnectionRecord* r) { r->main_beam.h = 1e29; },
         {std::string(kMain) + cp850("Fehler Querschnitt IPE400: Gesamthöhe h = 1e+29 mm, zulässig ≤ 10000.0 mm") +
          mark}},
        {"flanges thicker than the height", [](ConnectionRecord* r) { r->side[kSideRight].beam.h = 20.0; },
         // t_fo + t_fu = 10.700001 + 10.700001 (as the example stores them)
         {std::string(kRight) + cp850("Fehler Querschnitt IPE300: Gesamthöhe h = 20.0 mm, zulässig ≥ "
                                      "t╬\\fo╬r+t╬\\fu╬r = 21.4 mm") + mark}},
        // L100X10: each leg less the other's thickness is 100 - 10 = 90 mm;
        // the first misfit is reported, once.
        {"cleat root radius larger than the legs", [](ConnectionRecord* r) { r->side[kSideRight].cleat.r_o = 95.0; },
         {std::string(kRight) + cp850("Fehler Querschnitt Anschlussprofil L100X10: Ausrundungsradius r = 95.0 mm, "
                                      "zulässig ≤ l╬\\1╬r-t╬\\2╬r = 90.0 mm") + mark}},
        {"a secondary beam without type", [](ConnectionRecord* r) { r->side[kSideRight].beam.type = 0; },
         {std::string(kRight) + "Fehler Querschnitt IPE300: ohne Querschnittstyp" + mark}},
        {"negative notch radius", [](ConnectionRecord* r) { r->side[kSideRight].r_notch = -8.5; },
         {std::string(kRight) + cp850("Fehler Abmessung: Bohrradius r╬\\b╬r = -8.5 mm, zulässig ≥ 0.0 mm") + mark}},
    };
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Read_Example("cleats_bolted");
        right().notch_ep_o = 1;
        right().notch_drilled = 1;
        c.change(r.get());
        EXPECT_EQ(Check(), 1);
        std::vector<std::string> found;
        for (const std::string& l : Error_Lines()) {
            if (l.find("Fehler Querschnitt") != std::string::npos || l.find("Fehler Abmessung") != std::string::npos) {
                found.push_back(l);
            }
        }
        EXPECT_EQ(found, c.lines);
    }
}

// Each length of a side that the connection type uses, beyond any
// connection (1e10 and 1e29 mm; the reader takes values up to 1e30), and the
// lengths that cannot be negative at -1.
TEST_F(ConnectionDimensions, ALengthBeyondAnyConnectionIsRefusedByName) {
    struct LengthCase {
        const char* field;  // name and symbol in the list line
        bool signed_value;  // may be negative
        double* (*at)(ConnectionRecord* r);
        bool (*used)(const char* example);
    };
    auto all = [](const char*) { return true; };
    auto cleats = [](const char* e) { return Cleats(e); };
    auto not_end_plate = [](const char* e) { return std::string(e) != "end_plate"; };
    auto main_bolts = [](const char* e) { return std::string(e) != "fin_plate"; };
    auto beam_bolts = [](const char* e) { return std::string(e) == "cleats_bolted" || std::string(e) == "fin_plate"; };
    auto welded = [](const char* e) { return std::string(e) != "cleats_bolted"; };
    const LengthCase kLengths[] = {
        {cp850("Höhenlage zum Hauptträger h╬\\o╬r"), true, [](ConnectionRecord* r) { return &r->side[0].h_o; }, all},
        {cp850("Lage des Anschlusses ü╬\\o╬r"), true, [](ConnectionRecord* r) { return &r->side[0].ue_o; }, all},
        {cp850("Abstand zum Hauptträger s"), false, [](ConnectionRecord* r) { return &r->side[0].s; }, not_end_plate},
        {cp850("Länge der Winkelprofile b╬\\a╬r"), false, [](ConnectionRecord* r) { return &r->side[0].b_a; }, cleats},
        {cp850("Tiefe der Ausklinkung oben e╬\\o╬r"), false, [](ConnectionRecord* r) { return &r->side[0].e_o; }, all},
        {cp850("Länge der Ausklinkung oben a╬\\o╬r"), false, [](ConnectionRecord* r) { return &r->side[0].a_o; }, all},
        {cp850("Tiefe der Ausklinkung unten e╬\\u╬r"), false, [](ConnectionRecord* r) { return &r->side[0].e_u; }, all},
        {cp850("Länge der Ausklinkung unten a╬\\u╬r"), false, [](ConnectionRecord* r) { return &r->side[0].a_u; }, all},
        {cp850("Bohrradius r╬\\b╬r"), false, [](ConnectionRecord* r) { return &r->side[0].r_notch; }, all},
        {cp850("Dicke je Naht a╬\\w╬r"), false, [](ConnectionRecord* r) { return &r->side[0].a_w; }, welded},
        {cp850("oberer Randabstand am Hauptträger e╬\\z,0╬r"), false,
         [](ConnectionRecord* r) { return &r->side[0].e_z_ht[0]; }, main_bolts},
        {cp850("seitlicher Randabstand am Hauptträger e╬\\x,0╬r"), false,
         [](ConnectionRecord* r) { return &r->side[0].e_x0_ht; }, main_bolts},
        {cp850("seitlicher Randabstand am Nebenträger e╬\\x,0╬r"), false,
         [](ConnectionRecord* r) { return &r->side[0].d_y[0]; }, beam_bolts},
    };
    // Lengths whose lower end the bolt-row and plate checks hold.
    const LengthCase kBounded[] = {
        {cp850("vertikaler Schraubenabstand am Hauptträger p╬\\z,1-2╬r"), true,
         [](ConnectionRecord* r) { return &r->side[0].e_z_ht[1]; }, main_bolts},
        {cp850("oberer Randabstand am Nebenträger e╬\\z,0╬r"), true,
         [](ConnectionRecord* r) { return &r->side[0].d_z[0]; }, beam_bolts},
        {cp850("vertikaler Schraubenabstand am Nebenträger p╬\\z,1-2╬r"), true,
         [](ConnectionRecord* r) { return &r->side[0].d_z[1]; }, beam_bolts},
        {"Blechdicke der Stirnplatte t", true, [](ConnectionRecord* r) { return &r->side[0].plates[kEndPlate].t; },
         [](const char* e) { return std::string(e) == "end_plate"; }},
        {cp850("Blechlänge des Fahnenblechs l"), true,
         [](ConnectionRecord* r) { return &r->side[0].plates[kFinPlate].l; },
         [](const char* e) { return std::string(e) == "fin_plate"; }},
    };
    for (const char* example : kExamples) {
        for (const auto& table : {std::vector<LengthCase>(std::begin(kLengths), std::end(kLengths)),
                                  std::vector<LengthCase>(std::begin(kBounded), std::end(kBounded))}) {
            for (const LengthCase& c : table) {
                if (!c.used(example)) continue;
                for (double value : {1e10, 1e29, -1e29, -1.0}) {
                    if (value == -1.0 && c.signed_value) continue;
                    SCOPED_TRACE(std::string(example) + " " + c.field + " = " + std::to_string(value));
                    Read_Example(example);
                    right().notch_ep_o = right().notch_ep_u = 1;
                    right().notch_drilled = 1;
                    right().n_z_ht = std::max(right().n_z_ht, 2);
                    right().n_z = std::max(right().n_z, 2);
                    *c.at(r.get()) = value;
                    EXPECT_EQ(Check(), 1);
                    EXPECT_EQ(Lines_Starting(std::string(kRight) + "Fehler Abmessung: " + c.field + " = ").size(), 1u);
                    EXPECT_FALSE(Connection_Dimensions_Possible(r.get()));
                }
            }
        }
    }
}

// On screen a finding names what its list line names, the field with its
// symbol, the value and the limit, in the screen's letters (an index after
// '_'): one window each.
TEST_F(ConnectionDimensions, TheMessageWindowNamesTheFieldTheValueAndTheLimit) {
    struct WindowCase {
        const char* example;
        void (*change)(ConnectionRecord* r);
        std::string window;
    };
    const WindowCase kCases[] = {
        {"fin_plate", [](ConnectionRecord* r) { r->side[kSideRight].plates[kFinPlate].l = 1e6; },
         std::string(kRight) +
             cp850("Fehler in den Abmessungen: Blechlänge des Fahnenblechs l = 1000000.0 mm, zulässig ≤ 10000.0 mm !!")},
        {"fin_plate", [](ConnectionRecord* r) { r->side[kSideRight].d_y[0] = -5.0; },
         std::string(kRight) + cp850("Fehler in den Abmessungen: seitlicher Randabstand am Nebenträger e_x,0 = -5.0 mm, "
                                     "zulässig ≥ 0.0 mm !!")},
        {"cleats_bolted", [](ConnectionRecord* r) { r->side[kSideRight].beam.b_fu = 3.0; },
         std::string(kRight) + cp850("Fehler Querschnitt IPE300: Flanschbreite unten b_fu = 3.0 mm, zulässig ≥ t_w = "
                                     "7.1 mm !!")},
    };
    for (const WindowCase& c : kCases) {
        SCOPED_TRACE(c.window);
        Read_Example(c.example);
        messages.Clear();
        c.change(r.get());
        EXPECT_EQ(Check(1, 1), 1);
        const std::vector<std::string> windows = Windows();
        EXPECT_EQ(std::count(windows.begin(), windows.end(), c.window), 1);
    }
}

}  // namespace
