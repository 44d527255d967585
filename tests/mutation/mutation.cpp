// Mutated inputs, their batch runs and the checks of their lists (see the
// header for the guarantees).

#include "mutation/mutation.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "support/printed_relations.h"

extern char** environ;

namespace mutation {

namespace fs = std::filesystem;

namespace {

// The markup escape of the list's texts; the byte after it is the command.
constexpr char kEscape = '\xCE';

std::string Read_File(const std::string& path, bool* found = nullptr) {
    std::ifstream in(path, std::ios::binary);
    if (found != nullptr) *found = static_cast<bool>(in);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Write_File(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A token written as the program writes it: six decimals for a decimal.
std::string As_Token(double value, bool decimal) {
    if (decimal) return Format("%.6f", value);
    return Format("%.0f", value);
}

}  // namespace

// ------------------------------------------------------------ input files

bool Is_Number(const std::string& text, bool* decimal) {
    if (text.empty()) return false;
    size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (decimal != nullptr) *decimal = point;
    return digits;
}

InputLines Split_Lines(const std::string& bytes) {
    InputLines file;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            file.lines.push_back(bytes.substr(start));
            file.final_newline = false;
            break;
        }
        file.lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    for (size_t i = 0; i < file.lines.size(); ++i) file.origin.push_back(static_cast<int>(i));
    return file;
}

std::string Join_Lines(const InputLines& file) {
    std::string out;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        out += file.lines[i];
        if (i + 1 < file.lines.size() || file.final_newline) out += '\n';
    }
    return out;
}

std::vector<Token> Tokens_Of(const std::string& line, int line_number) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\r' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\r' && line[end] != '\t') ++end;
        Token t;
        t.line = line_number;
        t.index = static_cast<int>(tokens.size());
        t.start = i;
        t.text = line.substr(i, end - i);
        t.number = Is_Number(t.text, &t.decimal);
        tokens.push_back(t);
        i = end;
    }
    return tokens;
}

// ------------------------------------------------------------ mutations

std::string Case::Describe() const {
    std::string out = example + ":";
    for (const Mutation& m : mutations) {
        if (!m.what.empty()) out += " " + m.what + ";";
    }
    out.pop_back();
    return out;
}

const std::vector<unsigned char>& Place_Bytes() {
    static const std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> b;
        for (int c = 0x00; c < 0x20; ++c) {
            if (c != '\n') b.push_back(static_cast<unsigned char>(c));
        }
        b.push_back(0x7F);
        b.push_back(0xFF);
        return b;
    }();
    return bytes;
}

std::string Road::Describe() const {
    static const char* const kCodes[] = {"EC 3", "DIN 18800"};
    static const char* const kMethods[] = {"conventional", "ECCS"};
    static const char* const kTypes[] = {"cleats bolted/welded", "cleats bolted", "end plate", "fin plate"};
    static const char* const kSupports[] = {"main-beam web", "column flange", "plate"};
    static const char* const kSides[] = {"sides as given", "left side present and loaded",
                                         "left side absent but loaded", "the load only on the absent left side"};
    std::string out = "road:";
    if (code >= 0 && code < 2) out += std::string(" ") + kCodes[code] + ",";
    if (method >= 0 && method < 2) out += std::string(" ") + kMethods[method] + ",";
    if (type >= 0 && type < 4) out += std::string(" ") + kTypes[type] + ",";
    if (support >= 0 && support < 3) out += std::string(" ") + kSupports[support] + ",";
    if (second_side >= 0 && second_side < 4) out += std::string(" ") + kSides[second_side] + ",";
    char loads[96];
    std::snprintf(loads, sizeof loads, " V_z x%g, N = %g |V_z|, V_y = %g |V_z|", scale, normal, lateral);
    return out + loads;
}

namespace {
constexpr int kRoadCodes = 2, kRoadMethods = 2, kRoadTypes = 4, kRoadSupports = 3, kRoadSides = 4;
}  // namespace

int Road_Crossings() { return kRoadCodes * kRoadMethods * kRoadTypes * kRoadSupports * kRoadSides; }

Road Road_Crossing(int k) {
    Road r;
    k = ((k % Road_Crossings()) + Road_Crossings()) % Road_Crossings();
    r.code = k % kRoadCodes;
    k /= kRoadCodes;
    r.type = k % kRoadTypes;
    k /= kRoadTypes;
    r.second_side = k % kRoadSides;
    k /= kRoadSides;
    r.support = k % kRoadSupports;
    k /= kRoadSupports;
    r.method = k % kRoadMethods;
    return r;
}

namespace {

// The lines of a side's block: from its "present" line (a 0 or 1 and eight
// decimals) to the line before the other side's; the two blocks have one
// length. False when the file has no two such lines.
bool Side_Blocks(const InputLines& file, int* right, int* left, int* length) {
    std::vector<int> starts;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const std::vector<Token> t = Tokens_Of(file.lines[i], static_cast<int>(i));
        if (t.size() != 9 || (t[0].text != "0" && t[0].text != "1")) continue;
        bool all = true;
        for (size_t k = 1; k < 9; ++k) all = all && t[k].number && t[k].decimal;
        if (all) starts.push_back(static_cast<int>(i));
    }
    if (starts.size() < 2) return false;
    *right = starts[0];
    *left = starts[1];
    *length = starts[1] - starts[0];
    return *left + *length <= static_cast<int>(file.lines.size());
}

int Line_Of_Origin(const InputLines& file, int origin) {
    for (size_t i = 0; i < file.origin.size(); ++i) {
        if (file.origin[i] == origin) return static_cast<int>(i);
    }
    return -1;
}

// The load block: its version line " 1", then " active count 0", then the
// cases of the first table and of the second, each a name line and a line
// of N1 V1z N2 V2z V1y V2y. False when the file has none.
struct LoadBlock {
    int selector_line = -1;  // " active count 0"
    int first = -1;          // the first table's first name line
    int count = 0;
};

bool Load_Block(const InputLines& file, LoadBlock* block) {
    for (size_t i = 0; i + 2 < file.lines.size(); ++i) {
        const std::vector<Token> v = Tokens_Of(file.lines[i], static_cast<int>(i));
        if (v.size() != 1 || v[0].text != "1") continue;
        const std::vector<Token> h = Tokens_Of(file.lines[i + 1], static_cast<int>(i + 1));
        if (h.size() != 3 || !h[0].number || !h[1].number || h[2].text != "0") continue;
        const std::vector<Token> n = Tokens_Of(file.lines[i + 2], static_cast<int>(i + 2));
        if (n.size() != 1 || n[0].number || n[0].text.back() != '~') continue;
        block->selector_line = static_cast<int>(i + 1);
        block->first = static_cast<int>(i + 2);
        block->count = std::max(0, std::atoi(h[1].text.c_str()));
        return block->first + 4 * block->count <= static_cast<int>(file.lines.size());
    }
    return false;
}

Mutation Token_Change(int line, int index, const std::string& value) {
    return {Kind::SetToken, line, index, value, ""};
}

}  // namespace

std::vector<Mutation> Road_Mutations(const InputLines& example, const Road& road) {
    std::vector<Mutation> out;
    int right = 0, left = 0, length = 0;
    LoadBlock loads;
    if (example.lines.size() < 4 || !Side_Blocks(example, &right, &left, &length) || !Load_Block(example, &loads)) {
        return out;
    }
    // The line of uniform_thread, method, support, check_spacings: four
    // lines above the load block's version line.
    const int method_line = loads.selector_line - 5;
    if (method_line < 0 || Tokens_Of(example.lines[method_line], method_line).size() != 4) return out;
    if (road.code >= 0) out.push_back(Token_Change(1, 0, std::to_string(road.code)));
    if (road.type >= 0) out.push_back(Token_Change(3, 2, std::to_string(road.type)));
    if (road.method >= 0) out.push_back(Token_Change(method_line, 1, std::to_string(road.method)));
    if (road.support >= 0) out.push_back(Token_Change(method_line, 2, std::to_string(road.support)));
    if (road.second_side == 1) out.push_back(Token_Change(left, 0, "1"));
    if (road.second_side >= 2) out.push_back(Token_Change(left, 0, "0"));
    for (int c = 0; c < 2 * loads.count; ++c) {
        const int line = loads.first + 2 * c + 1;
        const std::vector<Token> t = Tokens_Of(example.lines[line], line);
        if (t.size() != 6) continue;
        double f[6];
        for (int k = 0; k < 6; ++k) f[k] = std::strtod(t[k].text.c_str(), nullptr);
        // N1 V1z N2 V2z V1y V2y
        double v1 = f[1] * road.scale, v2 = f[3] * road.scale;
        if (road.second_side != 0 && v2 == 0.0) v2 = v1;
        double n1 = road.normal != 0.0 ? road.normal * std::fabs(v1) : f[0];
        double n2 = road.normal != 0.0 ? road.normal * std::fabs(v2) : f[2];
        double y1 = road.lateral != 0.0 ? road.lateral * std::fabs(v1) : f[4];
        double y2 = road.lateral != 0.0 ? road.lateral * std::fabs(v2) : f[5];
        if (road.second_side == 3) n1 = v1 = y1 = 0.0;  // every force on the side that is not there
        const double values[6] = {n1, v1, n2, v2, y1, y2};
        for (int k = 0; k < 6; ++k) {
            const std::string token = As_Token(values[k], true);
            if (token != t[k].text) out.push_back(Token_Change(line, k, token));
        }
    }
    if (!out.empty()) out.front().what = road.Describe();
    return out;
}

