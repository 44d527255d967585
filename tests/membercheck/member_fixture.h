// Shared helpers of the member check tests: section descriptions with their
// check code words, a report stream captured into a string, and a call of the
// member check that keeps every output.

#ifndef GK_TESTS_MEMBERCHECK_MEMBER_FIXTURE_H
#define GK_TESTS_MEMBERCHECK_MEMBER_FIXTURE_H

#include <cstdio>
#include <string>

#include "membercheck/check_selection.h"
#include "membercheck/member_check.h"
#include "section/builder_fixture.h"

// A check code word as the writers store it: the code in both halves, 0.1 added.
inline float Code_Word(unsigned code) { return static_cast<float>(code * 65536.0 + code + 0.1); }

// The four check code words c0 to c3 (both halves).
inline void Set_Codes(Description* d, unsigned c0, unsigned c1, unsigned c2, unsigned c3) {
    d->floats[16] = Code_Word(c0);
    d->floats[17] = Code_Word(c1);
    d->floats[18] = Code_Word(c2);
    d->floats[19] = Code_Word(c3);
}

// The outputs of one member check.
struct CheckRun {
    std::uint32_t bits = 0;
    double out[10] = {};
    MemberCheckResult result{};
};

// Everything written to a temporary stream, as text.
inline std::string Read_Stream(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    return s;
}

// Member check tests start from the builder's clean state with the member
// check's settings and report at their start values.
class MemberCheckTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        Reset_Member_Check_Settings();
        Reset_Member_Check_Report();
    }
    void TearDown() override {
        Reset_Member_Check_Report();
        Reset_Member_Check_Settings();
        if (report_) std::fclose(report_);
        BuilderTest::TearDown();
    }

    // The rolled IPE 300 of S235 (grade 5) with the catalogue values, as the
    // section records describe it.
    Description Ipe300(unsigned c0 = 2, unsigned c1 = 0, unsigned c2 = 4, unsigned c3 = 0x1000) {
        Use_Built_Catalogue();
        Set_Section_Value_Options(kSectionValueOptionsForRecords);
        Description d = Description::Rolled("IPE300");
        d.ints[1] = 5;
        Set_Codes(&d, c0, c1, c2, c3);
        return d;
    }

    // A report stream for the member check; Report() reads what it holds.
    void Capture_Report() {
        report_ = std::tmpfile();
        Set_Member_Check_Report(report_, "");
    }
    std::string Report() { return report_ ? Read_Stream(report_) : std::string(); }

    // The member check in the system's form: EN steel, γ_M = 1.0, space.
    CheckRun Check(const Description& d, double N, double V_y, double V_z, double T_t, double M_y, double M_z,
                   double T_w = 0.0, double B = 0.0, std::uint32_t word0 = 1, int space = 1, double gamma = 1.0,
                   int option2 = 0) {
        CheckRun run;
        MemberCheckOptions options{word0, 0};
        double* o = run.out;
        run.bits = Check_Member_Section_Core(&options, N, V_y, V_z, T_t, M_y, M_z, T_w, B, d.ints, d.name, d.floats,
                                             gamma, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8],
                                             gamma, &o[9], option2, space, nullptr, nullptr, &run.result);
        return run;
    }

    FILE* report_ = nullptr;
};

#endif
