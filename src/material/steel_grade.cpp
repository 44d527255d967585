// Steel grade tables: the two built-in sets (EN and DIN 18800), their default
// rows and the one list of user grades of the run.
//
// Invariants: every user row's code is (number & 0x7FFF) | 0x8000 and its
// name is an owned copy or the literal "?????"; the remembered position of
// the last user row found is -1 or lies inside the list.

#include "material/steel_grade.h"

#include <array>
#include <cstring>

#include "base/memory.h"

namespace {

constexpr const char* kUnknownName = "?????";
constexpr double kE = 210000.0;
constexpr double kG = 81000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT = 1.2e-5;
constexpr double kInvSqrt3 = 0.5773502691896258;

constexpr SteelGrade Row(uint32_t i, const char* name, double fy1, double fy2, double t1, double t2,
                         double fu, double alpha_w) {
    return SteelGrade{i, name, kE, kG, kNu, kAlphaT, fy1, fy2, t1, t2, fu, alpha_w};
}

// The Eurocode values, row by row.
constexpr std::array<SteelGrade, kSteelGradeRows> kEnRows = {{
    Row(0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95),
    Row(1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95),
    Row(2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95),
    Row(3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95),
    Row(4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8),
    Row(5, "S235", 235, 215, 40, 100, 360, 0.95),
    Row(6, "S275", 275, 255, 40, 80, 410, 0.95),
    Row(7, "S355", 355, 335, 40, 80, 490, 0.8),
    Row(8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95),
    Row(9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95),
    Row(10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8),
    Row(11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8),
    Row(12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6),
    Row(13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6),
    Row(14, "S 240 GP", 240, 215, 40, 80, 340, 0.95),
    Row(15, "S 270 GP", 270, 250, 40, 80, 410, 0.95),
    Row(16, "S 320 GP", 320, 295, 40, 80, 440, 0.95),
    Row(17, "S 355 GP", 355, 330, 40, 80, 480, 0.8),
    Row(18, "S 390 GP", 390, 365, 40, 80, 490, 0.8),
    Row(19, "S 430 GP", 430, 400, 40, 80, 510, 0.6),
    Row(20, "St Sp 460", 460, 430, 40, 80, 550, 0.6),
    Row(21, "St Sp 500", 500, 460, 40, 80, 590, 0.6),
    Row(22, "FK 3.6", 180, 180, 80, 80, 300, 0.6),
    Row(23, "FK 4.6", 240, 240, 80, 80, 400, 0.6),
    Row(24, "FK 4.8", 320, 320, 80, 80, 400, 0.6),
    Row(25, "FK 5.6", 300, 300, 80, 80, 500, 0.6),
    Row(26, "FK 5.8", 400, 400, 80, 80, 500, 0.6),
    Row(27, "FK 8.8", 640, 640, 80, 80, 800, 0.6),
    Row(28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6),
    Row(29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95),
    Row(30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95),
    Row(31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8),
    Row(32, "S450", 440, 410, 40, 80, 550, 0.6),
    Row(33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6),
    Row(34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6),
    Row(35, "S220GD", 220, 220, 40, 100, 300, 0.6),
    Row(36, "S250GD", 250, 250, 40, 100, 330, 0.6),
    Row(37, "S280GD", 280, 280, 40, 100, 360, 0.6),
    Row(38, "S320GD", 320, 320, 40, 100, 390, 0.6),
    Row(39, "S350GD", 350, 350, 40, 100, 420, 0.6),
    Row(40, "S390GD", 390, 390, 40, 100, 460, 0.6),
    Row(41, "S420GD", 420, 420, 40, 100, 480, 0.6),
    Row(42, "S450GD", 450, 450, 40, 100, 510, 0.6),
    Row(43, "S550GD", 550, 550, 40, 100, 560, 0.6),
}};

// DIN 18800 differs from the EN set only in three names and in the yield
// strengths of the S235 and S355 rows (DIN 18800-1, Table 1: 240 N/mm² up to
// 40 mm and 215 above; 360 and 325).
constexpr std::array<SteelGrade, kSteelGradeRows> Din_Rows() {
    std::array<SteelGrade, kSteelGradeRows> rows = kEnRows;
    rows[5].name = "S235 (St37)";
    rows[6].name = "S275 (St44)";
    rows[7].name = "S355 (St52)";
    for (int i : {0, 1, 2, 3, 5}) rows[i].fy1 = 240;
    for (int i : {4, 7, 10, 11}) {
        rows[i].fy1 = 360;
        rows[i].fy2 = 325;
    }
    return rows;
}
constexpr std::array<SteelGrade, kSteelGradeRows> kDinRows = Din_Rows();

constexpr SteelGrade kEnDefault = Row(44, kUnknownName, 235, 215, 40, 100, 360, 0.95);
constexpr SteelGrade kDinDefault = Row(44, kUnknownName, 240, 215, 40, 100, 360, 0.95);

SteelGrade* user_rows = nullptr;
int user_count = 0;
int user_capacity = 0;
int last_found = -1;  // position of the last user row found, -1 for none


uint32_t Stored_User_Code(uint32_t code) { return (code & 0x7FFF) | kSteelGradeUserBit; }

bool Is_En_Set(uint32_t code) { return (code >> 16) == 1; }

// Position of the user row with the code's number, or -1.
int Find_User_Row(uint32_t code) {
    const uint32_t stored = Stored_User_Code(code);
    if (last_found >= 0 && last_found < user_count && user_rows[last_found].code == stored) {
        return last_found;
    }
    for (int i = 0; i < user_count; ++i) {
        if (user_rows[i].code == stored) {
            last_found = i;
            return i;
        }
    }
    return -1;
}

void Free_Name(const char* name) {
    if (name != nullptr && name != kUnknownName) {
        Track_Free(__FILE__, __LINE__, "steel grade name", const_cast<char*>(name));
    }
}

}  // namespace

