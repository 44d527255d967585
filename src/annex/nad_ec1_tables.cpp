// The Eurocode 1 tables of an annex set (see nad_ec1_tables.h).
//
// The descriptors, their texts and value arrays are owned by the set's
// NadEc1Tables; they are made when the definition file is read.

#include "annex/nad_ec1_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "annex/nad_file_cache.h"
#include "annex/nad_text_io.h"
#include "base/checked_scan.h"
#include "base/memory.h"
#include "base/stream_print.h"
#include "platform/window/environment.h"

namespace {

const char* const kTag = "NadEc1Tables";
const char* const kStandardSetName = "EC-Standardparameter";
const char* const kCopiedLabel = "benutzerdefiniert, editierbar";

void Free_Text(char** text) {
    if (*text) Track_Free(__FILE__, __LINE__, kTag, *text);
    *text = nullptr;
}

void Set_Text(char** text, const char* value) {
    Free_Text(text);
    *text = Track_Strdup(__FILE__, __LINE__, kTag, value ? value : "");
}

void Free_Table(NadEc1Table** slot) {
    NadEc1Table* table = *slot;
    if (!table) return;
    Free_Text(&table->title);
    Free_Text(&table->subtitle);
    Free_Text(&table->label);
    Free_Text(&table->format);
    if (table->values) Track_Free(__FILE__, __LINE__, kTag, table->values);
    Track_Free(__FILE__, __LINE__, kTag, table);
    *slot = nullptr;
}

int Value_Count(const NadEc1Table& table) { return table.columns * table.rows; }

// Reads one definition after its "#TAB" line. Null when a line or number
// group is missing, a size lies outside the bounds or memory is short.
NadEc1Table* Read_Definition(FILE* file) {
    auto* table = static_cast<NadEc1Table*>(Track_Calloc(__FILE__, __LINE__, kTag, 1, sizeof(NadEc1Table)));
    if (!table) return nullptr;
    NadEc1Table* slot = table;
    char line[199];
    bool ok = nad_io::Read_Line(file, line, sizeof line);
    if (ok) Set_Text(&table->title, line);
    ok = ok && nad_io::Read_Line(file, line, sizeof line);
    if (ok) Set_Text(&table->subtitle, line);
    int second[4] = {};
    ok = ok && Scan_File(file, "%d%d%d%d", &table->left, &table->top, &table->extra_1, &table->extra_2) == 4;
    ok = ok && Scan_File(file, "%d%d%d%d", &second[0], &second[1], &second[2], &second[3]) == 4;
    ok = ok && Scan_File(file, "%d%d", &table->columns, &table->rows) == 2;
    char format[64] = "";
    ok = ok && nad_io::Read_Word(file, format, sizeof format) >= 0;
    ok = ok && table->columns >= 1 && table->columns <= kNadEc1MaxColumns && table->rows >= 1 &&
         table->rows <= kNadEc1MaxRows;
    if (ok) {
        Set_Text(&table->format, format);
        table->width = second[0] - table->left;
        table->height = second[1] - table->top;
        table->extra_3 = second[2];
        table->extra_4 = second[3];
        table->values = static_cast<double*>(
            Track_Calloc(__FILE__, __LINE__, kTag, static_cast<size_t>(Value_Count(*table)), sizeof(double)));
        ok = table->values && table->title && table->subtitle && table->format;
    }
    if (!ok) {
        Free_Table(&slot);
        return nullptr;
    }
    return table;
}

void Clear_Values(NadEc1Tables* tables) {
    for (NadEc1Table* table : tables->tables) {
        if (!table) continue;
        table->filled = 0;
        Free_Text(&table->label);
        for (int i = 0; i < Value_Count(*table); ++i) table->values[i] = 0;
    }
    for (int& choice : tables->choices) choice = 0;
}

std::string Shipped_Values_Path() {
    const char* data = KSVGetEnv("DATA");
    return data ? std::string(data) + "/NAD/ZEDA-Tabs.val" : std::string();
}

std::string User_Values_Path() {
    const char* dram = KSVGetEnv("DRAM");
    return dram ? std::string(dram) + "/ZEDA-NADs.def" : std::string();
}

bool Starts_With(const char* line, const char* key) { return std::strncmp(line, key, std::strlen(key)) == 0; }

}  // namespace

