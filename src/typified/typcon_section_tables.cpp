// Legacy helpers of the typified-connection module: the built-in section
// value tables, monotonic table lookups, the disc-in-rectangle area and the
// stress ratio of a plate part.
//
// The value tables hold 16-bit entries in tenths of their unit, −1 for a
// column without a value. Only a few rows of the module's tables are known
// to this program; every other entry is −1 (read as −0.1).
//
// The disc-rectangle boundary is built side by side, counter-clockwise:
// bottom (left to right), right (upwards), top (right to left), left
// (downwards). Each side is turned by quarter turns into a horizontal side
// running left to right, clipped against the disc there and turned back;
// quarter turns only swap and negate coordinates, so shared corners stay
// bit-identical and consecutive straight pieces meet exactly.

#include "typified/typcon_section_tables.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int kSectionCount = 148;
constexpr int kColumns = 9;
constexpr int kTables = 5;  // A, B0, B1, B2, B3
constexpr double kPi = 3.141592653589793;

constexpr const char* kSectionNames[kSectionCount] = {
    "HE100A",  "HE120A",  "HE140A",  "HE160A",  "HE180A",  "HE200A",  "HE220A",   "HE240A",  "HE260A",  "HE280A",
    "HE300A",  "HE320A",  "HE340A",  "HE360A",  "HE400A",  "HE450A",  "HE500A",   "HE550A",  "HE600A",  "HE650A",
    "HE700A",  "HE800A",  "HE900A",  "HE1000A", "HE100AA", "HE120AA", "HE140AA",  "HE160AA", "HE180AA", "HE200AA",
    "HE220AA", "HE240AA", "HE260AA", "HE280AA", "HE300AA", "HE320AA", "HE340AA",  "HE360AA", "HE400AA", "HE450AA",
    "HE500AA", "HE550AA", "HE600AA", "HE650AA", "HE700AA", "HE800AA", "HE900AA",  "HE1000AA", "HE100B", "HE120B",
    "HE140B",  "HE160B",  "HE180B",  "HE200B",  "HE220B",  "HE240B",  "HE260B",   "HE280B",  "HE300B",  "HE320B",
    "HE340B",  "HE360B",  "HE400B",  "HE450B",  "HE500B",  "HE550B",  "HE600B",   "HE650B",  "HE700B",  "HE800B",
    "HE900B",  "HE1000B", "HE100M",  "HE120M",  "HE140M",  "HE160M",  "HE180M",   "HE200M",  "HE220M",  "HE240M",
    "HE260M",  "HE280M",  "HE300M",  "HE320M",  "HE340M",  "HE360M",  "HE400M",   "HE450M",  "HE500M",  "HE550M",
    "HE600M",  "HE650M",  "HE700M",  "HE800M",  "HE900M",  "HE1000M", "IPE80",    "IPE100",  "IPE120",  "IPE140",
    "IPE160",  "IPE180",  "IPE200",  "IPE220",  "IPE240",  "IPE270",  "IPE300",   "IPE330",  "IPE360",  "IPE400",
    "IPE450",  "IPE500",  "IPE550",  "IPE600",  "IPEA120", "IPEA140", "IPEA160",  "IPEA180", "IPEA200", "IPEA220",
    "IPEA240", "IPEA270", "IPEA300", "IPEA330", "IPEA360", "IPEA400", "IPEA450",  "IPEA500", "IPEA550", "IPEA600",
    "IPEO180", "IPEO200", "IPEO220", "IPEO240", "IPEO270", "IPEO300", "IPEO330",  "IPEO360", "IPEO400", "IPEO450",
    "IPEO500", "IPEO550", "IPEO600", "IPEV400", "IPEV450", "IPEV500", "IPEV550",  "IPEV600"};

constexpr int kRowHE120A = 1;
constexpr int kRowHE1000A = 23;
constexpr int kRowIPE200 = 102;
constexpr int kRowIPEV600 = 147;

struct KnownEntry {
    int row, table, column;
    short value;  // tenths
};

constexpr KnownEntry kKnownEntries[] = {
    {kRowHE120A, 0, 1, 35},  {kRowHE120A, 1, 1, 20},  {kRowHE120A, 2, 1, 25},  {kRowHE120A, 3, 1, 20},
    {kRowIPE200, 0, 1, 40},  {kRowIPE200, 0, 2, 50},  {kRowIPE200, 1, 1, 25},  {kRowIPE200, 1, 2, 30},
    {kRowIPE200, 3, 1, 20},  {kRowHE1000A, 0, 4, 80}, {kRowHE1000A, 0, 5, 90}, {kRowHE1000A, 0, 6, 90},
    {kRowHE1000A, 4, 4, 30}, {kRowHE1000A, 4, 5, 35}, {kRowHE1000A, 4, 6, 35}, {kRowIPEV600, 0, 2, 64},
    {kRowIPEV600, 0, 4, 75}, {kRowIPEV600, 0, 5, 85}, {kRowIPEV600, 0, 6, 85}, {kRowIPEV600, 1, 4, 35},
    {kRowIPEV600, 1, 5, 45}, {kRowIPEV600, 1, 6, 45}, {kRowIPEV600, 2, 2, 35}, {kRowIPEV600, 2, 4, 40},
    {kRowIPEV600, 2, 5, 50}, {kRowIPEV600, 2, 6, 50}, {kRowIPEV600, 3, 2, 20}, {kRowIPEV600, 3, 4, 25},
    {kRowIPEV600, 3, 5, 30}, {kRowIPEV600, 3, 6, 30}, {kRowIPEV600, 4, 4, 35}, {kRowIPEV600, 4, 5, 40},
};

