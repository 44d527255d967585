// The viewer process and its settings file (see viewer_process.h).

#include "scene3d/viewer_process.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/ansi_text.h"
#include "base/cp850.h"
#include "base/file_replace.h"
#include "base/work_path.h"
#include "platform/os/os.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"
#include "scene3d/viewer_command_buffer.h"

namespace {

constexpr int kProcessRunning = 5;

int viewer_id = 0;
ViewerCommandBuffer* command_buffer = nullptr;
bool exit_handler_registered = false;
int last_send_result = kViewerSendNotSent;

// A value of a key line: backslashes doubled, double quotes as \", control
// characters as blanks (only the title may hold any; paths with them are
// refused before they get here).
std::string Escaped(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            out += "\\\"";
        } else if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool Has_Control_Characters(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

// "%s%s" into a buffer of kViewerFilePathMax + 1; false when it does not fit.
bool Join(char* buffer, const char* a, const char* b) {
    const int n = std::snprintf(buffer, kViewerFilePathMax + 1, "%s%s", a, b);
    return n >= 0 && static_cast<std::size_t>(n) <= kViewerFilePathMax;
}

void Close_Buffer(bool post_quit) {
    if (command_buffer == nullptr) return;
    if (post_quit) Post_KSVDraw3dViewerCommand(command_buffer);
    Close_KSVDraw3dViewerCommandBuffer(command_buffer);
    command_buffer = nullptr;
}

bool Viewer_Runs() {
    if (viewer_id <= 0) return false;
    if (CheckKSVProcess(viewer_id, 0) == kProcessRunning) return true;
    viewer_id = 0;
    return false;
}

int Send(int command) {
    if (!Viewer_Runs() || command_buffer == nullptr) return kViewerSendNotSent;
    last_send_result = _Send_KSVDraw3dViewerCommand(command_buffer, command);
    return last_send_result;
}

// The command buffer's name for the scene path: every separator made an
// underscore. False when it does not fit.
bool Buffer_Name_For(const char* scene_path, char* name) {
    char text[kViewerFilePathMax + 1];
    std::snprintf(text, sizeof text, "%s", scene_path);
    for (char* p = text; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') *p = '_';
    }
    return Name_KSVDraw3dViewerCommandBuffer(text, name, kViewerCommandBufferNameSize) == 1;
}

// The current buffer when it has this name, else a new one (the old handle
// is closed: the program keeps one at a time). Null when none could be made.
ViewerCommandBuffer* Buffer_For(const char* name, bool* made) {
    *made = false;
    if (command_buffer != nullptr && std::strcmp(command_buffer->name, name) == 0) return command_buffer;
    ViewerCommandBuffer* fresh = Create_KSVDraw3dViewerCommandBuffer(name, kViewerCommandBufferCapacity, kViewerAccessAll);
    if (fresh != nullptr) *made = true;
    return fresh;
}

}  // namespace

void Reset_Viewer_Process() {
    Close_Buffer(false);
    viewer_id = 0;
    last_send_result = kViewerSendNotSent;
}

ViewerCommandBuffer* Viewer_Command_Buffer() { return command_buffer; }
int Viewer_Last_Send_Result() { return last_send_result; }

int Viewer_Program_Path(char* buffer, std::size_t size) {
    const char* folder = CurOb_Programpath();
    if (buffer == nullptr || size == 0 || folder == nullptr || *folder == '\0') return 0;
    const int n = std::snprintf(buffer, size, "%s/../_QT_2/Lumagram", folder);
    if (n < 0 || static_cast<std::size_t>(n) >= size || static_cast<std::size_t>(n) > kViewerPathMax) {
        buffer[0] = '\0';
        return 0;
    }
    return 1;
}

int Viewer_Write_Settings_File(const char* scene_name, char* settings_path, const char* title) {
    char settings[kViewerFilePathMax + 1];
    char scene[kViewerFilePathMax + 1];
    const bool named = scene_name != nullptr && *scene_name != '\0';
    if (!Join(settings, named ? scene_name : Get_Work_Path(), ".jsjb")) return 0;
    if (!Join(scene, named ? scene_name : Get_Work_Path(), named ? "" : ".json")) return 0;
    // A path with a line end would make lines of its own in the file.
    if (Has_Control_Characters(scene)) return 0;

    std::string text;
    const char* folder = CurOb_Programpath();
    if (folder != nullptr && *folder != '\0') {
        if (Has_Control_Characters(folder)) return 0;
        text += "[INI]\n";
        text += "Path=\"" + Escaped(folder) + "/Lumagram.ini\"\n";
    }
    text += "[JSON]\n";
    text += "0=\"" + Escaped(scene) + "|System\"\n";
    text += "[APP]\n";
    const char* given = title != nullptr ? title : CurOb_Basicname();
    if (given != nullptr) {
        char shown[kViewerTitleMax + 1];
        std::snprintf(shown, sizeof shown, "%s", given);
        Plain_Ansi_Text(shown, 0, 1);
        text += "Title=\"" + Escaped(shown) + "\"\n";
    }
    char name[kViewerCommandBufferNameSize];
    bool made = false;
    ViewerCommandBuffer* buffer = Buffer_Name_For(scene, name) ? Buffer_For(name, &made) : nullptr;
    if (buffer != nullptr) text += "Command_Buffer=\"" + Escaped(buffer->name) + "\"\n";
    const char* user_folder = KSVGetEnv("DRAM");
    if (user_folder != nullptr && *user_folder != '\0' && !Has_Control_Characters(user_folder)) {
        const char* program_string = CurOb_Programstring();
        char own[kViewerFilePathMax + 1];
        const int n = std::snprintf(own, sizeof own, "%s/%s#Lumagram.ini", user_folder,
                                    program_string != nullptr ? program_string : "");
        if (n >= 0 && static_cast<std::size_t>(n) <= kViewerFilePathMax && !Has_Control_Characters(own)) {
            text += "Settings_Path=\"" + Escaped(own) + "\"\n";
        }
    }

    FileReplace replace;
    FILE* file = File_Replace_Open(&replace, settings);
    bool written = false;
    if (file != nullptr) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        written = written ? File_Replace_Commit(&replace) == 1 : (File_Replace_Abandon(&replace), false);
    }
    if (!written) {
        if (made) Close_KSVDraw3dViewerCommandBuffer(buffer);
        return 0;
    }
    if (made) {
        Close_Buffer(false);
        command_buffer = buffer;
    }
    if (settings_path != nullptr) std::strcpy(settings_path, settings);
    return 1;
}

