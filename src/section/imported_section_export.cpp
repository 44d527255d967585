// The export of a thin-walled section and the renaming of imported sections
// (contracts in imported_section_export.h).

#include "section/imported_section_export.h"

#include <cstdio>
#include <cstring>

#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "platform/window/environment.h"
#include "section/imported_section.h"
#include "section/lixa_files.h"

namespace {

constexpr char kNameOpen = '\xAE';
constexpr char kNameClose = '\xAF';

bool Write_Body(FILE* f, const LineSectionSource* s) {
    const char* name = s->name;
    if (name == nullptr) name = CurOb_Basicname();
    if (name == nullptr) name = "QImport";
    int a = s->object_number - 1, b = s->object_number;
    if (s->object_number < 1) a = 1000, b = 1001;
    if (Stream_Printf(f, "\nOBJECT\n%d %d %d\n", 1, a, b) <= 0) return false;
    char field[kImportedNameLength + 1];
    std::snprintf(field, sizeof field, "%-24.24s", name);
    Write_Delimited_Name(f, field);
    if (Stream_Printf(f, "\n") <= 0) return false;
    if (Stream_Printf(f, "\nNODES %d\n", s->node_count) <= 0) return false;
    for (int i = 0; i < s->node_count; ++i) {
        int number = 0;
        double y = 0.0, z = 0.0;
        if (!s->node(i, &number, &y, &z, s->user)) return false;
        if (Stream_Printf(f, "%d %.6lg %.6lg\n", number, y, z) <= 0) return false;
    }
    if (Stream_Printf(f, "\nLINES %d\n", s->line_count) <= 0) return false;
    for (int i = 0; i < s->line_count; ++i) {
        int number = 0, start = 0, end = 0;
        double t = 0.0;
        if (!s->line(i, &number, &start, &end, &t, s->user)) return false;
        if (Stream_Printf(f, "%d %d %d %.6lg\n", number, start, end, t) <= 0) return false;
    }
    return true;
}

// The byte after the line that begins with "OBJECT", or none.
const char* After_Object_Line(const char* text) {
    for (const char* line = text; line != nullptr && *line != '\0';) {
        const char* end = std::strchr(line, '\n');
        if (std::strncmp(line, "OBJECT", 6) == 0) return end ? end + 1 : line + std::strlen(line);
        line = end ? end + 1 : nullptr;
    }
    return nullptr;
}

}  // namespace

ImportedSection* Export_Line_Model_To_Lixa(const LineSectionSource* source) {
    if (source == nullptr || source->node_count < 1 || source->line_count < 1 || source->node == nullptr ||
        source->line == nullptr) {
        return nullptr;
    }
    ImportedSection* entry = Write_Xprt_File([](FILE* f, const void* data) {
        return Write_Body(f, static_cast<const LineSectionSource*>(data)) ? 1 : 0;
    }, source);
    if (entry == nullptr) return nullptr;
    if (entry->text == nullptr) {
        // The file did not come back as an export text: nothing joins the list.
        Delete_Imported_Section(entry);
        return nullptr;
    }
    return entry;
}

int Rename_Imported_Section(ImportedSection* entry, const char* name) {
    if (entry == nullptr || name == nullptr || entry->text == nullptr) return 0;
    char* from = const_cast<char*>(After_Object_Line(entry->text));
    if (from == nullptr) return 0;
    char* open = std::strchr(from, kNameOpen);
    if (open == nullptr) return 0;
    char* old = open + 1;
    std::size_t width = 0;
    while (old[width] != kNameClose) {
        if (old[width] == '\n' || old[width] == '\0') return 0;
        ++width;
    }
    if (width == 0) return 0;
    const std::size_t length = std::strlen(name);
    for (std::size_t i = 0; i < width; ++i) old[i] = i < length ? name[i] : ' ';
    for (int i = 0; i < kImportedNameLength; ++i) {
        entry->name[i] = static_cast<std::size_t>(i) < length ? name[i] : ' ';
    }
    return 1;
}
