// The grade list of the connection library with its groups and labels.
//
// Module state: the ring of 10 label buffers and the grade-name table of the
// material form, both living for the whole run.

#include "material/material_grades.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/tool_file.h"
#include "material/steel_grade.h"

const char* const Lib_Line_Prefix = "";
const char* const Lib_Mult_Dot = cp850(MARKUP_SUP "." MARKUP_REGULAR);

namespace {

constexpr GradeListRow kRows[kGradeListRows] = {
    {"S235           ", 235, 360, 215, 360, 0.8},
    {"S275           ", 275, 430, 255, 410, 0.85},
    {"S355           ", 355, 490, 335, 470, 0.9},
    {"S450           ", 440, 550, 410, 550, 1.0},
    {"S275 N/NL      ", 275, 390, 255, 370, 0.85},
    {"S355 N/NL      ", 355, 490, 335, 470, 0.9},
    {"S420 N/NL      ", 420, 520, 390, 520, 1.0},
    {"S460 N/NL      ", 460, 540, 430, 540, 1.0},
    {"S275 M/ML      ", 275, 370, 255, 360, 0.85},
    {"S355 M/ML      ", 355, 470, 335, 450, 0.9},
    {"S420 M/ML      ", 420, 520, 390, 500, 1.0},
    {"S460 M/ML      ", 460, 540, 430, 530, 1.0},
    {"S235 W         ", 235, 360, 215, 340, 0.8},
    {"S355 W         ", 355, 490, 335, 490, 0.9},
    {"S460 Q/QL/QL1  ", 460, 570, 440, 550, 1.0},
    {"S235 H         ", 235, 360, 215, 340, 0.8},
    {"S275 H         ", 275, 430, 255, 410, 0.85},
    {"S355 H         ", 355, 510, 335, 490, 0.9},
    {"S275 NH/NLH    ", 275, 390, 255, 370, 0.85},
    {"S355 NH/NLH    ", 355, 490, 335, 470, 0.9},
    {"S420 NH/NLH    ", 420, 540, 390, 520, 1.0},
    {"S460 NH/NLH    ", 460, 560, 430, 550, 1.0},
    {"S275 MH/MLH    ", 275, 360, 0, 0, 0.85},
    {"S355 MH/MLH    ", 355, 470, 0, 0, 0.9},
    {"S420 MH/MLH    ", 420, 500, 0, 0, 1.0},
    {"S460 MH/MLH    ", 460, 530, 0, 0, 1.0},
    {"1.4301         ", 210, 520, 0, 0, 1.0},
    {"1.4401         ", 220, 520, 0, 0, 1.0},
    {"1.4571         ", 200, 500, 0, 0, 1.0},
    {"1.4003         ", 240, 450, 0, 0, 1.0},
    {"1.4462         ", 450, 650, 0, 0, 1.0},
    {"S500 Q/QL/QL1  ", 500, 580, 450, 580, 0.9},
    {"S550 Q/QL/QL1  ", 550, 600, 500, 600, 0.95},
    {"S620 Q/QL/QL1  ", 620, 700, 560, 660, 1.05},
    {"S690 Q/QL/QL1  ", 690, 770, 630, 710, 1.1},
    {"S315 MC        ", 315, 390, 315, 390, 0},
    {"S350 MC        ", 355, 430, 355, 430, 0},
    {"S420 MC        ", 420, 480, 420, 480, 0},
    {"S460 MC        ", 460, 520, 460, 520, 0},
    {"S500 MC        ", 500, 550, 500, 550, 0.9},
    {"S550 MC        ", 550, 600, 550, 600, 0.95},
    {"S600 MC        ", 600, 650, 600, 650, 1.05},
    {"S650 MC        ", 650, 700, 630, 700, 1.1},
    {"S700 MC        ", 700, 750, 680, 750, 1.1},
    {"S260 NC        ", 315, 370, 260, 370, 0},
    {"S315 NC        ", 355, 430, 315, 430, 0},
    {"S355 NC        ", 420, 470, 355, 470, 0},
    {"S420 NC        ", 460, 530, 420, 530, 0},
};

constexpr double kStainlessE[5] = {200000, 200000, 200000, 220000, 200000};
constexpr double kStainlessValue[5] = {450, 450, 400, 200, 250};

bool In(int row, std::initializer_list<int> rows) {
    for (int r : rows) {
        if (r == row) return true;
    }
    return false;
}

constexpr int kLabelBuffers = 10;
char label_ring[kLabelBuffers][20];
int label_next = 0;

char name_table[3][4][16];

char* Next_Label_Buffer() {
    char* buffer = label_ring[label_next];
    label_next = (label_next + 1) % kLabelBuffers;
    buffer[0] = '\0';
    return buffer;
}

}  // namespace

