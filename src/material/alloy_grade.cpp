// Aluminium alloy table and the one list of user alloys of the run.
//
// Source of the values: the characteristic values of EN 1999-1-1:2007 (with
// A1:2009) for wrought alloys: Table 3.2a (sheet, strip and plate) for rows
// 0 to 50, Table 3.2b (extruded profiles, tube, rod and bar, drawn tube; the
// 2007 layout, which lists drawn tube "DT" on rows of its own) for rows 51 to
// 91, and Table 3.3 (forgings, along "(L)" and across "(T)" the direction of
// working) for rows 92 to 96, which carry no heat-affected-zone factors and no
// n_p. Where the table gives a range that continues another, its lower limit
// is the other range's upper limit plus 0.001 mm. Elongations are the table's
// minimum values A.
//
// Invariants: a user row's id is (number & 0x7FFF) | 0x8000, its three texts
// are owned copies or the literal "?????", its class is one of the two class
// texts; the remembered position is -1 or lies inside the list.

#include "material/alloy_grade.h"

#include <cctype>
#include <cstring>

#include "base/cp850.h"
#include "base/memory.h"

namespace {

constexpr const char* kUnknown = "?????";
constexpr const char* kClassA = "A";
constexpr const char* kClassB = "B";
constexpr double kE = 70000.0;
constexpr double kG = 27000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT = 2.3e-5;

constexpr AlloyGrade Alloy(int id, const char* name, const char* alloy, const char* temper,
                           double t_from, double t_to, double f0, double fu, double A,
                           double f0_haz, double fu_haz, double rho0_haz, double rhou_haz,
                           const char* buckling_class, double n_p) {
    return AlloyGrade{id,     name,   alloy,  temper,   t_from,   t_to,     kE,
                      kG,     kNu,    kAlphaT, f0,      fu,       A,        f0_haz,
                      fu_haz, rho0_haz, rhou_haz, buckling_class, n_p};
}

// id, name, alloy, temper, t_from, t_to, f0, fu, A, f0_haz, fu_haz, rho0_haz,
// rhou_haz, class, n_p
const AlloyGrade kRows[kAlloyRows] = {
    Alloy(0, cp850("3004 H14"), "3004", cp850("H14"), 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23),
    Alloy(1, cp850("3004 H24/H34"), "3004", cp850("H24/H34"), 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, "B", 18),
    Alloy(2, cp850("3004 H16"), "3004", cp850("H16"), 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25),
    Alloy(3, cp850("3004 H26/H36"), "3004", cp850("H26/H36"), 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20),
    Alloy(4, cp850("3005 H14"), "3005", cp850("H14"), 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, "B", 38),
    Alloy(5, cp850("3005 H24"), "3005", cp850("H24"), 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 18),
    Alloy(6, cp850("3005 H16"), "3005", cp850("H16"), 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, "B", 43),
    Alloy(7, cp850("3005 H26"), "3005", cp850("H26"), 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, "B", 24),
    Alloy(8, cp850("3103 H14"), "3103", cp850("H14"), 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, "B", 31),
    Alloy(9, cp850("3103 H24"), "3103", cp850("H24"), 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, "B", 20),
    Alloy(10, cp850("3103 H16"), "3103", cp850("H16"), 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, "B", 48),
    Alloy(11, cp850("3103 H26"), "3103", cp850("H26"), 0, 4, 135, 160, 3, 44, 90, 0.33, 0.56, "B", 28),
    Alloy(12, cp850("5005 O/H111"), "5005", cp850("O/H111"), 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5),
    Alloy(13, cp850("5005 H12"), "5005/5005A", cp850("H12"), 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18),
    Alloy(14, cp850("5005 H22/H32"), "5005/5005A", cp850("H22/H32"), 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, "B", 11),
    Alloy(15, cp850("5005 H14"), "5005/5005A", cp850("H14"), 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25),
    Alloy(16, cp850("5005 H24/H34"), "5005/5005A", cp850("H24/H34"), 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, "B", 17),
    Alloy(17, cp850("5052 H12"), "5052", cp850("H12"), 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, "B", 17),
    Alloy(18, cp850("5052 H22/H32"), "5052", cp850("H22/H32"), 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10),
    Alloy(19, cp850("5052 H14"), "5052", cp850("H14"), 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19),
    Alloy(20, cp850("5052 H24/H34"), "5052", cp850("H24/H34"), 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11),
    Alloy(21, cp850("5049 O/H111"), "5049", cp850("O/H111"), 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6),
    Alloy(22, cp850("5049 H14"), "5049", cp850("H14"), 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20),
    Alloy(23, cp850("5049 H24/H34"), "5049", cp850("H24/H34"), 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12),
    Alloy(24, cp850("5454 O/H111"), "5454", cp850("O/H111"), 0, 80, 85, 215, 12, 85, 215, 1, 1, "B", 5),
    Alloy(25, cp850("5454 H14"), "5454", cp850("H14"), 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, "B", 22),
    Alloy(26, cp850("5454 H24/H34"), "5454", cp850("H24/H34"), 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, "B", 15),
    Alloy(27, cp850("5754 O/H111"), "5754", cp850("O/H111"), 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6),
    Alloy(28, cp850("5754 H14"), "5754", cp850("H14"), 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20),
    Alloy(29, cp850("5754 H24/H34"), "5754", cp850("H24/H34"), 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12),
    Alloy(30, cp850("5083 O/H111 ≤ 50"), "5083", cp850("O/H111, t ≤ 50 mm"), 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6),
    Alloy(31, cp850("5083 O/H111 > 50"), "5083", cp850("O/H111, t > 50 mm"), 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6),
    Alloy(32, cp850("5083 H12"), "5083", cp850("H12"), 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, "A", 22),
    Alloy(33, cp850("5083 H22/H32"), "5083", cp850("H22/H32"), 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, "A", 14),
    Alloy(34, cp850("5083 H14"), "5083", cp850("H14"), 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22),
    Alloy(35, cp850("5083 H24/H34"), "5083", cp850("H24/H34"), 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 18),
    Alloy(36, cp850("6061 T4/T451"), "6061", cp850("T4/T451"), 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, "B", 8),
    Alloy(37, cp850("6061 T6/T651"), "6061", cp850("T6/T651"), 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23),
    Alloy(38, cp850("6061 T651"), "6061", cp850("T651"), 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23),
    Alloy(39, cp850("6082 T4/T451"), "6082", cp850("T4/T451"), 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8),
    Alloy(40, cp850("6082 T61/T6151"), "6082", cp850("T61/T6151"), 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15),
    Alloy(41, cp850("6082 T6151"), "6082", cp850("T6151"), 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14),
    Alloy(42, cp850("6082 T6/T651 ≤ 6"), "6082", cp850("T6/T651, t ≤ 6 mm"), 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, "A", 25),
    Alloy(43, cp850("6082 T6/T651 > 6"), "6082", cp850("T6/T651, t > 6 mm"), 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27),
    Alloy(44, cp850("6082 T651"), "6082", cp850("T651"), 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21),
    Alloy(45, cp850("7020 T6"), "7020", cp850("T6"), 0, 12.5, 280, 350, 7, 205, 270, 0.73, 0.77, "A", 19),
    Alloy(46, cp850("7020 T651"), "7020", cp850("T651"), 12.501, 40, 280, 350, 9, 205, 270, 0.73, 0.77, "A", 19),
    Alloy(47, cp850("8011A H14"), "8011A", cp850("H14"), 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37),
    Alloy(48, cp850("8011A H24"), "8011A", cp850("H24"), 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 25),
    Alloy(49, cp850("8011A H16"), "8011A", cp850("H16"), 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33),
    Alloy(50, cp850("8011A H26"), "8011A", cp850("H26"), 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33),
    Alloy(51, cp850("5083 O/H111/F/H112"), "5083", cp850("O/H111/F/H112"), 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5),
    Alloy(52, cp850("5083 H12/22/32"), "5083", cp850("H12/22/32"), 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14),
    Alloy(53, cp850("5083 H14/24/34"), "5083", cp850("H14/24/34"), 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A", 18),
    Alloy(54, cp850("5454 O/H111/F/H112"), "5454", cp850("O/H111/F/H112"), 0, 25, 85, 200, 16, 85, 200, 1, 1, "B", 5),
    Alloy(55, cp850("5754 O/H111/F/H112"), "5754", cp850("O/H111/F/H112"), 0, 25, 80, 180, 14, 80, 180, 1, 1, "B", 6),
    Alloy(56, cp850("5754 H14/24/H34"), "5754", cp850("H14/24/H34"), 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, "A", 14),
    Alloy(57, cp850("6060 T5 ≤ 5"), "6060", cp850("T5, t ≤ 5 mm"), 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, "B", 17),
    Alloy(58, cp850("6060 T5 > 5"), "6060", cp850("T5, t > 5 mm"), 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B", 14),
    Alloy(59, cp850("6060 T6 ≤ 15"), "6060", cp850("T6, t ≤ 15 mm"), 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24),
    Alloy(60, cp850("6060 T6 ≤ 20"), "6060", cp850("T6, t ≤ 20 mm"), 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16),
    Alloy(61, cp850("6060 T64"), "6060", cp850("T64"), 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, "A", 12),
    Alloy(62, cp850("6060 T66 ≤ 3"), "6060", cp850("T66, t ≤ 3 mm"), 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16),
    Alloy(63, cp850("6060 T66 > 3"), "6060", cp850("T66, t > 3 mm"), 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18),
    Alloy(64, cp850("6061 T4 < 25"), "6061", cp850("T4, t < 25 mm"), 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8),
    Alloy(65, cp850("6061 T4 ≤ 20"), "6061", cp850("T4, t ≤ 20 mm"), 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8),
    Alloy(66, cp850("6061 T6 < 25"), "6061", cp850("T6, t < 25 mm"), 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55),
    Alloy(67, cp850("6061 T6 ≤ 20"), "6061", cp850("T6, t ≤ 20 mm"), 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, "A", 23),
    Alloy(68, cp850("6063 T5 ≤ 3"), "6063", cp850("T5, t ≤ 3 mm"), 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16),
    Alloy(69, cp850("6063 T5 > 3"), "6063", cp850("T5, t > 3 mm"), 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13),
    Alloy(70, cp850("6063 T6 ≤ 25"), "6063", cp850("T6, t ≤ 25 mm"), 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24),
    Alloy(71, cp850("6063 T6 ≤ 20"), "6063", cp850("T6, t ≤ 20 mm"), 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, "A", 31),
    Alloy(72, cp850("6063 T66 ≤ 10"), "6063", cp850("T66, t ≤ 10 mm"), 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22),
    Alloy(73, cp850("6063 T66 > 10"), "6063", cp850("T66, t > 10 mm"), 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A", 21),
    Alloy(74, cp850("6063 T66 ≤ 20"), "6063", cp850("T66, t ≤ 20 mm"), 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28),
    Alloy(75, cp850("6005A T6 ≤ 5"), "6005A", cp850("T6, t ≤ 5 mm"), 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25),
    Alloy(76, cp850("6005A T6 ≤ 10"), "6005A", cp850("T6, t ≤ 10 mm"), 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24),
    Alloy(77, cp850("6005A T6 > 10"), "6005A", cp850("T6, t > 10 mm"), 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    Alloy(78, cp850("6005A T6 ≤ 5"), "6005A", cp850("T6, t ≤ 5 mm"), 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26),
    Alloy(79, cp850("6005A T6 > 5"), "6005A", cp850("T6, t > 5 mm"), 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20),
    Alloy(80, cp850("6106 T6"), "6106", cp850("T6"), 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20),
    Alloy(81, cp850("6082 T4"), "6082", cp850("T4"), 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8),
    Alloy(82, cp850("6082 T5"), "6082", cp850("T5"), 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, "A", 28),
    Alloy(83, cp850("6082 T6 ≤ 5 (EP,ET)"), "6082", cp850("T6, t ≤ 5 mm (EP,ET)"), 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, "A", 32),
    Alloy(84, cp850("6082 T6 > 5"), "6082", cp850("T6, t > 5 mm"), 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, "A", 25),
    Alloy(85, cp850("6082 T6 ≤ 20"), "6082", cp850("T6, t ≤ 20 mm"), 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, "A", 27),
    Alloy(86, cp850("6082 T6 > 20"), "6082", cp850("T6, t > 20 mm"), 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, "A", 25),
    Alloy(87, cp850("6082 T6 ≤ 5 (DT)"), "6082", cp850("T6, t ≤ 5 mm (DT)"), 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, "A", 22),
    Alloy(88, cp850("6082 T6 > 5 (DT)"), "6082", cp850("T6, t > 5 mm (DT)"), 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, "A", 17),
    Alloy(89, cp850("7020 T6 ≤ 15"), "7020", cp850("T6, t ≤ 15 mm"), 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, "A", 23),
    Alloy(90, cp850("7020 T6 ≤ 40"), "7020", cp850("T6, t ≤ 40 mm"), 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, "A", 19),
    Alloy(91, cp850("7020 T6 ≤ 20"), "7020", cp850("T6, t ≤ 20 mm"), 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, "A", 18),
    Alloy(92, cp850("5754 H112 (L)"), "5754", cp850("H112, längs"), 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0),
    Alloy(93, cp850("5083 H112 (L)"), "5083", cp850("H112, längs"), 0, 150, 120, 270, 12, 120, 270, 0, 0, "B", 0),
    Alloy(94, cp850("5083 H112 (T)"), "5083", cp850("H112, transversal"), 0, 150, 110, 260, 10, 110, 260, 0, 0, "B", 0),
    Alloy(95, cp850("6082 T6 (L)"), "6082", cp850("T6, längs"), 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0),
    Alloy(96, cp850("6082 T6 (T)"), "6082", cp850("T6, transversal"), 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0),
};

// The values of row 0 under the name "?????", class A.
const AlloyGrade kDefault =
    Alloy(kAlloyRows, kUnknown, kUnknown, kUnknown, 0, 10, 180, 220, 1, 75, 155, 0.42, 0.7, kClassA, 23);

AlloyGrade* user_rows = nullptr;
int user_count = 0;
int user_capacity = 0;
int last_found = -1;

int Stored_User_Id(int id) { return (id & 0x7FFF) | kAlloyUserBit; }

int Find_User_Row(int id) {
    const int stored = Stored_User_Id(id);
    if (last_found >= 0 && last_found < user_count && user_rows[last_found].id == stored) {
        return last_found;
    }
    for (int i = 0; i < user_count; ++i) {
        if (user_rows[i].id == stored) {
            last_found = i;
            return i;
        }
    }
    return -1;
}

const AlloyGrade* Named_Row(int id) {
    if (id & kAlloyUserBit) {
        const int i = Find_User_Row(id);
        return i >= 0 ? &user_rows[i] : nullptr;
    }
    return (id >= 0 && id < kAlloyRows) ? &kRows[id] : nullptr;
}

const char* Owned_Copy(const char* text) {
    char* copy = Track_Strdup(__FILE__, __LINE__, "alloy text", text ? text : kUnknown);
    return copy ? copy : kUnknown;
}

void Free_Text(const char* text) {
    if (text != nullptr && text != kUnknown) {
        Track_Free(__FILE__, __LINE__, "alloy text", const_cast<char*>(text));
    }
}

void Free_Texts(AlloyGrade* row) {
    Free_Text(row->name);
    Free_Text(row->alloy);
    Free_Text(row->temper);
}

}  // namespace

const AlloyGrade* Alloy_Default_Row() { return &kDefault; }

const AlloyGrade* Alloy_Row(int id) {
    const AlloyGrade* row = Named_Row(id);
    return row ? row : &kDefault;
}

double Alloy_Thickness_From(int id) { return Alloy_Row(id)->t_from; }
double Alloy_Thickness_To(int id) { return Alloy_Row(id)->t_to; }
double Alloy_Proof_Strength(int id) { return Alloy_Row(id)->f0; }
double Alloy_Tensile_Strength(int id) { return Alloy_Row(id)->fu; }

double Alloy_Moduli(int id, double* G) {
    const AlloyGrade* row = Alloy_Row(id);
    if (G) *G = row->G;
    return row->E;
}

const char* Alloy_Name(int id) { return Alloy_Row(id)->name; }
const char* Alloy_Alloy_Name(int id) { return Alloy_Row(id)->alloy; }
const char* Alloy_Temper(int id) { return Alloy_Row(id)->temper; }

int Alloy_Is_Class_B(int id) {
    const char* c = Alloy_Row(id)->buckling_class;
    return (c != nullptr && (c[0] == 'B' || c[0] == 'b')) ? 1 : 0;
}

int Add_User_Alloy(const AlloyGrade* row) {
    if (row == nullptr) return 0;
    const AlloyGrade given = *row;  // the row may be one of the list's own
    int i = Find_User_Row(given.id);
    if (i < 0) {
        if (user_count >= user_capacity) {
            const int capacity = user_count + 10;
            void* grown = Track_Realloc(__FILE__, __LINE__, "alloys", user_rows,
                                        sizeof(AlloyGrade) * static_cast<size_t>(capacity));
            if (grown == nullptr) return 0;
            user_rows = static_cast<AlloyGrade*>(grown);
            user_capacity = capacity;
        }
        i = user_count++;
        user_rows[i].name = user_rows[i].alloy = user_rows[i].temper = nullptr;
    }
    const char* name = Owned_Copy(given.name);
    const char* alloy = Owned_Copy(given.alloy);
    const char* temper = Owned_Copy(given.temper);
    Free_Texts(&user_rows[i]);
    user_rows[i] = given;
    user_rows[i].name = name;
    user_rows[i].alloy = alloy;
    user_rows[i].temper = temper;
    const bool class_b = given.buckling_class != nullptr &&
                         std::toupper(static_cast<unsigned char>(given.buckling_class[0])) == 'B' &&
                         given.buckling_class[1] == '\0';
    user_rows[i].buckling_class = class_b ? kClassB : kClassA;
    user_rows[i].id = Stored_User_Id(given.id);
    return user_rows[i].id;
}

int Remove_User_Alloy(int id) {
    if (user_count == 0) return 0;
    const int i = Find_User_Row(id);
    if (i < 0) return 0;
    Free_Texts(&user_rows[i]);
    --user_count;
    std::memmove(&user_rows[i], &user_rows[i + 1],
                 sizeof(AlloyGrade) * static_cast<size_t>(user_count - i));
    last_found = -1;  // positions behind the removed row have moved
    return 1;
}

void Clear_User_Alloys() {
    for (int i = 0; i < user_count; ++i) Free_Texts(&user_rows[i]);
    user_count = 0;
    last_found = -1;
}

int User_Alloy_Count() { return user_count; }

const AlloyGrade* User_Alloy_At(int i) {
    if (i < 0 || i >= user_count) return &kDefault;
    return &user_rows[i];
}

void Reset_Alloy_Grades() {
    Clear_User_Alloys();
    Track_Free(__FILE__, __LINE__, "alloys", user_rows);
    user_rows = nullptr;
    user_capacity = 0;
}
