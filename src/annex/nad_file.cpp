// Annex files, the NADS folder and the migration of the old store (see
// nad_file.h).
//
// Files are never kept open: each operation opens, reads or writes, and
// closes. Paths join their parts with '/'.

#include "annex/nad_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>

#include "annex/nad_file_cache.h"
#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "platform/window/environment.h"

namespace {

const char* const kOldStoreName = "NADs-EC2.DEF";
const char* const kUserFolderName = "NADS";
const char* const kSetStartKey = "#NAD";

// Section keys in the order the writer puts them (and the reader seeks them).
const char* const kKeyEc0 = "#EC0";
const char* const kKeyEc2 = "#EC2";
const char* const kKeyDi3 = "#DI3";
const char* const kKeyEc5 = "#EC5";
const char* const kKeyEc6 = "#EC6";
const char* const kKeyEc9 = "#EC9";

void Write_Section_Key(FILE* file, const char* key) { Stream_Printf(file, "\n\n%s\n", key); }

// Reads the name between 0xAE and 0xAF into the set's name field (cut to its
// 27 characters). An absent name keeps the field.
void Read_Set_Name(FILE* file, NadSet* set) {
    char name[kDelimitedNameMax + 1] = "";
    if (Read_Delimited_Name(file, name) <= 0) return;
    std::snprintf(set->name, sizeof set->name, "%s", name);
}

bool Is_Folder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// One set of the old store, from just after its "#NAD" line: its blocks,
// each found below that line; what the store does not hold keeps its
// defaults. The migrated set has variant 0.
void Migrate_Old_Set(FILE* store, const char* line, const std::string& target) {
    NadSet set{};
    char name[kDelimitedNameMax + 1] = "";
    Read_Old_Set_Head(store, line, &set.country_code, name);
    std::snprintf(set.name, sizeof set.name, "%s", name);
    set.user_defined = 1;
    set.variant = 0;
    NadEc0Params_Defaults(&set.ec0);
    NadEc6Params_Defaults(&set.ec6);
    NadEc9Params_Defaults(&set.ec9);
    // Each block is looked for from the set's head, so a block that ends
    // early cannot hide the headings of the next one.
    const long head = std::ftell(store);
    NadEc2Params_Read(store, &set.ec2);
    if (head >= 0) std::fseek(store, head, SEEK_SET);
    NadDi3Params_Read(store, &set.di3, 0);
    if (head >= 0) std::fseek(store, head, SEEK_SET);
    NadEc5Params_Read(store, &set.ec5, 0);
    if (head >= 0) std::fseek(store, head, SEEK_SET);
    NadEc0Params_Read(store, &set.ec0, 0);

    Forget_Annex_Files();
    FILE* out = std::fopen(target.c_str(), "w");
    if (!out) return;
    Write_NAD_File(out, &set);
    std::fclose(out);
}

}  // namespace

void Read_Old_Set_Head(FILE* store, const char* line, int* country_code, char* name) {
    *country_code = 0;
    name[0] = '\0';
    const char* rest = line + std::strlen(kSetStartKey);
    int consumed = 0;
    bool code_on_line = Scan_Text(rest, " %d%n", country_code, &consumed) == 1;
    if (!code_on_line) {
        Scan_File(store, " %d", country_code);
        Read_Delimited_Name(store, name);
        return;
    }
    const char* open = std::strchr(rest + consumed, kNameOpen);
    if (!open) {
        Read_Delimited_Name(store, name);
        return;
    }
    const char* close = std::strchr(open + 1, kNameClose);
    std::size_t length = close ? static_cast<std::size_t>(close - open - 1) : std::strlen(open + 1);
    if (length > static_cast<std::size_t>(kDelimitedNameMax)) length = kDelimitedNameMax;
    std::memcpy(name, open + 1, length);
    name[length] = '\0';
}

std::string User_NAD_Path(int number) {
    const char* folder = KSVGetEnv("DRAM");
    if (!folder) return std::string();
    return std::string(folder) + "/" + kUserFolderName + "/" + std::to_string(number) + ".NAD";
}

std::string Shipped_NAD_Path(const char* file_name) {
    const char* folder = KSVGetEnv("DATA");
    if (!folder) return std::string();
    return std::string(folder) + "/NAD/" + (file_name ? file_name : "") + ".NAD";
}

void Write_NAD_File(FILE* file, const NadSet* set) {
    if (!file || !set) return;
    Stream_Printf(file, "NAD/Version 1\n\n");
    Stream_Printf(file, " %d %c%s%c %d\n", set->country_code, kNameOpen, set->name, kNameClose, set->variant);
    Write_Section_Key(file, kKeyEc0);
    NadEc0Params_Write(file, &set->ec0);
    Write_Section_Key(file, kKeyEc2);
    NadEc2Params_Write(file, &set->ec2);
    Write_Section_Key(file, kKeyDi3);
    NadDi3Params_Write(file, &set->di3);
    Write_Section_Key(file, kKeyEc5);
    NadEc5Params_Write(file, &set->ec5);
    Write_Section_Key(file, kKeyEc6);
    NadEc6Params_Write(file, &set->ec6);
    Write_Section_Key(file, kKeyEc9);
    NadEc9Params_Write(file, &set->ec9);
}

