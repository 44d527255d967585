// A fixture for the list-graphic figures: a block of scales 1 (world units
// are page centimetres) with colours on and colour mode off, so that a
// figure's commands read as " 30", its commands, " 31"; and builders of the
// expected command lines in the writer's "%lf" form.

#ifndef GK_TESTS_LISTOUT_FIGURE_FIXTURE_H
#define GK_TESTS_LISTOUT_FIGURE_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "graphic_capture.h"
#include "listout/graphic_block.h"
#include "listout/plot_file.h"

namespace figure_test {

inline std::string F(const char* format, double a) {
    char text[128];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

// " 1  X1 Y1 X2 Y2"
inline std::string L(double x1, double y1, double x2, double y2) {
    char text[160];
    std::snprintf(text, sizeof text, " 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
    return text;
}

// " 18 n" with the points and the polygon's trailing blank.
inline std::string Poly(const std::vector<double>& xy) {
    std::string text = " 18 " + std::to_string(xy.size() / 2);
    for (double v : xy) text += F(" %lf", v);
    return text + " \n";
}

inline std::string Colour(int c) { return " 20  " + std::to_string(c) + "\n"; }
inline std::string Pen(int c) { return " 4 " + std::to_string(c) + "\n"; }
inline std::string Width(double w) { return F(" 6 %lf\n", w); }
inline std::string Height(double h) { return F(" 13 %lf\n", h); }
inline std::string Setting8(int v) { return " 8 " + std::to_string(v) + "\n"; }
inline const char* kSolid = " 38 0   0\n";

// " 14 degrees 0" and " 10 X Y X Y code «text»".
inline std::string Rotated(double degrees, double x, double y, int code, const std::string& text) {
    char head[200];
    std::snprintf(head, sizeof head, " 14 %lf 0\n 10 %lf %lf %lf %lf %d ", degrees, x, y, x, y,
                  code);
    return head + std::string("\xAE") + text + "\xAF\n";
}

// " 9 X Y X Y code «text»"
inline std::string Plain9(double x, double y, int code, const std::string& text) {
    char head[200];
    std::snprintf(head, sizeof head, " 9 %lf %lf %lf %lf %d ", x, y, x, y, code);
    return head + std::string("\xAE") + text + "\xAF\n";
}

// " 3 X Y «text»" after its angle command.
inline std::string Rotated3(double degrees, double x, double y, const std::string& text) {
    char head[200];
    std::snprintf(head, sizeof head, " 14 %lf 0\n 3 %lf %lf ", degrees, x, y);
    return head + std::string("\xAE") + text + "\xAF\n";
}

// The command lines of a text that begin with the prefix.
inline std::vector<std::string> With_Prefix(const std::string& text, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : Lines(text)) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

// How often the line (with or without its line end) stands in the text.
inline int Count_Line(const std::string& text, std::string wanted) {
    if (!wanted.empty() && wanted.back() == '\n') wanted.pop_back();
    int n = 0;
    for (const std::string& line : Lines(text)) n += line == wanted;
    return n;
}

// The token of a text command line ("" when none).
inline std::string Token(const std::string& line) {
    const size_t open = line.find('\xAE'), close = line.find('\xAF');
    if (open == std::string::npos || close == std::string::npos) return "";
    return line.substr(open + 1, close - open - 1);
}

class FigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
        VuzGraf_SetColourMode(0);
        Begin(0.0, 0.0, 100.0, 100.0, 1.0, 1.0);
    }
    void TearDown() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
    }
    // A block with the given extents and scales; its head is dropped.
    void Begin(double x1, double y1, double x2, double y2, double sx, double sy) {
        VuzGraf_Begin(list.stream(), x1, y1, x2, y2, sx, sy, 0.0, nullptr);
        Take(list);
    }
    std::string Out() { return Take(list); }
    ListCapture list;
};

}  // namespace figure_test

#endif
