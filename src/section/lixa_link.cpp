// The link to the cross-section program (contracts in lixa_link.h).

#include "section/lixa_link.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/cp850.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "platform/os/os.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"
#include "section/imported_section.h"
#include "section/lixa_files.h"
#include "section/replaced_file.h"
#include "thinwall/dwqb_model.h"

namespace {

int link_on = 0;
int availability = -1;  // -1 not probed

// The path of a file of the program folder's Q8-LIXA, from the folder given.
int Program_Path(const char* exec, const char* file, char* buffer, std::size_t size) {
    if (exec == nullptr || *exec == '\0') return 0;
    int n = std::snprintf(buffer, size, "%s/Q8-LIXA/%s", exec, file);
    return n > 0 && static_cast<std::size_t>(n) < size;
}

int Executable(const char* exec, const char* file) {
    char path[kWorkPathMax + 1];
    return Program_Path(exec, file, path, sizeof path) && access(path, X_OK) == 0;
}

void Show_Lines(std::initializer_list<const char*> lines) {
    if (Batch_Mode) return;
    Init_Message();
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

int File_Exists(const char* path) { return access(path, F_OK) == 0; }

}  // namespace

void Enable_Lixa_Link() {
    link_on = 1;
    Set_DWQB_Outline_Switch(1);
}

int Lixa_Link_Enabled() { return link_on; }

int Lixa_Program_Available() {
    const char* exec = KSVGetEnv("EXEC");
    return Executable(exec, "Q.EXE") && Executable(exec, "Skizzobau.exe") ? 1 : 0;
}

int Lixa_Link_Available() {
    if (!link_on) return 0;
    if (availability < 0) availability = Lixa_Program_Available();
    return availability;
}

ImportedSection* Run_Lixa_Program(int kinds, ImportedSection* entry) {
    char program[kWorkPathMax + 1];
    if (!Program_Path(std::getenv("EXEC"), "Q.EXE", program, sizeof program) || !File_Exists(program)) {
        Show_Lines({"INSTALLATIONSFEHLER ?", cp850("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"), "Das Programm Q8-LIXA",
                    cp850("ist nicht verfügbar.")});
        return nullptr;
    }
    char exchange[kWorkPathMax + 1];
    if (!Xprt_File_Path(exchange)) return entry;
    std::remove(exchange);
    if (entry && (kinds & entry->kind) != 0 && entry->text && entry->text_length > 1) {
        ReplacedFile file;
        FILE* f = Begin_Replaced_File(&file, exchange);
        if (f) {
            std::size_t n = static_cast<std::size_t>(entry->text_length - 1);
            Finish_Replaced_File(&file, std::fwrite(entry->text, 1, n, f) == n);
        }
    }

    if (!Batch_Mode) {
        Init_Message();
        Fill_Message("%s", "    Warte auf");
        Fill_Message("%s", "    Q8-LIXA");
        Fill_Message("%s", " ");
        Set_Message_Symbol(1);
        Show_Message();
    }
    char kinds_text[16];
    std::snprintf(kinds_text, sizeof kinds_text, "%d", kinds);
    const char* sketch = Lixa_Link_Enabled() && Lixa_Program_Available() ? "1" : "0";
    const char* argv[] = {program, kinds_text, exchange, Lixa_Caller_Name(), sketch, nullptr};
    KSVSpawnv(0, program, argv);
    if (!Batch_Mode) Quit_Message();

    if (!File_Exists(exchange)) return entry;
    ImportedSection* result = entry ? entry : New_Imported_Section();
    Read_Lixa_Export(result);
    return result;
}

void Reset_Lixa_Link() {
    link_on = 0;
    availability = -1;
}
