// Hand cases of the element's T-stub at the main beam and of the web in
// tension behind an end plate in the independent model.

#include <gtest/gtest.h>

#include "reference/ec3_model_tstub_ep.h"

namespace reference::ec3 {
namespace {

// The overhang row of Table 6.6: m_x = 40, e_x = 30, e = 40, w = 65,
// b_p = 2·40 + 65 = 145:
//   cp = min(2π·40 = 251.3, π·40 + 65 = 190.7, π·40 + 2·40 = 205.7) = 190.7
//   nc = min(4·40 + 1.25·30 = 197.5, 40 + 2·40 + 0.625·30 = 138.75,
//            0.5·145 = 72.5, 0.5·65 + 2·40 + 0.625·30 = 131.25) = 72.5
TEST(Ec3ModelTStubEp, OverhangLengthsOfTable66) {
    const TStubLengths l = Overhang_Lengths(40, 30, 40, 65, 145);
    EXPECT_NEAR(l.l_1, 72.5, 1e-9);
    EXPECT_NEAR(l.l_2, 72.5, 1e-9);
    // A short plate no longer governs: the circular pattern π m_x + w does
    // (b_p = 400: nc = 131.25, cp = 190.7).
    const TStubLengths wide = Overhang_Lengths(40, 30, 40, 65, 400);
    EXPECT_NEAR(wide.l_1, 131.25, 1e-9);
    EXPECT_NEAR(wide.l_2, 131.25, 1e-9);
    const TStubLengths tight = Overhang_Lengths(10, 30, 5, 20, 400);  // cp: π·10 + 2·5 = 41.4 < nc 42.5
    EXPECT_NEAR(tight.l_1, 3.14159265358979 * 10 + 10, 1e-9);
    EXPECT_NEAR(tight.l_2, 5 + 20 + 18.75, 1e-9);
}

// Table 6.2 with l_eff = 72.5, m = 40, e_min = 30 (n = min(30, 50) = 30),
// t_f = 10, f_y = 235, γ_M0 = 1.0, two M20 8.8 (F_t,Rd = 0.9·800·245/1.25 =
// 141.12 kN), e_w = 37/4 = 9.25:
//   M_pl = 0.25·72.5·10²·235 = 425 937.5 Nmm
//   F_T,1 = (8·30 − 2·9.25)·M_pl / (2·40·30 − 9.25·(40 + 30)) = 53.835 kN
//   F_T,2 = (2·M_pl + 30·282.24 kN)/(40 + 30) = 133.130 kN;  F_T,3 = 282.24 kN
TEST(Ec3ModelTStubEp, ModesOfTable62) {
    const TStubModes f = TStub_Modes_Ep({72.5, 72.5}, 40, 30, 10, 235, 1.0, 282240, 9.25);
    EXPECT_NEAR(f.F_1, 53834.61, 0.01);
    EXPECT_NEAR(f.F_2, 133129.64, 0.01);
    EXPECT_NEAR(f.F_3, 282240, 1e-6);
    EXPECT_NEAR(f.F_T, f.F_1, 1e-9);
    // e_w = 0 is the standard method, 4 M_pl / m = 42.594 kN; n = 1.25 m caps e_min.
    EXPECT_NEAR(TStub_Modes_Ep({72.5, 72.5}, 40, 30, 10, 235, 1.0, 282240, 0).F_1, 42593.75, 0.01);
    EXPECT_NEAR(TStub_Modes_Ep({72.5, 72.5}, 20, 90, 10, 235, 1.0, 282240, 0).F_2,
                (2 * 425937.5 + 25 * 282240) / 45.0, 0.01);
}

// Three rows 65 apart, 40 from each end, m = 40, e = 30, as one group:
//   cp: end rows min(π·40 + 65, 2·40 + 65) = 145 each, the inner 2·65: 420
//   nc: end rows min(2·40 + 0.625·30 + 32.5, 40 + 32.5) = 72.5 each, the
//       inner 65: 210 (the plate's length)            Σl_eff,1 = 210
// One row 40 from the nearer end: min(2π·40, π·40 + 80, 4·40 + 37.5,
// 80 + 18.75 + 40) = 138.75.
TEST(Ec3ModelTStubEp, RowGroupOfTable66) {
    const TStubLengths all = Row_Group_Lengths(40, 30, 40, 40, {65, 65});
    EXPECT_NEAR(all.l_1, 210, 1e-9);
    EXPECT_NEAR(all.l_2, 210, 1e-9);
    EXPECT_NEAR(Row_Group_Lengths(40, 30, 40, 50, {65}).l_1, 40 + 32.5 + 50 + 32.5, 1e-9);
    EXPECT_NEAR(Row_Group_Lengths(40, 30, 40, 90, {}).l_1, 138.75, 1e-9);
    // An inner row on its own: min(2π·40 = 251.3, 4·40 + 1.25·30 = 197.5).
    EXPECT_NEAR(Row_Group_Lengths(40, 30, 1e300, 1e300, {}).l_1, 197.5, 1e-9);
    // The two lower rows as a group, the upper end inside the plate:
    // nc 2·40 + 18.75 + 32.5 = 131.25 above, 40 + 32.5 = 72.5 below; cp
    // π·40 + 65 = 190.7 and 145: Σl_1 = min(335.7, 203.75) = 203.75.
    EXPECT_NEAR(Row_Group_Lengths(40, 30, 1e300, 40, {65}).l_1, 203.75, 1e-9);
}

// Three rows of 100 kN each, the pair 1-2 carrying 150 kN, the pair 2-3
// 190, all three 260: min(300, 150 + 100, 190 + 100, 260) = 250.
TEST(Ec3ModelTStubEp, RowsHeldByTheirGroups) {
    const auto row = [](int) { return 100.0; };
    const auto group = [](int j, int k) { return j == 0 && k == 1 ? 150.0 : j == 1 && k == 2 ? 190.0 : 260.0; };
    EXPECT_DOUBLE_EQ(Rows_And_Groups(3, row, group), 250.0);
    EXPECT_DOUBLE_EQ(Rows_And_Groups(1, row, group), 100.0);
}

}  // namespace
}  // namespace reference::ec3