InputLines Apply(const InputLines& example, const std::vector<Mutation>& mutations) {
    InputLines file = example;
    for (const Mutation& m : mutations) {
        if (m.kind != Kind::SetToken) continue;
        if (m.line < 0 || m.line >= static_cast<int>(file.lines.size())) continue;
        std::string& line = file.lines[m.line];
        const std::vector<Token> tokens = Tokens_Of(line, m.line);
        if (m.index >= static_cast<int>(tokens.size())) continue;
        const Token& t = tokens[m.index];
        line = line.substr(0, t.start) + m.value + line.substr(t.start + t.text.size());
    }
    for (const Mutation& m : mutations) {
        const int at = Line_Of_Origin(file, m.line);
        switch (m.kind) {
            case Kind::SetToken: break;
            case Kind::DeleteLine:
                if (at < 0) break;
                file.lines.erase(file.lines.begin() + at);
                file.origin.erase(file.origin.begin() + at);
                break;
            case Kind::DoubleLine:
                if (at < 0) break;
                file.lines.insert(file.lines.begin() + at + 1, file.lines[at]);
                file.origin.insert(file.origin.begin() + at + 1, -1);
                break;
            case Kind::SwapLines:
                if (at < 0 || at + 1 >= static_cast<int>(file.lines.size())) break;
                std::swap(file.lines[at], file.lines[at + 1]);
                std::swap(file.origin[at], file.origin[at + 1]);
                break;
            case Kind::EmptyLine:
                if (at < 0) break;
                file.lines[at] = "";
                break;
            case Kind::SwapSides: {
                int right = 0, left = 0, length = 0;
                if (!Side_Blocks(file, &right, &left, &length)) break;
                for (int k = 0; k < length; ++k) {
                    std::swap(file.lines[right + k], file.lines[left + k]);
                    std::swap(file.origin[right + k], file.origin[left + k]);
                }
                break;
            }
        }
    }
    return file;
}

std::vector<Mutation> Single_Mutations(const InputLines& example) {
    std::vector<Mutation> out;
    const int lines = static_cast<int>(example.lines.size());
    for (int l = 0; l < lines; ++l) {
        const std::vector<Token> tokens = Tokens_Of(example.lines[l], l);
        // Each token once in turn a white-space or control byte, the bytes
        // taken in turn along the file.
        for (const Token& t : tokens) {
            const std::vector<unsigned char>& bytes = Place_Bytes();
            const unsigned char byte = bytes[static_cast<size_t>(l * 7 + t.index) % bytes.size()];
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(byte));
            out.push_back({Kind::SetToken, l, t.index, std::string(1, static_cast<char>(byte)),
                           "line " + std::to_string(l + 1) + " token " + std::to_string(t.index + 1) + " " +
                               t.text + " -> the byte " + code});
        }
        for (const Token& t : tokens) {
            if (!t.number) continue;
            const double v = std::strtod(t.text.c_str(), nullptr);
            std::vector<std::pair<std::string, const char*>> values;
            if (t.decimal) {
                values = {{As_Token(0.0, true), "0"},
                          {As_Token(0.001, true), "a tiny positive"},
                          {As_Token(v > 0.0 ? -v : (v < 0.0 ? v * 2.0 : -1.0), true), "a negative"},
                          {As_Token(1.0e9, true), "a huge value"},
                          {As_Token(std::round(v * 10.0) / 100.0, true), "a tenth"}};
            } else {
                // An integer is a code, a switch or a count: below and above
                // its range, one less and one more, and far out.
                values = {{"0", "0"},
                          {"-1", "-1 (below its range)"},
                          {As_Token(v - 1.0, false), "one less"},
                          {As_Token(v + 1.0, false), "one more"},
                          {"99999", "99999 (above its range)"},
                          {"1000000000", "a huge value"}};
            }
            // The neighbour's value on the same line (the one before, or the
            // one after for the first).
            for (int step : {-1, 1}) {
                const int n = t.index + step;
                if (n < 0 || n >= static_cast<int>(tokens.size()) || !tokens[n].number) continue;
                values.push_back({tokens[n].text, "its neighbour's value"});
                break;
            }
            std::set<std::string> seen{t.text};
            for (const auto& [value, why] : values) {
                if (!seen.insert(value).second) continue;
                Mutation m;
                m.kind = Kind::SetToken;
                m.line = l;
                m.index = t.index;
                m.value = value;
                m.what = "line " + std::to_string(l + 1) + " token " + std::to_string(t.index + 1) + " " + t.text +
                         " -> " + value + " (" + why + ")";
                out.push_back(m);
            }
        }
    }
    for (int l = 0; l < lines; ++l) {
        const std::string n = std::to_string(l + 1);
        out.push_back({Kind::DeleteLine, l, 0, "", "line " + n + " deleted"});
        out.push_back({Kind::DoubleLine, l, 0, "", "line " + n + " doubled"});
        if (l + 1 < lines && example.lines[l] != example.lines[l + 1]) {
            out.push_back({Kind::SwapLines, l, 0, "", "lines " + n + " and " + std::to_string(l + 2) + " swapped"});
        }
        if (!Trim(example.lines[l]).empty()) out.push_back({Kind::EmptyLine, l, 0, "", "line " + n + " emptied"});
    }
    int right = 0, left = 0, length = 0;
    if (Side_Blocks(example, &right, &left, &length)) {
        out.push_back({Kind::SwapSides, right, 0, "", "the two sides' blocks swapped"});
    }
    return out;
}