const SteelGrade* Steel_Grade_Default_Row(int set) { return set == 1 ? &kEnDefault : &kDinDefault; }

const SteelGrade* Steel_Grade_Row(uint32_t code) {
    const SteelGrade* fallback = Is_En_Set(code) ? &kEnDefault : &kDinDefault;
    if (code & kSteelGradeUserBit) {
        int i = Find_User_Row(code);
        return i >= 0 ? &user_rows[i] : fallback;
    }
    const uint32_t index = code & 0xFFFF;
    if (index >= static_cast<uint32_t>(kSteelGradeRows)) return fallback;
    return Is_En_Set(code) ? &kEnRows[index] : &kDinRows[index];
}

double Steel_Grade_Yield_Strength(uint32_t code, double t) {
    const SteelGrade* row = Steel_Grade_Row(code);
    return t > row->t1 ? row->fy2 : row->fy1;
}

double Steel_Grade_Moduli(uint32_t code, double* G) {
    const SteelGrade* row = Steel_Grade_Row(code);
    if (G) *G = row->G;
    return row->E;
}

const char* Steel_Grade_Name(uint32_t code) { return Steel_Grade_Row(code)->name; }

int Steel_Grade_Strengths(uint32_t code, double t, double gamma, double out[4]) {
    if (out == nullptr) return 0;
    const double fy = Steel_Grade_Yield_Strength(code, t);
    if (gamma == 0.0) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
    } else {
        out[0] = out[1] = out[3] = fy / gamma;
        out[2] = fy * kInvSqrt3 / gamma;
    }
    if (code & kSteelGradeUserBit) return 1;
    return (code & 0xFFFF) < static_cast<uint32_t>(kSteelGradeRows) ? 1 : 0;
}

uint32_t Add_User_Steel_Grade(const SteelGrade* row) {
    if (row == nullptr) return 0;
    const SteelGrade given = *row;  // the row may be one of the list's own
    int i = Find_User_Row(given.code);
    if (i < 0) {
        if (user_count >= user_capacity) {
            const int capacity = user_count + 10;
            void* grown = Track_Realloc(__FILE__, __LINE__, "steel grades", user_rows,
                                        sizeof(SteelGrade) * static_cast<size_t>(capacity));
            if (grown == nullptr) return 0;
            user_rows = static_cast<SteelGrade*>(grown);
            user_capacity = capacity;
        }
        i = user_count++;
        user_rows[i].name = nullptr;
    }
    char* copy = Track_Strdup(__FILE__, __LINE__, "steel grade name",
                              given.name ? given.name : kUnknownName);
    Free_Name(user_rows[i].name);
    user_rows[i] = given;
    user_rows[i].name = copy ? copy : kUnknownName;
    user_rows[i].code = Stored_User_Code(given.code);
    return user_rows[i].code;
}

int Remove_User_Steel_Grade(uint32_t code) {
    if (user_count == 0) return 0;
    const int i = Find_User_Row(code);
    if (i < 0) return 0;
    Free_Name(user_rows[i].name);
    --user_count;
    std::memmove(&user_rows[i], &user_rows[i + 1],
                 sizeof(SteelGrade) * static_cast<size_t>(user_count - i));
    last_found = -1;  // positions behind the removed row have moved
    return 1;
}

void Clear_User_Steel_Grades() {
    for (int i = 0; i < user_count; ++i) Free_Name(user_rows[i].name);
    user_count = 0;
    last_found = -1;
}

int User_Steel_Grade_Count() { return user_count; }
int User_Steel_Grade_Capacity() { return user_capacity; }

const SteelGrade* User_Steel_Grade_At(int i) {
    if (i < 0 || i >= user_count) return &kEnDefault;
    return &user_rows[i];
}

uint32_t Steel_Grade_Code_At(int i, const uint32_t* codes, int n) {
    if (codes == nullptr || i < 0 || i >= n) return 5;
    return codes[i];
}

void Reset_Steel_Grades() {
    Clear_User_Steel_Grades();
    Track_Free(__FILE__, __LINE__, "steel grades", user_rows);
    user_rows = nullptr;
    user_capacity = 0;
}
