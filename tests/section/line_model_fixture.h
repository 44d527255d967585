// Helpers of the profile-kit and sketch tests: a line model freed with its
// owner, and a database record of a bar with its first two values.

#ifndef GK_TESTS_SECTION_LINE_MODEL_FIXTURE_H
#define GK_TESTS_SECTION_LINE_MODEL_FIXTURE_H

#include "section/profil_data.h"
#include "section/section_line_model.h"

struct Model {
    SectionLineModel* m;
    explicit Model(SectionLineModel* model) : m(model) {}
    ~Model() { Free_Section_Line_Model(m); }
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
};

inline ProfilDataRecord Bar(char shape, double v0, double v1) {
    ProfilDataRecord r{};
    r.shape = shape;
    r.values[0] = static_cast<float>(v0);
    r.values[1] = static_cast<float>(v1);
    return r;
}

#endif
