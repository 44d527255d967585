// Shared helpers of the basic components: annex factors, the verdict lines,
// the version check and the reserved section block of the text blocks.

#include "component/basic_component.h"

#include "base/cp850.h"
#include "base/file_version.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "section/section_record.h"

void Component_Annex_Factors(SafetyFactorSet* factors) {
    if (factors == nullptr) return;
    Init_Safety_Factors(factors);
    Safety_Factors_From_Annex(kFactorsFromEc3, factors);
}

int Component_Verdict(FILE* list, double resistance) {
    if (resistance >= 0.001) return 0;
    if (list) {
        if (resistance < -0.001) {
            VuzWrt_Printf(list, cp850("%s╬HWiderstand < 0 %s\n"), Lib_Line_Prefix, Mark_Error());
        } else {
            VuzWrt_Printf(list, cp850("%s╬HWiderstand = 0 %s\n"), Lib_Line_Prefix, Mark_Note());
        }
    }
    return 1;
}

int Component_Read_Version(FILE* file, int known_version, int* version) {
    if (file == nullptr || version == nullptr) return 1;
    if (std::fscanf(file, "%d", version) != 1) return 1;
    return Check_File_Version(*version, known_version, 0) ? 0 : 1;
}

int Write_Reserved_Section_Block(FILE* file) {
    SectionRecord empty;
    Init_Section_Record(&empty);
    const int result = Write_Section_Record(file, &empty);
    Release_Section_Record(&empty);
    return result;
}

int Read_Reserved_Section_Block(FILE* file) {
    SectionRecord scratch;
    Init_Section_Record(&scratch);
    const int result = Read_Section_Record(file, &scratch);
    Release_Section_Record(&scratch);
    return result;
}

void Print_Component_Factor_Origin(FILE* list, int normed) {
    if (list == nullptr) return;
    VuzWrt_Printf(list, "%s\n", normed ? "  (genormt)" : "  (benutzerdefiniert)");
}

void Component_Indent(double delta_cm) { VuzWrt_SetIndent(VuzWrt_GetIndent() + delta_cm); }