std::vector<std::string> Bundled_Examples(const std::string& source_dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(source_dir + "/examples")) {
        if (entry.is_directory() && fs::exists(entry.path() / "POS1_01.INP")) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<Case> Seeded_Cases(const std::map<std::string, InputLines>& examples, uint64_t seed, size_t count,
                               const Switches* switches) {
    std::vector<Case> singles;
    std::map<std::string, std::vector<Mutation>> by_example;
    for (const auto& [name, file] : examples) {
        by_example[name] = Single_Mutations(file);
        for (const Mutation& m : by_example[name]) singles.push_back({name, {m}});
    }
    // A shuffle of our own: std::shuffle may differ between libraries.
    std::mt19937_64 random(seed);
    for (size_t i = singles.size(); i > 1; --i) {
        const size_t j = static_cast<size_t>(random() % i);
        std::swap(singles[i - 1], singles[j]);
    }
    // Every fourth case combines two or three mutations (a switch turned off
    // and a distance made small together); once the single ones are used
    // up, every case does.
    std::vector<std::string> names;
    for (const auto& [name, list] : by_example) {
        if (!list.empty()) names.push_back(name);
    }

    // Half of them turn a switch over (a 0 made 1 or a 1 made 0) besides
    // one other change: a check switched off lets a value through that
    // the check would refuse.
    std::map<std::string, std::vector<Mutation>> flips;
    for (const auto& [name, list] : by_example) {
        for (const Mutation& m : list) {
            if (m.kind != Kind::SetToken) continue;
            const std::string was = Tokens_Of(examples.at(name).lines[m.line], m.line)[m.index].text;
            if ((was == "0" && m.value == "1") || (was == "1" && m.value == "0")) flips[name].push_back(m);
        }
    }
    // Each combined case draws from a generator of its own (the seed and
    // its number), so that the cases of one example do not depend on what
    // is known of the others.
    auto combined = [&](size_t number) {
        std::mt19937_64 combining(seed ^ (0x9e3779b97f4a7c15ULL * (number + 1)));
        const std::string& name = names[combining() % names.size()];
        const std::vector<Mutation>& list = by_example[name];
        Case c{name, {}};
        const std::vector<Mutation>* off = nullptr;
        if (switches != nullptr && switches->count(name) != 0 && !switches->at(name).empty()) {
            off = &switches->at(name);
        }
        if (off != nullptr && combining() % 2 == 0) {
            // A check switched off and a value of a decimal changed.
            c.mutations.push_back((*off)[combining() % off->size()]);
            for (int tries = 0; tries < 100; ++tries) {
                const Mutation& m = list[combining() % list.size()];
                if (m.kind != Kind::SetToken) continue;
                const Token t = Tokens_Of(examples.at(name).lines[m.line], m.line)[m.index];
                if (!t.decimal) continue;
                c.mutations.push_back(m);
                break;
            }
            return c;
        }
        if (combining() % 2 == 0 && !flips[name].empty()) {
            c.mutations.push_back(flips[name][combining() % flips[name].size()]);
            c.mutations.push_back(list[combining() % list.size()]);
            return c;
        }
        const int n = 2 + static_cast<int>(combining() % 2);
        for (int k = 0; k < n; ++k) c.mutations.push_back(list[combining() % list.size()]);
        return c;
    };
    // A road case: the examples in turn, each through the crossings of the
    // road switches in turn, with loads and none, one or two of the
    // example's mutations drawn from a generator of its own.
    static const double kScales[] = {0.5, 1.0, 2.0, 4.0, 10.0, -0.5, -1.0, -4.0, -10.0};
    static const double kShares[] = {0.0, 0.0, 0.5, -0.5, 1.0, -1.0, 2.0, -2.0};
    size_t roads = 0;
    auto road_case = [&](size_t number) {
        std::mt19937_64 drawing(seed ^ (0xc2b2ae3d27d4eb4fULL * (number + 1)));
        const size_t r = roads++;
        const std::string& name = names[r % names.size()];
        // Each example runs through the crossings in turn from a start of its
        // own, so that a short run already meets every crossing on some
        // example and the first Road_Crossings() of an example meet all.
        const size_t crossing = r / names.size() + (r % names.size()) * 37;
        Road road = Road_Crossing(static_cast<int>(crossing % static_cast<size_t>(Road_Crossings())));
        road.scale = kScales[drawing() % std::size(kScales)];
        road.normal = kShares[drawing() % std::size(kShares)];
        road.lateral = kShares[drawing() % std::size(kShares)];
        Case c{name, Road_Mutations(examples.at(name), road)};
        const std::vector<Token> type = Tokens_Of(examples.at(name).lines[3], 3);
        c.echo = type.size() > 2 && type[2].text == std::to_string(road.type);
        const std::vector<Mutation>& list = by_example[name];
        const int n = static_cast<int>(drawing() % 3);
        for (int k = 0; k < n; ++k) c.mutations.push_back(list[drawing() % list.size()]);
        return c;
    };
    std::vector<Case> cases;
    size_t next_single = 0;
    while (cases.size() < count && !names.empty()) {
        if (cases.size() % 4 == 1) {
            cases.push_back(road_case(cases.size()));
        } else if (cases.size() % 4 == 3 || next_single >= singles.size()) {
            cases.push_back(combined(cases.size()));
        } else {
            cases.push_back(singles[next_single++]);
        }
    }
    return cases;
}

// ------------------------------------------------------------ runs

namespace {

struct Running {
    pid_t pid = -1;
    size_t index = 0;
    std::string folder;
    std::chrono::steady_clock::time_point start;
    bool killed = false;
};

// Starts one batch run in folder: the input and the example's title file
// copied in, EXEC, DATA, TEMP and DRAM set as the example script sets them.
pid_t Start_Run(const Programs& programs, const std::string& example, const std::string& input,
                const std::string& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    Write_File(folder + "/POS1_01.INP", input);
    const std::string title = programs.source_dir + "/examples/" + example + "/POS1_01.TXT";
    if (fs::exists(title)) fs::copy_file(title, folder + "/POS1_01.TXT", ignored);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        for (const char* drop : {"EXEC=", "DATA=", "TEMP=", "DRAM=", "DISPLAY=", "WAYLAND_DISPLAY="}) {
            if (entry.rfind(drop, 0) == 0) goto skip;
        }
        env.push_back(entry);
    skip:;
    }
    env.push_back("EXEC=" + programs.bin_dir);
    env.push_back("DATA=" + programs.data_dir);
    env.push_back("TEMP=" + folder);
    env.push_back("DRAM=" + folder);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string program = programs.bin_dir + "/gelenkanschl";
    std::string prefix = folder + "/POS1";
    std::string a0 = "0", a1 = "1", a2 = "1", refresh = "-refresh";
    char* argv[] = {program.data(), prefix.data(), a0.data(), a1.data(), a2.data(), refresh.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string out = folder + "/run.out";
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

Outcome Collect(const Running& run, int status, const std::string& input) {
    Outcome o;
    o.input = input;
    o.ended = !run.killed;
    if (WIFSIGNALED(status)) o.signal = WTERMSIG(status);
    if (WIFEXITED(status)) o.exit_code = WEXITSTATUS(status);
    o.list = Read_File(run.folder + "/POS1_01.VUZ", &o.has_list);
    bool found = false;
    const std::string after = Read_File(run.folder + "/POS1_01.INP", &found);
    o.input_changed = !found || after != input;
    o.error_text = Read_File(run.folder + "/run.out");
    return o;
}

}  // namespace

void Run_All(const Programs& programs, const std::vector<std::string>& examples, const std::vector<std::string>& inputs,
             int jobs, const std::function<void(size_t, const Outcome&)>& done) {
    jobs = std::max(1, jobs);
    char base_template[] = "/tmp/gkmutXXXXXX";
    const char* base = mkdtemp(base_template);
    if (base == nullptr) return;
    std::vector<Running> slots(static_cast<size_t>(jobs));
    std::vector<bool> busy(static_cast<size_t>(jobs), false);
    size_t next = 0, finished = 0;
    while (finished < inputs.size()) {
        for (size_t s = 0; s < slots.size() && next < inputs.size(); ++s) {
            if (busy[s]) continue;
            Running& r = slots[s];
            r.index = next++;
            r.folder = std::string(base) + "/slot" + std::to_string(s);
            r.killed = false;
            r.start = std::chrono::steady_clock::now();
            r.pid = Start_Run(programs, examples[r.index], inputs[r.index], r.folder);
            if (r.pid < 0) {
                Outcome o;
                o.input = inputs[r.index];
                o.error_text = "the batch program could not be started";
                done(r.index, o);
                ++finished;
                continue;
            }
            busy[s] = true;
        }
        bool any = false;
        for (size_t s = 0; s < slots.size(); ++s) {
            if (!busy[s]) continue;
            Running& r = slots[s];
            int status = 0;
            const pid_t got = waitpid(r.pid, &status, WNOHANG);
            if (got == r.pid) {
                any = true;
                busy[s] = false;
                ++finished;
                done(r.index, Collect(r, status, inputs[r.index]));
                continue;
            }
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - r.start).count();
            // Its process group ends with it (the run is not reaped yet, so
            // the group's number is still its own).
            if (!r.killed && seconds > programs.time_limit) {
                r.killed = true;
                kill(-r.pid, SIGKILL);
            }
        }
        if (!any) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

// ------------------------------------------------------------ the list

std::vector<std::string> Text_Lines(const std::string& list) {
    std::vector<std::string> out;
    // A paragraph's header lines (0x4, -1 ...) start with no blank, its text
    // lines with one; a graphic runs from #SHOWGRAFIC to the next directive.
    bool in_graphic = false;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        std::string line = list.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '#') {
            in_graphic = line.rfind("#SHOWGRAFIC", 0) == 0;
            continue;
        }
        if (in_graphic || line.empty() || line[0] != ' ') continue;
        std::string plain;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] != kEscape) {
                plain += line[i];
                continue;
            }
            if (i + 1 >= line.size()) break;
            const char c = line[++i];
            if (c == '{') {
                const size_t close = line.find('}', i);
                i = close == std::string::npos ? line.size() : close;
            } else if (c == '\\') {
                plain += '_';
            } else if (c == 't') {
                plain += ' ';
            }
        }
        out.push_back(plain);
    }
    return out;
}