const GradeListRow* Grade_List_Row(int row) {
    return (row >= 0 && row < kGradeListRows) ? &kRows[row] : nullptr;
}

int Is_Stainless_Grade(int row) { return row >= 26 && row <= 30 ? 1 : 0; }

double Grade_List_E(int row) { return Is_Stainless_Grade(row) ? kStainlessE[row - 26] : 210000.0; }

int Is_Din18800_Grade(int row) { return row >= 0 && row <= 10 && row != 3 && row != 7 ? 1 : 0; }

int Is_S235_Grade(int row) { return In(row, {0, 12, 15, 44}); }
int Is_S275_Grade(int row) { return In(row, {1, 4, 8, 16, 18, 22, 35, 45}); }
int Is_S355_Grade(int row) { return In(row, {2, 5, 9, 13, 17, 19, 23, 36, 46}); }
int Is_S420_Grade(int row) { return In(row, {6, 10, 20, 24, 37, 47}); }
int Is_S460_Grade(int row) { return In(row, {7, 11, 14, 21, 25, 38}); }
int Is_Weathering_Grade(int row) { return In(row, {12, 13}); }
int Is_S500_Grade(int row) { return In(row, {31, 39}); }
int Is_S550_Grade(int row) { return In(row, {32, 40}); }
int Is_S620_Grade(int row) { return In(row, {33, 41}); }
int Is_S690_Grade(int row) { return In(row, {34, 42, 43}); }

int Steel_Grade_Code(int row) {
    switch (row) {
        case 4: return 8;
        case 8: return 9;
        case 5: return 10;
        case 9: return 11;
        case 6: return 33;
        case 10: return 34;
        case 7: return 12;
        case 11: return 13;
        case 3: return 32;
        default: break;
    }
    if (In(row, {0, 12, 15, 44})) return 5;
    if (In(row, {1, 16, 18, 22, 35, 45})) return 6;
    if (In(row, {2, 13, 17, 19, 23, 36, 46})) return 7;
    if (In(row, {20, 24, 37, 47})) return 33;
    if (In(row, {14, 21, 25, 38})) return 12;
    return -1;
}

int Grade_List_Index(int code) {
    switch (code) {
        case 5: return 0;
        case 6: return 1;
        case 7: return 2;
        case 8: return 4;
        case 9: return 8;
        case 10: return 5;
        case 11: return 9;
        case 12: return 7;
        case 13: return 11;
        case 32: return 3;
        case 33: return 6;
        case 34: return 10;
        default: return -1;
    }
}

void Init_Grade_Name_Table() {
    constexpr uint32_t kCodes[3][3] = {{5, 6, 7}, {8, 10, 12}, {9, 11, 13}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) Str_Copy_Bounded(name_table[r][c], Steel_Grade_Name(kCodes[r][c]), 16);
        Str_Copy_Bounded(name_table[r][3], "---", 16);
    }
}

const char* Grade_Name_Table(int row, int column) {
    if (row < 0 || row > 2 || column < 0 || column > 3) return "";
    return name_table[row][column];
}

const char* Steel_Grade_Label(int kind, int row) {
    char* buffer = Next_Label_Buffer();
    if (kind != 0 || row < 0 || row >= kGradeListRows) return buffer;
    Str_Copy_Bounded(buffer, kRows[row].name, sizeof label_ring[0]);
    for (int n = static_cast<int>(std::strlen(buffer)); n > 0 && buffer[n - 1] == ' '; --n) buffer[n - 1] = '\0';
    return buffer;
}

double Stainless_Grade_Value(int user_values, int row) {
    if (user_values == 0 && Is_Stainless_Grade(row)) return kStainlessValue[row - 26];
    return 150.0;
}

// A factor of exactly 0 gives 0, not an infinite strength.
double Shear_Design_Strength(double f, double gamma) {
    if (gamma == 0.0) return 0.0;
    return f * 0.5773502691896258 / gamma;
}

double Design_Strength(double f, double gamma) {
    if (gamma == 0.0) return 0.0;
    return f / gamma;
}

int Library_Switch_Off() { return 0; }

void Reset_Material_Grades() {
    std::memset(label_ring, 0, sizeof label_ring);
    label_next = 0;
    std::memset(name_table, 0, sizeof name_table);
}
