// Fixture of the drawing tests: a graphic block of scale 1 (page centimetres
// equal drawing units) on a list capture, the palette initialised, and
// helpers that pick the filled polygons (" 18") and lines (" 1") out of what
// a figure wrote.

#ifndef GK_TESTS_DRAWING_SKETCH_CAPTURE_H
#define GK_TESTS_DRAWING_SKETCH_CAPTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/plot_palette.h"
#include "listout/graphic_block.h"
#include "listout/graphic_capture.h"
#include "listout/plot_file.h"

struct SketchPoint {
    double x, y;
};

struct SketchSegment {
    SketchPoint a, b;
};

// The points of every filled polygon, in the order written.
inline std::vector<std::vector<SketchPoint>> Polygons(const std::string& text) {
    std::vector<std::vector<SketchPoint>> out;
    for (const std::string& line : Lines(text)) {
        if (line.rfind(" 18 ", 0) != 0) continue;
        std::vector<double> v = Numbers(line);
        std::vector<SketchPoint> points;
        for (std::size_t i = 1; i + 1 < v.size(); i += 2) points.push_back({v[i], v[i + 1]});
        out.push_back(points);
    }
    return out;
}

// Every line command, in the order written.
inline std::vector<SketchSegment> Segments(const std::string& text) {
    std::vector<SketchSegment> out;
    for (const std::string& line : Lines(text)) {
        if (line.rfind(" 1  ", 0) != 0) continue;
        std::vector<double> v = Numbers(line);
        if (v.size() >= 4) out.push_back({{v[0], v[1]}, {v[2], v[3]}});
    }
    return out;
}

// Smallest and largest x and y over every polygon point and line end.
struct SketchBox {
    double min_x = 1e300, min_y = 1e300, max_x = -1e300, max_y = -1e300;
    void Add(SketchPoint p) {
        min_x = std::min(min_x, p.x);
        min_y = std::min(min_y, p.y);
        max_x = std::max(max_x, p.x);
        max_y = std::max(max_y, p.y);
    }
};

inline SketchBox Box_Of(const std::vector<SketchPoint>& points) {
    SketchBox b;
    for (const SketchPoint& p : points) b.Add(p);
    return b;
}

class SketchTest : public ::testing::Test {
protected:
    void SetUp() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
        Init_Plot_Palette();
    }
    void TearDown() override {
        VuzGraf_ResetState();
        Mirastel_ResetState();
        Reset_Plot_Palette();
    }
    // An upward block of scale 1 with the colour mode as given; its head is
    // dropped.
    void Open_Block(int colour_mode = 0) {
        VuzGraf_SetColourMode(colour_mode);
        VuzGraf_Begin(list.stream(), 0, 0, 1000, 1000, 1.0, 1.0, 0.0, nullptr);
        Take(list);
    }
    std::string Drawn() { return Take(list); }
    ListCapture list;
};

#endif
