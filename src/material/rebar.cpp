// Reinforcing-bar arithmetic and the bar-area sheet (see rebar.h).

#include "material/rebar.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "base/bar_diameters.h"
#include "base/cp850.h"
#include "base/numeric.h"
#include "dialog/pixel_drawing.h"
#include "platform/window/drawing.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kFourOverPi = 1.2732395447351628;
constexpr double kPi = 3.141592653589793;
constexpr int kSheetBars = 9;

struct SheetState {
    double counts[kSheetBars] = {};
    bool centre_known = false;
    int centre_x = 0, centre_y = 0;
};
SheetState sheet;

}  // namespace

double Smaller_Bar_Diameter(double d) {
    if (d > kStandardBarDiameters[kStandardBarCount - 1]) return kStandardBarDiameters[kStandardBarCount - 1];
    for (int i = kStandardBarCount - 1; i >= 0; --i) {
        if (kStandardBarDiameters[i] < d) return kStandardBarDiameters[i];
    }
    return -1.0;
}

double Bar_Axis_Distance(double a, double b, int n, double d) {
    return static_cast<unsigned>(n) <= 1u ? a + b + d / 2.0 : a + b + d;
}

int Bar_Count_For_Area(double A, double d) { return static_cast<int>(std::ceil(A * kFourOverPi / (d * d))); }

int Bar_Sets_For_Area(double A, double d, int n, double A0) {
    if (n == 0) return 0;
    return static_cast<int>(std::ceil((A - A0) * kFourOverPi / (std::abs(n) * d * d)));
}

double Bar_Area_At_Spacing(double s, double d) {
    if (s > -1e-8 && s < 1e-8) return 0.0;
    return Round_Decimals(d * d * kQuarterPi / s, 6);
}

double Bar_Area_At_Spacing_Down(double s, double d) {
    if (s > -1e-8 && s < 1e-8) return 0.0;
    const double v = d * d * kQuarterPi / s * 100.0;
    const double f = std::floor(v);
    return v - f > 0.4999 ? (f + 0.5) * 0.01 : f * 0.01;
}

double Bars_Area(int n, double d) { return Round_Decimals(n * kQuarterPi * d * d, 6); }

double Bundles_Area(int n, int k, double d) {
    const double e = std::sqrt(static_cast<double>(k)) * d;
    const double area = n * kQuarterPi * e * e;
    return area < 0.0 || std::isnan(area) ? 0.0 : area;
}

int Diameter_Index_For_Area(double A, int n, int m) {
    for (int i = 0; i < kStandardBarCount; ++i) {
        if (Round_Decimals(Bars_Area(n, kStandardBarDiameters[i]) * m - A, 6) >= 0.0) return i;
    }
    return -1;
}

int Find_Bar_Count_And_Diameter(double A, int n_start, int i_from, int i_to, int m, int* count, int* index) {
    auto Fail = [&]() {
        if (count) *count = -1;
        if (index) *index = -1;
        return 0;
    };
    if (m <= 0 || !std::isfinite(A) || i_from < 0 || i_from > i_to || i_to >= kStandardBarCount) return Fail();
    // The largest bar of the range decides how far the search may have to go.
    const double largest = kQuarterPi * kStandardBarDiameters[i_to] * kStandardBarDiameters[i_to] * m;
    if (A / largest > static_cast<double>(INT_MAX) - 2.0) return Fail();
    for (long n = n_start; n < INT_MAX; ++n) {
        for (int i = i_from; i <= i_to; ++i) {
            if (Bars_Area(static_cast<int>(n), kStandardBarDiameters[i]) * m >= A) {
                if (count) *count = static_cast<int>(n);
                if (index) *index = i;
                return static_cast<int>(n);
            }
        }
    }
    return Fail();
}

int Bar_Count_For_Length(double L, double s) {
    const int n = static_cast<int>(std::trunc(L / s + 1.0));
    return n > 2 ? n : 2;
}

