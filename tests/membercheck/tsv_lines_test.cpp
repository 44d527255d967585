// The line-wise partial internal forces method: without a host, with a host
// that registers an evaluation slot (its printouts compared whole as list
// bytes), the preparation of a section description and the line list.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "gensection/section_model.h"
#include "membercheck/plastic_section_code.h"
#include "membercheck/tsv_report.h"
#include "support/list_capture.h"
#include "thinwall/model_callbacks.h"
#include "thinwall/thinwall_fixture.h"

namespace {

class LineWise : public ThinWalled {
protected:
    void SetUp() override {
        ThinWalled::SetUp();
        Reset_DWQB_Model_Callbacks();
        Set_DWQB_Outline_Switch(1);
    }
    void TearDown() override {
        Reset_DWQB_Model_Callbacks();
        ThinWalled::TearDown();
    }
};

TEST_F(LineWise, WithoutAnEvaluationSlotNothingIsComputed) {
    const double forces[8] = {100.0, 0, 0, 0, 0, 0, 0, 0};
    const double strength[2] = {23.5, 23.5};
    TsvLinesResult r;
    r.flags = 0xFFFF;
    TsvLineList* lines = nullptr;
    EXPECT_EQ(Check_TSV_Lines(forces, strength, nullptr, &r, &lines), 0);
    EXPECT_EQ(r.v[1], -1.0);
    EXPECT_EQ(r.flags, 0u);
    EXPECT_EQ(lines, nullptr);
    EXPECT_EQ(Check_TSV_Lines(nullptr, strength, nullptr, &r, &lines), 0);
    EXPECT_EQ(Check_TSV_Lines(forces, nullptr, nullptr, &r, &lines), 0);
    float floats[80] = {};
    EXPECT_EQ(Check_TSV_Lines_Default(forces, strength, nullptr, floats, nullptr, &r, &lines), 0);
    EXPECT_EQ(r.v[1], -1.0);
    ListCapture cap;
    EXPECT_EQ(Print_TSV_Section_Lines(cap.stream(), 0, " "), 0);
    EXPECT_EQ(cap.bytes(), "");
    // The printout of an empty result prints nothing.
    EXPECT_EQ(Print_TSV_Lines_Result(cap.stream(), 0, nullptr, forces, &r, nullptr), 1);
    EXPECT_EQ(cap.bytes(), "");
    EXPECT_EQ(Print_TSV_Lines_Result(nullptr, 0, nullptr, forces, &r, nullptr), 0);
    EXPECT_EQ(Print_TSV_Lines_Result(cap.stream(), 0, nullptr, forces, nullptr, nullptr), 0);
}

TEST_F(LineWise, MarksADescription) {
    int ints[8] = {0, 5, 0, 0, 0, 1, 0, 0};  // a welded I
    float floats[80] = {};
    const std::uint32_t word = 0xABC;
    EXPECT_EQ(Mark_TSV_Lines_Section(&word, ints, floats, "  "), 5);
    EXPECT_EQ(Plastic_Section_Code(nullptr, floats), 0x1000ABCu);
    EXPECT_EQ(floats[kPlateBlockIndex], 1.0f);
    EXPECT_EQ(floats[kPlateBlockIndex + 1], 1.0f);
    EXPECT_EQ(Is_TSV_Lines_Applicable(ints, floats, "  "), 1);
    const std::uint32_t wide = 0xFFFFFFFF;
    EXPECT_EQ(Mark_TSV_Lines_Section(&wide, ints, floats, "  "), 5);
    EXPECT_EQ(Plastic_Section_Code(nullptr, floats), 0x10FFFFFu);
    EXPECT_EQ(Mark_TSV_Lines_Section(nullptr, ints, floats, "  "), 5);
    EXPECT_EQ(Plastic_Section_Code(nullptr, floats), 0x1000000u);
    ints[5] = 12;  // a round bar
    EXPECT_EQ(Mark_TSV_Lines_Section(&word, ints, floats, "  "), 2);
    EXPECT_EQ(Is_TSV_Lines_Applicable(ints, floats, "  "), 0);
    ints[5] = 99;  // imported
    EXPECT_EQ(Is_TSV_Lines_Applicable(ints, floats, "  "), 1);
    Set_DWQB_Outline_Switch(0);
    ints[5] = 1;
    EXPECT_EQ(Mark_TSV_Lines_Section(&word, ints, floats, "  "), 2);
    EXPECT_EQ(Is_TSV_Lines_Applicable(ints, floats, "  "), 0);
    EXPECT_EQ(Mark_TSV_Lines_Section(&word, nullptr, floats, "  "), 2);
}

TEST(TsvLineList, GrowingClearsTheNewEntries) {
    TsvLineList* list = Grow_TSV_Line_List(nullptr, 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->capacity, 2);
    EXPECT_EQ(list->count, 0);
    for (int i = 0; i < 2; ++i) std::memset(&list->entries[i], 0x5A, sizeof(TsvLineEntry));
    list->entries[0].line_id = 4;
    list->count = 2;
    ASSERT_EQ(Grow_TSV_Line_List(list, 40), list);
    EXPECT_EQ(list->capacity, 40);
    EXPECT_EQ(list->entries[0].line_id, 4);  // kept
    const TsvLineEntry zero{};
    for (int i = 2; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::memcmp(&list->entries[i], &zero, sizeof zero), 0);
    }
    // Room enough: nothing changes.
    ASSERT_EQ(Grow_TSV_Line_List(list, 10), list);
    EXPECT_EQ(list->capacity, 40);
    EXPECT_EQ(Find_TSV_Line(list, 4), &list->entries[0]);
    EXPECT_EQ(Find_TSV_Line(list, 5), nullptr);
    EXPECT_EQ(Find_TSV_Line(nullptr, 4), nullptr);
    Free_TSV_Line_List(list);
    Free_TSV_Line_List(nullptr);
}

