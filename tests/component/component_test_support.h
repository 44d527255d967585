// Helpers of the weld and component tests: the text lines of a captured
// printed list, a scope that keeps the active annex block and the list state,
// plates of a grade-list steel, and a text file in memory to read blocks from.

#ifndef GK_TESTS_COMPONENT_SUPPORT_H
#define GK_TESTS_COMPONENT_SUPPORT_H

#include <cstdio>
#include <sstream>
#include <string>

#include "annex/active_nad.h"
#include "base/run_switches.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/plate_record.h"

// The paragraphs' text: every line that begins with a blank, without it.
inline std::string Text_Lines(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line, text;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == ' ') text += line.substr(1) + "\n";
    }
    return text;
}

// Keeps the active Eurocode 3 block (tests may switch its variant), resets
// the print stream, the markup and the hint flag, and leaves batch mode off.
class AnnexScope {
public:
    AnnexScope() : di3_(*Active_NAD_DI3()) {
        Active_NAD_DI3()->variant = 0;
        Reset_Run_Switches();
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    ~AnnexScope() {
        *Active_NAD_DI3() = di3_;
        Reset_Run_Switches();
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    AnnexScope(const AnnexScope&) = delete;
    AnnexScope& operator=(const AnnexScope&) = delete;

private:
    NadDi3Params di3_;
};

// A plate of the library's grade list (row 0 S235, row 1 S275, row 2 S355),
// checked at its thickness so that f_y and f_u are those of the thickness.
inline PlateRecord Grade_Plate(int row, double t) {
    PlateRecord p;
    Init_Plate(&p);
    p.material.index = row;
    p.t = t;
    Check_Plate(&p, nullptr, 0, kPlateThickness | kPlateMaterial, "");
    return p;
}

// A temporary file holding the text, positioned at its start.
inline FILE* Text_File(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// What a writer puts into a file, as text.
template <typename Writer>
std::string Written(Writer write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string text;
    std::rewind(f);
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    return text;
}

inline const std::string kRed = "\xCE{C 1 230 0 0}";
inline const std::string kPurple = "\xCE{C 1 165 75 165}";
inline const std::string kBlue = "\xCE{C 1 40 140 255}";
inline const std::string kColourOff = "\xCE{C 768}";

#endif
