// The first form of the section check (contract in section_check.h).

#include "section/section_check.h"

#include "section/section_record.h"

int Check_Section_Description(SectionRecord* rec, FILE* list, int show, const char* prefix) {
    (void)list;
    (void)show;
    (void)prefix;
    if (rec == nullptr) return 0;
    rec->r_u = rec->r_o;
    rec->r2_u = rec->r2_o;
    if (rec->kind == 2) {
        bool usable = rec->imported != nullptr &&
                      ((rec->poly_kind == 0 && rec->line_count >= 1) || (rec->poly_kind != 0 && rec->line_count == 0));
        return usable ? 0 : 1;
    }
    if (rec->type == 0) return 0;
    if (rec->type < 1 || rec->type > 17) return 1;
    return 0;
}
