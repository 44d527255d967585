// Program version texts (see program_version.h).
//
// Invariants: the result buffer always holds a terminated text of at most 255
// characters; a mark only ever overwrites characters the text has, and only
// with two printable characters that follow the '<' on its own line.

#include "base/program_version.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/window/environment.h"

namespace {

constexpr size_t kMaxVersion = 255;

char g_version[kMaxVersion + 1];

// Reads one line without its line end; false at the end of the file.
bool Read_Line(FILE* in, std::string* line) {
    line->clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(in)) != EOF) {
        any = true;
        if (c == '\n') break;
        *line += static_cast<char>(c);
    }
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return any;
}

bool Is_Mark_Character(char c) { return c != '\0' && c != '\r' && c != '\n'; }

}  // namespace

const char* Read_Program_Version(const char* program_folder) {
    const char* exec = KSVGetEnv("EXEC");
    if (!exec) return nullptr;
    const std::string path = std::string(exec) + "/" + (program_folder ? program_folder : "") + "/VERSION";
    FILE* in = std::fopen(path.c_str(), "r");
    if (!in) return nullptr;

    std::string line;
    Read_Line(in, &line);
    if (line.size() > kMaxVersion) line.resize(kMaxVersion);
    std::memcpy(g_version, line.c_str(), line.size() + 1);
    const size_t length = line.size();

    while (Read_Line(in, &line)) {
        for (size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1)) {
            if (length < 2 || at + 2 >= line.size()) continue;
            if (!Is_Mark_Character(line[at + 1]) || !Is_Mark_Character(line[at + 2])) continue;
            g_version[length - 2] = line[at + 1];
            g_version[length - 1] = line[at + 2];
        }
    }
    std::fclose(in);
    return g_version;
}
