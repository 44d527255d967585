// The application registry (see app_registry.h).
//
// Module state: the entries read, whether the registry has been read, the
// selected application number (-1 before the first selection), the current
// entry and whether it applies, and the show-all-rules flag.

#include "annex/app_registry.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/text_fields.h"
#include "base/text_tokens.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"

namespace {

// Builds a table of programs from definition files found one folder level below EXEC and answers
// which parameter items the current program offers. Load_App_Registry collects the folder names,
// Read_Folder turns each usable file into an entry, and Current_App_Number then looks for the
// entry of the current object's number. The queries depend on g_entry_applies: while it is 0 they
// offer everything and do not touch g_current, which may then point at nothing.
// Apply_App_Registry_Choice overrides the automatic selection through the same variables.
struct AppDefEntry {
    std::string name;
    std::string service;
    std::string nads[10];
    bool has_item_string[10] = {};
    int app_number = 0;
    int has_nads = 0;
};

std::vector<AppDefEntry> g_entries;
bool g_read = false;
// -1 makes Current_App_Number search; 0 is a remembered result, namely that no entry applies, and
// stops further searches just as a positive number does.
int g_selected = -1;
int g_current = 0;
int g_entry_applies = 0;
int g_show_all = 1;

// The number after "APP" in a file name (at most four digits); 0 when none.
int App_Number_Of(const char* file_name) {
    // Keeps file_name + 3 inside the string. The width in "%4d" cuts longer numbers: APP12.DEF
    // gives 12, APP12345.DEF gives 1234.
    if (std::strlen(file_name) < 3) return 0;
    int number = 0;
    if (Scan_Text(file_name + 3, "%4d", &number) != 1) return 0;
    return number;
}

// Fills the entry from one definition file. It returns false, and the caller then drops the entry,
// when the file cannot be opened, "#NADS" is not found or its number is 0.
bool Read_Entry(const std::string& path, const char* folder_name, int number, AppDefEntry* entry) {
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    int nads = 0;
    if (!nad_io::Find_Key_Line("#NADS", file, &nads) || nads == 0) {
        std::fclose(file);
        return false;
    }
    if (nads < 0) {
        for (int e = 0; e < 10; ++e) {
            char word[kAppItemWordMax + 1];
            if (nad_io::Read_Word(file, word, sizeof word) < 0) break;
            // A skipped word still uses up its position, so the later words stay with their
            // Eurocode. With "1 1 0 1011", the 0 leaves index 2 without an item string and 1011 is
            // stored at index 3.
            if (std::strlen(word) < 2 && std::strcmp(word, "1") != 0) continue;
            entry->nads[e] = word;
            entry->has_item_string[e] = true;
        }
        entry->has_nads = 1;
    }
    char text[kDelimitedNameMax + 1];
    entry->name = folder_name;
    if (nad_io::Find_Key_Line("#NAME", file, nullptr)) {
        Read_Delimited_Name(file, text);
        entry->name = text;
    }
    entry->service = "Bauteil";
    if (nad_io::Find_Key_Line("#SERVICE", file, nullptr)) {
        Read_Delimited_Name(file, text);
        entry->service = text;
    }
    // Handled after "#SERVICE" because its text has to win when a file holds both.
    if (nad_io::Find_Key_Line("#GROUP", file, nullptr)) {
        nad_io::Read_Line(file, nullptr, 0);
        Read_Delimited_Name(file, text);
        entry->service = text;
    }
    // Upper_Case gets a writable, terminated copy of the name, which is then assigned back.
    std::vector<char> upper(entry->name.begin(), entry->name.end());
    upper.push_back('\0');
    Upper_Case(upper.data());
    entry->name = upper.data();
    entry->app_number = number;
    std::fclose(file);
    return true;
}

void Read_Folder(const std::string& folder, const char* folder_name) {
    DOSFindRecord record{};
    const std::string pattern = folder + "/APP*.DEF";
    for (int found = DOSFindFirstFile(pattern.c_str(), &record); found == 0; found = DOSFindNext(&record)) {
        if (g_entries.size() >= static_cast<std::size_t>(kAppRegistryMax)) break;
        const int number = App_Number_Of(record.name);
        // Drops files whose name yields no positive number; 0 must not be registered, as it stands
        // for "no entry applies" in g_selected.
        if (number < 1) continue;
        AppDefEntry entry;
        if (Read_Entry(folder + "/" + record.name, folder_name, number, &entry)) g_entries.push_back(entry);
    }
    DOSFindClose(&record);
}

}  // namespace