namespace {

bool Name_Char(char c) { return c != ' ' && c != '=' && c != ':' && c != '(' && c != ')'; }

bool Name_Like(const std::string& name) {
    if (name.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(name[0]);
    return !(c >= '0' && c <= '9') && c != '-' && c != '.' && c != '+' && c != '/';
}

// The name in front of the '=' at eq: the word before it, without a
// trailing comma; a name in front of "max" or "min" takes that word too.
std::string Name_Before(const std::string& line, size_t eq) {
    size_t end = eq;
    while (end > 0 && line[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 && Name_Char(line[begin - 1])) --begin;
    std::string name = line.substr(begin, end - begin);
    while (!name.empty() && name.front() == ',') name.erase(0, 1);
    return name;
}

}  // namespace

namespace {

// Whether the text between a printed number and the next '=' only carries
// the chain on: "40.0 / 603.2 = 0.066" is one value, the last; a relation
// sign or a separator ends the chain ("40.0 mm > 1.2.d_0 = 26.4 mm").
bool Carries_Chain(const std::string& between, bool has_value) {
    for (char c : between) {
        if (c == '<' || c == '>' || c == ';' || c == ':') return false;
        if (has_value && !(std::isdigit(static_cast<unsigned char>(c)) || std::strchr(" .+-*/()", c) != nullptr)) {
            return false;
        }
    }
    return true;
}

// "= 0.604  <  1": after the number at end, a sign, then 1 as a word.
bool Compared_With_One(const std::string& line, size_t end) {
    size_t u = end;
    while (u < line.size() && line[u] == ' ') ++u;
    if (u >= line.size() || (line[u] != '<' && line[u] != '>' && line[u] != '=')) return false;
    size_t k = u + 1;
    while (k < line.size() && line[k] == ' ') ++k;
    return k < line.size() && line[k] == '1' && (k + 1 == line.size() || line[k + 1] == ' ');
}

}  // namespace

std::vector<Printed> Printed_Values(const std::string& line) {
    std::vector<Printed> out;
    std::string chain_name;
    bool chain = false, has_value = false;
    size_t last_end = 0;
    for (size_t eq = line.find('='); eq != std::string::npos; eq = line.find('=', eq + 1)) {
        const std::string name = Name_Before(line, eq);
        // A name after an operator is part of the chain's formula
        // ("F_v,Rd = a.f_ub.A / g_M2 = 150.80 kN"); one after a word or a
        // separator starts a chain of its own.
        size_t before = eq;
        while (before > 0 && line[before - 1] == ' ') --before;
        before -= std::min(before, name.size());
        while (before > 0 && line[before - 1] == ' ') --before;
        // "V_1,Ed / max U_i": the word max or min belongs to the formula.
        for (const char* word : {"max", "min"}) {
            if (before >= 4 && line.compare(before - 3, 3, word) == 0 && line[before - 4] == ' ') {
                size_t b = before - 4;
                while (b > 0 && line[b - 1] == ' ') --b;
                if (b > 0 && std::strchr("/*+-.(", line[b - 1]) != nullptr) before = b;
            }
        }
        const bool after_operator = before > 0 && std::strchr("/*+-.(", line[before - 1]) != nullptr;
        const bool continuation = chain && (!Name_Like(name) || after_operator) &&
                                  Carries_Chain(line.substr(last_end, eq - last_end), has_value && !after_operator);
        if (!continuation) {
            // A value without a name of its own still counts where it is
            // compared with 1 ("D / (A_D.f_yd) = 1.20  >  1").
            chain = true;
            chain_name = Name_Like(name) ? name : "";
            has_value = false;
        }
        last_end = eq + 1;
        size_t p = eq + 1;
        while (p < line.size() && line[p] == ' ') ++p;
        const char* begin = line.c_str() + p;
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        if (end == begin) continue;
        const std::string number(begin, static_cast<size_t>(end - begin));
        // Only a plain number: "1.min(...)" or "0.5.A" are formulas; hex or
        // exponent forms are no printed values (nan and inf are looked for
        // on their own).
        if (*end != '\0' && *end != ' ' && *end != ',' && *end != '*' && *end != ')' && *end != ';') continue;
        if (number.find_first_of("xXeEnNiI") != std::string::npos) continue;
        if (chain_name.empty() && !Compared_With_One(line, static_cast<size_t>(end - line.c_str()))) {
            chain = false;
            continue;
        }
        Printed printed;
        printed.name = chain_name;
        printed.value = value;
        const size_t point = number.find('.');
        printed.decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
        size_t u = static_cast<size_t>(end - line.c_str());
        last_end = u;
        while (u < line.size() && line[u] == ' ') ++u;
        size_t ue = u;
        while (ue < line.size() && line[ue] != ' ' && line[ue] != ',') ++ue;
        printed.unit = line.substr(u, ue - u);
        printed.compared_with_one = Compared_With_One(line, static_cast<size_t>(end - line.c_str()));
        if (continuation && has_value && !out.empty()) {
            out.back() = printed;
        } else {
            out.push_back(printed);
        }
        has_value = true;
    }
    return out;
}

namespace {

// The lines of the input record: from the heading "1. Eingabeprotokoll" to
// the data check.
std::vector<std::string> Input_Record_Lines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : lines) {
        const std::string t = Trim(line);
        if (!inside) {
            if (t.find("1. Eingabeprotokoll") != std::string::npos) inside = true;
            continue;
        }
        if (t == "Datencheck" || t.rfind("2. ", 0) == 0 || t.find("Eingabedaten") != std::string::npos) break;
        out.push_back(line);
    }
    return out;
}

}  // namespace

std::map<std::string, EchoValue> Echoed_Input(const std::vector<std::string>& lines) {
    std::map<std::string, EchoValue> out;
    std::map<std::string, int> count;
    std::string heading, side;
    for (const std::string& line : Input_Record_Lines(lines)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            heading = Trim(line);
            // "Anschlusskonfiguration links": the side the lines below are of.
            const size_t words = heading.rfind(' ');
            const std::string last = words == std::string::npos ? "" : heading.substr(words + 1);
            if (last == "links" || last == "rechts") side = last;
            continue;
        }
        const size_t colon = line.find(':');
        const std::string label = (colon != std::string::npos && colon < eq) ? Trim(line.substr(0, colon)) : "";
        for (const Printed& p : Printed_Values(line)) {
            if (p.name.empty()) continue;
            const std::string stem = side + "|" + heading + "|" + label + "|" + p.name;
            const std::string key = stem + "#" + std::to_string(count[stem]++);
            out[key] = {p.value, p.decimals};
        }
    }
    return out;
}

namespace {

// Whether a value printed with decimals shows the number.
bool Shows(double printed, int decimals, double number) {
    const double step = std::pow(10.0, -decimals);
    return std::fabs(printed - number) <= 0.5 * step + 1e-9 * std::max(1.0, std::fabs(number));
}

}  // namespace

EchoMap Learn_Echo(const Programs& programs, const std::string& example, const InputLines& file, int jobs) {
    std::vector<std::string> inputs{Join_Lines(file)};
    std::vector<Token> probed;
    std::vector<double> probe_values;
    for (size_t l = 0; l < file.lines.size(); ++l) {
        for (const Token& t : Tokens_Of(file.lines[l], static_cast<int>(l))) {
            if (!t.number) continue;
            const double v = std::strtod(t.text.c_str(), nullptr);
            // A value no other field is likely to hold, or to be derived as.
            const double probe = t.decimal ? std::round((v * 1.37 + 1.3) * 10.0) / 10.0 + 0.3 : v + 1.0;
            InputLines changed = file;
            changed.lines[l] = changed.lines[l].substr(0, t.start) + As_Token(probe, t.decimal) +
                               changed.lines[l].substr(t.start + t.text.size());
            inputs.push_back(Join_Lines(changed));
            probed.push_back(t);
            probe_values.push_back(probe);
        }
    }
    std::vector<std::map<std::string, EchoValue>> echoed(inputs.size());
    Run_All(programs, std::vector<std::string>(inputs.size(), example), inputs, jobs, [&](size_t i, const Outcome& o) {
        if (o.has_list) echoed[i] = Echoed_Input(Text_Lines(o.list));
    });
    std::map<std::string, std::vector<EchoSource>> claims;
    const auto& base = echoed[0];
    for (size_t i = 0; i < probed.size(); ++i) {
        for (const auto& [key, value] : echoed[i + 1]) {
            auto b = base.find(key);
            if (b == base.end()) continue;
            if (probed[i].decimal != (value.decimals > 0)) continue;
            for (double scale : {1.0, 0.001}) {
                const double shown = probe_values[i] * scale;
                if (Shows(value.value, value.decimals, shown) && !Shows(b->second.value, b->second.decimals, shown)) {
                    claims[key].push_back({probed[i].line, probed[i].index, scale});
                    break;
                }
            }
        }
    }
    EchoMap map;
    for (const auto& [key, sources] : claims) {
        if (sources.size() == 1) map[key] = sources[0];
    }
    return map;
}

