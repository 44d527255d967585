// Exchange and conversion files of the imported sections (contracts in
// lixa_files.h).

#include "section/lixa_files.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/memory.h"
#include "base/run_file_set.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "base/work_path.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"
#include "section/replaced_file.h"

namespace {

constexpr const char* kConversionHeader = "FENDA-LIXA-ConversionFile V.1\n";
// 16 MiB is 16777216 bytes, so the size plus the terminating zero still fits the int that
// Read_Lixa_Export passes as text length.
constexpr long kMaxExportBytes = 16L << 20;  // an export text larger than this is no section

// The three settings are shared by all functions here and last until they are set again or
// Reset_Lixa_Files runs. That function repeats these defaults, so a changed default has to be
// changed in both places.
char import_suffix[kLixaSettingMax + 1] = ".GRQ";
char xprt_name[kLixaSettingMax + 1] = "XPRT.TMP";
char caller_name[kLixaSettingMax + 1] = "Q8-KOLV";

// Null leaves the setting as it was, while an empty text clears it. Longer texts are cut at
// kLixaSettingMax, which leaves room for the terminating zero.
void Store_Setting(char* setting, const char* text) {
    if (text == nullptr) return;
    std::size_t n = strnlen(text, kLixaSettingMax);
    std::memcpy(setting, text, n);
    setting[n] = '\0';
}

// The folder part of the work path and the first four characters of its
// file-name part.
int Short_Prefix(char* buffer) {
    char exchange[kWorkPathMax + 1];
    const char* path = Exchange_Work_Path(exchange);
    // Without any separator name stays at the start of the path and the folder part is empty.
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\') name = p + 1;
    }
    std::size_t folder = static_cast<std::size_t>(name - path);
    // For "/tmp/run/Beam07" the folder part has 9 characters and 4 of the name follow, giving
    // "/tmp/run/Beam". A shorter name is taken whole.
    std::size_t n = strnlen(name, 4);
    if (folder + n > static_cast<std::size_t>(kWorkPathMax)) return 0;
    std::memcpy(buffer, path, folder + n);
    buffer[folder + n] = '\0';
    return 1;
}

// Joins three parts in a buffer that must hold kWorkPathMax + 1 characters and must not overlap
// them. The length is checked first, so a result that is too long returns 0 with the buffer
// untouched. The last copy takes the terminating zero along.
int Join(char* buffer, const char* a, const char* b, const char* c) {
    std::size_t na = std::strlen(a), nb = std::strlen(b), nc = std::strlen(c);
    if (na + nb + nc > static_cast<std::size_t>(kWorkPathMax)) return 0;
    std::memcpy(buffer, a, na);
    std::memcpy(buffer + na, b, nb);
    std::memcpy(buffer + na + nb, c, nc + 1);
    return 1;
}

// The entry itself stays in the list; only its kind, name and text are reset.
void Empty_Entry(ImportedSection* entry) {
    entry->kind = 0;
    std::memset(entry->name, 0, sizeof entry->name);
    Set_Imported_Section_Text(entry, nullptr, 0);
}

