// PrintControl (see print_control.h).

#include "joint/print_control.h"

#include <cstdlib>
#include <cstring>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_version.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/text_fields.h"
#include "listout/wrapped_text.h"
#include "listout/print_stream.h"
#include "platform/window/environment.h"

namespace {

// A new text of length + 1 bytes from the tracked allocation; running out of
// memory ends the program.
char* New_Text(size_t length) {
    char* text = static_cast<char*>(Track_Calloc(__FILE__, __LINE__, "PrintControl", length + 1, 1));
    if (text == nullptr) Fatal_Out_Of_Memory();
    return text;
}

void Free_Preface(PrintControl* control) {
    if (control->preface != nullptr) Track_Free(__FILE__, __LINE__, "PrintControl", control->preface);
    control->preface = nullptr;
}

}  // namespace

void PrintControl_Init(PrintControl* control) {
    if (control == nullptr) return;
    Free_Preface(control);
    const int app = CurOb_Application_Number();
    const bool standard_results = app == 150 || app == 152 || app == 162;
    control->graphics = 1;
    control->additional_info = 0;
    control->safety_factors = 1;
    control->input_parameters = 1;
    control->annex_parameters = 0;
    control->regulations = 1;
    control->design_values = 1;
    control->intermediate_results = 1;
    control->explanatory_sketches = 1;
    control->results_level = standard_results ? kResultsStandard : kResultsTabular;
    control->detail = 1;
    control->suppress_numbering = 0;
    control->photorealistic = (app == 157 || app == 170) ? 1 : 0;
    control->drawing_scale = 0.0;
    control->tolerance = 0.0;
}

void PrintControl_Release(PrintControl* control) {
    if (control != nullptr) Free_Preface(control);
}

int PrintControl_Copy(const PrintControl* source, PrintControl* target) {
    if (source == nullptr || target == nullptr) return 1;
    if (source == target) return 0;
    PrintControl_Init(target);
    char* preface = nullptr;
    if (source->preface != nullptr && source->preface[0] != '\0') {
        const size_t length = std::strlen(source->preface);
        preface = New_Text(length);
        std::memcpy(preface, source->preface, length + 1);
    }
    *target = *source;
    target->preface = preface;
    return 0;
}

int PrintControl_Write(FILE* file, PrintControl* control) {
    if (file == nullptr || control == nullptr) return 1;
    const PrintControl& c = *control;
    if (Stream_Printf(file, " %d\n", kPrintControlBlockVersion) < 0) return 1;
    if (Stream_Printf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", c.graphics, c.additional_info,
                      c.safety_factors, c.input_parameters, c.results_level, c.drawing_scale, c.annex_parameters,
                      c.regulations, c.design_values, c.intermediate_results, c.explanatory_sketches, c.detail,
                      c.suppress_numbering, c.photorealistic, c.tolerance) < 0) {
        return 1;
    }
    const int length = c.preface ? static_cast<int>(std::strlen(c.preface)) : 0;
    if (Stream_Printf(file, " %d", length) < 0) return 1;
    if (length > 0) {
        Blank_To_Tilde(c.preface);
        const int written = Stream_Printf(file, " %s", c.preface);
        Tilde_To_Blank(c.preface);
        if (written < 0) return 1;
    }
    return Stream_Printf(file, "\n") < 0 ? 1 : 0;
}

int PrintControl_Read(FILE* file, PrintControl* control) {
    if (file == nullptr || control == nullptr) return 1;
    PrintControl& c = *control;
    int version = 0;
    if (Scan_File(file, "%d", &version) != 1) return 1;
    if (!Check_File_Version(version, kPrintControlBlockVersion, Get_Import_Flag())) return 1;
    if (Scan_File(file, "%d%d%d%d%d%lf%d%d%d", &c.graphics, &c.additional_info, &c.safety_factors,
                    &c.input_parameters, &c.results_level, &c.drawing_scale, &c.annex_parameters, &c.regulations,
                    &c.design_values) != 9) {
        return 1;
    }
    if (version >= 1 && Scan_File(file, "%d", &c.intermediate_results) != 1) return 1;
    if (version >= 2 && Scan_File(file, "%d", &c.explanatory_sketches) != 1) return 1;
    if (version >= 3 && Scan_File(file, "%d", &c.detail) != 1) return 1;
    if (version >= 4 && Scan_File(file, "%d", &c.suppress_numbering) != 1) return 1;
    if (version >= 6 && Scan_File(file, "%d", &c.photorealistic) != 1) return 1;
    if (version >= 7 && Scan_File(file, "%lf", &c.tolerance) != 1) return 1;
    if (version < 5) return 0;
    int length = 0;
    if (Scan_File(file, "%d", &length) != 1) return 1;
    if (length <= 0) return 0;
    if (length > kPrefaceMaxLength) return 1;
    char* text = New_Text(static_cast<size_t>(length));
    char separator = 0;
    bool complete = Scan_File(file, "%c", &separator) == 1;
    for (int i = 0; complete && i < length; ++i) complete = Scan_File(file, "%c", &text[i]) == 1;
    if (!complete) {
        Track_Free(__FILE__, __LINE__, "PrintControl", text);
        return 1;
    }
    text[length] = '\0';
    Tilde_To_Blank(text);
    Free_Preface(&c);
    c.preface = text;
    return 0;
}

void Print_Preface(FILE* list, const char* preface) {
    if (list == nullptr || preface == nullptr || preface[0] == '\0') return;
    VuzWrt_Printf(list, cp850("╬HVorbemerkungen\n"));
    Write_Wrapped_Text(list, preface);
    VuzWrt_AddSpaceBefore(0.3);
}