int NadEc1Tables_Load_Definitions(NadEc1Tables* tables) {
    if (!tables) return 0;
    for (NadEc1Table*& table : tables->tables) Free_Table(&table);
    for (int& choice : tables->choices) choice = 0;
    const char* data = KSVGetEnv("DATA");
    if (!data) return 0;
    FILE* file = Open_Annex_File(std::string(data) + "/NAD/ZEDA-Tabs.def");
    if (!file) return 0;
    int count = 0;
    char line[199];
    while (nad_io::Read_Line(file, line, sizeof line)) {
        if (!Starts_With(line, "#TAB")) continue;
        int n = 0;
        if (Scan_Text(line + 4, "%d", &n) != 1 || n < 1 || n > kNadEc1TableCount) continue;
        NadEc1Table* table = Read_Definition(file);
        if (!table) break;
        Free_Table(&tables->tables[n - 1]);
        tables->tables[n - 1] = table;
        ++count;
    }
    std::fclose(file);
    return count;
}

void NadEc1Tables_Free(NadEc1Tables* tables) {
    if (!tables) return;
    for (NadEc1Table*& table : tables->tables) Free_Table(&table);
}

void NadEc1Tables_Defaults(NadEc1Tables* tables) {
    if (!tables) return;
    tables->data_a = 2;
    tables->data_b = 2;
    Clear_Values(tables);
    const std::string path = Shipped_Values_Path();
    if (!path.empty()) NadEc1Tables_Search(path.c_str(), kStandardSetName, tables);
}

void NadEc1Tables_Load(int set_number, const char* set_name, NadEc1Tables* tables) {
    if (!tables) return;
    const std::string path = set_number != 0 ? User_Values_Path() : Shipped_Values_Path();
    if (!path.empty()) NadEc1Tables_Search(path.c_str(), set_name, tables);
}

void NadEc1Tables_Search(const char* path, const char* set_name, NadEc1Tables* tables) {
    if (!path || !tables) return;
    FILE* file = Open_Annex_File(path);
    if (!file) return;
    const char* wanted = set_name ? set_name : "";
    char line[300];
    while (nad_io::Read_Line(file, line, sizeof line)) {
        if (!Starts_With(line, "#NAD")) continue;
        if (!nad_io::Read_Line(file, line, sizeof line)) break;
        if (!Starts_With(line, wanted)) continue;
        Scan_File(file, "%d", &tables->mode);
        NadEc1Tables_Read_Body(file, tables);
    }
    std::fclose(file);
}

void NadEc1Tables_Read_Body(FILE* file, NadEc1Tables* tables) {
    if (!file || !tables) return;
    char line[300];
    for (;;) {
        const long start = std::ftell(file);
        if (!nad_io::Read_Line(file, line, sizeof line)) return;
        if (Starts_With(line, "#NAD")) {
            if (start >= 0) std::fseek(file, start, SEEK_SET);
            return;
        }
        if (Starts_With(line, "~TAB")) {
            int n = 0;
            if (Scan_Text(line + 4, "%d", &n) != 1) continue;
            if (n == 99) {
                int count = 0, ignored = 0;
                if (Scan_File(file, "%d%d", &count, &ignored) != 2) continue;
                if (count > kNadEc1TableCount) count = kNadEc1TableCount;
                for (int i = 0; i < count; ++i) {
                    if (Scan_File(file, "%d", &tables->choices[i]) != 1) break;
                }
                continue;
            }
            if (n < 1 || n > kNadEc1TableCount || !tables->tables[n - 1]) continue;
            NadEc1Table* table = tables->tables[n - 1];
            if (!nad_io::Read_Line(file, line, sizeof line)) return;
            Set_Text(&table->label, line);
            for (int i = 0; i < Value_Count(*table); ++i) {
                if (Scan_File(file, "%lf", &table->values[i]) != 1) break;
            }
            table->filled = 1;
            continue;
        }
        if (Starts_With(line, "~DATA")) {
            int ignored = 0;
            Scan_File(file, "%d%d%d", &ignored, &tables->data_a, &tables->data_b);
        }
    }
}