std::vector<Mutation> Check_Switches(const Programs& programs, const std::string& example, const InputLines& file,
                                     int jobs) {
    std::vector<Mutation> flips;
    std::vector<std::string> inputs{Join_Lines(file)};
    for (const Mutation& m : Single_Mutations(file)) {
        if (m.kind != Kind::SetToken) continue;
        const std::string was = Tokens_Of(file.lines[m.line], m.line)[m.index].text;
        if (!((was == "0" && m.value == "1") || (was == "1" && m.value == "0"))) continue;
        flips.push_back(m);
        inputs.push_back(Join_Lines(Apply(file, {m})));
    }
    const std::string ok = std::string(1, kEscape) + "Hok";
    auto oks = [&](const std::string& list) {
        size_t n = 0;
        for (size_t p = list.find(ok); p != std::string::npos; p = list.find(ok, p + 1)) ++n;
        return n;
    };
    // The printed values: a check that is left out prints fewer (the
    // spacing check prints its distances without a mark).
    auto values = [&](const std::string& list) {
        size_t n = 0;
        for (const std::string& line : Text_Lines(list)) n += Printed_Values(line).size();
        return n;
    };
    std::vector<size_t> count(inputs.size(), 0), printed(inputs.size(), 0);
    std::vector<bool> proven(inputs.size(), false);
    Run_All(programs, std::vector<std::string>(inputs.size(), example), inputs, jobs, [&](size_t i, const Outcome& o) {
        count[i] = oks(o.list);
        printed[i] = values(o.list);
        proven[i] = o.list.find("Nachweis erbracht") != std::string::npos;
    });
    std::vector<Mutation> off;
    for (size_t i = 0; i < flips.size(); ++i) {
        if (proven[i + 1] && (count[i + 1] < count[0] || printed[i + 1] < printed[0])) off.push_back(flips[i]);
    }
    return off;
}

std::vector<Case> Switched_Off_Cases(const std::map<std::string, InputLines>& examples, const Switches& switches,
                                     const std::map<std::string, EchoMap>& echo) {
    std::vector<Case> cases;
    for (const auto& [name, file] : examples) {
        auto off = switches.find(name);
        auto values = echo.find(name);
        if (off == switches.end() || values == echo.end()) continue;
        std::set<std::pair<int, int>> places;
        for (const auto& [key, source] : values->second) places.insert({source.line, source.index});
        for (const Mutation& s : off->second) {
            for (const auto& [line, index] : places) {
                if (line >= static_cast<int>(file.lines.size())) continue;
                const std::vector<Token> tokens = Tokens_Of(file.lines[line], line);
                if (index >= static_cast<int>(tokens.size()) || !tokens[index].decimal) continue;
                const Token& t = tokens[index];
                const double v = std::strtod(t.text.c_str(), nullptr);
                std::set<std::string> seen{t.text};
                for (const auto& [value, why] : std::vector<std::pair<std::string, const char*>>{
                         {As_Token(0.0, true), "0"},
                         {As_Token(0.001, true), "a tiny positive"},
                         {As_Token(std::round(v * 10.0) / 100.0, true), "a tenth"}}) {
                    if (!seen.insert(value).second) continue;
                    Mutation m{Kind::SetToken, line, index, value,
                               "line " + std::to_string(line + 1) + " token " + std::to_string(index + 1) + " " +
                                   t.text + " -> " + value + " (" + why + ")"};
                    cases.push_back({name, {s, m}});
                }
            }
        }
    }
    return cases;
}

// ------------------------------------------------------------ the checks

namespace {

bool Contains(const std::string& s, const char* what) { return s.find(what) != std::string::npos; }

// A word of the lower-cased text: "nan" or "inf" standing alone.
bool Has_Word(const std::string& text, const std::string& word) {
    for (size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + 1)) {
        const bool before = p == 0 || !std::isalnum(static_cast<unsigned char>(text[p - 1]));
        const size_t e = p + word.size();
        const bool after = e >= text.size() || !std::isalnum(static_cast<unsigned char>(text[e]));
        if (before && after) return true;
    }
    return false;
}

// The tolerance band the list names ("(1% Toleranz)"), as a fraction; the
// band a user may set reaches 10 %.
double Named_Band(const std::vector<std::string>& lines) {
    double band = 0.0;
    for (const std::string& line : lines) {
        for (size_t p = line.find("% Toleranz"); p != std::string::npos; p = line.find("% Toleranz", p + 1)) {
            size_t b = p;
            while (b > 0 && (std::isdigit(static_cast<unsigned char>(line[b - 1])) || line[b - 1] == '.')) --b;
            if (b == p) continue;
            band = std::max(band, std::strtod(line.substr(b, p - b).c_str(), nullptr) / 100.0);
        }
    }
    return std::min(band, 0.10);
}

// A utilisation has no unit: "Umfang U = 146.67 cm" is a perimeter. (The
// word after a value may be the next column's name: "U_z,1 = 2.292 F_b,y,1".)
bool Is_Utilisation(const Printed& p) {
    if (p.name != "U" && p.name.rfind("U_", 0) != 0) return false;
    for (const std::string unit : {"mm", "cm", "m", "kN", "N", "MN"}) {
        if (p.unit.rfind(unit, 0) != 0) continue;
        // "mm²", "kNm" and "N/mm²" are units too; "mmax" would not be.
        const char next = p.unit.size() > unit.size() ? p.unit[unit.size()] : ' ';
        if (!std::isalpha(static_cast<unsigned char>(next)) || next == 'm') return false;
    }
    return true;
}

bool Is_Resistance(const Printed& p) {
    if (p.name.find("Rd") == std::string::npos) return false;
    return p.unit == "kN" || p.unit == "kNm" || p.unit == "kN/m" || p.unit.rfind("N/mm", 0) == 0;
}

// The utilisation table's rows: after a heading "Lk  U_..." and its rule,
// each row of a case number and its utilisations.
void Table_Utilisations(const std::vector<std::string>& lines, std::vector<std::pair<double, std::string>>* out) {
    bool in_table = false;
    for (const std::string& line : lines) {
        const std::string t = Trim(line);
        if (t.rfind("Lk ", 0) == 0 && Contains(t, " U")) {
            in_table = true;
            continue;
        }
        if (!in_table) continue;
        if (t.rfind("--", 0) == 0) continue;
        if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) {
            in_table = false;
            continue;
        }
        std::istringstream words(t);
        std::string word;
        words >> word;  // the case number
        while (words >> word) {
            bool decimal = false;
            std::string number = word;
            while (!number.empty() && (number.back() == '*')) number.pop_back();
            if (Is_Number(number, &decimal) && decimal) out->push_back({std::strtod(number.c_str(), nullptr), t});
        }
    }
}

// d_0 of the list: from "1.2.d_0 = 26.4 mm" or "d_0 = 22.0 mm"; else the
// bolt size plus 1 mm, the least clearance there is; 0 when neither shows.
double Hole_Diameter(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const size_t p = line.find("d_0 = ");
        if (p == std::string::npos) continue;
        const double value = std::strtod(line.c_str() + p + 6, nullptr);
        if (p >= 4 && line.compare(p - 4, 4, "1.2.") == 0) return value / 1.2;
        if (p >= 4 && line.compare(p - 4, 4, "2.2.") == 0) return value / 2.2;
        if (p >= 4 && line.compare(p - 4, 4, "2.4.") == 0) return value / 2.4;
        if (p == 0 || line[p - 1] == ' ') return value;
    }
    for (const std::string& line : lines) {
        const size_t p = line.find("Schraubengr");
        if (p == std::string::npos) continue;
        const size_t m = line.find(" M", p);
        if (m != std::string::npos) return std::strtod(line.c_str() + m + 2, nullptr) + 1.0;
    }
    return 0.0;
}

