// Section type helpers (contract in section_types.h).

#include "section/section_types.h"

#include <algorithm>

#include "section/profil_file.h"
#include "section/section_kinds.h"
#include "section/section_record.h"

int Section_Type_From_Name(const char* name, int* type) {
    if (type == nullptr) return 0;
    int cross_kind = Section_Family_Class(name);
    if (cross_kind < 0) return 0;
    int family = Cross_Section_Kind_Family(cross_kind);

    const SectionKindRow* fallback = nullptr;
    const SectionKindRow* by_letter = nullptr;
    for (int t = 0; t < kSectionTypeCount; ++t) {
        const SectionKindRow* row = Section_Kind_Of_Type(t);
        if (row->family != family || !row->by_name) continue;
        if (*type != 0) {
            if (row->type == *type) return 1;
            continue;
        }
        if (row->family_default) fallback = row;
        if (row->first_letter != 0 && name[0] == row->first_letter) by_letter = row;
    }
    if (*type != 0) return 0;
    const SectionKindRow* chosen = by_letter ? by_letter : fallback;
    if (chosen == nullptr) return 0;
    *type = chosen->type;
    return 1;
}

int Section_Type_In_Group(int group, int type) {
    const SectionKindRow* row = Section_Kind_Of_Type(type);
    int representative = row ? row->group : type;
    return representative == group ? 1 : 0;
}

double Section_Max_Thickness(const SectionRecord* rec) {
    if (rec == nullptr) return 0.0;
    if (rec->kind == 2) {
        if (rec->poly_kind != 0 || rec->lines == nullptr || rec->line_count < 1) return 0.0;
        double t = 0.0;
        for (int i = 0; i < rec->line_count; ++i) t = std::max(t, (rec->lines[i].t_a + rec->lines[i].t_b) / 2.0);
        return t;
    }
    switch (rec->type) {
        case 1: return std::min(rec->h, rec->t_w);
        case 2: return rec->h;
        case 3: case 6: case 8: case 11: case 12: case 14: case 15: case 17:
            return std::max(rec->t_w, rec->t_fo);
        case 4: case 5: case 7: case 10: case 13: case 16:
            return std::max({rec->t_w, rec->t_fo, rec->t_fu});
        case 9: return rec->t_w;
        default: return 0.0;
    }
}