void Reset_App_Registry() {
    g_entries.clear();
    g_read = false;
    g_selected = -1;
    g_current = 0;
    g_entry_applies = 0;
    g_show_all = 1;
}

void Load_App_Registry() {
    if (g_read) return;
    const char* exec = KSVGetEnv("EXEC");
    if (!exec) return;
    std::vector<std::string> folders;
    DOSFindRecord record{};
    const std::string pattern = std::string(exec) + "/*.*";
    // The names are collected and this search closed before Read_Folder starts a search of its own
    // in each folder.
    for (int found = DOSFindFirstDirectory(pattern.c_str(), &record); found == 0; found = DOSFindNext(&record))
        folders.push_back(record.name);
    DOSFindClose(&record);
    if (folders.empty()) return;
    for (const std::string& name : folders) {
        if (g_entries.size() >= static_cast<std::size_t>(kAppRegistryMax)) break;
        Read_Folder(std::string(exec) + "/" + name, name.c_str());
    }
    // Current_App_Number may have been called before the entries were read and have remembered 0;
    // the reset makes it search again in the filled table.
    g_selected = -1;
    Current_App_Number();
    g_read = true;
}

int Current_App_Number() {
    if (g_selected >= 0) return g_selected;
    const int number = CurOb_Application_Number();
    if (number != 0) {
        // The first entry with the number wins, so with duplicates the order in which folders and
        // files were found decides.
        for (std::size_t i = 0; i < g_entries.size(); ++i) {
            if (g_entries[i].app_number != number) continue;
            g_current = static_cast<int>(i);
            g_entry_applies = 1;
            g_show_all = 0;
            g_selected = number;
            return number;
        }
    }
    g_entry_applies = 0;
    g_current = 0;
    g_selected = 0;
    g_show_all = 1;
    return 0;
}

int App_Has_NAD_Lists() {
    if (!g_entry_applies) return 1;
    return g_entries[static_cast<std::size_t>(g_current)].has_nads;
}

int App_NAD_Item_Enabled(int eurocode, int item) {
    // The range test also protects the ten-element arrays indexed below.
    if (!g_entry_applies || eurocode > 9 || eurocode < 0) return 1;
    const AppDefEntry& entry = g_entries[static_cast<std::size_t>(g_current)];
    if (!entry.has_item_string[eurocode]) return 1;
    const std::string& word = entry.nads[eurocode];
    // For the word "1011", item 1 gives 0, item 2 gives 1 and item 4, past the end, gives 0.
    if (item < 0 || word.size() <= static_cast<std::size_t>(item)) return 0;
    return word[static_cast<std::size_t>(item)] != '0' ? 1 : 0;
}

int NAD_Show_All_Rules() { return g_show_all; }

// Sets g_selected to a value that is not negative, so Current_App_Number returns this choice from
// now on instead of searching. The index must be a position in g_entries when entry_applies is
// set; otherwise it is ignored.
void Apply_App_Registry_Choice(int entry_applies, int index) {
    g_entry_applies = entry_applies;
    if (entry_applies) {
        g_current = index;
        g_selected = g_entries[static_cast<std::size_t>(index)].app_number;
        g_show_all = 0;
    } else {
        g_selected = 0;
        g_show_all = 1;
    }
}

int App_Registry_Entry_Applies() { return g_entry_applies; }

int App_Registry_Current() { return g_current; }


int App_Registry_Count() { return static_cast<int>(g_entries.size()); }

// The pointer refers to the entry's own string and holds until the registry is reset.
const char* App_Registry_Name(int index) {
    if (index < 0 || index >= App_Registry_Count()) return nullptr;
    return g_entries[static_cast<std::size_t>(index)].name.c_str();
}

const char* App_Registry_Service(int index) {
    if (index < 0 || index >= App_Registry_Count()) return nullptr;
    return g_entries[static_cast<std::size_t>(index)].service.c_str();
}

int App_Registry_Number(int index) {
    if (index < 0 || index >= App_Registry_Count()) return -1;
    return g_entries[static_cast<std::size_t>(index)].app_number;
}
