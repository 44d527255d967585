// Versioned data files and their backup files (see dat_file.h).
//
// The version stack holds the file's data version at entry 0 and one entry
// per open structure; the top is the version every field is compared with.
// A field whose since-version lies above it did not exist when the file was
// written and gets its default without touching the stream.
//
// Backup files are written through a new file renamed over the name, so a
// file or link planted under a backup's name is replaced, never written
// through, and a failed write leaves the old backup whole.

#include "base/dat_file.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/file_replace.h"
#include "base/memory.h"
#include "base/messages.h"
#include "base/numeric.h"
#include "base/stream_print.h"
#include "base/stream_room.h"
#include "base/work_path.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"

namespace {
constexpr int kNameSize = 288;     // up to 287 characters
constexpr int kScratchMax = 315;   // a skipped word
constexpr const char* kTooNew = "Alte Programmversion -> kann Daten nicht lesen!";

FILE* read_stream = nullptr;
FILE* write_stream = nullptr;
double versions[kDatFileVersionDepth];
int depth = 0;
bool backups_on = true;
DatFileReader backup_reader = nullptr;
DatFileWriter backup_writer = nullptr;
char backup_name[kNameSize];
char calc_backup_name[kNameSize];
char compare_name[kNameSize];
char data_name[kNameSize];
char calc_name[kNameSize];
char* copy_name_1 = nullptr;
char* copy_name_2 = nullptr;

// Joins the parts into the name; an overlong result leaves it empty, so that
// no operation touches a file of a cut name.
void Join_Name(char* name, const char* a, const char* b, const char* c) {
    const int n = std::snprintf(name, kNameSize, "%s%s%s", a ? a : "", b ? b : "", c ? c : "");
    if (n < 0 || n >= kNameSize) name[0] = '\0';
}

// Skips white space and comments ("#" up to the end of its line).
void Skip_Comments(FILE* stream) {
    int c = 0;
    while ((c = std::fgetc(stream)) != EOF) {
        if (c == '#') {
            while ((c = std::fgetc(stream)) != EOF && c != '\n') {
            }
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') continue;
        std::ungetc(c, stream);
        return;
    }
}

bool Is_Word_End(int c) {
    return c == EOF || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one word of at most max characters into buffer (max + 1 bytes).
// false when none can be read or the word is longer (its rest is skipped).
bool Read_Word(FILE* stream, char* buffer, int max) {
    char format[16];
    std::snprintf(format, sizeof format, " %%%ds", max);
    buffer[0] = '\0';
    if (Scan_File(stream, format, buffer) != 1) return false;
    int c = std::fgetc(stream);
    if (Is_Word_End(c)) {
        if (c != EOF) std::ungetc(c, stream);
        return true;
    }
    while (!Is_Word_End(c = std::fgetc(stream))) {
    }
    if (c != EOF) std::ungetc(c, stream);
    buffer[0] = '\0';
    return false;
}

int Round_Half_Away(double value) {
    const double r = std::round(value);
    if (!(r >= -2147483648.0)) return std::isnan(r) ? 0 : -2147483647 - 1;
    if (r > 2147483647.0) return 2147483647;
    return static_cast<int>(r);
}

bool Text_Field_Present(double since_version) {
    return Round_Decimals(DatFile_Current_Version() - since_version, 2) >= 0.0;
}

// Reads a t field into target (kDatFileTextSize bytes).
int Read_Text_Field(char* target) {
    if (read_stream == nullptr) return 1;
    Skip_Comments(read_stream);
    if (!Read_Word(read_stream, target, kDatFileTextMax)) return 1;
    if (std::strcmp(target, kDatFileEmptyMarker) == 0) {
        target[0] = '\0';
        return 0;
    }
    DatFile_Decode_Blanks(target);
    return 0;
}

void Copy_Default_Text(char* target, const char* text) {
    target[0] = '\0';
    if (text == nullptr) return;
    std::strncat(target, text, kDatFileTextMax);
}

int Push_Version(double program_version) {
    if (read_stream == nullptr) return 1;
    Skip_Comments(read_stream);
    double version = 0.0;
    if (Scan_File(read_stream, " %lf", &version) != 1) return 1;
    if (depth >= kDatFileVersionDepth) return 1;
    versions[depth++] = version;
    if (version > program_version) {
        Program_Message_in_Mode(0, "%s", kTooNew);
        return 2;
    }
    return 0;
}
}  // namespace

// Reading.

int DatFile_Begin_Read(FILE* stream, double program_version) {
    read_stream = stream;
    depth = 0;
    if (stream == nullptr) return 1;
    Skip_Comments(stream);
    double version = 0.0;
    if (Scan_File(stream, " %lf", &version) != 1) return 1;
    versions[0] = version;
    depth = 1;
    if (version == -1.0) return -1;
    if (version > program_version) {
        Program_Message_in_Mode(0, "%s", kTooNew);
        return 2;
    }
    return 0;
}

int DatFile_Read_Version(double program_version) { return Push_Version(program_version); }

void DatFile_Pop_Version() {
    if (depth > 0) --depth;
}

double DatFile_Current_Version() { return depth > 0 ? versions[depth - 1] : 0.0; }

void DatFile_Set_Current_Version(double version) {
    if (depth == 0) depth = 1;
    versions[depth - 1] = version;
}

int DatFile_Read_Field(void* target, char type, double since_version, double default_value) {
    if (target == nullptr) return 1;
    if (type != 'c' && type != 'd' && type != 'i' && type != 's' && type != 't') return 1;
    if (since_version > DatFile_Current_Version()) {
        switch (type) {
            case 'c': *static_cast<char*>(target) = '\0'; break;
            case 'd': *static_cast<double*>(target) = default_value; break;
            case 'i': *static_cast<int*>(target) = Round_Half_Away(default_value); break;
            default: static_cast<char*>(target)[0] = '\0'; break;
        }
        return 0;
    }
    if (read_stream == nullptr) return 1;
    Skip_Comments(read_stream);
    switch (type) {
        case 'c':
            return Scan_File(read_stream, "%c", static_cast<char*>(target)) == 1 ? 0 : 1;
        case 'd':
            return Scan_File(read_stream, " %lf", static_cast<double*>(target)) == 1 ? 0 : 1;
        case 'i':
            return Scan_File(read_stream, " %d", static_cast<int*>(target)) == 1 ? 0 : 1;
        case 's':
            return Read_Word(read_stream, static_cast<char*>(target), kDatFileTextMax) ? 0 : 1;
        default:
            return Read_Text_Field(static_cast<char*>(target));
    }
}

int DatFile_Skip_Field(char type, double since_version) {
    if (type != 'c' && type != 'd' && type != 'i' && type != 's' && type != 't') return 1;
    if (since_version > DatFile_Current_Version()) return 0;
    if (read_stream == nullptr) return 1;
    Skip_Comments(read_stream);
    char scratch[kScratchMax + 1];
    switch (type) {
        case 'c':
            return Scan_File(read_stream, "%c", scratch) == 1 ? 0 : 1;
        case 'd': {
            double value = 0.0;
            return Scan_File(read_stream, " %lf", &value) == 1 ? 0 : 1;
        }
        case 'i': {
            int value = 0;
            return Scan_File(read_stream, " %d", &value) == 1 ? 0 : 1;
        }
        default:
            // A word longer than the scratch space is skipped whole all the same.
            if (Scan_File(read_stream, " %315s", scratch) != 1) return 1;
            for (int c = std::fgetc(read_stream);; c = std::fgetc(read_stream)) {
                if (Is_Word_End(c)) {
                    if (c != EOF) std::ungetc(c, read_stream);
                    break;
                }
            }
            return 0;
    }
}

int DatFile_Skip_Field_Current(char type) { return DatFile_Skip_Field(type, DatFile_Current_Version()); }

int DatFile_Read_Text_Since(char* target, double since_version, const char* default_text) {
    if (target == nullptr) return 1;
    if (Text_Field_Present(since_version)) return Read_Text_Field(target);
    Copy_Default_Text(target, default_text);
    return 0;
}

int DatFile_Read_Long_Text(char** text, double since_version, const char* default_text) {
    if (text == nullptr) return 1;
    Mem_Free(text);
    if (!Text_Field_Present(since_version)) {
        if (default_text != nullptr) {
            const std::size_t n = std::strlen(default_text);
            *text = static_cast<char*>(Mem_Realloc(nullptr, n + 1, 1));
            std::memcpy(*text, default_text, n + 1);
        }
        return 0;
    }
    if (read_stream == nullptr) return 1;
    Skip_Comments(read_stream);
    int length = 0;
    if (Scan_File(read_stream, " %d", &length) != 1) return 1;
    if (length < 0 || length > kDatFileLongTextMax) return 1;
    if (length == 0) return 0;
    // The one blank after the number, then the raw bytes: a length the rest of
    // the file cannot hold is damage, refused before anything is reserved.
    if (!Stream_Can_Hold(read_stream, length + 1L, 1, kDatFileLongTextMax + 1L)) return 1;
    if (std::fgetc(read_stream) == EOF) return 1;
    char* block = static_cast<char*>(Mem_Realloc(nullptr, static_cast<std::size_t>(length) + 1, 1));
    if (std::fread(block, 1, static_cast<std::size_t>(length), read_stream) !=
        static_cast<std::size_t>(length)) {
        Mem_Free(&block);
        return 1;
    }
    block[length] = '\0';
    *text = block;
    return 0;
}

int DatFile_Read_Int() {
    int value = 0;
    if (read_stream == nullptr) return 1;
    Skip_Comments(read_stream);
    return Scan_File(read_stream, " %d", &value) == 1 ? value : 1;
}

int DatFile_Read_Int_Since(double since_version, double default_value) {
    int value = 0;
    return DatFile_Read_Field(&value, 'i', since_version, default_value) == 0 ? value : 1;
}

int DatFile_Decode_Blanks(char* text) {
    if (text == nullptr) return 0;
    const int length = static_cast<int>(std::strlen(text));
    for (char* p = text; *p != '\0'; ++p) {
        if (*p == kDatFileBlank) *p = ' ';
    }
    if (std::strcmp(text, " ") == 0) text[0] = '\0';
    return length;
}

long DatFile_Tell() { return read_stream ? std::ftell(read_stream) : -1; }

int DatFile_Seek(long offset) {
    if (read_stream == nullptr) return 1;
    return std::fseek(read_stream, offset, SEEK_SET) == 0 ? 0 : 1;
}

FILE* DatFile_Read_Stream() { return read_stream; }
FILE* DatFile_Write_Stream() { return write_stream; }

// Writing.

int DatFile_Begin_Write(FILE* stream, double data_version) {
    write_stream = stream;
    if (stream == nullptr) return 1;
    return Stream_Printf(stream, " %lf  # Datenversionsnummer\n", data_version) < 0 ? 1 : 0;
}

int DatFile_Write_Structure_Version(double version) {
    if (write_stream == nullptr) return 1;
    return Stream_Printf(write_stream, " %lf # Strukturversionsnummer\n", version) < 0 ? 1 : 0;
}

int DatFile_Write_Field(const void* value, char type) {
    if (write_stream == nullptr || value == nullptr) return 1;
    int n = -1;
    switch (type) {
        case 'c': n = Stream_Printf(write_stream, " %c ", *static_cast<const char*>(value)); break;
        case 'd': n = Stream_Printf(write_stream, " %e ", *static_cast<const double*>(value)); break;
        case 'i': n = Stream_Printf(write_stream, " %d ", *static_cast<const int*>(value)); break;
        case 's': {
            // A word the reader could not take back whole is refused here:
            // an empty one or one with white space would shift every later
            // field, a longer one would not fit the reader's target.
            const char* word = static_cast<const char*>(value);
            const std::size_t length = std::strlen(word);
            if (length == 0 || length > static_cast<std::size_t>(kDatFileTextMax)) return 1;
            for (const char* p = word; *p != '\0'; ++p) {
                if (Is_Word_End(static_cast<unsigned char>(*p))) return 1;
            }
            n = Stream_Printf(write_stream, " %s ", word);
            break;
        }
        case 't': {
            char text[kDatFileTextSize + 1];
            Copy_Default_Text(text, static_cast<const char*>(value));
            if (text[0] == '\0') {
                n = Stream_Printf(write_stream, " %s ", kDatFileEmptyMarker);
            } else {
                DatFile_Encode_Blanks(text);
                n = Stream_Printf(write_stream, " %s ", text);
            }
            break;
        }
        default:
            return 1;
    }
    return n < 0 ? 1 : 0;
}

int DatFile_Write_Placeholder(char type) {
    if (write_stream == nullptr) return 1;
    int n = -1;
    switch (type) {
        case 'c': n = Stream_Printf(write_stream, " * "); break;
        case 'd': n = Stream_Printf(write_stream, " %e ", -1.0); break;
        case 'i': n = Stream_Printf(write_stream, " 0 "); break;
        case 's':
        case 't': n = Stream_Printf(write_stream, " *** "); break;
        default: return 1;
    }
    return n < 0 ? 1 : 0;
}

int DatFile_Write_Long_Text(char* const* text) {
    if (write_stream == nullptr) return 1;
    const char* bytes = text && *text ? *text : "";
    const std::size_t length = std::strlen(bytes);
    // The reader refuses more; writing it would make a file that cannot be read.
    if (length > static_cast<std::size_t>(kDatFileLongTextMax)) return 1;
    if (Stream_Printf(write_stream, " %d ", static_cast<int>(length)) < 0) return 1;
    if (std::fwrite(bytes, 1, length, write_stream) != length) return 1;
    return std::fputc('\n', write_stream) == EOF ? 1 : 0;
}

int DatFile_Write_Comment(const char* text) {
    if (write_stream == nullptr) return 1;
    return Stream_Printf(write_stream, "# %s\n", text ? text : "") < 0 ? 1 : 0;
}

int DatFile_Write_Newline() {
    if (write_stream == nullptr) return 1;
    return std::fputc('\n', write_stream) == EOF ? 1 : 0;
}

int DatFile_Encode_Blanks(char* text) {
    if (text == nullptr) return 0;
    if (text[0] == '\0') {
        text[0] = ' ';
        text[1] = '\0';
    }
    int length = 0;
    for (char* p = text; *p != '\0'; ++p, ++length) {
        if (*p == ' ') *p = kDatFileBlank;
    }
    return length;
}

void DatFile_Idle() {}

// Backup files.

void DatFile_Set_Files(DatFileReader reader, DatFileWriter writer, const char* folder,
                       const char* stem, const char* data, const char* calc) {
    backup_reader = reader;
    backup_writer = writer;
    Join_Name(backup_name, folder, stem, ".bak");
    Join_Name(calc_backup_name, folder, stem, ".clcbak");
    Join_Name(compare_name, folder, stem, ".cmp");
    if (data != nullptr) Join_Name(data_name, data, nullptr, nullptr);
    if (calc != nullptr) Join_Name(calc_name, calc, nullptr, nullptr);
}

void DatFile_Set_Files_Ext(DatFileReader reader, DatFileWriter writer, const char* folder,
                           const char* stem, const char* data_suffix, const char* calc_suffix) {
    DatFile_Set_Files(reader, writer, folder, stem, nullptr, nullptr);
    if (data_suffix != nullptr) Join_Name(data_name, folder, data_suffix, nullptr);
    if (calc_suffix != nullptr) Join_Name(calc_name, folder, calc_suffix, nullptr);
}

void DatFile_Disable_Backups() { backups_on = false; }

int File_Exists(const char* name) {
    struct stat info;
    return name != nullptr && name[0] != '\0' && stat(name, &info) == 0 ? 1 : 0;
}

int DatFile_Backup_Exists() { return backups_on && File_Exists(backup_name) ? 1 : 0; }

int DatFile_Write_To(const char* name) {
    if (!backups_on || backup_writer == nullptr || name == nullptr || name[0] == '\0') return 1;
    FileReplace replace;
    FILE* stream = File_Replace_Open(&replace, name);
    if (stream == nullptr) return 1;
    const int result = backup_writer(stream);
    if (result != 0) {
        File_Replace_Abandon(&replace);
        return result;
    }
    return File_Replace_Commit(&replace) ? 0 : 1;
}

int DatFile_Write_Backup() { return DatFile_Write_To(backup_name); }
int DatFile_Write_Calc_Backup() { return DatFile_Write_To(calc_backup_name); }

FILE* DatFile_Open_Backup() {
    if (!backups_on || !File_Exists(backup_name)) return nullptr;
    return std::fopen(backup_name, "r");
}

int DatFile_Read_From(DatFileReader reader, const char* name) {
    if (!backups_on || reader == nullptr || !File_Exists(name)) return 1;
    FILE* stream = std::fopen(name, "r");
    if (stream == nullptr) return 1;
    return reader(stream, name);
}

int DatFile_Read_Backup(DatFileReader reader) { return DatFile_Read_From(reader, backup_name); }
int DatFile_Read_Calc_Backup(DatFileReader reader) { return DatFile_Read_From(reader, calc_backup_name); }

int Files_Differ(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return 1;
    FILE* fa = std::fopen(a, "rb");
    if (fa == nullptr) return 1;
    FILE* fb = std::fopen(b, "rb");
    if (fb == nullptr) {
        std::fclose(fa);
        return 1;
    }
    int differ = 0;
    for (;;) {
        const int ca = std::fgetc(fa);
        const int cb = std::fgetc(fb);
        if (ca != cb) {
            differ = 1;
            break;
        }
        if (ca == EOF) break;
    }
    if (std::ferror(fa) || std::ferror(fb)) differ = 1;
    std::fclose(fa);
    std::fclose(fb);
    return differ;
}

int DatFile_Differs_From(const char* name) {
    if (!backups_on) return 1;
    if (DatFile_Write_To(compare_name) != 0) return 1;
    return Files_Differ(compare_name, name);
}

int DatFile_Differs_From_Backup() { return DatFile_Differs_From(backup_name); }
int DatFile_Differs_From_Data() { return DatFile_Differs_From(data_name); }

int DatFile_Differs_From_Calc_Backup() {
    if (!backups_on) return 1;
    if (calc_name[0] != '\0' && !File_Exists(calc_backup_name)) return 1;
    return DatFile_Differs_From(calc_backup_name);
}

int DatFile_Remove_Backup() {
    if (backups_on && backup_name[0] != '\0') std::remove(backup_name);
    return 0;
}

int DatFile_Remove_Calc_Backup() {
    if (backups_on && calc_backup_name[0] != '\0') std::remove(calc_backup_name);
    return 0;
}

int DatFile_Remove_Temp_Files() {
    DatFile_Remove_Backup();
    DatFile_Remove_Calc_Backup();
    if (backups_on && compare_name[0] != '\0') std::remove(compare_name);
    return 0;
}

int DatFile_Check_Stale_Backup() {
    if (!DatFile_Backup_Exists()) return 0;
    int result = 0;
    if (DatFile_Differs_From_Backup() != 0) {
        Define_Prop_Sheet(0, 0, 1, 1, 0, 0, "", 1, 0);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Fill_Message("%s", cp850("Es existiert noch eine temporäre Sicherung, die während"));
        Fill_Message("%s", cp850("der letzten Bearbeitung der Position angelegt wurde."));
        Fill_Message("%s", cp850("Dies läßt auf einen irregulären Abbruch schließen."));
        Fill_Message("%s", "");
        Fill_Message("%s", cp850("Soll die temporäre Sicherung anstelle der"));
        Fill_Message("%s", cp850("älteren regulären Sicherung geladen werden?"));
        Set_Message_Symbol(3);
        if (Answer_is_Yes(0)) {
            FILE* stream = DatFile_Open_Backup();
            if (stream == nullptr || backup_reader == nullptr ||
                backup_reader(stream, backup_name) != 0) {
                if (stream != nullptr && backup_reader == nullptr) std::fclose(stream);
                Error_Message("%s", cp850("Datensatz der temporären Sicherung nicht lesbar!"));
                result = 1;
            }
        }
    }
    DatFile_Remove_Temp_Files();
    return result;
}

int File_Copy_Text(const char* target, const char* source) {
    if (target == nullptr || source == nullptr) return 1;
    FILE* in = std::fopen(source, "r");
    if (in == nullptr) return 1;
    FILE* out = std::fopen(target, "w");
    if (out == nullptr) {
        std::fclose(in);
        return 1;
    }
    for (int c; (c = std::fgetc(in)) != EOF;) std::fputc(c, out);
    std::fclose(in);
    return std::fclose(out) == 0 ? 0 : 1;
}

int Work_File_Copy(const char* name1, const char* name2) {
    Mem_Free(&copy_name_1);
    Mem_Free(&copy_name_2);
    const char* joined = Work_Path_Static(name1);
    if (joined == nullptr) return 1;
    copy_name_1 = Mem_Strdup(joined);
    joined = Work_Path_Static(name2);
    if (joined == nullptr) return 1;
    copy_name_2 = Mem_Strdup(joined);
    if (copy_name_1 == nullptr || copy_name_2 == nullptr) return 1;
    return File_Copy_Text(copy_name_1, copy_name_2);
}

void Reset_Dat_File_State() {
    read_stream = nullptr;
    write_stream = nullptr;
    depth = 0;
    backups_on = true;
    backup_reader = nullptr;
    backup_writer = nullptr;
    backup_name[0] = calc_backup_name[0] = compare_name[0] = data_name[0] = calc_name[0] = '\0';
    Mem_Free(&copy_name_1);
    Mem_Free(&copy_name_2);
}