// The lines of the list that carry the error mark "!!": red, or in no
// colour at all. The purple "!!" is a note's (a check the user switched
// off, a value taken from the catalogue) and no error.
std::vector<std::string> Red_Marks(const std::string& list) {
    std::vector<std::string> out;
    const std::string purple = std::string(1, kEscape) + "{C 1 165 75 165}";
    for (size_t p = list.find("!!"); p != std::string::npos; p = list.find("!!", p + 2)) {
        const size_t line_start = list.rfind('\n', p) == std::string::npos ? 0 : list.rfind('\n', p) + 1;
        const size_t colour = list.rfind(std::string(1, kEscape) + "{C ", p);
        const bool is_purple =
            colour != std::string::npos && colour >= line_start && list.compare(colour, purple.size(), purple) == 0;
        if (is_purple) continue;
        size_t line_end = list.find('\n', p);
        if (line_end == std::string::npos) line_end = list.size();
        const std::vector<std::string> text =
            Text_Lines("#SHOWPARA\n" + list.substr(line_start, line_end - line_start) + "\n");
        out.push_back(text.empty() ? "" : Trim(text.front()));
        p = line_end;
    }
    return out;
}

// The lines of the list that carry the purple note mark "!!": a control
// whose outcome the design answers with another model (no contact pressure)
// or a check the user switched off. What such a line compares is no
// utilisation the proof rests on.
std::set<std::string> Noted_Lines(const std::string& list) {
    std::set<std::string> out;
    const std::string purple = std::string(1, kEscape) + "{C 1 165 75 165}";
    for (size_t p = list.find("!!"); p != std::string::npos; p = list.find("!!", p + 2)) {
        const size_t line_start = list.rfind('\n', p) == std::string::npos ? 0 : list.rfind('\n', p) + 1;
        const size_t colour = list.rfind(std::string(1, kEscape) + "{C ", p);
        if (colour == std::string::npos || colour < line_start || list.compare(colour, purple.size(), purple) != 0) {
            continue;
        }
        size_t line_end = list.find('\n', p);
        if (line_end == std::string::npos) line_end = list.size();
        const std::vector<std::string> text =
            Text_Lines("#SHOWPARA\n" + list.substr(line_start, line_end - line_start) + "\n");
        if (!text.empty()) out.insert(Trim(text.front()));
        p = line_end;
    }
    return out;
}

void Add(std::vector<Finding>* out, const std::string& kind, const std::string& detail) {
    out->push_back({kind, detail});
}

std::string Show(double v) { return Format("%g", v); }

// The bolts of the input record and of the spacing check against their
// plates.
void Check_Bolts(const std::vector<std::string>& lines, std::vector<Finding>* out) {
    const double d0 = Hole_Diameter(lines);
    if (d0 <= 0.0) return;
    const double edge = d0 / 2.0;
    // The spacing check's own distances.
    for (const std::string& line : lines) {
        const std::string t = Trim(line);
        if (t.rfind("horizontal:", 0) != 0 && t.rfind("vertikal:", 0) != 0) continue;
        for (const Printed& p : Printed_Values(t)) {
            if (p.name == "e_1" || p.name == "e_2") {
                if (p.value <= edge)
                    Add(out, "proof with a bolt hole outside its plate", t + "  (d_0 = " + Show(d0) + ")");
            } else if (p.name == "p_1" || p.name == "p_2") {
                if (p.value <= d0) Add(out, "proof with overlapping bolt holes", t + "  (d_0 = " + Show(d0) + ")");
            }
            break;  // the first value of the line is the distance
        }
    }
    // The input record: plate sizes, then each bolt line.
    const std::vector<std::string> record = Input_Record_Lines(lines);
    double vertical = 0.0, fin_length = 0.0, gap = 0.0, end_width = 0.0;
    for (const std::string& line : record) {
        for (const Printed& p : Printed_Values(line)) {
            if (p.name == "l_p") vertical = p.value;
            if (p.name == "b_p") end_width = p.value;
            if (p.name == "b_F") vertical = p.value;
            if (p.name == "l_F") fin_length = p.value;
            if (p.name == "b_a") vertical = p.value;
            if (p.name == "s") gap = p.value;
        }
    }
    for (const std::string& line : record) {
        if (!Contains(line, "Schrauben") || !Contains(line, "n_z =")) continue;
        const std::string t = Trim(line);
        double e_z = -1.0, e_x = -1.0, pitches = 0.0, x_pitches = 0.0;
        int n_x = 0;
        bool has_n_x = false;
        for (const Printed& p : Printed_Values(t)) {
            if (p.name == "e_z,0") e_z = p.value;
            if (p.name == "e_x,0") e_x = p.value;
            if (p.name.rfind("p_z,", 0) == 0) {
                pitches += p.value;
                if (p.value <= d0) Add(out, "proof with overlapping bolt holes", t + "  (d_0 = " + Show(d0) + ")");
            }
            if (p.name.rfind("p_x,", 0) == 0) {
                x_pitches += p.value;
                if (p.value <= d0) Add(out, "proof with overlapping bolt holes", t + "  (d_0 = " + Show(d0) + ")");
            }
            if (p.name == "n_x") {
                has_n_x = true;
                n_x = static_cast<int>(p.value);
            }
        }
        const std::string why = t + "  (d_0 = " + Show(d0) + ")";
        if (e_z >= 0.0 && e_z <= edge) Add(out, "proof with a bolt hole outside its plate", why);
        if (e_x >= 0.0 && e_x <= edge) Add(out, "proof with a bolt hole outside its plate", why);
        if (vertical > 0.0 && e_z >= 0.0 && vertical - e_z - pitches <= edge) {
            Add(out, "proof with a bolt hole outside its plate", why + ", plate length " + Show(vertical));
        }
        const bool at_main_beam = Contains(t, "(HT)") || !Contains(t, "(NT)");
        if (end_width > 0.0 && e_x >= 0.0 && !has_n_x && at_main_beam && end_width - 2.0 * e_x <= d0) {
            Add(out, "proof with overlapping bolt holes", why + ", plate width " + Show(end_width));
        }
        if (fin_length > 0.0 && has_n_x && e_x >= 0.0 && n_x >= 1 && fin_length - gap - e_x - x_pitches <= edge) {
            Add(out, "proof with a bolt hole outside its plate",
                why + ", plate length " + Show(fin_length) + ", s " + Show(gap));
        }
    }
    // The bolts' points: no two in one place.
    std::vector<std::pair<double, double>> points;
    for (const std::string& line : lines) {
        const std::string t = Trim(line);
        if (t.rfind("Punktequerschnitt", 0) == 0) {
            points.clear();
            continue;
        }
        if (t.rfind("Punkt ", 0) != 0) continue;
        double y = NAN, z = NAN;
        for (size_t p = t.find("' = "); p != std::string::npos; p = t.find("' = ", p + 1)) {
            const double v = std::strtod(t.c_str() + p + 4, nullptr);
            size_t n = p;
            while (n > 0 && t[n - 1] != ' ') --n;
            if (t[n] == 'y') y = v;
            if (t[n] == 'z') z = v;
        }
        if (std::isnan(y) || std::isnan(z)) continue;
        for (const auto& [py, pz] : points) {
            if (std::hypot(py - y, pz - z) <= d0) {
                Add(out, "proof with two bolts in one hole", t + "  (d_0 = " + Show(d0) + ")");
                break;
            }
        }
        points.push_back({y, z});
    }
}

}  // namespace

namespace {

// How the file's connection record (its lines up to the first empty line of
// the example, where the annex block begins) differs from the example's in
// its lines rather than its values: a line deleted, doubled or emptied.
// Two lines swapped may make another connection's file (a row count with
// its pitches before another); the echo of the input record judges those.
// Empty when it does not.
std::string Record_Damage(const InputLines& file, const InputLines& example) {
    int record_end = static_cast<int>(example.lines.size());
    for (size_t i = 0; i < example.lines.size(); ++i) {
        if (Trim(example.lines[i]).empty()) {
            record_end = static_cast<int>(i);
            break;
        }
    }
    // Lines doubled and deleted again, or changed in their values only,
    // leave the record's lines as they were.
    bool same = file.lines.size() == example.lines.size();
    for (int i = 0; same && i < record_end; ++i) {
        same = Tokens_Of(file.lines[i], i).size() == Tokens_Of(example.lines[i], i).size();
    }
    if (same) return "";
    std::vector<bool> present(static_cast<size_t>(record_end), false);
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const int origin = file.origin[i];
        if (origin < 0) {
            if (static_cast<int>(i) <= record_end) return "line " + std::to_string(i + 1) + " doubled";
            continue;
        }
        if (origin >= record_end) continue;
        present[static_cast<size_t>(origin)] = true;
        if (Trim(file.lines[i]).empty()) return "line " + std::to_string(origin + 1) + " emptied";
    }
    for (int k = 0; k < record_end; ++k) {
        if (!present[static_cast<size_t>(k)]) return "line " + std::to_string(k + 1) + " deleted";
    }
    // A value lost or gained within a line (a blank, tab or carriage return
    // put in a value's place splits its line otherwise).
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const int origin = file.origin[i];
        if (origin < 0 || origin >= record_end) continue;
        const size_t have = Tokens_Of(file.lines[i], static_cast<int>(i)).size();
        const size_t want = Tokens_Of(example.lines[static_cast<size_t>(origin)], origin).size();
        if (have != want) {
            return "line " + std::to_string(i + 1) + " holds " + std::to_string(have) + " values where the example's " +
                   std::to_string(want);
        }
    }
    return "";
}