void Show_Lines(std::initializer_list<const char*> lines) {
    // In batch mode nothing is shown, so the caller's return value is the only sign of the
    // failure.
    if (Batch_Mode) return;
    Init_Message();
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

// Model_Node, Model_Line and Model_Values let a plain XprtModel serve as the callbacks of an
// XprtDescription; data carries the model. An index outside the model returns 0, which makes
// Write_Xprt_Body give up.
int Model_Node(int k, XprtNode* out, void* data) {
    const XprtModel* m = static_cast<const XprtModel*>(data);
    if (k < 0 || k >= m->node_count) return 0;
    *out = m->nodes[k];
    return 1;
}

int Model_Line(int k, XprtLine* out, void* data) {
    const XprtModel* m = static_cast<const XprtModel*>(data);
    if (k < 0 || k >= m->line_count) return 0;
    *out = m->lines[k];
    return 1;
}

int Model_Values(int, XprtValues* out, void* data) {
    const XprtModel* m = static_cast<const XprtModel*>(data);
    *out = *m->values;
    // A model count of 12 becomes 10 here, so the count that Write_Xprt_Body prints agrees with
    // the numbers after it.
    if (out->count > 10) out->count = 10;
    return 1;
}

// The body of the exchange file; 1 when every write and callback succeeded.
int Write_Xprt_Body(FILE* f, const XprtDescription* d) {
    char name[kImportedNameLength + 1];
    const char* source = d->name ? d->name : (CurOb_Basicname() ? CurOb_Basicname() : "QImport");
    // The name is padded with blanks or cut to exactly 24 characters, because Read_Lixa_Export
    // refuses a name whose length is not kImportedNameLength. "QImport" gets 17 blanks.
    std::snprintf(name, sizeof name, "%-24.24s", source);
    int id_a = 1, id_b = d->id - 1, id_c = d->id;
    // An id of 7 gives the line "1 6 7"; an id below 1 gives "1 1000 1001". Read_Lixa_Export keeps
    // the first number as the entry's kind.
    if (d->id < 1) id_b = 1000, id_c = 1001;
    if (Stream_Printf(f, "\nOBJECT\n%d %d %d\n", id_a, id_b, id_c) < 0) return 0;
    if (Write_Delimited_Name(f, name) != 0 || Stream_Printf(f, "\n") < 0) return 0;
    if (Stream_Printf(f, "\nNODES %d\n", d->node_count) < 0) return 0;
    for (int k = 0; k < d->node_count; ++k) {
        // The record is zeroed before each call, so a field the callback leaves alone is written
        // as 0 and not as a leftover.
        XprtNode n{};
        if (!d->node(k, &n, d->data)) return 0;
        if (Stream_Printf(f, "%d %.6lg %.6lg\n", n.id, n.y, n.z) < 0) return 0;
    }
    // The lines are asked for twice: once for the plain list, once for the
    // full records.
    if (Stream_Printf(f, "\nLINES %d\n", d->line_count) < 0) return 0;
    for (int k = 0; k < d->line_count; ++k) {
        XprtLine l{};
        if (!d->line(k, &l, d->data)) return 0;
        // The plain list has room for one value only, so it gets the mean: 1.0 and 2.0 give 1.5.
        // The NEWLINES records below keep both.
        if (Stream_Printf(f, "%d %d %d %.6lg\n", l.id, l.node_a, l.node_b, (l.t_a + l.t_b) / 2.0) < 0) return 0;
    }
    if (Stream_Printf(f, "\nNEWLINES\n") < 0) return 0;
    // The callback has to give the same line for the same k as in the first pass, or the two
    // blocks would contradict each other.
    for (int k = 0; k < d->line_count; ++k) {
        XprtLine l{};
        if (!d->line(k, &l, d->data)) return 0;
        if (Stream_Printf(f, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n", l.id, l.node_a,
                          l.node_b, l.t_a, l.t_b, l.sagitta, l.line_kind, l.fillet[0], l.fillet[1], l.fillet[2],
                          l.fillet[3], l.cut_start, l.cut_end) < 0) {
            return 0;
        }
    }
    // Stands where the next record's number would, and is written whether or not values follow.
    if (Stream_Printf(f, " -1\n") < 0) return 0;
    if (d->values) {
        XprtValues v{};
        if (!d->values(0, &v, d->data)) return 0;
        int n = v.count < 0 ? 0 : (v.count > 10 ? 10 : v.count);
        if (Stream_Printf(f, "%d", v.count) < 0) return 0;
        for (int i = 0; i < n; ++i) {
            if (Stream_Printf(f, " %.6lg", v.values[i]) < 0) return 0;
        }
        if (Stream_Printf(f, "\n") < 0) return 0;
    }
    return 1;
}

}  // namespace

void Set_Import_File_Suffix(const char* text) { Store_Setting(import_suffix, text); }
void Set_Xprt_File_Name(const char* text) { Store_Setting(xprt_name, text); }
void Set_Lixa_Caller_Name(const char* text) { Store_Setting(caller_name, text); }
const char* Lixa_Caller_Name() { return caller_name; }

int Xprt_File_Path(char* buffer) {
    char prefix[kWorkPathMax + 1];
    return Short_Prefix(prefix) && Join(buffer, prefix, xprt_name, "");
}

// With the prefix "/tmp/run/Beam" and the default suffix, number 3 gives "/tmp/run/Beam3.GRQ". A
// negative number leaves the middle empty and gives the plain file "/tmp/run/Beam.GRQ".
int Conversion_File_Path(int number, char* buffer) {
    char prefix[kWorkPathMax + 1];
    if (!Short_Prefix(prefix)) return 0;
    char middle[16] = "";
    if (number >= 0) std::snprintf(middle, sizeof middle, "%d", number);
    return Join(buffer, prefix, middle, import_suffix);
}

ImportedSection* Write_Xprt_Section(const XprtDescription* d) {
    // At least one node, one line and both their callbacks are required; the values callback may
    // be null, and the values line is then left out.
    if (d == nullptr || d->node_count < 1 || d->line_count < 1 || d->node == nullptr || d->line == nullptr) {
        return nullptr;
    }
    return Write_Xprt_File([](FILE* f, const void* data) {
        return Write_Xprt_Body(f, static_cast<const XprtDescription*>(data));
    }, d);
}

