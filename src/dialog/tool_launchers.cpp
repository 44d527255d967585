// Launchers of the environment's outside tools (see tool_launchers.h).
//
// On this platform no other program's window can be seen, so a blocking
// tool is followed through its process: the launcher starts it with a
// handle and shows the wait box until the process has ended. The window
// search still runs before the start, so a tool the environment reports as
// open is refused as before.
//
// The answer file of the component selection has a fixed name in the shared
// TEMP folder. Its life: removed (whatever stands there, a link included)
// before the start; the start is refused when it cannot be removed; opened
// after the tool ended, without following a link and only as a regular
// file; removed after reading.

#include "dialog/tool_launchers.h"
#include "dialog/screen_helpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/screen.h"

namespace {
constexpr char kAnswerFileName[] = "Quenabor.tmp";
constexpr char kArchiverLogName[] = "7zprot.txt";
constexpr int kRunning = 5;
constexpr int kBoldFont = 0x10000;  // the bold bit of a font code

ComponentChoice last_choice;
ToolWindowFinder window_finder = FindKSVWindow;
const char* const kDefaultArchivers[] = {"/usr/bin/7za", "/usr/bin/7z", "/usr/bin/7zz", nullptr};
const char* const* system_archivers = kDefaultArchivers;
int photo_handle = -1;

std::string Join(const char* folder, const char* name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + name;
}

bool Is_Runnable_File(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The tool's program in the folder: "<name>.exe" or "<name>", letters in any
// case; empty when there is none that can be run.
std::string Find_Tool(const char* folder, const char* name) {
    for (const std::string& wanted : {std::string(name) + ".exe", std::string(name)}) {
        DOSFindRecord found{};
        int more = DOSFindFirstFile(Join(folder, wanted.c_str()).c_str(), &found);
        while (more == 0) {
            const std::string path = Join(folder, found.name);
            if (Is_Runnable_File(path)) {
                DOSFindClose(&found);
                return path;
            }
            more = DOSFindNext(&found);
        }
        DOSFindClose(&found);
    }
    return {};
}

void Message(const char* title, std::initializer_list<const char*> lines) {
    Init_Message();
    if (title) Set_Message_Title(title);
    for (const char* line : lines) Fill_Message("%s", line);
    Draw_Message();
}

void Tool_Not_Installed(const char* tool) {
    char line[64];
    std::snprintf(line, sizeof line, "- %s -", tool);
    Message("Installationsproblem", {"Das KSV-Werkzeug", line, "ist nicht installiert!"});
}

void Tool_Already_Active(const char* what) {
    Message(nullptr, {what, cp850("ist bereits aktiv. Bitte schließen Sie"), "das Fenster und versuchen es erneut."});
}

bool Tool_Window_Open(const char* title) {
    return window_finder != nullptr && window_finder(title, static_cast<int>(std::strlen(title))) != 0;
}

// --- the wait box ---

struct WaitBox {
    int cx = 0, cy = 0;
    int square = 0;
    SavedScreen* under = nullptr;
    int blue = 0, outline = 0;
};

void Square(const WaitBox& box, int k, bool filled) {
    const int x = box.cx - 110 + 23 * k, y = box.cy;
    pxFgc(filled ? box.blue : WHITE_CI);
    pxRect(x, y, x + 15, y + 15);
    pxFgc(filled ? BLACK_CI : box.outline);
    pxLine(x, y, x + 15, y);
    pxLine(x, y + 15, x + 15, y + 15);
    pxLine(x, y, x, y + 15);
    pxLine(x + 15, y, x + 15, y + 15);
}

WaitBox Open_Wait_Box(const char* text, int text_x) {
    WaitBox box;
    box.cx = NPIXEL_X() / 2;
    box.cy = NPIXEL_Y() / 2;
    box.blue = Nearest_RGB_Color(0, 0, 255);
    box.outline = Nearest_RGB_Color(0, 128, 255);
    const int x1 = box.cx - 130, y1 = box.cy - 30, x2 = box.cx + 130, y2 = box.cy + 30;
    box.under = Save_Screen_Rectangle(x1, y1, x2, y2);
    Draw_Framed_Box(x1, y1, x2, y2, WHITE_CI);
    Pop_RFont(4096 | kBoldFont);
    pxText(box.cx + text_x, box.cy - 10, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    for (int k = 0; k < 10; ++k) {
        const int x = box.cx - 110 + 23 * k;
        pxFgc(box.outline);
        pxLine(x, box.cy, x + 15, box.cy);
        pxLine(x, box.cy + 15, x + 15, box.cy + 15);
        pxLine(x, box.cy, x, box.cy + 15);
        pxLine(x + 15, box.cy, x + 15, box.cy + 15);
    }
    setMouseCursor(6);
    pxFlsh();
    return box;
}

void Step_Wait_Box(WaitBox* box) {
    Square(*box, box->square, false);
    box->square = (box->square + 1) % 10;
    Square(*box, box->square, true);
    pxFlsh();
}

void Close_Wait_Box(WaitBox* box) {
    setMouseCursor(0);
    Restore_Screen_Rectangle(box->under);
    box->under = nullptr;
    pxFlsh();
}

// Starts the tool and keeps the wait box moving until it has ended. The
// tool's exit code, -1 when it could not start.
int Run_Tool_Waiting(const std::string& program, const std::vector<const char*>& arguments, const char* text,
                     int text_x) {
    std::vector<const char*> argv;
    argv.push_back(program.c_str());
    for (const char* a : arguments) argv.push_back(a);
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const int handle = KSVSpawnv(2, program.c_str(), argv.data());
    if (handle <= 0) return -1;
    WaitBox box = Open_Wait_Box(text, text_x);
    while (CheckKSVProcess(handle, 0) == kRunning) {
        Step_Wait_Box(&box);
        KSVSleep(120);
    }
    Close_Wait_Box(&box);
    return Wait_KSV_Process(handle);
}

// --- the answer file ---

// Skips blanks, tabs and line ends; the next character, EOF at the end.
int Skip_White(FILE* in) {
    int c = std::fgetc(in);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = std::fgetc(in);
    return c;
}

// One delimited name into the field (at most size - 1 characters kept). When
// the opening byte is missing, that character is dropped and the field keeps
// what it held.
void Read_Name(FILE* in, char* field, int size) {
    const int c = Skip_White(in);
    if (c != static_cast<unsigned char>(kNameOpen)) return;
    int n = 0;
    for (int ch = std::fgetc(in); ch != EOF && ch != static_cast<unsigned char>(kNameClose); ch = std::fgetc(in))
        if (n < size - 1) field[n++] = static_cast<char>(ch);
    field[n] = '\0';
}
}  // namespace

bool Remove_Stale(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return false;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    return lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// Opens a regular file for reading without following a link; null otherwise.
FILE* Open_Regular_No_Link(const char* path) {
    const int fd = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) close(fd);
    return file;
}


int Read_Component_Choice(const char* path, ComponentChoice* choice) {
    if (path == nullptr || choice == nullptr) return 1;
    FILE* in = Open_Regular_No_Link(path);
    if (in == nullptr) return 1;
    choice->archive_flag = 0;
    choice->name7[0] = '\0';
    if (std::fscanf(in, "%d%d", &choice->first_number, &choice->second_number) != 2) {
        std::fclose(in);
        return 1;
    }
    Read_Name(in, choice->name1, sizeof choice->name1);
    Read_Name(in, choice->name2, sizeof choice->name2);
    Read_Name(in, choice->name3, sizeof choice->name3);
    Read_Name(in, choice->name4, 256);
    Read_Name(in, choice->name5, sizeof choice->name5);
    Read_Name(in, choice->name6, sizeof choice->name6);
    int flag = 0;
    if (std::fscanf(in, "%d", &flag) == 1) {
        choice->archive_flag = flag;
        if (flag != 0) Read_Name(in, choice->name7, sizeof choice->name7);
    }
    std::fclose(in);
    return 0;
}

ComponentChoice* Run_Component_Selection(int mode) {
    if (Tool_Window_Open(kComponentSelectionTitle)) {
        Tool_Already_Active("Das KSV-Werkzeug zur Auswahl von Bauteilen");
        return nullptr;
    }
    const char* exec = KSVGetEnv("EXEC");
    const char* temp = KSVGetEnv("TEMP");
    if (exec == nullptr || temp == nullptr) return nullptr;
    const std::string program = Find_Tool(exec, "Quenabor");
    if (program.empty()) {
        Tool_Not_Installed("QUENABOR");
        return nullptr;
    }
    const std::string answer = Join(temp, kAnswerFileName);
    if (!Remove_Stale(answer)) return nullptr;
    char mode_text[16];
    std::snprintf(mode_text, sizeof mode_text, "%d", mode);
    const int exit_code = Run_Tool_Waiting(program, {mode_text}, cp850("Bitte wählen Sie ein Bauteil aus"), -110);
    if (exit_code < 0) {
        Tool_Not_Installed("QUENABOR");
        return nullptr;
    }
    ComponentChoice read = last_choice;
    const int failed = Read_Component_Choice(answer.c_str(), &read);
    Remove_Stale(answer);
    if (failed) return nullptr;
    last_choice = read;
    return &last_choice;
}

int Run_Plan_Editing(const char* first, const char* second) {
    if (Tool_Window_Open(kPlanEditingTitle)) {
        Tool_Already_Active("Das KSV-Werkzeug zur Planbearbeitung");
        return 0;
    }
    const char* exec = KSVGetEnv("EXEC");
    if (exec == nullptr || first == nullptr) return 0;
    const std::string program = Find_Tool(exec, "Mirastel");
    if (program.empty()) {
        Tool_Not_Installed("MIRASTEL");
        return 0;
    }
    std::vector<const char*> arguments{first};
    if (second) arguments.push_back(second);
    if (Run_Tool_Waiting(program, arguments, "Warte auf Ende des Planerstellungsmoduls", -130) < 0) {
        Tool_Not_Installed("MIRASTEL");
        return 0;
    }
    return 1;
}

int Start_Plan_Editing(const char* first) { return Run_Plan_Editing(first, nullptr); }

void Show_Photo(const char* picture_path) {
    if (photo_handle > 0 && CheckKSVProcess(photo_handle, 0) != 1) {
        ShowKSVProcessWindow(photo_handle, 4);
        return;
    }
    photo_handle = -1;
    const char* exec = KSVGetEnv("EXEC");
    if (exec == nullptr) {
        Message("Installationsfehler", {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!"});
        return;
    }
    const std::string program = Find_Tool(exec, "PIXOLENS");
    if (program.empty() || picture_path == nullptr) {
        if (program.empty()) Tool_Not_Installed("PIXOLENS");
        return;
    }
    const char* argv[] = {program.c_str(), picture_path, nullptr};
    const int handle = KSVSpawnv(2, program.c_str(), argv);
    if (handle > 0) photo_handle = handle;
    else Tool_Not_Installed("PIXOLENS");
}

int Photo_Viewer_Handle() { return photo_handle; }

int Extract_From_Archive(const char* archive, const char* file_list, const char* folder) {
    if (archive == nullptr || folder == nullptr) return archive == nullptr ? 1 : 2;
    FILE* probe = Open_Regular_No_Link(archive);
    if (probe == nullptr) {
        // A link to an archive is an archive too; only the answer files refuse links.
        probe = std::fopen(archive, "rb");
        if (probe == nullptr) return 1;
    }
    std::fclose(probe);
    struct stat st {};
    if (stat(folder, &st) != 0 || !S_ISDIR(st.st_mode) || access(folder, W_OK | X_OK) != 0) return 2;
    const char* exec = KSVGetEnv("EXEC");
    if (exec == nullptr) return 3;
    const char* temp = KSVGetEnv("TEMP");
    if (temp == nullptr) return 4;

    std::string program = Find_Tool(exec, "7za");
    for (const char* const* p = system_archivers; program.empty() && p && *p; ++p)
        if (Is_Runnable_File(*p)) program = *p;
    if (program.empty()) {
        Tool_Not_Installed("7za");
        return 5;
    }

    // The switches stand before "--", so no name of the archive or of the
    // list is ever read as a switch.
    const std::string output = std::string("-o") + folder;
    std::vector<std::string> names;
    if (file_list) {
        const char* p = file_list;
        while (*p) {
            while (*p == ' ') ++p;
            const char* start = p;
            while (*p && *p != ' ') ++p;
            if (p > start) names.emplace_back(start, p);
        }
    }
    std::vector<const char*> argv{program.c_str(), "e", "-y", output.c_str(), "--", archive};
    for (const std::string& n : names) argv.push_back(n.c_str());
    argv.push_back(nullptr);

    setMouseCursor(6);
    std::fflush(nullptr);
    const int status = Run_Process_To_File(program.c_str(), argv.data(), Join(temp, kArchiverLogName).c_str());
    setMouseCursor(0);
    return status == 0 ? 0 : 5;
}

void Set_Tool_Window_Finder(ToolWindowFinder finder) { window_finder = finder ? finder : FindKSVWindow; }

void Set_System_Archivers(const char* const* paths) { system_archivers = paths ? paths : kDefaultArchivers; }

void Reset_Tool_Launchers() {
    if (photo_handle > 0) TerminateKSVProcess(photo_handle);
    last_choice = ComponentChoice{};
    window_finder = FindKSVWindow;
    system_archivers = kDefaultArchivers;
    photo_handle = -1;
}
