// The fixture of the data-check tests: the record's defaults (an IPE300 on
// the right of an IPE400 with bolted cleats) with the uniform bolts applied,
// a list capture, and helpers that find whole list lines.

#ifndef GK_TESTS_JOINT_DATA_CHECK_FIXTURE_H
#define GK_TESTS_JOINT_DATA_CHECK_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joint/connection_data_check.h"
#include "joint/connection_record.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "support/connection_fixture.h"
#include "support/list_capture.h"

class DataCheckTest : public JointTest {
protected:
    OwnedRecord r;
    ListCapture cap;

    void SetUp() override {
        JointTest::SetUp();
        ConnectionRecord_SetDefaults(r.get());
        Apply_Uniform_Grade_And_Bolts(r.get());
    }

    ConnectionSide& right() { return r->side[kSideRight]; }
    ConnectionSide& left() { return r->side[kSideLeft]; }

    // The check with the list at the given level (and messages when asked).
    int Check(int level = 1, int show = 0) { return Check_Connection_Data(r->code, r.get(), cap.stream(), level, show); }
    // The check as the input-file reader runs it: no list, no messages.
    int Check_Quietly() { return Check_Connection_Data(r->code, r.get(), nullptr, 0, 0); }

    // The text lines of the list (each without its leading blank).
    std::vector<std::string> Text_Lines() {
        std::vector<std::string> lines;
        for (const std::string& line : Lines_Of(cap.bytes())) {
            if (!line.empty() && line[0] == ' ') lines.push_back(line.substr(1));
        }
        return lines;
    }
    bool Has_Line(const std::string& line) {
        for (const std::string& l : Text_Lines()) {
            if (l == line) return true;
        }
        return false;
    }
    int Count_Lines(const std::string& line) {
        int n = 0;
        for (const std::string& l : Text_Lines()) n += l == line ? 1 : 0;
        return n;
    }
    // The lines that carry the error mark.
    std::vector<std::string> Error_Lines() {
        std::vector<std::string> errors;
        const std::string mark = Mark_Error();
        for (const std::string& l : Text_Lines()) {
            if (l.find(mark) != std::string::npos) errors.push_back(l);
        }
        return errors;
    }
    // The screen texts of the message windows shown, one string per window
    // with its lines joined by '|'.
    std::vector<std::string> Windows() {
        std::vector<std::string> windows;
        for (const MessageWindow& m : messages.messages()) {
            std::string joined;
            for (const std::string& line : m.lines) joined += (joined.empty() ? "" : "|") + line;
            windows.push_back(joined);
        }
        return windows;
    }
};

// A side's error line: the label, the text and the error mark.
inline std::string Error_Line(const char* label, const char* text) {
    return std::string(label) + text + " " + Mark_Error();
}

#endif