// The first byte of the file that is neither a value's (the visible ASCII
// characters, 0x80 to 0xFE) nor a blank, tab, carriage return or line end:
// "line N holds the byte 0xNN"; empty when none.
std::string Foreign_Byte(const InputLines& file) {
    for (size_t i = 0; i < file.lines.size(); ++i) {
        for (const char ch : file.lines[i]) {
            const unsigned char c = static_cast<unsigned char>(ch);
            const bool value = (c > 0x20 && c < 0x7F) || (c >= 0x80 && c < 0xFF);
            if (value || c == ' ' || c == '\t' || c == '\r') continue;
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(c));
            return "line " + std::to_string(i + 1) + " holds the byte " + code;
        }
    }
    return "";
}

// The integer of a line's first token; fallback when it has none.
long First_Integer(const InputLines& file, size_t line, long fallback) {
    if (line >= file.lines.size()) return fallback;
    const std::vector<Token> t = Tokens_Of(file.lines[line], static_cast<int>(line));
    if (t.empty() || !t[0].number || t[0].decimal) return fallback;
    return std::strtol(t[0].text.c_str(), nullptr, 10);
}

// The integer the file holds where the example's line of that origin stood
// (a version number changed in its place); fallback when that line is gone
// or holds none.
long Integer_At_Origin(const InputLines& file, int origin, long fallback) {
    const int at = Line_Of_Origin(file, origin);
    return at < 0 ? fallback : First_Integer(file, static_cast<size_t>(at), fallback);
}

// Whether the file's format version (line 1) or sub-version (line 3),
// changed in its place, is older than the example's: such a file is read by
// values, as files of every older version are, and its lines are not held
// to the writer's layout (the echo of its values judges it).
bool Older_Version(const InputLines& file, const InputLines& example) {
    const long ev = First_Integer(example, 0, -1), esub = First_Integer(example, 2, -1);
    const long v = Integer_At_Origin(file, 0, ev), sub = Integer_At_Origin(file, 2, esub);
    return v < ev || (v == ev && sub < esub);
}

// The words of a proof, on either road: the EC 3 list's "Nachweis erbracht"
// and the typified connections' "Nachweis erfüllt!" and "Alle Nachweise
// wurden erfolgreich geführt!" (code page 850).
bool Says_Proven(const std::string& list) {
    return list.find("Nachweis erbracht") != std::string::npos ||
           list.find("Nachweis erf\x81" "llt!") != std::string::npos ||
           list.find("Alle Nachweise wurden erfolgreich gef\x81hrt!") != std::string::npos;
}

// A line that marks a failure on either road: the DIN road's "<====",
// "unzulässig" and "Achtung, ...". (A force or part "nicht berücksichtigt"
// is a finding of its own; a line worded as a note, "Hinweis: ...", is
// neither.)
bool Failure_Mark(const std::string& t) {
    return Contains(t, "<====") || Contains(t, "unzul\x84" "ssig") || Contains(t, "Achtung");
}

// The shape group of a section type, as the section page groups them: the
// I-like types (4, 5, 7, 10, 13), the channels (6, 12), the hollow sections
// (8, 9), the tees (11, 15); every other type is a group of its own. Types of
// one group design one shape.
long Shape_Group(long type) {
    switch (type) {
        case 4:
        case 5:
        case 7:
        case 10:
        case 13: return 4;
        case 6:
        case 12: return 12;
        case 8:
        case 9: return 9;
        case 11:
        case 15: return 11;
        default: return type;
    }
}

// A catalogue section of the file whose type is of another shape group than
// the example's at the same place while its name stays, proven and printed
// under that name with no word of the catalogue: designed as another section
// than it says. A section of a side that is not there is not designed.
void Check_Section_Types(const std::vector<std::string>& lines, const InputLines& file, const InputLines& example,
                         std::vector<Finding>* out) {
    int right = 0, left = 0, length = 0;
    const bool sides = Side_Blocks(file, &right, &left, &length);
    for (size_t i = 0; i + 1 < file.lines.size(); ++i) {
        if (sides) {
            const int at = static_cast<int>(i);
            const int block = (at >= right && at < right + length) ? right
                              : (at >= left && at < left + length) ? left
                                                                   : -1;
            if (block >= 0 && Tokens_Of(file.lines[block], block)[0].text == "0") continue;
        }
        const int origin = file.origin[i];
        if (origin < 0 || origin + 1 >= static_cast<int>(example.lines.size())) continue;
        if (file.origin[i + 1] != origin + 1 || file.lines[i + 1] != example.lines[origin + 1]) continue;
        const std::vector<Token> now = Tokens_Of(file.lines[i], static_cast<int>(i));
        const std::vector<Token> was = Tokens_Of(example.lines[origin], origin);
        const std::vector<Token> name = Tokens_Of(file.lines[i + 1], static_cast<int>(i + 1));
        if (now.size() < 12 || was.size() < 12 || name.size() != 1 || name[0].number) continue;
        if (was[0].text != "1" || now[0].text != "1" || !now[1].number) continue;
        if (Shape_Group(std::strtol(now[1].text.c_str(), nullptr, 10)) ==
            Shape_Group(std::strtol(was[1].text.c_str(), nullptr, 10))) {
            continue;
        }
        std::string section = name[0].text;
        while (!section.empty() && section.back() == '~') section.pop_back();
        if (section.empty()) continue;
        for (const std::string& line : lines) {
            const std::string t = Trim(line);
            if (t != "Profil  " + section && t.rfind("Profil  " + section + ",", 0) != 0) continue;
            if (Contains(t, "Profilkatalog")) continue;
            Add(out, "proof of a catalogue section whose record says another type",
                t + "  (file line " + std::to_string(i + 1) + ": type " + now[1].text + ", the catalogue's " +
                    was[1].text + ")");
            return;
        }
    }
}

// A section a proof names ("Profil  <name>") that no name line of the file
// holds: the run designed a section in place of the one entered (a default
// put in its place), which a proof must never do.
void Check_Sections_Held(const std::vector<std::string>& lines, const InputLines& file, std::vector<Finding>* out) {
    std::set<std::string> names;
    for (size_t i = 0; i < file.lines.size(); ++i) {
        const std::vector<Token> t = Tokens_Of(file.lines[i], static_cast<int>(i));
        if (t.size() != 1 || t[0].number) continue;
        std::string name = t[0].text;
        for (char& c : name) c = c == '~' ? ' ' : c;
        names.insert(Trim(name));
    }
    static const std::string kHead = "Profil  ";
    for (const std::string& line : lines) {
        const size_t at = line.find(kHead);
        if (at == std::string::npos) continue;
        std::string name = line.substr(at + kHead.size());
        name = name.substr(0, std::min(name.find(','), name.find(" (")));
        name = Trim(name);
        if (name.empty() || names.count(name) != 0) continue;
        Add(out, "proof of a section the file does not hold", Trim(line));
        return;
    }
}

}  // namespace

