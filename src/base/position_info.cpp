// The position title file (see position_info.h).
//
// Lines are read whole: a line longer than the part kept is cut and the rest
// of it is dropped, so an over-long title line never turns the one-line form
// into the three-line form.

#include "base/position_info.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/work_path.h"

namespace {

constexpr int kFirstLineChars = 100;
constexpr int kNumberLineChars = 10;
constexpr int kTitleLineChars = 100;

char title_file_name[64] = "";
char position_number[kPositionNumberChars + 1] = "";
char position_title[kPositionTitleChars + 1] = "";

// Reads one line, keeps at most keep characters of it without its line end
// (a "\r" before the "\n" included) and drops the rest of the line. False at
// the end of the file when no character was there.
bool Read_Whole_Line(FILE* file, char* buffer, int keep) {
    int length = 0;
    int c = std::fgetc(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        if (length < keep) buffer[length++] = static_cast<char>(c);
        c = std::fgetc(file);
    }
    buffer[length] = '\0';
    if (length > 0 && buffer[length - 1] == '\r') buffer[--length] = '\0';
    return true;
}

void Copy_Cut(char* target, int chars, const char* source, size_t length) {
    const size_t n = length < static_cast<size_t>(chars) ? length : static_cast<size_t>(chars);
    std::memcpy(target, source, n);
    target[n] = '\0';
}

}  // namespace

void Set_Title_File_Name(const char* name) {
    std::snprintf(title_file_name, sizeof title_file_name, "%s", name ? name : "");
}

const char* Position_Number() { return position_number; }
const char* Position_Title() { return position_title; }

void Reset_Position_Info() {
    title_file_name[0] = '\0';
    position_number[0] = '\0';
    position_title[0] = '\0';
}

int Read_Position_Info(const char* work_prefix) {
    const std::string prefix = work_prefix ? work_prefix : "";
    const size_t cut = prefix.find_last_of("/\\");
    const size_t name_start = cut == std::string::npos ? 0 : cut + 1;
    std::string path = prefix.substr(0, name_start) + prefix.substr(name_start, 4) + title_file_name;
    if (path.size() > static_cast<size_t>(kWorkPathMax)) {
        position_number[0] = position_title[0] = '\0';
        return 1;
    }
    return Read_Position_File(path.c_str());
}

int Read_Position_File(const char* path) {
    position_number[0] = '\0';
    position_title[0] = '\0';
    // A FIFO, a device or a folder under the name is never read (a FIFO
    // without a writer would hold the run).
    FILE* file = Open_Regular_File(path, nullptr);
    if (file == nullptr) return 1;
    char first[kFirstLineChars + 1];
    char number[kNumberLineChars + 1];
    char title[kTitleLineChars + 1];
    int result = 0;
    if (!Read_Whole_Line(file, first, kFirstLineChars)) {
        // An empty file: both stay empty.
    } else if (!Read_Whole_Line(file, number, kNumberLineChars)) {
        // One line: "number:title". Without a colon the whole line is the number.
        const char* colon = std::strchr(first, ':');
        if (colon == nullptr) {
            Copy_Cut(position_number, kPositionNumberChars, first, std::strlen(first));
        } else {
            Copy_Cut(position_number, kPositionNumberChars, first, static_cast<size_t>(colon - first));
            Copy_Cut(position_title, kPositionTitleChars, colon + 1, std::strlen(colon + 1));
        }
    } else {
        Copy_Cut(position_number, kPositionNumberChars, number, std::strlen(number));
        if (Read_Whole_Line(file, title, kTitleLineChars)) {
            Copy_Cut(position_title, kPositionTitleChars, title, std::strlen(title));
        } else {
            result = 1;
        }
    }
    std::fclose(file);
    return result;
}