// A host: its request slot hands a section model, its evaluation slot fills
// two lines (a plate and a weld seam with a sub-line letter) and a result.
struct Host {
    SectionModel* model = nullptr;
    TsvLinesOptions seen{};
    double strength = 0.0;
    int calls = 0;
};

SectionModel* Host_Request(const double*, void* context) {
    Host* h = static_cast<Host*>(context);
    if (h->model == nullptr) h->model = Create_Section_Model(1, 0);
    return h->model;
}

void Host_Release(SectionModel* model, void* context) {
    Host* h = static_cast<Host*>(context);
    Free_Section_Model(model);
    if (model == h->model) h->model = nullptr;
}

std::int32_t Host_Evaluate(const std::intptr_t words[6], void* context) {
    Host* h = static_cast<Host*>(context);
    ++h->calls;
    h->seen = *reinterpret_cast<const TsvLinesOptions*>(words[1]);
    h->strength = reinterpret_cast<const double*>(words[3])[1];
    auto* r = reinterpret_cast<TsvLinesResult*>(words[4]);
    auto** slot = reinterpret_cast<TsvLineList**>(words[5]);
    r->flags |= 0x1000000 | 0x10000;
    r->v[0] = 1.2, r->v[1] = 0.833, r->v[9] = 5000.0;
    r->v[11] = 10.0, r->v[12] = 20.0, r->v[14] = 3000.0, r->v[15] = 400.0;
    if (slot) {
        TsvLineList* list = Grow_TSV_Line_List(*slot, 2);
        if (list == nullptr) return 0;
        list->count = 2;
        TsvLineEntry& a = list->entries[0];
        a.line_id = 1, a.sub = -1, a.angle = std::acos(0.0);
        a.y_s = 1.0, a.z_s = 2.0, a.w_s = 3.0, a.t = 0.5, a.b = 10.0;
        a.N = 50.0, a.M_y = 150.0, a.M_z = -25.0, a.V_y = 1.0, a.V_z = 2.0, a.T = 30.0;
        a.U_sigma = 0.4, a.U_tau = 0.3, a.U = 0.5;
        TsvLineEntry& b = list->entries[1];
        b.line_id = 12, b.line_kind = 1, b.sub = 1;
        b.V_z = 5.0, b.U = 0.6;
        *slot = list;
    }
    return 1;
}

