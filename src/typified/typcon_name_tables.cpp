// Section-name tables, the E-table and the table interpolation of the
// typified-connection module. The tables are fixed; nothing here keeps state.

#include "typified/typcon_name_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const kHeSizes[] = {"100", "120", "140", "160", "180", "200", "220", "240",
                                "260", "280", "300", "320", "340", "360", "400", "450",
                                "500", "550", "600", "650", "700", "800", "900", "1000"};
const char* const kIpeaSizes[] = {"140", "160", "180", "200", "220", "240", "270", "300",
                                  "330", "360", "400", "450", "500", "550", "600"};
const char* const kIpeSizes[] = {"80",  "100", "120", "140", "160", "180", "200", "220", "240",
                                 "270", "300", "330", "360", "400", "450", "500", "550", "600"};
const char* const kIpeoSizes[] = {"180", "200", "220", "240", "270", "300", "330",
                                  "360", "400", "450", "500", "550", "600"};
const char* const kIpevSizes[] = {"400", "450", "500", "550", "600"};
const char* const kEqualAngles[] = {"90x9", "100x10", "100x12", "120x12"};
const char* const kUnequalAngles[] = {"150x75x9", "180x90x10", "180x90x12", "200x100x12"};

struct Family {
    const char* format;
    const char* const* sizes;
    int count;
    const char* suffix;
};

#define GK_FAMILY(fmt, table, suffix) {fmt, table, static_cast<int>(sizeof table / sizeof table[0]), suffix}
const Family kFamilies[10] = {
    GK_FAMILY("HE%sA", kHeSizes, "A"),      GK_FAMILY("IPEA%s", kIpeaSizes, "EA"),
    GK_FAMILY("IPE%s", kIpeSizes, "E"),     GK_FAMILY("IPEO%s", kIpeoSizes, "EO"),
    GK_FAMILY("IPEV%s", kIpevSizes, "EV"),  GK_FAMILY("HE%sAA", kHeSizes, "AA"),
    GK_FAMILY("HE%sB", kHeSizes, "B"),      GK_FAMILY("HE%sM", kHeSizes, "M"),
    GK_FAMILY("L%s", kEqualAngles, ""),     GK_FAMILY("L%s", kUnequalAngles, ""),
};
#undef GK_FAMILY

const Family* Family_Of(int family) { return family >= 1 && family <= 10 ? &kFamilies[family - 1] : nullptr; }

// The index of the first size whose number equals the number read from
// text, or the table's entry count when none does or no number is there.
int Size_Index(const Family& f, const char* text) {
    int number = 0;
    if (std::sscanf(text, "%d", &number) != 1) return f.count;
    for (int i = 0; i < f.count; ++i) {
        int size = 0;
        if (std::sscanf(f.sizes[i], "%d", &size) == 1 && size == number) return i;
    }
    return f.count;
}

// E-table: a row holds two halves (positive position, else) of six groups
// (t 0.63 … 1.5) of five values. Only the groups below are available; every
// other group reads −1.0.
constexpr int kGroups = 6;
const double kTValues[kGroups] = {0.63, 0.75, 0.88, 1.0, 1.25, 1.5};
const char* const kRows[] = {"E20",  "E35",   "E40",   "E40S", "E50",  "E85",  "E96",  "E98", "E100",
                             "E100A", "E106A", "E106", "E135", "E140", "E150", "E160", "E160A"};

struct GroupValues {
    const char* row;
    int half;  // 0 first, 1 second
    int group;
    double v[5];
};
const GroupValues kAvailable[] = {
    {"E20", 0, 0, {4.02, 0.227, 6.82, 0.227, 6.8}},
    {"E20", 1, 0, {4.02, 0.227, 3.26, 0.227, 0.289}},
    {"E100", 0, 1, {159.0, 0.254, 35.3, 0.254, 28.6}},
    {"E100", 1, 5, {302.0, 0.124, 6.84, 0.124, 0.186}},
};

}  // namespace

bool TypCon_Section_Name(int index, int family, char* buffer, size_t size) {
    const Family* f = Family_Of(family);
    if (!f || !buffer || size == 0) return false;
    if (index < 0 || index >= f->count) {
        buffer[0] = '\0';
        return false;
    }
    std::snprintf(buffer, size, f->format, f->sizes[index]);
    return true;
}

