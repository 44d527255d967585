// Export blocks, their keys and value tables, and the keyword lines (see
// export_block.h).

#include "base/export_block.h"

#include <cstdlib>

#include "base/checked_scan.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"

namespace {
// Writes and finds keyword lines and export blocks in a text stream, and looks up a block's reals
// by id. Reading seeks a start line, parses the key, compares it with the wanted key and loads the
// values only on a match. The last key integer then selects one of two constant tables, which turn
// an id into the position of a real. Writing emits start line, key and values in the order the
// reader expects.
constexpr const char* kBlockStart = "<ZPW";
const char* const kKeywords[] = {"#ZPW_??????", "#ZPW_HEADER", "#ZPW_EINWNCHW", "#ZPW_OBJECTS",
                                 "#ZPW_PARAM"};
constexpr int kKeywordCount = sizeof kKeywords / sizeof kKeywords[0];

// The unit of the rotations is the one byte 0x89; the lateral components
// carry the code page 850 bytes 0xC1 and 0xD3 as their index.
const ExportValueName kMemberNames[] = {
    {"ul", "mm", 0},        {"um", "mm", 1},          {"un", "mm", 2},          {"vl", "\x89", 3},
    {"vm", "\x89", 4},      {"vn", "\x89", 5},        {"N", "kN", 6},           {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},     {"T", "kN/m", 9},         {"M\xC1", "kN/m", 10},    {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};
// Ids run on from the member table, but positions start again at 0: id 18 is entry 6 and so names
// real 6. Reordering rows changes which real an id delivers.
const ExportValueName kSupportNames[] = {
    {"ur", "mm", 12},   {"us", "mm", 13},     {"ut", "mm", 14},     {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17},   {"APr", "kN", 18},    {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21},  {"AMs", "kN/m", 22},  {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};
// The counts are written by hand and bound the search in Export_Value_Index, so they must change
// together with the rows.
const ExportValueTable kMemberTable = {kMemberNames, 13};
const ExportValueTable kSupportTable = {kSupportNames, 13};

constexpr int kKindIndex = 6;
// Must stay the position of the "kmod" row in both tables, as Export_Block_Kmod reads this real
// without a lookup.
constexpr int kKmodIndex = 12;

void Clear_Key(ExportBlockKey* key) {
    for (int& item : key->items) item = -1;
}

int Block_Kind(const ExportBlock* block) { return block->key.items[kKindIndex]; }

// Kinds 0 and 1 share the tables of 2 and 3, so their id 24 still resolves to real 12 in a lookup
// by id, while Export_Block_Kmod gives 0.0 for them.
bool Has_Kmod(const ExportBlock* block) {
    const int kind = Block_Kind(block);
    return kind == 2 || kind == 3;
}
}  // namespace

const char* Export_Keyword(int index) {
    if (index < 0 || index >= kKeywordCount) return kKeywords[0];
    return kKeywords[index];
}

int Write_Export_Keyword(FILE* stream, int index) {
    if (stream == nullptr) return 0;
    return Stream_Printf(stream, "\n%s\n", Export_Keyword(index)) < 0 ? 0 : 1;
}

int Seek_Export_Keyword(FILE* stream, int index, int rewind_first) {
    return Seek_Keyword_Line(stream, Export_Keyword(index), rewind_first);
}

int Write_Export_Block_Start(FILE* stream) {
    if (stream == nullptr) return 0;
    return Stream_Printf(stream, "\n%s\n", kBlockStart) < 0 ? 0 : 1;
}

int Seek_Export_Block(FILE* stream, int rewind_first) {
    return Seek_Keyword_Line(stream, kBlockStart, rewind_first);
}

int Read_Export_Block_Key(FILE* stream, ExportBlockKey* key) {
    if (key == nullptr) return 0;
    // Cleared before the stream is checked, so the caller gets a defined key even without a
    // stream.
    Clear_Key(key);
    if (stream == nullptr) return 0;
    for (int i = 0; i < kExportKeyLength; ++i) {
        int value = 0;
        char after = 0;
        // Both conversions must succeed, so a file that ends right after an integer, without a
        // newline, fails.
        if (Scan_File(stream, "%d%c", &value, &after) != 2) return 0;
        // Stored before the separator is judged: "3;4" returns 0 but leaves 3 in the first item.
        key->items[i] = value;
        if (after == '\n') return 1;
        if (after != '|') return 0;
    }
    // Leaves the stream at the line after the key, where the value list begins.
    Skip_Rest_Of_Line(stream);
    return 1;
}

int Write_Export_Block_Key(FILE* stream, const ExportBlockKey* key) {
    if (stream == nullptr || key == nullptr) return 0;
    // All seven items are written, missing ones as -1, so a key read from "3|4" comes out as
    // "3|4|-1|-1|-1|-1|-1".
    for (int i = 0; i < kExportKeyLength; ++i) {
        if (Stream_Printf(stream, "%s%d", i == 0 ? "" : "|", key->items[i]) < 0) return 0;
    }
    return std::fputc('\n', stream) == EOF ? 0 : 1;
}

int Export_Block_Key_Item(const ExportBlockKey* key, int i) {
    if (key == nullptr || i < 0 || i >= kExportKeyLength) return 0;
    return key->items[i];
}

int Match_Export_Block_Key(const ExportBlockKey* key, const ExportBlockKey* wanted) {
    if (wanted == nullptr) return 1;
    if (key == nullptr) return 0;
    for (int i = 0; i < kExportKeyLength; ++i) {
        // Only the wanted side has wildcards: a wanted 3 does not match a -1 left by a short key
        // line.
        if (wanted->items[i] != -1 && wanted->items[i] != key->items[i]) return 0;
    }
    return 1;
}

int Read_Export_Block(FILE* stream, const ExportBlockKey* wanted, ExportBlock* block) {
    if (stream == nullptr || block == nullptr) return 0;
    // Searching from the current position lets repeated calls step through the blocks of a file.
    // Each candidate overwrites the block's key, so after a failed search it holds the last key
    // tried.
    while (Seek_Export_Block(stream, 0)) {
        // A damaged key line is no match: the search goes on at the next block.
        if (!Read_Export_Block_Key(stream, &block->key)) continue;
        // The first match ends the search, even when reading its values fails.
        if (Match_Export_Block_Key(&block->key, wanted))
            return Read_ParamValues(stream, 0, 0, 0, &block->values, 1);
    }
    return 0;
}

int Write_Export_Block(FILE* stream, const ExportBlock* block) {
    if (stream == nullptr || block == nullptr) return 0;
    return Write_Export_Block_Start(stream) && Write_Export_Block_Key(stream, &block->key) &&
                   Write_ParamValues(stream, &block->values)
               ? 1
               : 0;
}

ExportBlock* ExportBlock_Create() {
    auto* block = static_cast<ExportBlock*>(std::calloc(1, sizeof(ExportBlock)));
    // The zeros from calloc would be a real key of kind 0, so the key has to be set to -1 here.
    if (block != nullptr) ExportBlock_Init(block);
    return block;
}

void ExportBlock_Free(ExportBlock* block) {
    if (block == nullptr) return;
    // The values go first because they are reached through the block; the table is not owned and
    // stays.
    Free_ParamValues(&block->values);
    std::free(block);
}

void ExportBlock_Init(ExportBlock* block) {
    if (block == nullptr) return;
    Clear_Key(&block->key);
    Init_ParamValues(&block->values);
    block->table = nullptr;
}

void ExportBlock_Reset(ExportBlock* block) {
    if (block == nullptr) return;
    Clear_Key(&block->key);
    Free_ParamValues(&block->values);
    block->table = nullptr;
}

int ExportBlock_Resize(ExportBlock* block, int ints, int reals, int strings) {
    if (block == nullptr) return 0;
    return Resize_ParamValues(&block->values, ints, reals, strings);
}

void ExportBlock_Clear_Values(ExportBlock* block) {
    if (block != nullptr) Free_ParamValues(&block->values);
}

int Export_Block_Int(const ExportBlock* block, int i) {
    return block ? ParamValues_Int(&block->values, i) : 0;
}

double Export_Block_Real(const ExportBlock* block, int i) {
    return block ? ParamValues_Real(&block->values, i) : 0.0;
}

const char* Export_Block_String(const ExportBlock* block, int i) {
    const char* text = block ? ParamValues_String(&block->values, i) : "";
    return text ? text : "";
}

const ExportValueTable* Export_Value_Table(int kind) {
    switch (kind) {
        case 0:
        case 2:
            return &kMemberTable;
        case 1:
        case 3:
            return &kSupportTable;
        default:
            return nullptr;
    }
}

// Goes by the kind alone and ignores a table set in the block; a cleared key has kind -1 and gives
// none.
const ExportValueTable* Export_Block_Value_Table(const ExportBlock* block) {
    return block ? Export_Value_Table(Block_Kind(block)) : nullptr;
}

int Export_Value_Index(const ExportValueTable* table, int id) {
    if (table == nullptr) return -1;
    for (int i = 0; i < table->count; ++i) {
        if (table->entries[i].id == id) return i;
    }
    return -1;
}

const ExportValueName* Export_Value_Entry(const ExportValueTable* table, int id) {
    const int i = Export_Value_Index(table, id);
    return i < 0 ? nullptr : &table->entries[i];
}

int Export_Block_Values_By_Id(const ExportBlock* block, const int* ids, int n, double* out) {
    if (out == nullptr) return 0;
    // Zeroed before the checks, so failing calls also leave defined results.
    for (int i = 0; i < n; ++i) out[i] = 0.0;
    if (block == nullptr) return 0;
    if (ids == nullptr) {
        // Positions are used directly here, so this works for kinds without a table too.
        for (int i = 0; i < n; ++i) out[i] = ParamValues_Real(&block->values, i);
        return 1;
    }
    // The block's own table takes precedence over the one of its kind. With the support table, id
    // 18 gives index 6 and delivers real 6.
    const ExportValueTable* table = block->table ? block->table : Export_Block_Value_Table(block);
    if (table == nullptr) return 0;
    for (int i = 0; i < n; ++i) {
        const int index = Export_Value_Index(table, ids[i]);
        out[i] = index < 0 ? 0.0 : ParamValues_Real(&block->values, index);
    }
    return 1;
}

double Export_Block_Kmod(const ExportBlock* block) {
    if (block == nullptr || !Has_Kmod(block)) return 0.0;
    return ParamValues_Real(&block->values, kKmodIndex);
}

int Export_Block_First_Int(const ExportBlock* block) {
    if (block == nullptr || !Has_Kmod(block)) return 0;
    return ParamValues_Int(&block->values, 0);
}