ImportedSection* Write_Xprt_File(XprtBodyWriter body, const void* data) {
    char path[kWorkPathMax + 1];
    if (body == nullptr || !Xprt_File_Path(path)) return nullptr;
    ReplacedFile file;
    FILE* f = Begin_Replaced_File(&file, path);
    if (f == nullptr) return nullptr;
    const int ok = body(f, data);
    // Called after a failed body too, since the file begun above has to be ended either way; ok
    // tells it which case it is.
    if (!Finish_Replaced_File(&file, ok)) return nullptr;
    // The entry is filled by reading the finished file back, not from the caller's data. If that
    // reading fails the entry is still returned, but empty, so a non-null result does not prove
    // that there is a text.
    ImportedSection* entry = New_Imported_Section();
    Read_Lixa_Export(entry);
    return entry;
}

ImportedSection* Write_Xprt_Model(const XprtModel* model) {
    if (model == nullptr) return nullptr;
    // The initializers go by position and must follow the field order of XprtDescription. The
    // const_cast only fits the model into data; the Model_ callbacks turn it back to const and do
    // not write to it.
    XprtDescription d{model->name, model->id, model->node_count, model->line_count, Model_Node, Model_Line,
                      model->values && model->values->count >= 1 ? Model_Values : nullptr,
                      const_cast<XprtModel*>(model)};
    return Write_Xprt_Section(&d);
}