std::vector<Finding> Check(const Outcome& o, const InputLines& file, const EchoMap& echo, const InputLines* example) {
    std::vector<Finding> out;
    if (!o.ended) {
        Add(&out, "hang", "killed at the time limit");
        return out;
    }
    if (o.signal != 0)
        Add(&out, "crash", "ended by signal " + std::to_string(o.signal) + ": " + Trim(o.error_text));
    else if (o.exit_code != 1)
        Add(&out, "crash", "exit code " + std::to_string(o.exit_code) + ": " + Trim(o.error_text));
    if (o.input_changed) Add(&out, "input file changed by the run", "");
    if (!o.has_list) return out;
    // A file of a negative format version is read as a new connection: its
    // values are not the list's, and none of its lines matter.
    const std::vector<Token> first = file.lines.empty() ? std::vector<Token>{} : Tokens_Of(file.lines[0], 0);
    const bool read = first.empty() || !first[0].number || std::strtod(first[0].text.c_str(), nullptr) >= 0.0;
    if (example != nullptr && read) {
        const std::string damage = Older_Version(file, *example) ? "" : Record_Damage(file, *example);
        if (!damage.empty()) Add(&out, "list written for a damaged file", damage);
    }
    const std::string foreign = Foreign_Byte(file);
    if (!foreign.empty()) Add(&out, "list written for a damaged file", foreign);

    const std::vector<std::string> lines = Text_Lines(o.list);
    for (const std::string& line : lines) {
        std::string lower = line;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (Has_Word(lower, "nan") || Has_Word(lower, "inf")) {
            Add(&out, "nan or inf in the list", Trim(line));
            break;
        }
    }

    // A coded value without its text: the C library's "(null)" anywhere, or
    // the three question marks of a code no table holds, in a proof (below).
    for (const std::string& line : lines) {
        if (Contains(line, "(null)")) {
            Add(&out, "a code printed as (null)", Trim(line));
            break;
        }
    }

    // The input record against the file, where the file was read.
    const std::map<std::string, EchoValue> echoed = Echoed_Input(lines);
    LoadBlock example_loads;
    if (example == nullptr || !Load_Block(*example, &example_loads)) example_loads = LoadBlock{};
    int right = 0, left = 0, length = 0;
    const bool sides = Side_Blocks(file, &right, &left, &length);
    // Where a reader takes the example's line l from in the file: at the
    // same place, whatever line now stands there (a reader that follows the
    // file's lines), or where that line itself now stands (a reader that
    // follows the values, as an older version's is read: a line it does not
    // read, deleted, shifts the lines after it and nothing else).
    const auto same_place = [](int l) { return l; };
    const auto own_line = [&file](int l) { return Line_Of_Origin(file, l); };
    for (const auto& entry : echo) {
        // (named apart, not bound: the lambdas below take them by reference)
        const auto& key = entry.first;
        const auto& source = entry.second;
        if (!read) break;
        auto printed = echoed.find(key);
        if (printed == echoed.end()) continue;
        // The token the reader takes by the placement; false when that place
        // holds no number. at: its line in the file.
        const auto token_at = [&](const std::function<int(int)>& place, int* at, std::string* text) {
            *at = place(source.line);
            if (*at < 0 || *at >= static_cast<int>(file.lines.size())) return false;
            const std::vector<Token> tokens = Tokens_Of(file.lines[*at], *at);
            if (source.index >= static_cast<int>(tokens.size()) || !tokens[source.index].number) return false;
            *text = tokens[source.index].text;
            // A load echoes the table the file's selector puts in force, at
            // the same place of that table.
            if (example != nullptr && example_loads.count > 0 && source.line >= example_loads.first &&
                source.line < example_loads.first + 4 * example_loads.count) {
                const int table_lines = 2 * example_loads.count;
                const int in_table = (source.line - example_loads.first) / table_lines;
                const long was = First_Integer(*example, static_cast<size_t>(example_loads.selector_line), 0);
                const int selector = place(example_loads.selector_line);
                const long now = selector < 0 ? was : First_Integer(file, static_cast<size_t>(selector), was);
                const int selected = now == 1 ? 1 : (now == 0 ? 0 : in_table);
                if (was != now && selected != in_table) {
                    const int there = *at + (selected - in_table) * table_lines;
                    if (there >= static_cast<int>(file.lines.size())) return false;
                    const std::vector<Token> other = Tokens_Of(file.lines[static_cast<size_t>(there)], there);
                    if (source.index >= static_cast<int>(other.size()) || !other[source.index].number) return false;
                    *text = other[source.index].text;
                }
            }
            return true;
        };
        // Whether the list shows the value the placement reads: the token's,
        // or, where a list of one side does not name it, the other side's
        // at the same place of its block.
        const auto shows = [&](int at, const std::string& text) {
            if (Shows(printed->second.value, printed->second.decimals,
                      std::strtod(text.c_str(), nullptr) * source.scale))
                return true;
            if (!sides || key.front() != '|') return false;
            int mirror = -1;
            if (at >= right && at < right + length) mirror = at - right + left;
            if (at >= left && at < left + length) mirror = at - left + right;
            if (mirror < 0 || mirror >= static_cast<int>(file.lines.size())) return false;
            const std::vector<Token> m = Tokens_Of(file.lines[mirror], mirror);
            return source.index < static_cast<int>(m.size()) && m[source.index].number &&
                   Shows(printed->second.value, printed->second.decimals,
                         std::strtod(m[source.index].text.c_str(), nullptr) * source.scale);
        };
        int at = -1, own_at = -1;
        std::string text, own_text;
        if (!token_at(same_place, &at, &text)) continue;
        if (shows(at, text)) continue;
        if (token_at(own_line, &own_at, &own_text) && own_at != at && shows(own_at, own_text)) continue;
        Add(&out, "list echoes another input than the file's",
            key + " printed " +
                Format(("%." + std::to_string(printed->second.decimals) + "f").c_str(), printed->second.value) +
                ", file line " + std::to_string(at + 1) + " token " + std::to_string(source.index + 1) + " holds " +
                text);
    }

    // Every relation the list prints, proven or not, holds on its printed
    // numbers and its mark follows the decision it states.
    for (const relations::Fault& f : relations::Relation_Faults(o.list)) {
        Add(&out, f.kind, Trim(relations::Plain(f.line)) + "  (" + f.detail + ")");
    }

    if (!Says_Proven(o.list)) return out;

    const double allowed = 1.0 + Named_Band(lines);
    std::vector<std::pair<double, std::string>> utilisations;
    const std::set<std::string> noted = Noted_Lines(o.list);
    for (const std::string& line : lines) {
        const std::string t = Trim(line);
        if (Contains(t, "nicht ok")) Add(&out, "proof with an error mark", t);
        if (t.rfind("Hinweis", 0) == 0) {
            // A note, which the legend explains.
        } else if (Contains(t, "nicht ber\x81" "cksichtigt")) {
            Add(&out, "proof with a force or part left out", t);
        } else if (Failure_Mark(t)) {
            Add(&out, "proof with a failure mark", t);
        }
        if (Contains(t, "?\?\?")) Add(&out, "proof of a connection with an unknown code (?\?\?)", t);
        const bool note = noted.count(t) > 0;
        for (const Printed& p : Printed_Values(t)) {
            if ((Is_Utilisation(p) || p.compared_with_one) && !note) utilisations.push_back({p.value, t});
            if (Is_Resistance(p) && p.value <= 0.0) Add(&out, "proof with a resistance of 0", t);
        }
    }
    for (const std::string& line : Red_Marks(o.list)) Add(&out, "proof with an error mark", line);
    Table_Utilisations(lines, &utilisations);
    // A proof rests on the utilisations of the load cases designed; a list
    // that prints none designed no load case.
    if (utilisations.empty()) {
        Add(&out, "proof without a utilisation (no load case designed)", "no utilisation printed above the proof");
    }
    for (const auto& [u, line] : utilisations) {
        if (u > allowed + 1e-9) Add(&out, "proof with a utilisation above 1", line);
        if (u < 0.0) Add(&out, "proof with a utilisation of -1 (no resistance)", line);
    }
    Check_Bolts(lines, &out);
    if (example != nullptr) Check_Section_Types(lines, file, *example, &out);
    Check_Sections_Held(lines, file, &out);
    return out;
}

// ------------------------------------------------------------ a whole run

std::map<std::string, InputLines> Load_Examples(const std::string& source_dir) {
    std::map<std::string, InputLines> out;
    for (const std::string& name : Bundled_Examples(source_dir)) {
        out[name] = Split_Lines(Read_File(source_dir + "/examples/" + name + "/POS1_01.INP"));
    }
    return out;
}

void Run_Cases(const Programs& programs, const std::map<std::string, InputLines>& examples,
               const std::map<std::string, EchoMap>& echo, const std::vector<Case>& cases, int jobs,
               const std::function<void(size_t, const CaseResult&)>& done) {
    std::vector<InputLines> files;
    std::vector<std::string> names, inputs;
    for (const Case& c : cases) {
        files.push_back(Apply(examples.at(c.example), c.mutations));
        names.push_back(c.example);
        inputs.push_back(Join_Lines(files.back()));
    }
    static const EchoMap kNone;
    Run_All(programs, names, inputs, jobs, [&](size_t i, const Outcome& o) {
        CaseResult r;
        r.the_case = &cases[i];
        r.file = files[i];
        r.outcome = o;
        auto e = echo.find(cases[i].example);
        r.findings = Check(o, files[i], e == echo.end() || !cases[i].echo ? kNone : e->second,
                           &examples.at(cases[i].example));
        done(i, r);
    });
}

}  // namespace mutation
