// The cross-section program's input file (contracts in lixa_input.h).

#include "section/lixa_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/run_file_set.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "platform/os/os.h"
#include "platform/window/messages.h"
#include "section/imported_section.h"
#include "section/imported_section_text.h"
#include "section/input_key.h"
#include "section/lixa_files.h"
#include "section/lixa_link.h"
#include "section/replaced_file.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

char input_name[kLixaSettingMax + 1] = "LIXA.EIN";
unsigned generation = 0;  // see Lixa_Input_Generation

// Writes count records of the text's lines after the keyword line; 0 when
// the text ends before (or a line cannot be read), the block then ends.
template <typename Record>
int Copy_Records(FILE* f, int count, Record record) {
    for (int i = 0; i < count; ++i) {
        const char* line = Next_Imported_Line();
        if (line == nullptr || !record(f, line)) return 0;
    }
    return 1;
}

void Write_Values_Line(FILE* f, const ImportedSection* e) {
    int c = 0, fields = 0;
    double r[10] = {};
    const char* line = nullptr;
    if (Find_Imported_Section_Keyword(e, "FEMVALUES", nullptr)) line = Next_Imported_Line();
    if (line) {
        fields = Scan_Text(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &c, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
                             &r[6], &r[7], &r[8], &r[9]);
        if (fields < 0) fields = 0;
    }
    int code = 0;
    double out[8] = {};
    if (line == nullptr || fields < 2 || c < 1) {
        code = 0;
    } else if (c == 1 || fields == 2) {
        code = 4;
        out[0] = r[0];
    } else if ((fields >= 3 && fields <= 10) || (fields == 11 && c <= 9)) {
        code = 12;
        out[0] = r[0], out[1] = r[1];
    } else {
        code = 44;
        const double v[8] = {r[0], r[1], r[4], r[5], r[6], r[7], r[8], r[9]};
        std::memcpy(out, v, sizeof v);
    }
    Stream_Printf(f, " %d %f %f %f %f %f %f %f %f /\n", code, out[0], out[1], out[2], out[3], out[4], out[5], out[6],
                  out[7]);
}

void Write_Thin_Walled(FILE* f, const ImportedSection* e, int installed) {
    int nodes = 0;
    if (!Find_Imported_Section_Keyword(e, "NODES", &nodes)) {
        Stream_Printf(f, " -1\n");
        return;
    }
    Stream_Printf(f, " %d /\n", nodes);
    auto node = [](FILE* out, const char* line) {
        int id;
        double y, z;
        if (Scan_Text(line, "%d%lf%lf", &id, &y, &z) != 3) return 0;
        Stream_Printf(out, " %d %f %f /\n", id, y, z);
        return 1;
    };
    if (!Copy_Records(f, nodes, node)) {
        Stream_Printf(f, " -1\n");
        return;
    }
    int lines = 0;
    if (!Find_Imported_Section_Keyword(e, "LINES", &lines)) {
        Stream_Printf(f, " -1\n");
        return;
    }
    Stream_Printf(f, " %d /\n", lines);
    auto plain = [](FILE* out, const char* line) {
        int id, a, b;
        double t;
        if (Scan_Text(line, "%d%d%d%lf", &id, &a, &b, &t) != 4) return 0;
        Stream_Printf(out, " %d %d %d %f /\n", id, a, b, t);
        return 1;
    };
    if (!Copy_Records(f, lines, plain)) {
        Stream_Printf(f, " -1\n");
        return;
    }
    if (!installed) return;
    if (!Find_Imported_Section_Keyword(e, "NEWLINES", nullptr)) {
        Stream_Printf(f, " -1\n");
    } else {
        Stream_Printf(f, " %d /\n", lines);
        auto full = [](FILE* out, const char* line) {
            int id, a, b, kind;
            double ta, tb, sag, f1, f2, f3, f4, c1, c2;
            if (Scan_Text(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &id, &a, &b, &ta, &tb, &sag, &kind,
                            &f1, &f2, &f3, &f4, &c1, &c2) != 13) {
                return 0;
            }
            Stream_Printf(out, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", kind, id, a, b, ta, tb, sag, f1, f2, f3, f4,
                          c1 * kRadiansPerDegree, c2 * kRadiansPerDegree);
            return 1;
        };
        if (!Copy_Records(f, lines, full)) {
            Stream_Printf(f, " -1\n");
            return;
        }
    }
    Write_Values_Line(f, e);
}

