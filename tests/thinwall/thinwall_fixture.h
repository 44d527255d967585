// Shared helpers of the thin-walled tests: a fixture that starts every test
// from the state at program start, and builders of the models the tests calculate. Units: cm.

#ifndef GK_TESTS_THINWALL_FIXTURE_H
#define GK_TESTS_THINWALL_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "thinwall/dwqb_memory.h"
#include "thinwall/dwqb_model.h"

class ThinWalled : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_DWQB_Module();
        Set_DWQB_Allocation_Failure(-1);
    }
    void TearDown() override {
        Set_DWQB_Allocation_Failure(-1);
        Reset_DWQB_Module();
    }
};

// Parameters of a line: thicknesses, sagitta, end angles, fillet radii
// (start left, start right, end left, end right).
struct LineParams {
    double p[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    explicit LineParams(double t) { p[0] = p[1] = t; }
    LineParams& Taper(double t1, double t2) { p[0] = t1, p[1] = t2; return *this; }
    LineParams& Sagitta(double f) { p[2] = f; return *this; }
    LineParams& Cuts(double start, double end) { p[3] = start, p[4] = end; return *this; }
    LineParams& Fillets(double sl, double sr, double el, double er) {
        p[5] = sl, p[6] = sr, p[7] = el, p[8] = er;
        return *this;
    }
};

inline void Add_Line(int id, int start, int end, const LineParams& params, int type = 0) {
    Add_DWQB_Line(id, type, start, end, params.p);
}

// An I section of five lines: flange halves split at the web, the web from
// the bottom flange's centre line to the top one's; root fillets of radius r
// on both sides of the web at both flanges.
inline void Build_I_Section(double h, double b, double tw, double tf, double r) {
    double zt = (h - tf) / 2.0;
    Add_DWQB_Node(1, -b / 2, zt);
    Add_DWQB_Node(2, 0, zt);
    Add_DWQB_Node(3, b / 2, zt);
    Add_DWQB_Node(4, -b / 2, -zt);
    Add_DWQB_Node(5, 0, -zt);
    Add_DWQB_Node(6, b / 2, -zt);
    Add_Line(1, 1, 2, LineParams(tf).Fillets(0, 0, 0, r));
    Add_Line(2, 2, 3, LineParams(tf).Fillets(0, r, 0, 0));
    Add_Line(3, 5, 2, LineParams(tw).Fillets(r, r, r, r));
    Add_Line(4, 4, 5, LineParams(tf).Fillets(0, 0, r, 0));
    Add_Line(5, 5, 6, LineParams(tf).Fillets(r, 0, 0, 0));
}

// IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm.
inline void Build_IPE300() { Build_I_Section(30.0, 15.0, 0.71, 1.07, 1.5); }

// A closed rectangular tube on the centre line b x h, walked counter-clockwise.
inline void Build_Tube(double b, double h, double t) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, b, 0);
    Add_DWQB_Node(3, b, h);
    Add_DWQB_Node(4, 0, h);
    Add_DWQB_Line_Constant(1, 1, 2, t);
    Add_DWQB_Line_Constant(2, 2, 3, t);
    Add_DWQB_Line_Constant(3, 3, 4, t);
    Add_DWQB_Line_Constant(4, 4, 1, t);
}

// Two cells b x h side by side sharing the middle wall (line 7).
inline void Build_Two_Cell_Box(double b, double h, double t) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, b, 0);
    Add_DWQB_Node(3, 2 * b, 0);
    Add_DWQB_Node(4, 2 * b, h);
    Add_DWQB_Node(5, b, h);
    Add_DWQB_Node(6, 0, h);
    Add_DWQB_Line_Constant(1, 1, 2, t);
    Add_DWQB_Line_Constant(2, 2, 3, t);
    Add_DWQB_Line_Constant(3, 3, 4, t);
    Add_DWQB_Line_Constant(4, 4, 5, t);
    Add_DWQB_Line_Constant(5, 5, 6, t);
    Add_DWQB_Line_Constant(6, 6, 1, t);
    Add_DWQB_Line_Constant(7, 2, 5, t);
}

// A channel opening towards +y: web on y = 0 of height h, flanges of width b.
inline void Build_Channel(double h, double b, double tw, double tf) {
    Add_DWQB_Node(1, b, h / 2);
    Add_DWQB_Node(2, 0, h / 2);
    Add_DWQB_Node(3, 0, -h / 2);
    Add_DWQB_Node(4, b, -h / 2);
    Add_DWQB_Line_Constant(1, 1, 2, tf);
    Add_DWQB_Line_Constant(2, 2, 3, tw);
    Add_DWQB_Line_Constant(3, 3, 4, tf);
}

#endif
