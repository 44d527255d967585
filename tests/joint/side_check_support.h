// Helpers of the side-check tests: a fixture with a fresh record of one
// connection side (its materials checked, its bolts M16 8.8), the record
// kinds the tests start from, and the text lines of a captured list.

#ifndef GK_TESTS_JOINT_SIDE_CHECK_SUPPORT_H
#define GK_TESTS_JOINT_SIDE_CHECK_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/bolt_group.h"
#include "joint/connection_record.h"
#include "listout/headings.h"
#include "listout/report_heading_level.h"
#include "material/material_test_support.h"
#include "support/connection_fixture.h"
#include "support/list_capture.h"

// Indices of the bolt tables.
inline constexpr int kSizeM16 = 5;
inline constexpr int kClass8_8 = 5;
inline constexpr int kClass10_9 = 6;

inline void Steel(MaterialRecord* m, double t) {
    Init_Material(m);
    m->index = 0;  // S235: f_y 235, f_u 360 up to 40 mm
    Check_Material(m, t, nullptr, 0, "");
}

inline void Bolt(FastenerRecord* f, int size, int cls) {
    Init_Fastener(f);
    f->kind = kFastenerBolt;
    f->size_index = size;
    f->class_index = cls;
    f->hole_kind = kHoleNormal;
    Check_Fastener(f, nullptr, 0);
}

// The text lines of a list as a vector (paragraph records left out).
inline std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> out;
    const std::string text = Text_Lines(bytes);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    return out;
}

// 1 when the whole line (with its line end) stands among the lines.
inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines) {
        if (l == line) return true;
    }
    return false;
}

// German letters and symbols that slipped into a list as UTF-8 (code page
// 850 writes them as single bytes).
inline bool Has_Utf8_Text(const std::string& bytes) {
    for (const char* seq : {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84", "\xC3\x96", "\xC3\x9C",
                            "\xC3\x9F", "\xC2\xB0", "\xC2\xB2", "\xE2\x80", "\xE2\x89", "\xE2\x87"}) {
        if (bytes.find(seq) != std::string::npos) return true;
    }
    return false;
}

inline bool Contains(const std::string& bytes, const std::string& part) {
    return bytes.find(part) != std::string::npos;
}

// The connection the side tests start from: EC 3, conventional, a main-beam
// web 8.6 of S235, γ_M0 1.0, γ_M2 = γ_M3 = 1.25, the side present with a
// secondary-beam web 8 (z_s 150) and bolts M16 8.8 at the main beam.
inline void Base_Connection(ConnectionRecord* r, int side) {
    r->code = kCodeEc3;
    r->method = kMethodConventional;
    r->support = kSupportBeamWeb;
    r->safety.normed = 0;
    r->safety.gamma_M0 = 1.0;
    r->safety.gamma_M2 = 1.25;
    r->safety.gamma_M3 = 1.25;
    r->main_beam.t_w = 8.6;
    Steel(&r->main_beam.material, 8.6);
    ConnectionSide* s = &r->side[side];
    s->present = 1;
    s->beam.t_w = 8.0;
    s->beam.z_s = 150.0;
    Steel(&s->beam.material, 8.0);
    Bolt(&s->fastener_a, kSizeM16, kClass8_8);
}

// An end plate 10 × 150 × 200 with 3 rows of 2 bolts: e_z 40, pitches 60,
// e_x 30 (y_out = 45).
inline void End_Plate_Side(ConnectionRecord* r, int side) {
    r->type = kTypeEndPlate;
    ConnectionSide* s = &r->side[side];
    PlateRecord& p = s->plates[kEndPlate];
    Init_Plate(&p);
    p.t = 10.0, p.b = 150.0, p.l = 200.0;
    Steel(&p.material, 10.0);
    s->n_z_ht = 3;
    s->e_z_ht[0] = 40.0, s->e_z_ht[1] = 60.0, s->e_z_ht[2] = 60.0;
    s->n_x_ht = 2;
    s->e_x0_ht = 30.0;
}

// Two angles 80 × 10 of length 200 with 2 rows of one bolt per angle:
// e_z 50, pitch 100, e_x 25 (b_h = 84, y_out = 59; y_V = 9).
inline void Cleat_Side(ConnectionRecord* r, int side) {
    r->type = kTypeCleatsBolted;
    ConnectionSide* s = &r->side[side];
    SectionRecord& a = s->cleat;
    a.type = 6;
    a.h = 80.0, a.t_w = 10.0, a.b_fo = 80.0, a.t_fo = 10.0;
    Steel(&a.material, 10.0);
    s->b_a = 200.0;
    s->n_z_ht = 2;
    s->e_z_ht[0] = 50.0, s->e_z_ht[1] = 100.0;
    s->n_x_ht = 2;
    s->e_x0_ht = 25.0;
}

class SideCheckTest : public JointTest {
protected:
    OwnedRecord rec;
    CombinationResult comb{};
    ConnectionSide* right = nullptr;

    void SetUp() override {
        JointTest::SetUp();
        ConnectionRecord_Init(rec.get());
        Reset_Report_Heading_Level();
        VuzWrt_ResetHeadings();
        Reset_Bolt_Group_State();
        Base_Connection(rec.get(), kSideRight);
        right = &rec->side[kSideRight];
    }
    void TearDown() override {
        Reset_Report_Heading_Level();
        JointTest::TearDown();
    }

    void End_Plate() { End_Plate_Side(rec.get(), kSideRight); }
    void Cleats() { Cleat_Side(rec.get(), kSideRight); }

    // A T-section (flange 180 × 12) welded into a hollow secondary beam, 2 rows
    // of 2 bolts at ±75 (e_x 15): symmetric about the web axis, so the shear
    // force reaches every bolt centrically.
    void T_Flange() {
        Cleats();
        right->beam.type = 8;
        right->cleat.type = 11;
        right->cleat.b_fo = 180.0;
        right->cleat.t_fo = 12.0;
        right->e_x0_ht = 15.0;
        rec.record.no_contact_pressure = 1;
    }

    void Load(double V_z, double N = 0.0, double V_y = 0.0) {
        comb.V_z_Ed[kSideRight] = V_z;
        comb.N_Ed[kSideRight] = N;
        comb.V_y_Ed[kSideRight] = V_y;
    }
};

#endif