void NadEc1Tables_Write_Body(FILE* file, const NadEc1Tables* tables) {
    if (!file || !tables) return;
    Stream_Printf(file, "~DATA\n");
    Stream_Printf(file, "%d %d %d\n\n", 1, tables->data_a, tables->data_b);
    for (int n = 1; n <= kNadEc1TableCount; ++n) {
        const NadEc1Table* table = tables->tables[n - 1];
        if (!table || !table->filled) continue;
        Stream_Printf(file, "~TAB%d\n", n);
        Stream_Printf(file, "%s\n", table->label ? table->label : "");
        for (int r = 0; r < table->rows; ++r) {
            for (int c = 0; c < table->columns; ++c) Stream_Printf(file, " %6.3f", table->values[table->columns * r + c]);
            Stream_Printf(file, "\n");
        }
        Stream_Printf(file, "\n");
    }
    Stream_Printf(file, "~TAB99\n %d 0", kNadEc1TableCount);
    for (int choice : tables->choices) Stream_Printf(file, " %d", choice);
    Stream_Printf(file, "\n\n");
}

int NadEc1Tables_Save_User(int append, const char* set_name, const NadEc1Tables* tables) {
    if (!tables) return 0;
    const std::string path = User_Values_Path();
    if (path.empty()) return 0;
    Forget_Annex_Files();
    FILE* file = std::fopen(path.c_str(), append ? "a" : "w");
    if (!file) return 0;
    Stream_Printf(file, "#NAD\n");
    Stream_Printf(file, "%s\n", set_name ? set_name : "");
    Stream_Printf(file, "%d\n\n", tables->mode);
    NadEc1Tables_Write_Body(file, tables);
    const bool written = !std::ferror(file);
    return std::fclose(file) == 0 && written ? 1 : 0;
}

void NadEc1Tables_Set_Variant(NadEc1Tables* tables, int variant) {
    if (!tables) return;
    tables->mode = variant != 0 ? 2 : 1;
    NadEc1Table* table = tables->tables[variant != 0 ? 8 : 7];
    if (!table) return;
    Free_Text(&table->label);
    table->filled = 0;
}

int NadEc1Tables_Differs(const NadEc1Tables* a, const NadEc1Tables* b) {
    if (!a || !b) return 1;
    for (int i = 0; i < kNadEc1TableCount; ++i) {
        const NadEc1Table* ta = a->tables[i];
        const NadEc1Table* tb = b->tables[i];
        if (!ta || !tb) continue;
        if ((ta->filled != 0) != (tb->filled != 0)) return 1;
        if (!ta->filled) continue;
        const int n = std::min(Value_Count(*ta), Value_Count(*tb));
        for (int k = 0; k < n; ++k) {
            if (std::fabs(ta->values[k] - tb->values[k]) > 0.0001) return 1;
        }
    }
    for (int i = 0; i < 10; ++i) {
        if (a->choices[i] != b->choices[i]) return 1;
    }
    return a->data_a != b->data_a || a->data_b != b->data_b ? 1 : 0;
}

void NadEc1Tables_Copy(NadEc1Tables* destination, const NadEc1Tables* source) {
    if (!destination || !source || destination == source) return;
    for (int i = 0; i < kNadEc1TableCount; ++i) {
        NadEc1Table* to = destination->tables[i];
        if (!to) continue;
        const NadEc1Table* from = source->tables[i];
        if (!from || !from->filled) {
            to->filled = 0;
            continue;
        }
        Set_Text(&to->label, kCopiedLabel);
        const int n = std::min(Value_Count(*to), Value_Count(*from));
        for (int k = 0; k < n; ++k) to->values[k] = from->values[k];
        to->filled = 1;
    }
    std::memcpy(destination->choices, source->choices, sizeof destination->choices);
    destination->data_a = source->data_a;
    destination->data_b = source->data_b;
}

int NadEc1Tables_Check(const NadEc1Tables*) { return 0; }
