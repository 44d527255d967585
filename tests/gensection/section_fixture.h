// Small general section models for the tests: polygons as area groups,
// points, circles and lines on a line whose compiled law a test can replace
// by a constant or a linear one.

#ifndef GK_TESTS_GENSECTION_SECTION_FIXTURE_H
#define GK_TESTS_GENSECTION_SECTION_FIXTURE_H

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gensection/section_model.h"
#include "gensection/stress_strain_line.h"

namespace gensection_test {

constexpr double kPi = 3.14159265358979323846;

// Values of a line; the compiled law is usually replaced.
inline StressStrainLine* New_Line(uint32_t flags = 2, int32_t number = 1) {
    const double v[14] = {1000, 1000, -1, 1, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    return Create_Stress_Strain_Line(number, flags, "test", v);
}

// A model that owns a line of the given flags.
struct Model {
    SectionModel* model = nullptr;
    StressStrainLine* line = nullptr;

    explicit Model(uint32_t flags = 2) {
        model = Create_Section_Model(1, 0);
        line = New_Line(flags);
        Add_Section_Law(model, line);
    }
    ~Model() { Free_Section_Model(model); }
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    SectionNode* Node(double y, double z) {
        SectionNode* n = Create_Section_Node(0, y, z);
        Add_Section_Node(model, n);
        return n;
    }

    // A polygon as an area group, its boundary in the order given.
    SectionGroup* Polygon(const std::vector<std::pair<double, double>>& corners,
                          StressStrainLine* law = nullptr) {
        SectionGroup* g = Create_Area_Group(0, law ? law : line);
        std::vector<SectionNode*> nodes;
        for (const auto& c : corners) nodes.push_back(Node(c.first, c.second));
        for (size_t i = 0; i < nodes.size(); ++i) {
            SectionEdge* e = Create_Section_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
            Add_Section_Edge(model, e);
            Add_Group_Edge(g, e);
        }
        Add_Section_Group(model, g);
        return g;
    }

    SectionGroup* Rectangle(double y0, double z0, double b, double h, bool ccw = true) {
        if (ccw) return Polygon({{y0, z0}, {y0 + b, z0}, {y0 + b, z0 + h}, {y0, z0 + h}});
        return Polygon({{y0, z0}, {y0, z0 + h}, {y0 + b, z0 + h}, {y0 + b, z0}});
    }

    SectionGroup* Point(double y, double z, double area) {
        SectionGroup* g = Create_Point_Group(0, line);
        Add_Group_Point(g, Node(y, z), area);
        Add_Section_Group(model, g);
        return g;
    }

    SectionGroup* Circle(double y, double z, double r) {
        SectionGroup* g = Create_Circle_Group(0, line, Node(y, z), r);
        Add_Section_Group(model, g);
        return g;
    }

    SectionGroup* Line(double ya, double za, double yb, double zb, double t) {
        SectionGroup* g = Create_Line_Group(0, line);
        SectionEdge* e = Create_Section_Edge(0, Node(ya, za), Node(yb, zb), 0.0);
        Add_Section_Edge(model, e);
        Add_Group_Line(g, e, t);
        Add_Section_Group(model, g);
        return g;
    }

    // Prepares the model and replaces the compiled law of the line by one
    // segment: stress s0 + s1 * strain for every strain.
    void Law(double s0, double s1) {
        Prepare_Section_Model(model, 0);
        LawBlock& b = line->eval;
        b.count = 1;
        b.segments[0] = LawSegment{0.0, kSectionFloatMax, 0.0, 0.0, s0, s1, 1.0, 0.0, s1 != 0.0 ? 1 : 0};
    }
};

}  // namespace gensection_test

#endif