void Write_Polygons(FILE* f, const ImportedSection* e) {
    int polygons = 0;
    if (!Find_Imported_Section_Keyword(e, "POLYS", &polygons)) {
        Stream_Printf(f, " -1\n");
        return;
    }
    Stream_Printf(f, " %d /\n", polygons);
    for (int p = 0; p <= polygons; ++p) {
        const char* line = Next_Imported_Line();
        int count = 0;
        if (line == nullptr || Scan_Text(line, "%d", &count) != 1) {
            Stream_Printf(f, " -1\n");
            return;
        }
        Stream_Printf(f, " %d /\n", count);
        auto point = [](FILE* out, const char* text) {
            int id;
            double y, z, w;
            if (Scan_Text(text, "%d%lf%lf%lf", &id, &y, &z, &w) != 4) return 0;
            Stream_Printf(out, " %d %f %f %f /\n", id, y, z, w);
            return 1;
        };
        if (!Copy_Records(f, count, point)) {
            Stream_Printf(f, " -1\n");
            return;
        }
    }
}

}  // namespace

void Set_Lixa_Input_File_Name(const char* name) {
    if (name == nullptr) return;
    ++generation;
    std::size_t n = strnlen(name, kLixaSettingMax);
    std::memcpy(input_name, name, n);
    input_name[n] = '\0';
}

namespace {

// The file's full name: the prefix of the section import's files and the
// name; false when it does not fit.
bool Lixa_Input_Path(char* path) {
    char prefix[kWorkPathMax + 1];
    Exchange_Work_Path(prefix);
    const int n = std::snprintf(path, kWorkPathMax + 1, "%s%s", prefix, input_name);
    return n >= 0 && n <= kWorkPathMax;
}

}  // namespace

FILE* Open_Lixa_Input(const char* mode) {
    char path[kWorkPathMax + 1];
    return mode != nullptr && Lixa_Input_Path(path) ? std::fopen(path, mode) : nullptr;
}

namespace {

// The bytes of the file as the last read found them, kept under the key of
// that read (input_key.h: name, generation, the file's stamp).
struct HeldInput {
    InputKey key;
    std::string bytes;
};
HeldInput held;

// The key of the last complete write, with the list's count of removed
// entries then as its parameter (see Lixa_Input_Lists_Sections).
InputKey written;

// The name under which the last write failed, with the generation it made:
// whatever still stands under that name is not the list's (Read_Lixa_Input
// refuses it until the name or the generation changes).
struct UnwrittenInput {
    bool valid = false;
    std::string path;
    unsigned generation = 0;
};
UnwrittenInput unwritten;

// A file that cannot be created or written, in a message window (none in
// batch mode).
void Report_Unwritten_Input() {
    if (Batch_Mode) return;
    Init_Message();
    Fill_Message("%s", cp850("Dateieröffnungsfehler:"));
    Fill_Message("%s", "");
    Fill_Message("%s", "Die Querschnittsdatei kann");
    Fill_Message("%s", "nicht erzeugt werden!");
    Draw_Message();
}

long long Removed_Entries() { return static_cast<long long>(Imported_Sections_Removed()); }

// True when the program's last complete write was this file in this
// generation and another file stands there now (the key now, with the
// write's parameters, which do not concern a read, differs from the
// write's): its blocks may name other sections than the list's.
bool Another_File_Than_Written(const InputKey& now) {
    if (!written.valid || written.path != now.path || written.generation != now.generation) return false;
    const InputKey as_written =
        Input_Key_With_Stamp(now.path.c_str(), now.generation, now.stamp, written.parameters, kInputKeyParameters);
    return !Same_Input(written, as_written);
}

// A stream over the held bytes; none when there are none to stream.
FILE* Held_Stream() {
    if (held.bytes.empty()) return nullptr;
    return fmemopen(held.bytes.data(), held.bytes.size(), "r");
}

}  // namespace

