// Fixtures of the connection-record tests (see joint_fixture.h).

#include "support/connection_fixture.h"

#include <cmath>
#include <cstring>
#include <sstream>

#include "annex/active_nad.h"
#include "annex/app_registry.h"
#include "annex/nad_input_block.h"
#include "base/case_verdict.h"
#include "base/run_switches.h"
#include "listout/wrapped_text.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "platform/listlib/listlib.h"
#include "platform/window/fonts.h"
#include "section/profil_data.h"
#include "section/profil_file.h"
#include "section/registered_section.h"
#include "section/section_lookup.h"
#include "section/section_record.h"

// Clears what these modules keep between calls, so that a test does not depend on the tests run
// before it in the same program.
void Reset_Joint_State() {
    Reset_Active_NAD();
    Reset_Legacy_NAD();
    Reset_App_Registry();
    Reset_Run_Switches();
    Reset_Rolled_Section_Cache();
    Reset_Registered_Sections();
    Reset_Profile_Database();
    Reset_Section_Lookup();
    Reset_Section_Record_Messages();
    VuzWrt_ResetPrintStream();
    Reset_Report_Markup();
    Listlib_Reset();
    Reset_Wrapped_Text();
    Init_RFont();
}

TextFile::TextFile(const std::string& bytes) {
    // The C library deletes this file when it is closed, so nothing needs cleaning up. If it
    // cannot be created, file_ stays null and the destructor skips it.
    file_ = std::tmpfile();
    if (!file_) return;
    std::fwrite(bytes.data(), 1, bytes.size(), file_);
    // Puts the reader at the first byte; C also demands a repositioning or flush between writing
    // and reading one stream.
    std::rewind(file_);
}

TextFile::~TextFile() {
    if (file_) std::fclose(file_);
}

// Empty when no temporary file can be had or the writer returns nonzero.
std::string Written_Record(ConnectionRecord* record) {
    FILE* file = std::tmpfile();
    if (!file) return "";
    std::string bytes;
    if (ConnectionRecord_Write(file, record) == 0) {
        std::rewind(file);
        char buffer[4096];
        // 5000 bytes arrive as 4096 and then 904; the next read gives 0 and ends the loop.
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    }
    std::fclose(file);
    return bytes;
}

int Read_Record(const std::string& bytes, ConnectionRecord* record) {
    TextFile file(bytes);
    return ConnectionRecord_Read(file.get(), record);
}

// "a\n\nb\n" gives "a", "" and "b": inner empty lines count, the final newline adds none, and
// empty text gives no lines.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

namespace {
// Values must match exactly, with no tolerance.
bool Same_Case(const JointLoadCase& a, const JointLoadCase& b) {
    return std::strcmp(a.name, b.name) == 0 && a.N1 == b.N1 && a.V1z == b.V1z && a.V1y == b.V1y &&
           a.N2 == b.N2 && a.V2z == b.V2z && a.V2y == b.V2y;
}
}  // namespace

// Equal counts come first, since a.count also bounds the reading of b; entries beyond it are
// ignored.
bool Same_Loads(const JointLoadSet& a, const JointLoadSet& b) {
    if (a.count != b.count || a.active != b.active) return false;
    for (int i = 0; i < a.count; ++i) {
        if (!Same_Case(a.cases_a[i], b.cases_a[i]) || !Same_Case(a.cases_b[i], b.cases_b[i])) return false;
    }
    return true;
}

bool Same_Print_Control(const PrintControl& a, const PrintControl& b) {
    // Both arrays must list the same fields in the same order, as they are compared position by
    // position.
    const int ia[] = {a.graphics, a.additional_info, a.safety_factors, a.input_parameters, a.annex_parameters,
                      a.regulations, a.design_values, a.intermediate_results, a.explanatory_sketches,
                      a.results_level, a.detail, a.suppress_numbering, a.photorealistic};
    const int ib[] = {b.graphics, b.additional_info, b.safety_factors, b.input_parameters, b.annex_parameters,
                      b.regulations, b.design_values, b.intermediate_results, b.explanatory_sketches,
                      b.results_level, b.detail, b.suppress_numbering, b.photorealistic};
    if (std::memcmp(ia, ib, sizeof ia) != 0) return false;
    // The tolerance is absolute: 0.5 and 0.5000005 pass as equal, 0.5 and 0.500002 do not.
    if (std::fabs(a.drawing_scale - b.drawing_scale) > 1e-6 || std::fabs(a.tolerance - b.tolerance) > 1e-6) {
        return false;
    }
    // A null preface equals an empty one; a std::string must not be built from null.
    const std::string pa = a.preface ? a.preface : "";
    const std::string pb = b.preface ? b.preface : "";
    return pa == pb;
}
