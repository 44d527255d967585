// Shared helpers of the thin-walled builder tests: a clean thin-walled
// module and builder per test, and section descriptions as the section
// library forms them.

#ifndef GK_TESTS_SECTION_BUILDER_FIXTURE_H
#define GK_TESTS_SECTION_BUILDER_FIXTURE_H

#include <cstdio>
#include <cstring>
#include <string>

#include "section/profil_file.h"
#include "section/thin_walled_builder.h"
#include "section_fixture.h"
#include "thinwall/dwqb_model.h"
#include "thinwall/section_description.h"

// The three arrays of a section description.
struct Description {
    int ints[10] = {};
    float floats[230] = {};
    char name[40] = {};

    // A parametric kind with the dimensions g0.. from float 20 on.
    static Description Parametric(int kind, std::initializer_list<float> g) {
        Description d;
        d.ints[5] = kind;
        int i = 20;
        for (float v : g) d.floats[i++] = v;
        std::memset(d.name, ' ', 39);
        return d;
    }

    // A rolled section by name, as the cross-section record describes it.
    static Description Rolled(const char* section, bool turned = false) {
        Description d;
        char code[5];
        float values[kProfilValueCount];
        d.ints[3] = Lookup_Rolled_Section(section, values, code);
        d.ints[5] = 0;
        std::snprintf(d.name, sizeof d.name, "%c   %-35s", turned ? '-' : ' ', section);
        return d;
    }

    // A section given only by its values (m², m⁴, m³).
    static Description By_Values(float area, float inertia, float w_neg, float w_pos) {
        Description d = Parametric(-1, {area, inertia, w_neg, w_pos});
        return d;
    }

    int Build(int mode = 2, const double* placement = nullptr, FILE* input = nullptr, FILE* messages = nullptr) const {
        return Build_Thin_Walled_Model(placement, ints, name, floats, mode, input, messages);
    }
};

// Every test starts with the thin-walled module and the builder as at
// program start, the outline engine on as the section lookup switches it.
class BuilderTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Reset_DWQB_Module();
        Reset_Thin_Walled_Builder();
        Set_DWQB_Outline_Switch(1);
    }
    void TearDown() override {
        Reset_Thin_Walled_Builder();
        Reset_DWQB_Module();
        SectionTest::TearDown();
    }
    static DwqbModel& Model() { return *Dwqb_Current_Model(); }
    static ThinWalledStressState& State() { return *Thin_Walled_Stress_State(); }
};

#endif