FILE* Read_Lixa_Input() {
    char path[kWorkPathMax + 1];
    if (!Lixa_Input_Path(path)) return nullptr;
    if (unwritten.valid && unwritten.generation == generation && unwritten.path == path) return nullptr;
    // One look at the file: the last complete write, if it named this file,
    // must still stand there, and the held bytes are used while they are
    // that file's.
    const InputKey now = Input_Key_Now(path, generation);
    if (Another_File_Than_Written(now)) return nullptr;
    if (Same_Input(held.key, now)) {
        if (FILE* f = Held_Stream()) return f;
    }
    held.key = InputKey{};
    // One read of the whole file (a byte more than it holds, to see that
    // nothing came on since); anything else is read through a stream as it is.
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file the run wrote that cannot be read back fails the run; one
        // that is not there was never written (no section is listed).
        if (errno != ENOENT) Run_Set_Note_File_Failure(path, errno, 0);
        return nullptr;
    }
    struct stat st;
    std::string bytes;
    bool whole = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size < (1 << 24);
    if (whole) {
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
        const ssize_t n = read(fd, bytes.data(), bytes.size());
        whole = n == st.st_size;
        bytes.resize(whole ? static_cast<std::size_t>(n) : 0);
    }
    close(fd);
    if (!whole) return std::fopen(path, "r");
    held.key = Input_Key_With_Stamp(path, generation, File_Stamp_Of(st));
    if (Another_File_Than_Written(held.key)) {
        // Replaced between the look and the read.
        held = HeldInput{};
        return nullptr;
    }
    held.bytes = std::move(bytes);
    if (FILE* stream = Held_Stream()) return stream;
    held.key = InputKey{};
    return std::fopen(path, "r");
}

int Lixa_Input_File_Path(char* path) { return path != nullptr && Lixa_Input_Path(path) ? 1 : 0; }

unsigned Lixa_Input_Generation() { return generation; }

int Write_Lixa_Input() {
    ++generation;
    written = InputKey{};
    unwritten.valid = false;
    char path[kWorkPathMax + 1];
    if (!Lixa_Input_Path(path)) {
        Report_Unwritten_Input();
        return 0;
    }
    ReplacedFile file;
    FILE* f = Begin_Replaced_File(&file, path);
    if (f != nullptr) {
        int installed = Imported_Section_Count() > 0 ? Lixa_Program_Available() : 0;
        for (int k = 1; k <= Imported_Section_Count(); ++k) {
            const ImportedSection* e = Find_Imported_Section(k);
            Stream_Printf(f, "\n#Q%06d\n", k);
            Stream_Printf(f, " %d %d /\n", e->kind, installed);
            Stream_Printf(f, " '%s' /\n", e->name);
            if (e->kind == 1) Write_Thin_Walled(f, e, installed);
            else if (e->kind == 2) Write_Polygons(f, e);
        }
        if (Finish_Replaced_File(&file, 1)) {
            const long long removed = Removed_Entries();
            written = Input_Key_Now(path, generation, &removed, 1);
            return 1;
        }
    }
    // The old file lists the sections under the numbers they had when it was
    // written; since then an entry may have left the list and another taken
    // its number. It goes, and should it stay (a folder that lets nothing be
    // removed), it is not read until the next write.
    DeleteFileA(path);
    unwritten.valid = true;
    unwritten.path = path;
    unwritten.generation = generation;
    Report_Unwritten_Input();
    return 0;
}

int Lixa_Input_Lists_Sections(const char* prefix) {
    if (prefix == nullptr) return 0;
    char path[kWorkPathMax + 1];
    const int n = std::snprintf(path, sizeof path, "%s%s", prefix, input_name);
    if (n < 0 || n > kWorkPathMax) return 0;
    const long long removed = Removed_Entries();
    return Input_Key_Stands(written, path, generation, &removed, 1, false) ? 1 : 0;
}

void Note_Lixa_Input_Removed() { ++generation; }

void Reset_Lixa_Input() {
    std::strcpy(input_name, "LIXA.EIN");
    ++generation;
    held = HeldInput{};
    written = InputKey{};
    unwritten = UnwrittenInput{};
}
