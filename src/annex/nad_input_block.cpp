// The annex block of the input file and the old store's records (see
// nad_input_block.h).
//
// Module state: the records of the old store in file order (the built-in
// record first), the current record, and whether the store has been loaded.

#include "annex/nad_input_block.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <list>
#include <string>

#include "annex/active_nad.h"
#include "annex/nad_file.h"
#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "platform/window/environment.h"

namespace {

constexpr const char* kBlockKey = kInputNadBlockKey;
constexpr const char* kOldBlockKey = kOldInputNadBlockKey;
constexpr const char* kUnknownName = "*** unbekannt ***";

constexpr double kDefaultLoadFactors[4][7][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};
constexpr double kDefaultCombination[12][3] = {
    {0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6}, {0.7, 0.5, 0.3}, {0, 0, 0},
    {0.5, 0.2, 0},   {0.7, 0.5, 0.2}, {0.6, 0.2, 0},   {0.6, 0.5, 0},   {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5},
};

std::list<LegacyNadRecord> g_records;
std::list<LegacyNadRecord>::iterator g_current = g_records.end();
bool g_loaded = false;

LegacyNadRecord New_Record(int country_code, int origin, const char* name) {
    LegacyNadRecord record{};
    record.country_code = country_code;
    record.origin = origin;
    std::snprintf(record.name, sizeof record.name, "%s", name ? name : "");
    NadEc2Params_Defaults(&record.ec2);
    NadDi3Params_Defaults(&record.di3);
    NadEc5Params_Defaults(&record.ec5);
    std::memcpy(record.load_factors, kDefaultLoadFactors, sizeof record.load_factors);
    std::memcpy(record.combination_factors, kDefaultCombination, sizeof record.combination_factors);
    return record;
}

// The old load-factor block: the word "Lastfaktoren", its version, the
// persistent group, from version 1 the other three groups, then twelve ψ
// triples. The reads are not checked: what cannot be read keeps its value.
// The word is expected where the file stands; otherwise it is looked for as
// a line " Lastfaktoren" from the set's head.
void Read_Load_Factors(FILE* file, long head, LegacyNadRecord* record) {
    int version = 0;
    const long here = std::ftell(file);
    char word[32];
    if (nad_io::Read_Word(file, word, sizeof word) >= 0 && std::strcmp(word, "Lastfaktoren") == 0) {
        Scan_File(file, "%d", &version);
    } else {
        if (here >= 0) std::fseek(file, head >= 0 ? head : here, SEEK_SET);
        if (Spool_To_Key(file, " Lastfaktoren", "#NAD", &version) != 1) return;
    }
    for (int g = 0; g < 4; ++g) {
        if (g > 0 && version < 1) break;
        for (auto& row : record->load_factors[g]) Scan_File(file, "%lf%lf", &row[0], &row[1]);
    }
    for (auto& row : record->combination_factors) Scan_File(file, "%lf%lf%lf", &row[0], &row[1], &row[2]);
}

// The EC2 block stands right after the set's head; the DI3 and EC5 blocks
// are looked for from the head (so an EC2 block that ends early cannot hide
// their headings), and the load factors follow the EC5 block.
void Read_Old_Blocks(FILE* file, LegacyNadRecord* record) {
    const long head = std::ftell(file);
    NadEc2Params_Read(file, &record->ec2);
    if (head >= 0) std::fseek(file, head, SEEK_SET);
    NadDi3Params_Read(file, &record->di3, 0);
    if (head >= 0) std::fseek(file, head, SEEK_SET);
    NadEc5Params_Read(file, &record->ec5, 0);
    Read_Load_Factors(file, head, record);
}

void Load_Old_Store() {
    if (g_loaded) return;
    g_loaded = true;
    g_records.clear();
    g_records.push_back(New_Record(kNadCountryStandard, 0, kNadNameStandard));
    if (const char* dram = KSVGetEnv("DRAM")) {
        if (FILE* store = std::fopen((std::string(dram) + "/NADs-EC2.DEF").c_str(), "r")) {
            char line[200];
            while (nad_io::Read_Line(store, line, sizeof line)) {
                if (std::strncmp(line, "#NAD", 4) != 0) continue;
                int country_code = 0;
                char name[kDelimitedNameMax + 1] = "";
                Read_Old_Set_Head(store, line, &country_code, name);
                LegacyNadRecord record = New_Record(country_code, 1, name);
                Read_Old_Blocks(store, &record);
                g_records.push_back(record);
            }
            std::fclose(store);
        }
    }
    g_current = g_records.begin();
    for (auto it = g_records.begin(); it != g_records.end(); ++it) {
        if (it->country_code == kNadCountryGermany) {
            g_current = it;
            break;
        }
    }
}

bool Factors_Agree(const LegacyNadRecord& a, const LegacyNadRecord& b) {
    for (int g = 0; g < 4; ++g)
        for (int r = 0; r < 7; ++r)
            for (int k = 0; k < 2; ++k)
                if (std::fabs(a.load_factors[g][r][k] - b.load_factors[g][r][k]) > 0.0001) return false;
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 3; ++k)
            if (std::fabs(a.combination_factors[r][k] - b.combination_factors[r][k]) > 0.0001) return false;
    return true;
}

