// List tables: reading a table block from a stream, the table sheet behind an
// optional backend, and the table colours.

#include "platform/listlib/list_tables.h"

#include <cstring>

namespace {

VUZTableSheetBackend sheet_backend = nullptr;
int table_colours[kVUZTableColourCount] = {};

}  // namespace

VUZTable* readVUZTableFromFILE(FILE* stream) {
    if (stream == nullptr) return nullptr;
    auto* table = new VUZTable;
    std::string line;
    for (int c; (c = std::fgetc(stream)) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        table->lines.push_back(line);
        const bool end = line == "#END_OF_TEXT";
        line.clear();
        if (end) return table;
    }
    if (!line.empty()) table->lines.push_back(line);
    return table;
}

void deleteVUZTable(VUZTable* table) { delete table; }

void VUZTablePropSheet(const char* title, int flags, const VUZTable* table, const int* placement) {
    if (sheet_backend != nullptr) sheet_backend(title, flags, table, placement);
}

void Set_VUZ_Table_Sheet_Backend(VUZTableSheetBackend backend) { sheet_backend = backend; }

VUZTableSheetBackend VUZ_Table_Sheet_Backend() { return sheet_backend; }

int getVUZTableColours(int* colours) {
    if (colours == nullptr) return 0;
    std::memcpy(colours, table_colours, sizeof table_colours);
    return 1;
}

void setVUZTableColours(const int* colours) {
    if (colours != nullptr) std::memcpy(table_colours, colours, sizeof table_colours);
}

void List_Tables_Reset() {
    sheet_backend = nullptr;
    std::memset(table_colours, 0, sizeof table_colours);
}
