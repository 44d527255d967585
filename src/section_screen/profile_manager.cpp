// The profile manager link (see profile_manager.h).
//
// A run, step by step: choose the generation, refuse when its window is open
// already, remove the answer file, start the manager with its argument vector,
// draw the waiting box, animate it while the manager runs, and once the
// manager has ended read the first line of the answer file it wrote.

#include "section_screen/profile_manager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cp850.h"
#include "base/text_fields.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "section/profil_data.h"

namespace {

std::string default_name;
bool has_default = false;
std::string filter_text;
bool has_filter = false;
std::string current_name;  // blanks as '~'; empty: none
char result[kProfileManagerResultMax + 1] = "";
int skizzobau_presence = -1;  // -1 not probed

constexpr char kAnimation[] = "Anima1.bmp";
constexpr int kAnimationFrames = 18;
constexpr int kAnimationFrameSize = 63;
constexpr int kWindowLooks = 30;
constexpr int kWindowLookMs = 100;
constexpr int kFrameMs = 60;

struct Generation {
    const char* program;
    const char* title;
    bool takes_arguments;
};

Generation Current_Generation() {
    if (Profile_Manager_Present()) return {kProfileManagerProgram, kProfileManagerTitle, true};
    return {kOldProfileManagerProgram, kOldProfileManagerTitle, false};
}

bool Window_Open(const char* title) { return FindKSVWindow(title, static_cast<int>(std::strlen(title))) != 0; }

// The temporary folder the manager writes its answer into: TEMP, else the
// system's (the manager inherits the same environment).
std::string Temp_Folder() {
    if (const char* temp = KSVGetEnv("TEMP")) return temp;
    const char* tmpdir = std::getenv("TMPDIR");
    return (tmpdir != nullptr && *tmpdir != '\0') ? tmpdir : "/tmp";
}

std::string Answer_Path() { return Temp_Folder() + "/" + kProfileManagerAnswerFile; }

// Removes what stands under the answer file's name (a link is removed, not
// followed). False when something is still there afterwards.
bool Clear_Answer_File(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    struct stat info;
    return lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

// Reads the first line of the answer file into the result buffer, trimmed,
// and removes the file. Only a regular file of this user is read: a link, a
// folder, a FIFO or a file of another user under the name is refused (and
// left alone). Null when nothing usable was there.
const char* Read_Answer_File(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        return nullptr;
    }
    FILE* in = fdopen(fd, "r");
    if (in == nullptr) {
        close(fd);
        return nullptr;
    }
    char line[kProfileManagerResultMax + 2] = "";
    const bool read = std::fgets(line, kProfileManagerResultMax + 1, in) != nullptr;
    std::fclose(in);
    unlink(path.c_str());
    if (!read) return nullptr;
    line[std::strcspn(line, "\r\n")] = '\0';
    Trim_Blanks_In_Place(line);
    if (line[0] == '\0') return nullptr;
    std::snprintf(result, sizeof result, "%s", line);
    return result;
}

struct WaitingBox {
    int cx = 0, cy = 0;
    SavedScreen* saved = nullptr;
    int frame = 0;
};

void Open_Waiting_Box(WaitingBox* box) {
    box->cx = NPIXEL_X() / 2;
    box->cy = NPIXEL_Y() / 2;
    const int cx = box->cx, cy = box->cy;
    box->saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    Pop_RFont(4096);
    pxFgc(BLACK_CI);
    const char* line1 = "Warte auf Antwort";
    const char* line2 = "des Redavevodirurs";
    pxText(cx - 25, cy - 5, line1, static_cast<int>(std::strlen(line1)));
    pxText(cx - 25, cy + 13, line2, static_cast<int>(std::strlen(line2)));
    Push_RFont();
    pxFlsh();
}

void Next_Frame(WaitingBox* box) {
    const int sx = kAnimationFrameSize * box->frame;
    pxDrawPartialTransparentDIB(kAnimation, sx, 0, sx + kAnimationFrameSize - 1, kAnimationFrameSize - 1,
                                box->cx - 100, box->cy - 30, box->cx - 38, box->cy + 32, 201, -1, 255, 255, 0);
    pxFlsh();
    box->frame = (box->frame + 1) % kAnimationFrames;
}

void Close_Waiting_Box(WaitingBox* box) {
    Restore_Screen_Rectangle(box->saved);
    box->saved = nullptr;
    pxFlsh();
}

bool Running(int handle) { return CheckKSVProcess(handle, 0) == 5; }

// Waits for the started manager: first up to 30 looks for its window, then
// the animation while the manager runs or its window is up. Returns when the
// manager has ended.
void Wait_For_Manager(int handle, const char* title) {
    WaitingBox box;
    Open_Waiting_Box(&box);
    bool window_seen = false;
    for (int look = 0; look < kWindowLooks && Running(handle); ++look) {
        if (Window_Open(title)) {
            window_seen = true;
            break;
        }
        KSVSleep(kWindowLookMs);
    }
    while (Running(handle) || (window_seen && Window_Open(title))) {
        Next_Frame(&box);
        KSVSleep(kFrameMs);
    }
    Wait_KSV_Process(handle);
    Close_Waiting_Box(&box);
}

void Show_Already_Open() {
    Init_Message();
    Fill_Message("%s", cp850("Der Redavevodirur ist bereits aktiv."));
    Fill_Message("%s", cp850("Bitte schließen Sie das Fenster"));
    Fill_Message("%s", cp850("und versuchen es erneut."));
    Draw_Message();
}

}  // namespace

