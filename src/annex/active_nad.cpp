// The active national-annex set, the list of sets and the flag pictures (see
// active_nad.h).
//
// Module state: the active set (never filled until first use: country code
// -1), the list of sets (entry 0 "EC-Standardparameter", entry 1
// "Deutschland", then the user sets), the active name and country code, and
// the flag that the EC1 catalogue is still to be loaded.
//
// The active set is read once per set and file bytes: a load of the set that
// was last read completely, from the same file with the same bytes (no annex
// file forgotten since) and not changed since, leaves it as it is. Whatever
// changes the active set other than a load forgets that it was read.

#include "annex/active_nad.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "annex/app_registry.h"
#include "annex/nad_file.h"
#include "annex/nad_file_cache.h"
#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/text_tokens.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"

namespace {

// The warning sheet of a missing set, set by the screen at its start.
MissingNadSetSheet g_missing_set_sheet = nullptr;

}  // namespace

void Set_Missing_NAD_Set_Sheet(MissingNadSetSheet sheet) { g_missing_set_sheet = sheet; }

namespace {

struct ListEntry {
    std::string name;
    int country_code;
    int number;  // 0 built-in, n >= 1 the user file n
    bool readable = true;
};

// A user file whose name line holds no country code shows the neutral flag
// that the list uses for sets without a country.
constexpr int kCountryUnknown = 17;
constexpr std::size_t kTitleMax = 63;

NadSet Never_Filled() {
    NadSet set{};
    set.country_code = -1;
    set.user_defined = -1;
    set.variant = -1;
    return set;
}

NadSet g_active = Never_Filled();
bool g_ec1_pending = true;
std::vector<ListEntry> g_list;
bool g_has_active_name = false;
std::string g_active_name;
int g_active_code = 0;
char g_title[kTitleMax + 1] = "";
std::string g_last_unread_warning;  // the set last reported as unreadable

// Where the active set was last read from completely; valid false when it
// was not, or has been changed since.
struct ReadFrom {
    bool valid = false;
    std::string path;
    int number = 0;
    unsigned generation = 0;
};
ReadFrom g_read_from;

// The user folder as last listed. The listing stands while no annex file has
// been forgotten (the program writes none, the selection sheet has not been
// opened, the annex editor has not run) and the user folder is the same: a
// batch run lists it once.
struct Listed {
    bool valid = false;
    bool has_folder = false;
    std::string folder;
    unsigned generation = 0;
};
Listed g_listed;

bool Listing_Stands(const char* user_folder) {
    return g_listed.valid && g_listed.generation == Annex_Files_Generation() &&
           g_listed.has_folder == (user_folder != nullptr) && (user_folder == nullptr || g_listed.folder == user_folder);
}

// The numbers of the user files DRAM/NADS/<n>.NAD that exist, ascending.
std::vector<int> User_File_Numbers(const char* user_folder) {
    std::vector<int> numbers;
    DOSFindRecord record{};
    const std::string pattern = std::string(user_folder) + "/NADS/*.NAD";
    for (int found = DOSFindFirstFile(pattern.c_str(), &record); found == 0; found = DOSFindNext(&record)) {
        int number = 0;
        char tail = '\0';
        if (Scan_Text(record.name, "%d.NA%c", &number, &tail) != 2 || number < 1) continue;
        // Only a name the program itself forms for that number can be opened by it.
        if (std::string(record.name) != std::to_string(number) + ".NAD") continue;
        numbers.push_back(number);
    }
    DOSFindClose(&record);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// Reads the list entry of a user file: its country code and list name. A
// file that cannot be opened or lacks the annex header is still listed,
// marked unreadable, so that the user sees it and cannot choose it.
void Read_User_Entry(int number, ListEntry* entry) {
    entry->country_code = kCountryUnknown;
    entry->number = number;
    entry->readable = false;
    entry->name = std::to_string(number) + ".NAD";
    FILE* file = Open_Annex_File(User_NAD_Path(number));
    if (!file) return;
    char header[200];
    nad_io::Read_Line(file, header, sizeof header);
    int version = 0;
    entry->readable = Scan_Text(header, "NAD/Version %d", &version) == 1;
    Scan_File(file, " %d", &entry->country_code);
    char name[kDelimitedNameMax + 1] = "";
    Read_Delimited_Name(file, name);
    if (name[0] != '\0') entry->name = name;
    std::fclose(file);
}

void Reset_Set(NadSet* set) {
    if (g_ec1_pending) NadEc1Tables_Load_Definitions(&set->ec1);
    set->country_code = kNadCountryStandard;
    set->user_defined = 0;
    set->variant = 0;
    std::snprintf(set->name, sizeof set->name, "%s", "EC-Standard");
    NadEc0Params_Defaults(&set->ec0);
    NadEc1Tables_Defaults(&set->ec1);
    NadEc2Params_Defaults(&set->ec2);
    NadDi3Params_Defaults(&set->di3);
    NadEc5Params_Defaults(&set->ec5);
    NadEc6Params_Defaults(&set->ec6);
    NadEc9Params_Defaults(&set->ec9);
    g_ec1_pending = false;
}

// Tells the user that the list names a set whose values could not be read:
// the printed list would otherwise state an annex that is not used. Once per
// set name in a row, so repeated loads of the same set do not repeat it.
void Report_Unread_Set(const std::string& name) {
    if (name == g_last_unread_warning) return;
    g_last_unread_warning = name;
    if (Batch_Mode) {
        std::fprintf(stderr,
                     "gelenkanschl: national annex \"%s\": its file cannot be read; the recommended values of the "
                     "Eurocodes are used\n",
                     name.c_str());
        return;
    }
    Hint_Message(cp850("Die Datei des nationalen Anhangs %s%s%s kann nicht gelesen werden; es gelten die "
                       "empfohlenen Werte der Eurocodes"),
                 kNameOpenText, name.c_str(), kNameCloseText);
}

// The warning that the set named by the input file does not exist, and the
// offer to choose another one. Never shown in batch mode.
void Warn_Missing_Set(const std::string& requested) {
    if (Batch_Mode || g_missing_set_sheet == nullptr) return;
    g_missing_set_sheet(requested.c_str());
}

void Ensure_Active(bool with_registry) {
    if (with_registry) Load_App_Registry();
    if (!g_has_active_name) {
        Build_NAD_List();
        g_active_name = kNadNameGermany;
        g_has_active_name = true;
        Load_Active_NAD();
    }
    // A name made active without its set being read (the list was built
    // before any set was needed) gets its set now: never the recommended
    // values under another set's name.
    if (g_active.country_code < 0) Load_Active_NAD();
}

}  // namespace

void Reset_Active_NAD() {
    Forget_Annex_Files();
    NadEc1Tables_Free(&g_active.ec1);
    g_active = Never_Filled();
    g_ec1_pending = true;
    g_list.clear();
    g_has_active_name = false;
    g_active_name.clear();
    g_active_code = 0;
    g_title[0] = '\0';
    g_last_unread_warning.clear();
    g_read_from = ReadFrom{};
    g_listed = Listed{};
}

void Build_NAD_List() {
    if (Listing_Stands(KSVGetEnv("DRAM")) && !g_list.empty()) {
        if (g_listed.has_folder && !g_has_active_name) {
            g_active_name = kNadNameGermany;
            g_has_active_name = true;
        }
        return;
    }
    g_listed.valid = false;
    Safeguard_Proper_Version();
    if (g_list.empty()) {
        g_list.push_back({kNadNameStandard, kNadCountryStandard, 0});
        g_list.push_back({kNadNameGermany, kNadCountryGermany, 0});
    } else {
        g_list.resize(2);
    }
    const char* user_folder = KSVGetEnv("DRAM");
    g_listed = Listed{true, user_folder != nullptr, user_folder ? user_folder : "", Annex_Files_Generation()};
    if (!user_folder) return;
    for (int number : User_File_Numbers(user_folder)) {
        if (g_list.size() >= static_cast<std::size_t>(kNadListMax)) break;
        ListEntry entry;
        Read_User_Entry(number, &entry);
        g_list.push_back(entry);
    }
    if (!g_has_active_name) {
        g_active_name = kNadNameGermany;
        g_has_active_name = true;
    }
}

void Load_Active_NAD() {
    int number = 0;
    const char* file_name = kNadNameGermany;
    auto found = std::find_if(g_list.begin(), g_list.end(),
                              [](const ListEntry& e) { return g_has_active_name && e.name == g_active_name; });
    if (found != g_list.end()) {
        g_active_code = found->country_code;
        number = found->number;
        if (number == 0) file_name = found == g_list.begin() ? "Standard" : kNadNameGermany;
    } else {
        g_active_name = kNadNameGermany;
        g_has_active_name = true;
        g_active_code = g_list.size() > 1 ? g_list[1].country_code : kNadCountryGermany;
        number = g_list.size() > 1 ? g_list[1].number : 0;
    }
    const std::string path = number != 0 ? User_NAD_Path(number) : Shipped_NAD_Path(file_name);
    if (g_read_from.valid && g_read_from.number == number && g_read_from.path == path && !path.empty() &&
        g_read_from.generation == Annex_Files_Generation()) {
        if (g_last_unread_warning == g_active_name) g_last_unread_warning.clear();
        return;
    }
    g_read_from.valid = false;
    Reset_Set(&g_active);
    if (Read_NAD_By_Number(number, file_name, &g_active)) {
        g_read_from = ReadFrom{true, path, number, Annex_Files_Generation()};
        if (g_last_unread_warning == g_active_name) g_last_unread_warning.clear();
        return;
    }
    // The recommended values of the built-in defaults are exactly what the
    // set "EC-Standardparameter" stands for; every other name would be wrong.
    if (!(number == 0 && g_active_name == kNadNameStandard)) Report_Unread_Set(g_active_name);
}

void Set_Active_NAD(const char* name) {
    Build_NAD_List();
    g_has_active_name = false;
    g_active_name.clear();
    if (!name) {
        g_active_name = kNadNameGermany;
        g_has_active_name = true;
        Load_Active_NAD();
        return;
    }
    const std::string requested = name;
    const bool local = requested == kNadNameLocal;
    g_active_name = local ? std::string(kNadNameGermany) : requested;
    g_has_active_name = true;
    Load_Active_NAD();
    if (!local && g_active_name != requested) Warn_Missing_Set(requested);
}

void Set_Active_NAD_Name(const char* name) {
    if (!name) return;
    g_active_name = name;
    g_has_active_name = true;
}

const char* Get_Active_NAD_Name() {
    Ensure_Active(true);
    return g_active_name.c_str();
}

const char* Get_Active_NAD_Title() {
    Ensure_Active(true);
    if (g_active_name == kNadNameGermany || g_active_name == kNadNameStandard) {
        std::snprintf(g_title, sizeof g_title, "%s", g_active_name.c_str());
    } else {
        std::snprintf(g_title, sizeof g_title, "%s (benutzerdefiniert)", g_active_name.c_str());
    }
    return g_title;
}

int Get_Active_NAD_Code() {
    Ensure_Active(true);
    return g_active_code;
}

NadEc0Params* Active_NAD_EC0() {
    Ensure_Active(true);
    return &g_active.ec0;
}

NadEc1Tables* Active_NAD_EC1() {
    Ensure_Active(true);
    return &g_active.ec1;
}

NadEc2Params* Active_NAD_EC2() {
    Ensure_Active(true);
    return &g_active.ec2;
}

NadEc5Params* Active_NAD_EC5() {
    Ensure_Active(true);
    return &g_active.ec5;
}

NadEc6Params* Active_NAD_EC6() {
    Ensure_Active(true);
    return &g_active.ec6;
}

void Use_DIN1055_EC1_Tables() {
    Ensure_Active(true);
    g_read_from.valid = false;
    NadEc1Tables_Load(0, "DIN 1055-(4+5)", &g_active.ec1);
}

NadDi3Params* Active_NAD_DI3() {
    Ensure_Active(true);
    return &g_active.di3;
}

NadEc9Params* Active_NAD_EC9() {
    Ensure_Active(true);
    return &g_active.ec9;
}

int Active_NAD_Variant() {
    Ensure_Active(true);
    return g_active.variant;
}

const char* Ensure_Active_NAD_Without_Registry() {
    Ensure_Active(false);
    return g_active_name.c_str();
}

int Dump_Active_NAD(const char* path_prefix) {
    Ensure_Active(false);
    const std::string path = std::string(path_prefix ? path_prefix : "") + "_EC2.NAD";
    Forget_Annex_Files();
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return 0;
    Write_NAD_File(file, &g_active);
    const bool written = !std::ferror(file);
    return std::fclose(file) == 0 && written ? 1 : 0;
}

int NAD_List_Count() { return static_cast<int>(g_list.size()); }

const char* NAD_List_Name(int index) {
    if (index < 0 || index >= NAD_List_Count()) return nullptr;
    return g_list[static_cast<std::size_t>(index)].name.c_str();
}

int NAD_List_Country(int index) {
    if (index < 0 || index >= NAD_List_Count()) return -1;
    return g_list[static_cast<std::size_t>(index)].country_code;
}

int NAD_List_Readable(int index) {
    if (index < 0 || index >= NAD_List_Count()) return 0;
    return g_list[static_cast<std::size_t>(index)].readable ? 1 : 0;
}

int NAD_List_Number(int index) {
    if (index < 0 || index >= NAD_List_Count()) return -1;
    return g_list[static_cast<std::size_t>(index)].number;
}