TEST_F(LineWise, AHostsEvaluationIsPrinted) {
    Host host;
    DwqbModelCallbacks table{Host_Request, Host_Evaluate, Host_Release, &host};
    Set_DWQB_Model_Callbacks(&table);

    ListCapture cap;
    ASSERT_EQ(Print_TSV_Section_Lines(cap.stream(), 0, "P"), 1);
    EXPECT_EQ(cap.bytes(),
              " PLinien des Querschnitts:\n"
              " P  1:   y\xCE\\s\xCEr = 1.00 cm,  z\xCE\\s\xCEr = 2.00 cm,  w\xCE\\s\xCEr = 3.00 cm\xCE/2\xCEr,  "
              "t = 0.50 cm,  b = 10.00 cm,  \xBA = 90.00 \xF8\n"
              " P 12b:  y\xCE\\s\xCEr = 0.00 cm,  z\xCE\\s\xCEr = 0.00 cm,  w\xCE\\s\xCEr = 0.00 cm\xCE/2\xCEr,  "
              "t = 0.00 cm,  b = 0.00 cm,  \xBA = 0.00 \xF8\n");
    // N = 100 kN with the strengths 23.5 and default options; the model
    // (zero warping constant) leaves the warping equilibrium out.
    EXPECT_EQ(host.strength, 23.5);
    EXPECT_EQ(host.seen.L, 100.0);
    EXPECT_EQ(host.seen.bits, 0x1u);

    const double forces[8] = {0, 0, 0, 0, 0, 0, 0, 10000.0};
    const double strength[2] = {23.5, 21.4};
    TsvLinesOptions options{0x4, 0, 0, 0, 0, 0, 100.0};  // always impose the warping equilibrium
    TsvLinesResult r;
    TsvLineList* lines = nullptr;
    ASSERT_EQ(Check_TSV_Lines(forces, strength, &options, &r, &lines), 1);
    EXPECT_EQ(host.seen.bits, 0x4u);
    EXPECT_EQ(host.strength, 21.4);
    EXPECT_EQ(r.flags & 0x10u, 0x10u);
    cap.clear();
    ASSERT_EQ(Print_TSV_Lines_Result(cap.stream(), 0, "P", forces, &r, lines), 1);
    // ΔB = (M_ω f_pl − B_pl) · 0.0001 = (10 000 · 1.2 − 5000) · 0.0001 = 0.700 kNm².
    EXPECT_EQ(cap.bytes(),
              "PSchnittgr\x94\xE1"
              "en bzgl. yz-Richtung in kN, m:  My = 30.00,  Mz = 4.00,  Vy = 10.00,  Vz = 20.00\n"
              "PTeilschnittgr\x94\xE1"
              "en der Linien des Querschnitts in kN, m:\n"
              "P  1:   N = 50.00,  My = 1.50,  Mz = -0.25,  Vy = 1.00,  Vz = 2.00,  T = 0.30\n"
              "P 12b:  Schweissnaht:  Vy = 0.00,  Vz = 5.00,  T = 0.00\n"
              "PAusnutzungen der Linien des Querschnitts\n"
              "P  1:   U\xCE\\\xCC\xCEr = 0.400,  U\xCE\\\xD6\xCEr = 0.300,  U = 0.500\n"
              "P 12b:  Schweissnaht:  U\xCE\\\xD6\xCEr = U = 0.600\n"
              "Pmax. Lastfaktor (plast.): f\xCE\\pl\xCEr = 1.200\n"
              "PVerw\x94lbungsungleichgewicht im Grenzzustand:  \xA3"
              "B = 0.700 kNm\xCE/2\xCEr\n"
              "PAusnutzung (ohne Verw\x94lbungsgleichgewicht):  U\xCE\\pl\xCEr = 0.833\n");

    // An empty list: the forces, then the heading of the utilisations only;
    // warping imposed: the plain utilisation line.
    lines->count = 0;
    r.flags &= ~0x10000u;
    cap.clear();
    ASSERT_EQ(Print_TSV_Lines_Result(cap.stream(), 0, "", forces, &r, lines), 1);
    EXPECT_EQ(cap.bytes(),
              "Schnittgr\x94\xE1"
              "en bzgl. yz-Richtung in kN, m:  My = 30.00,  Mz = 4.00,  Vy = 10.00,  Vz = 20.00\n"
              "Teilschnittgr\x94\xE1"
              "en der Linien des Querschnitts in kN, m:\n"
              "Ausnutzungen der Linien des Querschnitts\n"
              "max. Lastfaktor (plast.): f\xCE\\pl\xCEr = 1.200\n"
              "Ausnutzung:  U\xCE\\pl\xCEr = 0.833\n");
    Free_TSV_Line_List(lines);
    Release_DWQB_Model_At_Position();
    Reset_DWQB_Model_Callbacks();
}

}  // namespace