int Read_NAD_File(FILE* file, NadSet* set) {
    if (!file || !set) return 0;
    int header_version = 0;
    if (Scan_File(file, "NAD/Version %d", &header_version) != 1) return 0;
    Scan_File(file, "%d", &set->country_code);
    Read_Set_Name(file, set);
    Scan_File(file, "%d", &set->variant);

    // Each block is read from just after the first line with its key.
    const char* const keys[] = {kKeyEc0, kKeyEc2, kKeyDi3, kKeyEc5, kKeyEc6, kKeyEc9};
    long after[std::size(keys)];
    nad_io::Find_Key_Lines(file, keys, static_cast<int>(std::size(keys)), after);
    auto at_block = [&](int i) { return after[i] >= 0 && std::fseek(file, after[i], SEEK_SET) == 0; };
    if (at_block(0)) NadEc0Params_Read(file, &set->ec0, 1);
    if (at_block(1)) NadEc2Params_Read(file, &set->ec2);
    if (at_block(2)) NadDi3Params_Read(file, &set->di3, 1);
    if (at_block(3)) NadEc5Params_Read(file, &set->ec5, 1);
    if (at_block(4)) NadEc6Params_Read(file, &set->ec6);
    if (at_block(5)) NadEc9Params_Read(file, &set->ec9);
    return 1;
}

int Read_NAD_By_Number(int number, const char* file_name, NadSet* set) {
    if (!set) return 0;
    const std::string path = number != 0 ? User_NAD_Path(number) : Shipped_NAD_Path(file_name);
    if (path.empty()) return 0;
    FILE* file = Open_Annex_File(path);
    if (!file) return 0;
    if (!Read_NAD_File(file, set)) {
        std::fclose(file);
        return 0;
    }
    set->user_defined = number > 0 ? 1 : 0;
    NadEc1Tables_Load(number, set->name, &set->ec1);
    NadEc1Tables_Set_Variant(&set->ec1, set->variant);
    NadEc2Params_Set_Variant(&set->ec2, set->variant);
    NadDi3Params_Set_Variant(&set->di3, set->variant);
    NadEc5Params_Set_Variant(&set->ec5, set->variant);
    NadEc6Params_Set_Variant(&set->ec6, set->variant);
    NadEc9Params_Set_Variant(&set->ec9, set->variant);
    std::fclose(file);
    return 1;
}

int Store_User_NAD(int number, const NadSet* set) {
    const std::string path = User_NAD_Path(number);
    if (path.empty()) return 0;
    Forget_Annex_Files();
    if (!set) return std::remove(path.c_str()) == 0 ? 1 : 0;
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return 0;
    Write_NAD_File(file, set);
    const bool written = !std::ferror(file);
    return std::fclose(file) == 0 && written ? 1 : 0;
}

int Spool_To_Key(FILE* file, const char* key, const char* stop_key, int* value) {
    if (!file || !key) return 0;
    const long start = std::ftell(file);
    const std::size_t key_length = std::strlen(key);
    const std::size_t stop_length = stop_key ? std::strlen(stop_key) : 0;
    char line[300];
    while (nad_io::Read_Line(file, line, sizeof line)) {
        if (std::strncmp(line, key, key_length) == 0) {
            if (value) {
                int number = 0;
                if (std::strlen(line) >= key_length && Scan_Text(line + key_length, "%d", &number) == 1)
                    *value = number;
            }
            return 1;
        }
        if (stop_length > 0 && std::strncmp(line, stop_key, stop_length) == 0) {
            if (start >= 0) std::fseek(file, start, SEEK_SET);
            return 2;
        }
    }
    if (start >= 0) std::fseek(file, start, SEEK_SET);
    return 0;
}

void Safeguard_Proper_Version() {
    const char* user_folder = KSVGetEnv("DRAM");
    if (!user_folder) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        std::fflush(stdout);
        return;
    }
    const std::string folder = std::string(user_folder) + "/" + kUserFolderName;
    if (Is_Folder(folder)) return;
    std::error_code ec;
    if (!std::filesystem::create_directory(folder, ec) && ec) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        std::fflush(stdout);
        return;
    }
    if (!Is_Folder(folder)) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        std::fflush(stdout);
        return;
    }

    FILE* store = std::fopen((std::string(user_folder) + "/" + kOldStoreName).c_str(), "r");
    if (!store) return;
    int number = 1;
    char line[300];
    while (nad_io::Read_Line(store, line, sizeof line)) {
        if (std::strncmp(line, kSetStartKey, std::strlen(kSetStartKey)) != 0) continue;
        Migrate_Old_Set(store, line, folder + "/" + std::to_string(number) + ".NAD");
        ++number;
    }
    std::fclose(store);
}