void Set_Profile_Manager_Default(const char* name) {
    has_default = name != nullptr;
    default_name = name ? name : "";
    for (char& c : default_name)
        if (c == ' ') c = '~';
}

void Set_Profile_Manager_Current(const char* name) {
    current_name = name ? name : "";
    for (char& c : current_name)
        if (c == ' ') c = '~';
}

void Set_Profile_Manager_Filter(const char* filter) {
    has_filter = filter != nullptr;
    filter_text = filter ? filter : "";
}

std::vector<std::string> Profile_Manager_Arguments() {
    std::vector<std::string> args;
    const char* exec = KSVGetEnv("EXEC");
    if (exec == nullptr) return args;
    const Generation generation = Current_Generation();
    args.push_back(std::string(exec) + "/" + generation.program);
    args.push_back("TRANSFER");
    if (!generation.takes_arguments) return args;
    // A text too long for the manager's buffers is left out, not cut: a cut
    // name could preselect another section.
    if (has_default) {
        const std::string arg = "DEFAULT=" + default_name;
        if (arg.size() <= static_cast<size_t>(kProfileManagerDefaultArgMax)) args.push_back(arg);
    }
    if (has_filter) {
        const std::string arg = "FILTER=" + filter_text;
        if (arg.size() <= static_cast<size_t>(kProfileManagerFilterArgMax)) args.push_back(arg);
    }
    return args;
}

const char* Run_Profile_Manager(int transfer) {
    const char* exec = KSVGetEnv("EXEC");
    if (exec == nullptr) return nullptr;
    if (transfer == 0) {
        const std::string path = std::string(exec) + "/" + kOldProfileManagerProgram;
        const char* const argv[] = {path.c_str(), nullptr};
        KSVSpawnv(1, path.c_str(), argv);
        return nullptr;
    }
    const Generation generation = Current_Generation();
    if (Window_Open(generation.title)) {
        Show_Already_Open();
        return nullptr;
    }

    // Whatever stands under the answer file's name now was not written by the
    // manager about to start.
    const std::string answer = Answer_Path();
    if (!Clear_Answer_File(answer)) return nullptr;

    const std::vector<std::string> args = Profile_Manager_Arguments();
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    if (!generation.takes_arguments && !current_name.empty()) {
        setenv(kProfileManagerDefaultVariable, current_name.c_str(), 1);
    }
    const int handle = KSVSpawnv(2, argv[0], argv.data());
    unsetenv(kProfileManagerDefaultVariable);
    if (handle <= 0) return nullptr;

    Wait_For_Manager(handle, generation.title);
    return Read_Answer_File(answer);
}

int Skizzobau_Present() {
    if (skizzobau_presence < 0) {
        const char* exec = KSVGetEnv("EXEC");
        const std::string path = std::string(exec ? exec : "") + "/Q8-LIXA/Skizzobau.exe";
        skizzobau_presence = (exec != nullptr && access(path.c_str(), X_OK) == 0) ? 1 : 0;
    }
    return skizzobau_presence;
}

void Reset_Profile_Manager_Link() {
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    Set_Profile_Manager_Current(nullptr);
    result[0] = '\0';
    skizzobau_presence = -1;
}