bool Values_Match(const LegacyNadRecord& a, const LegacyNadRecord& b) {
    return !NadEc2Params_Differs(&a.ec2, &b.ec2) && !NadDi3Params_Differs(&a.di3, &b.di3) &&
           !NadEc5Params_Differs(&a.ec5, &b.ec5) && Factors_Agree(a, b);
}

bool Both_German(const LegacyNadRecord& a, const LegacyNadRecord& b) {
    return (a.ec2.variant != 0 && b.ec2.variant != 0) || (a.di3.variant != 0 && b.di3.variant != 0) ||
           (a.ec5.variant != 0 && b.ec5.variant != 0);
}

// The input file's own values were replaced by a stored set that only shares
// their national variant: the user should know which set now applies.
void Report_Variant_Match(const char* name) {
    if (Batch_Mode) {
        std::fprintf(stderr,
                     "gelenkanschl: the input file's own national-annex values differ from the stored set \"%s\"; "
                     "that set is used\n",
                     name);
        return;
    }
    Hint_Message(cp850("Die Werte des nationalen Anhangs in der Eingabedatei weichen vom gespeicherten Satz %s%s%s "
                       "ab; verwendet wird dieser Satz"),
                 kNameOpenText, name, kNameCloseText);
}

}  // namespace

void Reset_Legacy_NAD() {
    g_records.clear();
    g_current = g_records.end();
    g_loaded = false;
}

void Write_ACTIV_NADNAME(FILE* file) {
    if (!file) return;
    const std::string name = Ensure_Active_NAD_Without_Registry();
    Stream_Printf(file, "\n\n%s\n", kBlockKey);
    Write_Delimited_Name(file, name.c_str());
    Stream_Printf(file, "\n");
}

namespace {

// Makes the set named at the file's position active (the name block's
// second line); without a file there, or with an empty name, "Deutschland"
// becomes active without a warning.
void Take_Name_Block(FILE* file) {
    char name[kDelimitedNameMax + 1] = "";
    if (file && Read_Delimited_Name(file, name) > 0) {
        Set_Active_NAD(name);
        return;
    }
    Build_NAD_List();
    Set_Active_NAD_Name(kNadNameGermany);
    Load_Active_NAD();
}

// Reads the old block at the file's position and matches it against the
// old store (the old store loaded).
void Take_Old_Block(FILE* file) {
    g_records.push_back(New_Record(17, 2, kNadNameLocal));
    auto own = std::prev(g_records.end());
    Read_Old_Blocks(file, &*own);
    g_current = own;
    for (auto it = g_records.begin(); it != g_records.end(); ++it) {
        if (it == own) continue;
        const bool by_values = Values_Match(*it, *own);
        if (!by_values && !Both_German(*it, *own)) continue;
        g_current = it;
        g_records.erase(own);
        if (!by_values) Report_Variant_Match(g_current->name);
        break;
    }
}

// Both searches of the input block in one pass from the file's start, as
// Find_Key_Line would make them one after the other: 1 with the file right
// after the first line that starts with the old block's key (which wins
// wherever it stands); otherwise 0 and *after_name the position right after
// the first line that starts with the name block's key, or -1.
int Find_Input_Block(FILE* file, long* after_name) {
    *after_name = -1;
    std::rewind(file);
    const std::size_t old_length = std::strlen(kOldBlockKey);
    const std::size_t name_length = std::strlen(kBlockKey);
    char line[511];
    while (nad_io::Read_Line(file, line, sizeof line)) {
        if (std::strncmp(line, kOldBlockKey, old_length) == 0) return 1;
        if (*after_name < 0 && std::strncmp(line, kBlockKey, name_length) == 0) *after_name = std::ftell(file);
    }
    return 0;
}

}  // namespace

void Read_ACTIV_NADNAME(FILE* file) {
    Take_Name_Block(file && nad_io::Find_Key_Line(kBlockKey, file, nullptr) ? file : nullptr);
}

int Read_ACTIV_NAD_EC2(FILE* file) {
    Load_Old_Store();
    if (!file || !nad_io::Find_Key_Line(kOldBlockKey, file, nullptr)) return 0;
    Take_Old_Block(file);
    return 1;
}

const char* Legacy_NAD_Name() {
    Load_Old_Store();
    return g_current != g_records.end() ? g_current->name : kUnknownName;
}

void Read_Input_NAD_Block(FILE* file) {
    // Read_ACTIV_NAD_EC2, then when it finds no old block Read_ACTIV_NADNAME,
    // with the file read once for both keys.
    Load_Old_Store();
    long after_name = -1;
    if (file && Find_Input_Block(file, &after_name)) {
        Take_Old_Block(file);
        const std::string name = Legacy_NAD_Name();
        Set_Active_NAD(name.c_str());
        return;
    }
    Take_Name_Block(after_name >= 0 && std::fseek(file, after_name, SEEK_SET) == 0 ? file : nullptr);
}

void NAD_Startup_Hook(int) {}

void Call_Write_ACTIV_NADNAME(FILE* file) { Write_ACTIV_NADNAME(file); }

int Legacy_NAD_Count() {
    Load_Old_Store();
    return static_cast<int>(g_records.size());
}

const LegacyNadRecord* Legacy_NAD_Record(int index) {
    Load_Old_Store();
    if (index < 0 || index >= Legacy_NAD_Count()) return nullptr;
    auto it = g_records.begin();
    std::advance(it, index);
    return &*it;
}
