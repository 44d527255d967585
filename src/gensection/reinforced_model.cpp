// The reinforced section model builder.

#include "gensection/reinforced_model.h"

#include "gensection/section_model.h"
#include "gensection/stress_strain_line.h"

namespace {

constexpr int32_t kReinforcementGroupMode = 1;  // a variable group: the reinforcement

// A copy of the law (or of the built-in one) added to the model.
StressStrainLine* Add_Law_Copy(SectionModel* model, const StressStrainLine* law, const char* builtin) {
    if (law == nullptr) law = Find_Builtin_Stress_Strain_Line(builtin);
    StressStrainLine* copy = law != nullptr ? Copy_Stress_Strain_Line(law) : nullptr;
    if (copy == nullptr) return nullptr;
    if (!Add_Section_Law(model, copy)) {
        Free_Stress_Strain_Line(copy);
        return nullptr;
    }
    return copy;
}

SectionNode* Add_Node(SectionModel* model, int32_t number, double y, double z) {
    SectionNode* node = Create_Section_Node(number, y, z);
    if (node != nullptr && !Add_Section_Node(model, node)) {
        Free_Section_Node(node);
        return nullptr;
    }
    return node;
}

bool Add_Edge(SectionModel* model, SectionGroup* group, int32_t number, SectionNode* a, SectionNode* b) {
    SectionEdge* edge = Create_Section_Edge(number, a, b, 0.0);
    if (edge == nullptr) return false;
    if (!Add_Section_Edge(model, edge)) {
        Free_Section_Edge(edge);
        return false;
    }
    return Add_Group_Edge(group, edge) != 0;
}

bool Add_Group(SectionModel* model, SectionGroup* group) {
    if (group == nullptr) return false;
    if (!Add_Section_Group(model, group)) {
        Free_Section_Group(group);
        return false;
    }
    return true;
}

bool Fill(SectionModel* model, int n, const double* y, const double* z, int m, const double* y_b,
          const double* z_b, const double* areas, const StressStrainLine* concrete,
          const StressStrainLine* steel) {
    StressStrainLine* c = Add_Law_Copy(model, concrete, "B25");
    StressStrainLine* s = Add_Law_Copy(model, steel, "BSt 500 SA");
    if (c == nullptr || s == nullptr) return false;
    if (n > 2) {
        SectionGroup* area = Create_Area_Group(1, c);
        if (!Add_Group(model, area)) return false;
        SectionNode* first = Add_Node(model, 1, y[0], z[0]);
        if (first == nullptr) return false;
        SectionNode* previous = first;
        for (int i = 2; i <= n; ++i) {
            SectionNode* node = Add_Node(model, i, y[i - 1], z[i - 1]);
            if (node == nullptr || !Add_Edge(model, area, i - 1, previous, node)) return false;
            previous = node;
        }
        if (!Add_Edge(model, area, n, previous, first)) return false;
    }
    for (int j = 1; j <= m; ++j) {
        SectionNode* node = Add_Node(model, j, y_b[j - 1], z_b[j - 1]);
        if (node == nullptr) return false;
        SectionGroup* bar = Create_Point_Group(j + 1, s);
        // The bars are the reinforcement the calculation modes scale and
        // measure: a steel group counts as such only with a mode word set.
        const GroupOptions variable{kReinforcementGroupMode, 1.0};
        Swap_Group_Options(bar, &variable);
        if (!Add_Group(model, bar)) return false;
        if (Add_Group_Point(bar, node, areas[j - 1]) == nullptr) return false;
    }
    return true;
}

}  // namespace

SectionModel* Build_Reinforced_Section_Model(int32_t number, int n, const double* y, const double* z, int m,
                                             const double* y_b, const double* z_b, const double* areas,
                                             const StressStrainLine* concrete, const StressStrainLine* steel) {
    if (n > 2 && (y == nullptr || z == nullptr || concrete == nullptr)) return nullptr;
    if (m > 0 && (y_b == nullptr || z_b == nullptr || areas == nullptr || steel == nullptr)) return nullptr;
    SectionModel* model = Create_Section_Model(number, 0);
    if (model == nullptr) return nullptr;
    if (!Fill(model, n, y, z, m, y_b, z_b, areas, concrete, steel)) {
        Free_Section_Model(model);
        return nullptr;
    }
    return model;
}