void Read_Lixa_Export(ImportedSection* entry) {
    if (entry == nullptr) return;
    Set_Imported_Section_Text(entry, nullptr, 0);
    char path[kWorkPathMax + 1];
    // Kept apart from the open result because errno says something about this file only if a path
    // was formed and fopen was tried.
    const bool named = Xprt_File_Path(path) != 0;
    FILE* f = named ? std::fopen(path, "rb") : nullptr;
    if (f == nullptr) {
        // The file was just written (or handed back by the cross-section
        // program): one that cannot be opened is the run's failure.
        if (named && errno != ENOENT) Run_Set_Note_File_Failure(path, errno, 0);
        Empty_Entry(entry);
        return;
    }
    // Of the three numbers only kind is kept; a and b are read so that the name comes next in the
    // file.
    int kind = 0, a = 0, b = 0;
    char name[kDelimitedNameMax + 1];
    bool usable = Seek_Keyword_Line(f, "OBJECT", 1) && Scan_File(f, "%d%d%d", &kind, &a, &b) == 3 &&
                  Read_Delimited_Name(f, name) == kImportedNameLength;
    long size = -1;
    // The text kept is the whole file, not just what follows OBJECT. Hence the size is taken at
    // the end and the file is set back to its start before reading.
    if (usable && std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (!usable || size < 0 || size > kMaxExportBytes || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        Empty_Entry(entry);
        return;
    }
    char* text = static_cast<char*>(Track_Malloc(__FILE__, __LINE__, "export text", static_cast<std::size_t>(size) + 1));
    if (text == nullptr) {
        std::fclose(f);
        Empty_Entry(entry);
        return;
    }
    std::size_t read = std::fread(text, 1, static_cast<std::size_t>(size), f);
    text[read] = '\0';
    std::fclose(f);
    entry->kind = kind;
    Set_Imported_Section_Name(entry, name);
    // The stored length counts the terminating zero: a file of 500 bytes gives 501.
    // Save_Imported_Sections and Load_Imported_Sections rely on this when they take 1 off.
    Set_Imported_Section_Text(entry, text, static_cast<int>(read) + 1);
    Track_Free(__FILE__, __LINE__, "export text", text);
}

int Save_Imported_Sections(int number) {
    char path[kWorkPathMax + 1];
    if (!Conversion_File_Path(number, path)) return 0;
    // The old file goes before the count is looked at, so an empty list leaves no file behind and
    // still counts as success.
    std::remove(path);
    if (Imported_Section_Count() == 0) return 1;
    ReplacedFile file;
    FILE* f = Begin_Replaced_File(&file, path);
    int ok = f != nullptr && std::fputs(kConversionHeader, f) >= 0;
    // Records are numbered from 1 without gaps, because Load_Imported_Sections looks for @SYNC1@,
    // @SYNC2@ and so on and stops at the first one it does not find.
    for (int k = 1; ok && k <= Imported_Section_Count(); ++k) {
        const ImportedSection* e = Find_Imported_Section(k);
        char name[kImportedNameLength + 1];
        std::snprintf(name, sizeof name, "%-24.24s", e->name);
        ok = Stream_Printf(f, "\n@SYNC%d@\n%d %d ", k, e->kind, e->text_length) >= 0 && Write_Delimited_Name(f, name) == 0;
        // A length of 1 is the terminating zero alone, so there is nothing to write. The zero
        // itself never goes into the file.
        if (ok && e->text && e->text_length > 1) {
            ok = std::fwrite(e->text, 1, static_cast<std::size_t>(e->text_length - 1), f) ==
                 static_cast<std::size_t>(e->text_length - 1);
        }
        if (ok) ok = std::fputs("\n", f) >= 0;
    }
    // The null test comes first so that a file that was never begun is not finished.
    if (f == nullptr || !Finish_Replaced_File(&file, ok)) {
        Show_Lines({cp850("Dateieröffnungsfehler:"), "Die aus Q8-LIXA importierten", cp850("Querschnitte können nicht"),
                    "gesichert werden!"});
        return 0;
    }
    return 1;
}

int Load_Imported_Sections(int number) {
    // The list is emptied before the file is tried, so a missing or foreign file leaves no
    // sections from before.
    Reset_Imported_Sections();
    char path[kWorkPathMax + 1];
    FILE* f = Conversion_File_Path(number, path) ? std::fopen(path, "rb") : nullptr;
    if (f == nullptr) return 0;
    long size = -1;
    // The size is needed below to check each record's stated length against what the file still
    // holds.
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::rewind(f);
    char header[64];
    if (size < 0 || std::fgets(header, sizeof header, f) == nullptr || std::strcmp(header, kConversionHeader) != 0) {
        std::fclose(f);
        return 0;
    }
    int loaded = 0;
    for (int k = 1;; ++k) {
        char sync[32];
        std::snprintf(sync, sizeof sync, "@SYNC%d@", k);
        int kind = 0, length = 0;
        char name[kDelimitedNameMax + 1];
        if (!Seek_Keyword_Line(f, sync, 0) || Scan_File(f, "%d%d", &kind, &length) != 2) break;
        if (Read_Delimited_Name(f, name) != kImportedNameLength) break;
        long here = std::ftell(f);
        // The stated length is checked before it is used to allocate and read. With a size of 1000
        // and here at 900, a length of 101 needs the 100 bytes left and passes, while 102 ends the
        // loading.
        if (length < 1 || here < 0 || static_cast<long>(length) - 1 > size - here) break;
        char* text = static_cast<char*>(Track_Malloc(__FILE__, __LINE__, "imported text", static_cast<std::size_t>(length)));
        if (text == nullptr) break;
        std::size_t got = std::fread(text, 1, static_cast<std::size_t>(length - 1), f);
        text[got] = '\0';
        // The entry is made only after its record was read, so a broken record adds none; the
        // sections loaded before it stay and are counted.
        ImportedSection* entry = New_Imported_Section();
        entry->kind = kind;
        Set_Imported_Section_Name(entry, name);
        Set_Imported_Section_Text(entry, text, length);
        Track_Free(__FILE__, __LINE__, "imported text", text);
        ++loaded;
    }
    std::fclose(f);
    return loaded;
}

void Remove_Numbered_Conversion_Files() {
    char prefix[kWorkPathMax + 1], pattern[kWorkPathMax + 1], plain[kWorkPathMax + 1];
    // The star takes the place of the number, and the pattern can match the plain file as well, so
    // its path is formed here to be spared below.
    if (!Short_Prefix(prefix) || !Join(pattern, prefix, "*", import_suffix) || !Conversion_File_Path(-1, plain)) return;
    const char* slash = std::strrchr(pattern, '/');
    std::size_t folder = slash ? static_cast<std::size_t>(slash - pattern + 1) : 0;
    DOSFindRecord found{};
    if (DOSFindFirstFile(pattern, &found) == 0) {
        do {
            char full[kWorkPathMax + 1];
            std::size_t n = strnlen(found.name, sizeof found.name);
            // In a do-while loop, continue goes on to the condition, so DOSFindNext still moves to
            // the next file.
            if (folder + n > static_cast<std::size_t>(kWorkPathMax)) continue;
            std::memcpy(full, pattern, folder);
            std::memcpy(full + folder, found.name, n);
            full[folder + n] = '\0';
            if (std::strcmp(full, plain) != 0) std::remove(full);
        } while (DOSFindNext(&found) == 0);
    }
    DOSFindClose(&found);
}

void Promote_Numbered_Conversion_File(int number) {
    char numbered[kWorkPathMax + 1], plain[kWorkPathMax + 1];
    if (!Conversion_File_Path(number, numbered) || !Conversion_File_Path(-1, plain)) return;
    // Opened only to see that the numbered file is there. Without this test a missing one would
    // cost the plain file, which is removed before the rename.
    FILE* f = std::fopen(numbered, "rb");
    if (f == nullptr) return;
    std::fclose(f);
    // What rename does when the new name exists depends on the platform in standard C, so the name
    // is freed first.
    std::remove(plain);
    std::rename(numbered, plain);
}

void Reset_Lixa_Files() {
    std::strcpy(import_suffix, ".GRQ");
    std::strcpy(xprt_name, "XPRT.TMP");
    std::strcpy(caller_name, "Q8-KOLV");
}
