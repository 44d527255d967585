// The file-name check and the one-line message box (see file_name_check.h).

#include "dialog/file_name_check.h"

#include <cstring>

#include "base/cp850.h"
#include "platform/window/messages.h"

namespace {
// The characters no file name of the environment may hold.
constexpr char kForbidden[] = "\\/:*?\"<>|";
}  // namespace

int Check_File_Name(const char* name, int show) {
    if (name == nullptr || *name == '\0') return 1;
    const char* message = nullptr;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        message = cp850("Eine Datei darf weder '.' noch '..' heißen!");
    else if (std::strpbrk(name, kForbidden) != nullptr)
        message = cp850("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
    if (message == nullptr) return 1;
    if (show) Show_Text_Message(message);
    return 0;
}

void Show_Text_Message(const char* text) {
    Init_Message();
    Fill_Message("%s", text ? text : "");
    Draw_Message();
}