int Bar_Spaces_In_Width(double w, double c, double a, double d) {
    const double room = w - d - 2.0 * c;
    if (d + a > room) return 0;
    return static_cast<int>(std::trunc(room / (d + a)));
}

double Bar_Spacing_On_Circle(int n, double r) { return n < 1 ? kNoBarSpacing : 2.0 * r * std::sin(kPi / n); }

double Bar_Spacing_On_Length(int n, double L) { return n < 2 ? kNoBarSpacing : L / (n - 1); }

int Bar_Count_On_Circle(double s, double r) {
    const double h = 0.5 * s / r;
    return static_cast<int>(std::trunc(kPi / std::atan(h / std::sqrt(1.0 - h * h))));
}

void Set_Bar_Area_Sheet_Count(int i, double count) {
    if (i >= 0 && i < kSheetBars) sheet.counts[i] = count;
}

void Reset_Bar_Area_Sheet() { sheet = SheetState{}; }

double Bar_Area_Sheet() {
    static const char* const kLabels[kSheetBars] = {"\x8C  6 =", "\x8C  8 =", "\x8C 10 =", "\x8C 12 =", "\x8C 14 =",
                                                    "\x8C 16 =", "\x8C 20 =", "\x8C 25 =", "\x8C 28 ="};
    if (!sheet.centre_known) {
        sheet.centre_known = true;
        sheet.centre_x = NPIXEL_X() / 2;
        sheet.centre_y = NPIXEL_Y() / 2;
    }
    const int buffer = pxBuff(-1);
    int x1 = sheet.centre_x - 109, y1 = sheet.centre_y - 165;
    int x2 = sheet.centre_x + 108, y2 = sheet.centre_y + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    sheet.centre_x = x1 + 109;
    sheet.centre_y = y1 + 165;
    if (Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, cp850("Bew.fläche Stabstahl"), 29, 1) < 0) return -1.0;
    int left = x1, top = y1;
    for (int i = 0; i < kSheetBars; ++i) Draw_Funny_Text_to_PS(left + 68, top + 54 + 25 * i, kLabels[i], 0, 2);
    Draw_Funny_Line_to_PS(4, left + 80, top + 264, left + 203, top + 264);
    Draw_Funny_Text_to_PS(left + 91, top + 283, "\xB2 =", 0, 2);
    for (int i = 0; i < kSheetBars; ++i) {
        const int field = Add_Float_to_PS(left + 13, top + 42 + 25 * i, 2, "%2.0f", 1, 10, &sheet.counts[i]);
        Add_SingleStep_to_Float(field, 0.0, 1.0, 99.0);
    }
    const int cancel = Add_Single_Button_to_PS(left + 12, top + 301, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int take = Add_Single_Button_to_PS(left + 179, top + 302, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(take, cp850("übernehmen"));
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    double result = -1.0;
    for (;;) {
        double sum = 0.0;
        char text[32];
        for (int i = 0; i < kSheetBars; ++i) {
            sheet.counts[i] = std::trunc(sheet.counts[i]);
            const double area = Bars_Area(static_cast<int>(sheet.counts[i]), kStandardBarDiameters[i]);
            sum += area;
            std::snprintf(text, sizeof text, cp850("%6.2f cm²"), area * 10000.0);
            Draw_Bar_Px(left + 123, top + 54 + 25 * i, 11);
            Draw_Text_Font_Px(left + 123, top + 54 + 25 * i, text, 0, 1);
        }
        std::snprintf(text, sizeof text, cp850("%6.2f cm²"), sum * 10000.0);
        Draw_Bar_Px(left + 123, top + 283, 11);
        Draw_Text_Font_Px(left + 123, top + 283, text, 0, 1);
        const int code = Edit_Prop_Sheet();
        left = x1 + dx;
        top = y1 + dy;
        if (code == 1) break;
        if (code == 2) {
            result = sum;
            break;
        }
    }
    sheet.centre_x += dx;
    sheet.centre_y += dy;
    Undefine_Prop_Sheet();
    return result;
}
