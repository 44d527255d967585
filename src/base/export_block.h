// Export blocks and the keyword lines of the environment's export files.
//
// A block is the line "<ZPW" (after an empty line), a key line of seven
// integers joined by "|" ("3|4" on its own: the rest are missing, -1), then a
// value list in the text form of param_object.h. The block kind is the
// seventh key integer; it selects the table that names the block's reals.
// Keyword lines are an empty line and the keyword alone on its line.
//
// Writers return 1 on success and 0 on failure; readers 1 when found and
// read, else 0. Every operation accepts a missing stream or block.

#ifndef GK_BASE_EXPORT_BLOCK_H
#define GK_BASE_EXPORT_BLOCK_H

#include <cstdio>

#include "base/param_object.h"

constexpr int kExportKeyLength = 7;

// Seven integers; -1 marks one missing from a key line, and in a wanted key
// matches any value.
struct ExportBlockKey {
    int items[kExportKeyLength];
};

// The name, unit and id of one real of a block; its position in its table is
// the index of the real in the block's values.
struct ExportValueName {
    const char* name;
    const char* unit;
    int id;
};

struct ExportValueTable {
    const ExportValueName* entries;
    int count;
};

struct ExportBlock {
    ExportBlockKey key;
    ParamValues values;
    const ExportValueTable* table;  // none: the table of the block's kind
};

// Keywords by index: 0 "#ZPW_??????", 1 "#ZPW_HEADER", 2 "#ZPW_EINWNCHW",
// 3 "#ZPW_OBJECTS", 4 "#ZPW_PARAM"; any other index gives the first.
const char* Export_Keyword(int index);
int Write_Export_Keyword(FILE* stream, int index);
// Finds the next line beginning with the keyword (from the start with the
// rewind flag); 1 found, 0 not.
int Seek_Export_Keyword(FILE* stream, int index, int rewind_first);

// "\n<ZPW\n"; 1 or 0.
int Write_Export_Block_Start(FILE* stream);
// Finds the next line beginning with "<ZPW"; 1 or 0.
int Seek_Export_Block(FILE* stream, int rewind_first);

// Sets all seven to -1, then reads up to seven times an integer and the
// character after it: a newline ends the key, "|" goes on, anything else
// fails (0). After the seventh integer followed by "|" the rest of the line
// is skipped. 1 on success.
int Read_Export_Block_Key(FILE* stream, ExportBlockKey* key);
// The seven integers in decimal joined by "|", then "\n"; 1 or 0.
int Write_Export_Block_Key(FILE* stream, const ExportBlockKey* key);
// key[i] for i 0 to 6, else 0 (also for no key).
int Export_Block_Key_Item(const ExportBlockKey* key, int i);
// No wanted key matches every key; otherwise every position matches where
// the wanted integer is -1 or equal. 1 or 0.
int Match_Export_Block_Key(const ExportBlockKey* key, const ExportBlockKey* wanted);

// Finds the next "<ZPW" line (no rewind), reads its key into the block and,
// when it matches the wanted key, the values (counts from the file); repeats
// until a block matches. 1 when one matched and its values were read.
int Read_Export_Block(FILE* stream, const ExportBlockKey* wanted, ExportBlock* block);
// Start line, key line, values; 1 or 0.
int Write_Export_Block(FILE* stream, const ExportBlock* block);

// A new block (key all -1, no values, no table), none when memory is short;
// freed with ExportBlock_Free.
ExportBlock* ExportBlock_Create();
void ExportBlock_Free(ExportBlock* block);
// Key all -1, values empty (not freed: for a fresh record).
void ExportBlock_Init(ExportBlock* block);
// Key all -1, values freed, no own table.
void ExportBlock_Reset(ExportBlock* block);
// Resizes the values; 1 or 0.
int ExportBlock_Resize(ExportBlock* block, int ints, int reals, int strings);
// Frees the values.
void ExportBlock_Clear_Values(ExportBlock* block);

// Value i of the block: 0, 0.0 or "" when absent.
int Export_Block_Int(const ExportBlock* block, int i);
double Export_Block_Real(const ExportBlock* block, int i);
const char* Export_Block_String(const ExportBlock* block, int i);

// Kinds 0 and 2: the member table; 1 and 3: the support table; else none.
const ExportValueTable* Export_Value_Table(int kind);
const ExportValueTable* Export_Block_Value_Table(const ExportBlock* block);
// The index of the id in the table, or -1; the entry, or none.
int Export_Value_Index(const ExportValueTable* table, int id);
const ExportValueName* Export_Value_Entry(const ExportValueTable* table, int id);

// Delivers n reals into out: without ids the first n reals; with ids the
// real at each id's index in the block's table (0.0 for an id not in it).
// 1 on success; 0 with n zeros when there is no block or the kind has no
// table.
int Export_Block_Values_By_Id(const ExportBlock* block, const int* ids, int n, double* out);
// Real 12 for kinds 2 and 3, else 0.0; int 0 for kinds 2 and 3, else 0.
double Export_Block_Kmod(const ExportBlock* block);
int Export_Block_First_Int(const ExportBlock* block);

#endif
