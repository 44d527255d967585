// Helpers of the material tests: the text lines of a captured printed list
// without its paragraph records, and a scope that restores the active annex
// blocks the material code reads.

#ifndef GK_TESTS_MATERIAL_SUPPORT_H
#define GK_TESTS_MATERIAL_SUPPORT_H

#include <sstream>
#include <string>

#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "annex/active_nad.h"

// The paragraphs' text: every line that begins with a blank, without it,
// each followed by '\n'. Paragraph and format records never begin with one.
inline std::string Text_Lines(const std::string& bytes) {
    std::istringstream in(bytes);
    std::string line, text;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == ' ') text += line.substr(1) + "\n";
    }
    return text;
}

// Keeps the active Eurocode 3 and Eurocode 9 blocks and restores them, so a
// test may change them in place; also resets the print stream and markup.
class AnnexScope {
public:
    AnnexScope() : di3_(*Active_NAD_DI3()), ec9_(*Active_NAD_EC9()) {
        Active_NAD_DI3()->variant = 0;  // the recommended rules unless a test says otherwise
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    ~AnnexScope() {
        *Active_NAD_DI3() = di3_;
        *Active_NAD_EC9() = ec9_;
        VuzWrt_ResetPrintStream();
        Reset_Report_Markup();
    }
    AnnexScope(const AnnexScope&) = delete;
    AnnexScope& operator=(const AnnexScope&) = delete;

private:
    NadDi3Params di3_;
    NadEc9Params ec9_;
};

inline const std::string kRed = "\xCE{C 1 230 0 0}";
inline const std::string kPurple = "\xCE{C 1 165 75 165}";
inline const std::string kColourOff = "\xCE{C 768}";
inline const std::string kNotOk = kRed + "\xCEHnicht ok !!" + kColourOff;
inline const std::string kNote = kPurple + "\xCEH!!" + kColourOff;
inline const std::string kErrorMark = kRed + "\xCEH!!" + kColourOff;

#endif
