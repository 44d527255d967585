// The printed list file (see printed_list_file.h).
//
// The header is written through the print stream (page directive), direct
// formatted output (contents and program line) and the list library (space,
// stored position, margins), in this order; the list library holds a layout
// call made before the first byte and writes it at its next call or when the
// list is closed, so the file always begins with its own first record.
//
// The family's program code tables are indexed by application number − 150
// (150 to 181); a fifth table serves 125 to 128. Only this program has an
// assignment here: application 157 has the number code "57" (its program
// folder is "Q8-EC357") and the product code "GA". Every other entry is '?',
// as for a number without program.

#include "app/printed_list_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/program_version.h"
#include "base/markup_bytes.h"
#include "base/file_replace.h"
#include "base/run_file_set.h"
#include "base/stream_print.h"
#include "base/work_path.h"
#include "listout/headings.h"
#include "listout/print_stream.h"
#include "platform/listlib/list_stream.h"
#include "platform/listlib/listlib.h"
#include "platform/window/environment.h"

namespace {

constexpr int kFirstApplication = 150;
constexpr int kLastApplication = 181;
constexpr int kFirstEC2 = 125;
constexpr int kLastEC2 = 128;
constexpr int kTableSize = kLastApplication - kFirstApplication + 1;

struct ProgramCodeTables {
    char number_first[kTableSize];
    char number_second[kTableSize];
    char product_first[kTableSize];
    char product_second[kTableSize];
    char ec2_product[kLastEC2 - kFirstEC2 + 1];
};

constexpr int kThisProgram = 157;

constexpr ProgramCodeTables Family_Tables() {
    ProgramCodeTables t{};
    for (int i = 0; i < kTableSize; ++i) {
        t.number_first[i] = t.number_second[i] = t.product_first[i] = t.product_second[i] = '?';
    }
    for (char& c : t.ec2_product) c = '?';
    const int i = kThisProgram - kFirstApplication;
    t.number_first[i] = '5';
    t.number_second[i] = '7';
    t.product_first[i] = 'G';
    t.product_second[i] = 'A';
    return t;
}

constexpr ProgramCodeTables kCodes = Family_Tables();

constexpr int kProgramLineSlot = 1;

int g_file_id = 0;

// The list being written: a new file beside the list's name, put under it
// by Close_Printed_List once complete. The old list stays whole until then,
// whatever happens to the run.
FileReplace g_list_file;
FILE* g_list_stream = nullptr;  // the list library's stream into it

// The new file's stream buffer while the list is written. The list library
// hands its bytes on in pieces of a few hundred (each layout call writes out
// what its stream holds), and a list of many load cases runs to megabytes:
// through the default buffer of a page that is one system call per page.
// Owned here, freed once the file is closed.
constexpr std::size_t kListFileBuffer = 64 * 1024;
char* g_list_file_buffer = nullptr;

void Free_List_File_Buffer() {
    delete[] g_list_file_buffer;
    g_list_file_buffer = nullptr;
}

bool Is_Program(int app) { return app >= kFirstApplication && app <= kLastApplication; }
bool Is_EC2(int app) { return app >= kFirstEC2 && app <= kLastEC2; }

void Set_Code(char* code, char first, char second) {
    code[0] = first;
    code[1] = second;
}

// The product code of the list header: the program tables for 150 to 181,
// the fifth table and 'B' for 125 to 128.
void Product_Code_Of(int app, char* code) {
    if (Is_Program(app)) Set_Code(code, kCodes.product_first[app - kFirstApplication], kCodes.product_second[app - kFirstApplication]);
    else if (Is_EC2(app)) Set_Code(code, kCodes.ec2_product[app - kFirstEC2], 'B');
    else Set_Code(code, '?', '?');
}

// "Q8-EC3" and the number code, or "Q8-EC20" and the digit of 125 to 128.
std::string Program_Folder_Name(int app) {
    char code[2];
    if (Is_EC2(app)) {
        Set_Code(code, '0', static_cast<char>('1' + (app - kFirstEC2)));
        return std::string("Q8-EC2") + code[0] + code[1];
    }
    if (Is_Program(app)) Set_Code(code, kCodes.number_first[app - kFirstApplication], kCodes.number_second[app - kFirstApplication]);
    else Set_Code(code, '?', '?');
    return std::string("Q8-EC3") + code[0] + code[1];
}

std::string Contents_Line(const char* position, const char* title) {
    char line[80];
    const bool has_position = position && *position;
    const bool has_title = title && *title;
    if (has_position && has_title) std::snprintf(line, sizeof line, " POS. %.6s: %.50s", position, title);
    else if (has_position) std::snprintf(line, sizeof line, " POS. %.6s", position);
    else if (has_title) std::snprintf(line, sizeof line, " %.50s", title);
    else line[0] = '\0';
    return line;
}

// The version text with the product code over its 7th and 8th characters;
// a shorter text gets only the characters it has replaced.
std::string Version_With_Product_Code(const char* version, int app) {
    std::string text = version;
    char code[2];
    Product_Code_Of(app, code);
    for (size_t i = 0; i < 2; ++i) {
        if (text.size() > 6 + i) text[6 + i] = code[i];
    }
    return text;
}

void Write_Program_Line(FILE* stream, const std::string& version) {
    VUZ_storeYPosition(stream, kProgramLineSlot);
    VUZ_setMarginsCM(stream, kProgramLineSlot, 12.0f, 0.0f);
    Stream_Printf(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %cS%s\n#END_OF_TEXT\n", kMarkupEscape, version.c_str());
    VUZ_restoreYPosition(stream, kProgramLineSlot);
    VUZ_setMarginsCM(stream, kProgramLineSlot, 0.0f, 0.0f);
}

}  // namespace

void Set_Printed_List_File_Id(int file_id) { g_file_id = file_id; }

FILE* Open_Printed_List(const char* position, const char* title, int no_new_page, double reserve_cm,
                        int suppress_numbering) {
    char name[32];
    std::snprintf(name, sizeof name, "_%02d.VUZ", g_file_id);
    // A list its caller closed itself is never put under the name.
    if (g_list_file.temporary[0] != '\0') {
        std::remove(g_list_file.temporary);
        g_list_file = FileReplace{};
        Free_List_File_Buffer();
    }
    char path[kWorkPathMax + 1];
    if (Work_Path_Name(path, name, sizeof path) == nullptr) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    FILE* file = File_Replace_Open(&g_list_file, path);
    if (!file) return nullptr;
    g_list_file_buffer = new char[kListFileBuffer];
    std::setvbuf(file, g_list_file_buffer, _IOFBF, kListFileBuffer);
    // The list library writes the list through a stream of its own that
    // counts the bytes; the new file stays ours to sync, close and rename.
    FILE* stream = Listlib_List_Stream(file);
    if (!stream) {  // the new file was closed with it
        g_list_file.stream = nullptr;
        File_Replace_Abandon(&g_list_file);
        g_list_file = FileReplace{};
        Free_List_File_Buffer();
        return nullptr;
    }
    g_list_stream = stream;
    // A paragraph left open in an earlier list, or layout lines the list
    // library still holds for it, must not continue here, even when the
    // runtime gives this stream the earlier one's address.
    VuzWrt_ForgetParagraph();
    Listlib_New_Stream(stream);

    VuzWrt_InitHeadings(0, 0, suppress_numbering ? 3u : 1u);
    VuzWrt_SetBookmarkDepth(6);
    VuzWrt_SetNumberingDepth(1);
    if (!no_new_page) VuzWrt_Printf(stream, "#NEWPAGE\n");
    VuzWrt_EndText(stream);
    VuzWrt_ResetParaFormat();
    VUZ_reserveSpaceCM(stream, static_cast<float>(reserve_cm));
    Stream_Printf(stream, "#CONTENTS\n%s\n", Contents_Line(position, title).c_str());

    const int app = CurOb_Application_Number();
    const std::string folder = Program_Folder_Name(app);
    if (folder.find('?') != std::string::npos) return stream;  // no program of this number
    const char* version = Read_Program_Version(folder.c_str());
    if (!version) return stream;
    Write_Program_Line(stream, Version_With_Product_Code(version, app));
    return stream;
}

int Close_Printed_List(FILE* stream) {
    if (!stream) return 0;
    VuzWrt_EndText(stream);
    VUZ_flushDirectives(stream);
    errno = 0;
    if (stream == g_list_stream && g_list_file.stream != nullptr) {
        g_list_stream = nullptr;
        // A write that failed left the file's error flag set: the commit
        // then refuses the file, and its own retry of the write says why.
        Listlib_List_Release(stream, nullptr);
        const int committed = Run_Set_Finish_Member(&g_list_file);
        g_list_file = FileReplace{};
        Free_List_File_Buffer();
        return committed ? 0 : 1;
    }
    bool failed = std::fflush(stream) != 0 || std::ferror(stream) != 0;
    int error = errno;
    if (std::fclose(stream) != 0 && !failed) {
        failed = true;
        error = errno;
    }
    if (!failed) return 0;
    errno = error != 0 ? error : EIO;
    return 1;
}

void Program_Product_Code(char* code) {
    if (!code) return;
    const int app = CurOb_Application_Number();
    if (Is_Program(app)) Product_Code_Of(app, code);
    else Set_Code(code, '?', '?');
}

void Program_Number_Code(char* code) {
    if (!code) return;
    const int app = CurOb_Application_Number();
    if (Is_Program(app)) Set_Code(code, kCodes.number_first[app - kFirstApplication], kCodes.number_second[app - kFirstApplication]);
    else Set_Code(code, '?', '?');
}

void EC2_Product_Code(char* code) {
    if (!code) return;
    const int app = CurOb_Application_Number();
    if (Is_EC2(app)) Product_Code_Of(app, code);
    else Set_Code(code, '?', '?');
}

int EC2_Number_Code(char* code) {
    const int app = CurOb_Application_Number();
    const char second = Is_EC2(app) ? static_cast<char>('1' + (app - kFirstEC2)) : '?';
    if (code) Set_Code(code, Is_EC2(app) ? '0' : '?', second);
    return second;
}

const char* Full_Path_Folder(const char* file_name) {
    static char folder[261];
    folder[0] = '\0';
    if (!file_name) return folder;
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(file_name, ec).lexically_normal();
    if (ec) return folder;
    std::string text = full.parent_path().string();
    if (text.empty() || text.back() != '/') text += '/';
    if (text.size() < sizeof folder) std::memcpy(folder, text.c_str(), text.size() + 1);
    return folder;
}

int Copy_Text_File(const char* source, const char* target) {
    if (!source || !target) return 1;
    std::error_code ec;
    if (!std::filesystem::exists(source, ec)) return 1;
    // Opening the target for writing would empty a source of the same file.
    if (std::filesystem::equivalent(source, target, ec)) return 1;
    FILE* in = std::fopen(source, "r");
    if (!in) return 1;
    FILE* out = std::fopen(target, "w");
    if (!out) {
        std::fclose(in);
        return 1;
    }
    int c;
    bool ok = true;
    while ((c = std::fgetc(in)) != EOF) {
        if (std::fputc(c, out) == EOF) {
            ok = false;
            break;
        }
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    return ok ? 0 : 1;
}