using ValueTables = std::array<std::array<std::array<short, kColumns>, kSectionCount>, kTables>;

constexpr ValueTables Build_Value_Tables() {
    ValueTables t{};
    for (auto& table : t)
        for (auto& row : table) row.fill(-1);
    for (const KnownEntry& e : kKnownEntries) t[e.table][e.row][e.column] = e.value;
    return t;
}

constexpr ValueTables kValueTables = Build_Value_Tables();

}  // namespace

void TypCon_Section_Table_Value(const char* name, int column, int selector, double* value_a, double* value_b) {
    *value_a = -1.0;
    if (name == nullptr || column < 0 || column >= kColumns) return;
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > 8) return;
    for (int k = 0; k < kSectionCount; ++k) {
        if (std::strncmp(kSectionNames[k], name, length) != 0) continue;
        *value_a = kValueTables[0][k][column] * 0.1;
        if (selector >= 0 && selector <= 3) *value_b = kValueTables[1 + selector][k][column] * 0.1;
        return;
    }
}

void TypCon_Table_Value(const double* t, int n, int interpolate, double x, double* value) {
    if (n < 1) {
        *value = 0.0;
        return;
    }
    const bool ascending = n < 2 || t[1] > t[0];
    if (!ascending) {
        if (x >= t[0])
            *value = t[0];
        else if (x <= t[n - 1])
            *value = t[n - 1];
        else
            *value = 0.0;
        return;
    }
    if (x <= t[0]) {
        *value = t[0];
        return;
    }
    if (x > t[n - 1]) {
        *value = 2.0 * t[n - 1];
        return;
    }
    int i = 0;
    while (t[i] < x) ++i;  // ends at n − 1 at the latest: t[n−1] ≥ x
    if (interpolate && i + 1 < n)
        *value = t[i] + (t[i] - x) / (t[i + 1] - t[i]);
    else
        *value = t[i];
}

int TypCon_Table_Index(const double* t, int n, int flag, double x, int* index) {
    int result = -1;
    if (n >= 1) {
        const bool ascending = n < 2 || t[1] > t[0];
        if (!ascending) {
            result = x >= t[0] ? 0 : (x <= t[n - 1] ? -1 : 0);
        } else if (x <= t[0]) {
            result = 0;
        } else if (x > 1.001 * t[n - 1]) {
            result = -1;
        } else {
            result = 0;
            for (int i = 0; i < n; ++i) {
                if (t[i] >= x) {
                    result = flag ? 0 : i;
                    break;
                }
            }
        }
    }
    *index = result;
    return result;
}

void TypCon_Clip_Side(double r, double y, double x_from, double x_to, TypConBoundaryPiece* piece) {
    *piece = TypConBoundaryPiece{0.0, 0.0, 0.0, 0.0, 0.0, -1};
    if (std::fabs(y) >= r) return;
    const double w = std::sqrt(r * r - y * y);
    const double lo = std::fmax(x_from, -w);
    const double hi = std::fmin(x_to, w);
    if (!(lo < hi)) return;
    *piece = TypConBoundaryPiece{lo, y, hi, y, 0.0, 0};
}

namespace {

// An arc piece from (xa, ya) to (xb, yb) of at most half the circle.
TypConBoundaryPiece Arc_Piece(double r, double xa, double ya, double xb, double yb) {
    const double dx = xb - xa;
    const double dy = yb - ya;
    const double half_chord_sq = std::fmin((dx * dx + dy * dy) / 4.0, r * r);
    return TypConBoundaryPiece{xa, ya, xb, yb, std::sqrt(r * r - half_chord_sq) - r, 1};
}

// A point turned by quarter turns counter-clockwise: (x, y) → (−y, x).
void Turn(int quarters, double* x, double* y) {
    for (int q = 0; q < (quarters & 3); ++q) {
        const double t = *x;
        *x = -*y;
        *y = t;
    }
}

}  // namespace