const char* TypCon_Parse_Section_Name(int* index, int* family, const char* name) {
    *index = -1;
    *family = -1;
    const size_t length = std::strlen(name);
    if (name[0] == 'H') {
        size_t last = length;
        while (last > 0 && name[last - 1] == ' ') --last;
        const char end = last > 0 ? name[last - 1] : '\0';
        if (end == 'A')
            *family = last >= 2 && name[last - 2] == 'A' ? 6 : 1;
        else if (end == 'B')
            *family = 7;
        else if (end == 'M')
            *family = 8;
        else
            return nullptr;
        const Family& f = kFamilies[*family - 1];
        *index = Size_Index(f, length > 2 ? name + 2 : "");
        return f.suffix;
    }
    if (name[0] == 'I') {
        const char fourth = length > 3 ? name[3] : '\0';
        const char* number = length > 4 ? name + 4 : "";
        if (fourth == 'A')
            *family = 2;
        else if (fourth == 'O')
            *family = 4;
        else if (fourth == 'V')
            *family = 5;
        else
            *family = 3, number = length > 3 ? name + 3 : "";
        const Family& f = kFamilies[*family - 1];
        *index = Size_Index(f, number);
        return f.suffix;
    }
    if (name[0] == 'L') {
        int first = 0;
        const char* rest = name + 1;
        *family = std::sscanf(rest, "%d", &first) == 1 && first >= 150 ? 10 : 9;
        const Family& f = kFamilies[*family - 1];
        *index = f.count;
        for (int i = 0; i < f.count; ++i) {
            if (std::strncmp(rest, f.sizes[i], std::strlen(f.sizes[i])) == 0) {
                *index = i;
                break;
            }
        }
        return "";
    }
    return nullptr;
}

int TypCon_E_Table_Lookup(const char* row_name, int position, double t, int selector, double* value1,
                          double* value2, double* value3) {
    const char* row = nullptr;
    for (const char* candidate : kRows) {
        const size_t n = std::strlen(candidate);
        if (std::strncmp(row_name, candidate, n) == 0 && (!row || n > std::strlen(row))) row = candidate;
    }
    if (!row) return 2;
    int group = -1;
    for (int g = 0; g < kGroups && group < 0; ++g)
        if (std::fabs(kTValues[g] - t) <= 0.05) group = g;
    if (group < 0) return 1;
    const int half = position > 0 ? 0 : 1;
    const double none[5] = {-1.0, -1.0, -1.0, -1.0, -1.0};
    const double* v = none;
    for (const GroupValues& entry : kAvailable)
        if (std::strcmp(entry.row, row) == 0 && entry.half == half && entry.group == group) v = entry.v;
    *value3 = v[0];
    *value1 = selector == 6 ? v[1] : v[3];
    *value2 = selector == 6 ? v[2] : v[4];
    return *value1 < 0.0 && *value2 < 0.0 && *value3 < 0.0 ? 1 : 0;
}

double* TypCon_Table_Interpolate(const double* y, const double* x, int n, double xv, double* out) {
    const int m = std::abs(n);
    double value = 0.0;
    if (m >= 2) {
        if (x[1] <= x[0]) {
            if (xv >= x[0]) {
                value = y[0];
            } else if (xv <= x[m - 1]) {
                value = y[m - 1];
            } else {
                for (int i = 1; i < m; ++i)
                    if (x[i - 1] >= xv && xv >= x[i] && x[i - 1] != x[i])
                        value = y[i - 1] + (y[i] - y[i - 1]) * (xv - x[i - 1]) / (x[i] - x[i - 1]);
            }
        } else if (xv <= x[0]) {
            value = y[0];
        } else if (xv >= x[m - 1]) {
            value = y[m - 1];
        } else {
            for (int i = 0; i + 1 < m; ++i) {
                if (x[i] <= xv && xv <= x[i + 1]) {
                    if (x[i + 1] == x[i])
                        value = y[i];
                    else if (n > 0)
                        value = y[i] + (y[i + 1] - y[i]) * (xv - x[i]) / (x[i + 1] - x[i]);
                    else
                        value = y[i] + (y[i + 1] - y[i]) * (1.0 / xv - 1.0 / x[i]) / (1.0 / x[i + 1] - 1.0 / x[i]);
                    break;
                }
            }
        }
    }
    *out = value;
    return out;
}