int Viewer_Start(const char* scene_name, const char* title) {
    char settings[kViewerFilePathMax + 1];
    if (Viewer_Runs()) {
        if (command_buffer != nullptr && Viewer_Write_Settings_File(scene_name, settings, title)) {
            last_send_result = _Send_KSVDraw3dViewerCommand(command_buffer, kViewerCommandNewScene);
        }
        return 0;
    }
    Close_Buffer(true);
    if (viewer_id > 0) TerminateKSVProcess(viewer_id, 0);
    viewer_id = 0;
    char program[kViewerPathMax + 1];
    if (!Viewer_Program_Path(program, sizeof program)) return 0;
    if (!Viewer_Write_Settings_File(scene_name, settings, title)) return 0;
    const char* argv[] = {program, settings, nullptr};
    // A viewer without a display could not open its window: it is not
    // started, as if the start had failed.
    const int started = X_Display_Available() ? KSVSpawnv(2, program, argv) : -1;
    viewer_id = started;
    SetKSVProcessGivingWay(started);
    if (started > 0) {
        if (!exit_handler_registered) {
            std::atexit(Viewer_Shutdown);
            exit_handler_registered = true;
        }
        return started;
    }
    Close_Buffer(true);
    return started;
}

int Viewer_Process_Id() {
    if (viewer_id <= 0) return viewer_id;
    Viewer_Runs();
    return viewer_id;
}

void Viewer_Close() {
    Close_Buffer(true);
    if (viewer_id > 0) TerminateKSVProcess(viewer_id, 0);
    viewer_id = 0;
    SetKSVProcessGivingWay(0);
}

void Viewer_Shutdown() { Viewer_Close(); }

int Viewer_Send_Command4() { return Send(kViewerCommandTypeChanged); }
int Viewer_Send_Command5() { return Send(kViewerCommandReserved); }

int Viewer_Show() {
    if (!Viewer_Runs()) return kViewerSendNotSent;
    ShowKSVProcessWindow(viewer_id, 5);
    return Send(kViewerCommandShow);
}

int Viewer_Update(const char* scene_name, const char* title) {
    if (!Viewer_Runs() || command_buffer == nullptr) return kViewerSendNotSent;
    char settings[kViewerFilePathMax + 1];
    if (!Viewer_Write_Settings_File(scene_name, settings, title)) return kViewerSendNotSent;
    return Send(kViewerCommandNewScene);
}

int Viewer_Stop_For_Calculation() {
    if (!Viewer_Runs()) return 0;
    PrintMessage("%s", cp850("Zur Berechnung der Ergebnisse muss die Visualisierung beendet werden."));
    Viewer_Close();
    return 1;
}