int TypCon_Join_Arc(const TypConBoundaryPiece* prev, const TypConBoundaryPiece* next, double r,
                    TypConBoundaryPiece* arcs) {
    if (prev->xb == next->xa && prev->yb == next->ya) return 0;
    const double from = std::atan2(prev->yb, prev->xb);
    double sweep = std::atan2(next->ya, next->xa) - from;
    if (sweep <= 0.0) sweep += 2.0 * kPi;
    if (sweep <= kPi) {
        arcs[0] = Arc_Piece(r, prev->xb, prev->yb, next->xa, next->ya);
        return 1;
    }
    const double mid = from + sweep / 2.0;
    const double xm = r * std::cos(mid);
    const double ym = r * std::sin(mid);
    arcs[0] = Arc_Piece(r, prev->xb, prev->yb, xm, ym);
    arcs[1] = Arc_Piece(r, xm, ym, next->xa, next->ya);
    return 2;
}

int TypCon_Circle_Rect_Boundary(double r, double x1, double y1, double x2, double y2,
                                TypConBoundaryPiece* pieces) {
    const double x_min = std::fmin(x1, x2);
    const double x_max = std::fmax(x1, x2);
    const double y_min = std::fmin(y1, y2);
    const double y_max = std::fmax(y1, y2);
    if (r <= x_min || r <= y_min || x_max <= -r || y_max <= -r) return -1;
    if (x_min <= -r && y_min <= -r && x_max >= r && y_max >= r) return 0;

    // The sides in the frame turned so that each is the bottom side, run
    // left to right: bottom, right, top, left, and the quarter turns that
    // bring each back.
    struct Side {
        double y, from, to;
        int back;
    };
    const Side sides[4] = {
        {y_min, x_min, x_max, 0},    // bottom, as it is
        {-x_max, y_min, y_max, 1},   // right, turned a quarter clockwise
        {-y_max, -x_max, -x_min, 2}, // top, turned half
        {x_min, -y_max, -y_min, 3},  // left, turned a quarter counter-clockwise
    };
    TypConBoundaryPiece straight[4];
    int count = 0;
    for (const Side& s : sides) {
        TypConBoundaryPiece p;
        TypCon_Clip_Side(r, s.y, s.from, s.to, &p);
        if (p.kind == -1) continue;
        Turn(s.back, &p.xa, &p.ya);
        Turn(s.back, &p.xb, &p.yb);
        straight[count++] = p;
    }
    // No side inside the disc: the rectangle lies in a corner of the disc's
    // bounding square, outside the disc, or it would contain the centre and
    // so the whole disc, which the test above took.
    if (count == 0) return -1;

    int n = 0;
    for (int i = 0; i < count; ++i) {
        pieces[n++] = straight[i];
        n += TypCon_Join_Arc(&straight[i], &straight[(i + 1) % count], r, &pieces[n]);
    }
    return n;
}

double TypCon_Circle_Rect_Area(double r, double x1, double y1, double x2, double y2, int* status) {
    TypConBoundaryPiece pieces[kTypConMaxBoundaryPieces];
    const int n = TypCon_Circle_Rect_Boundary(r, x1, y1, x2, y2, pieces);
    if (n == -1) {
        if (status) *status = -1;
        return 0.0;
    }
    if (n == 0) {
        if (status) *status = 1;
        return kPi * r * r;
    }
    if (status) *status = 0;
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const TypConBoundaryPiece& p = pieces[i];
        area += (p.xa * p.yb - p.xb * p.ya) / 2.0;
        if (p.kind == 1 && p.h != 0.0) {
            const double h = std::fabs(p.h);
            const double c = 2.0 * std::sqrt((2.0 * r - h) * h);
            const double theta = 2.0 * std::asin(std::fmin(c / (2.0 * r), 1.0));
            const double S = (r * r * theta - c * (r - h)) / 2.0;
            area += p.h < 0.0 ? S : -S;
        }
    }
    return area;
}

int TypCon_Stress_Ratio(double sigma_a, double sigma_b, double* sigma_1, double* psi) {
    *sigma_1 = 0.0;
    *psi = 0.0;
    if (std::fabs(sigma_a) < 0.1 && std::fabs(sigma_b) < 0.1) return 0;
    double s1 = 0.0;
    double other = 0.0;
    if (sigma_a < 0.0 && sigma_b < 0.0) {
        const bool b = sigma_b <= sigma_a;
        s1 = b ? sigma_b : sigma_a;
        other = b ? sigma_a : sigma_b;
    } else if (sigma_a > 0.0 && sigma_b > 0.0) {
        const bool b = sigma_a <= sigma_b;
        s1 = b ? sigma_b : sigma_a;
        other = b ? sigma_a : sigma_b;
    } else if (sigma_a * sigma_b < 0.0) {
        const bool b = std::fabs(sigma_a) <= std::fabs(sigma_b);
        s1 = b ? sigma_b : sigma_a;
        other = b ? sigma_a : sigma_b;
    } else {
        return 0;  // one of them exactly 0
    }
    *sigma_1 = s1;
    *psi = std::fmax(-1.0, std::fmin(1.0, other / s1));
    return 0;
}

int TypCon_Ratio_Max(double a, double* q, double b, double* max_1, double* max_2) {
    *q = std::fabs(a / b);
    if (*q > *max_2) *max_2 = *q;
    if (*q > *max_1) *max_1 = *q;
    return 0;
}
