// Quick_VUZ_View and Quick_VUZ_Print (see platform/window/list_viewer.h):
// render the list into its PDF, then hand the PDF to the program the
// environment names. The program is started through the platform's process
// service with an argument vector, so nothing in the variable or the path is
// ever read by a shell.
//
// The PDFs lie in a folder of the run's own in the temporary folder, never
// beside the user's files: a list shown of data the user then does not save
// must not stay behind. The folder is made (open to the user alone, so
// nothing can be planted in it) at the first showing and goes with all it
// holds when the run ends.

#include "platform/window/list_viewer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/os/os.h"
#include "platform/window/environment.h"
#include "platform/window/viewer/vuz_render.h"

namespace {

constexpr const char* kViewerVariable = "KSV_PDF_VIEWER";
constexpr const char* kPrintVariable = "KSV_PRINT_COMMAND";
// The desktop's opener of a file by its type, when installed (xdg-utils).
constexpr const char* kDesktopOpener = "xdg-open";

// The program the variable names: a path as it stands, a bare name looked
// up in the folders of PATH (the first executable file of that name). Empty
// when the variable is not set; the name itself when no folder holds it (the
// start then fails and says so).
std::string Program_In_Path(const std::string& name, bool name_when_absent);

std::string Program_From(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return std::string();
    return Program_In_Path(value, true);
}

// The first executable file of the name in the folders of PATH; a name with
// '/' as it stands. When no folder holds it: the name itself, or empty.
std::string Program_In_Path(const std::string& name, bool name_when_absent) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string folder = folders.substr(start, end - start);
        std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat st;
        if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return name_when_absent ? name : std::string();
}

char shown_folder[4096] = "";
bool removal_registered = false;

void Remove_At_Exit() { Remove_Shown_Lists(); }

// The run's folder of shown lists, made at the first call: in TEMP, else in
// the system's temporary folder. Null when neither takes it.
const char* Make_Shown_Folder() {
    if (shown_folder[0] != '\0') return shown_folder;
    const char* temp = KSVGetEnv("TEMP");
    if (!(temp != nullptr && *temp != '\0' && Create_Own_Temp_Folder(temp, kShownListPrefix, shown_folder)) &&
        !Create_Own_Temp_Folder(nullptr, kShownListPrefix, shown_folder)) {
        shown_folder[0] = '\0';
        return nullptr;
    }
    if (!removal_registered) removal_registered = std::atexit(Remove_At_Exit) == 0;
    return shown_folder;
}

// The PDF of the list: its name with ".pdf", in the run's folder.
int Shown_Pdf_Path(const char* list_path, char* pdf, int size) {
    const char* folder = Make_Shown_Folder();
    if (folder == nullptr) return 0;
    const char* name = std::strrchr(list_path, '/');
    name = name ? name + 1 : list_path;
    char file[1024];
    if (!Vuz_Pdf_Path_For(name, file, sizeof file)) return 0;
    const int n = std::snprintf(pdf, static_cast<std::size_t>(size), "%s/%s", folder, file);
    return n > 0 && n < size;
}

// Renders the list into pdf (a buffer of size bytes); 0, or the result code.
int Render(const char* list_path, char* pdf, int size) {
    if (!list_path || !*list_path) return 1;
    if (!Shown_Pdf_Path(list_path, pdf, size)) {
        std::fprintf(stderr, "PDF von %s: Ordner kann nicht angelegt werden\n", list_path);
        return 2;
    }
    int result = VuzRender_List(list_path, pdf, nullptr, stderr);
    if (result == 1) std::fprintf(stderr, "Druckliste %s kann nicht gelesen werden\n", list_path);
    if (result == 2) std::fprintf(stderr, "PDF %s kann nicht geschrieben werden\n", pdf);
    return result;
}

// Starts program with the PDF as its argument (mode 0 waits, 1 does not).
int Hand_Over(const std::string& program, const char* pdf, int mode) {
    const char* argv[] = {program.c_str(), pdf, nullptr};
    int code = KSVSpawnv(mode, program.c_str(), argv);
    if (code == -1 || (mode == 0 && code != 0)) {
        std::fprintf(stderr, "%s %s: Programm nicht gestartet oder fehlgeschlagen (%d)\n", program.c_str(), pdf, code);
        std::printf("%s\n", pdf);
        return 3;
    }
    return 0;
}

// Renders the list and hands its PDF to the program the variable names,
// else to the fallback program when it is installed, or tells the PDF's path.
int Render_And_Hand_Over(const char* list_path, const char* variable, int mode, const char* fallback) {
    char pdf[4096];
    int result = Render(list_path, pdf, sizeof pdf);
    if (result) return result;
    std::string program = Program_From(variable);
    if (program.empty() && fallback != nullptr) program = Program_In_Path(fallback, false);
    if (program.empty()) {
        std::printf("%s\n", pdf);
        return 0;
    }
    return Hand_Over(program, pdf, mode);
}

}  // namespace

const char* Shown_List_Folder() { return shown_folder[0] != '\0' ? shown_folder : nullptr; }

void Remove_Shown_Lists() {
    if (shown_folder[0] == '\0') return;
    std::error_code ignored;
    std::filesystem::remove_all(shown_folder, ignored);
    shown_folder[0] = '\0';
}

int Quick_VUZ_View(const char*, const char* list_path) {
    return Render_And_Hand_Over(list_path, kViewerVariable, 1, kDesktopOpener);
}

int Quick_VUZ_Print(const char*, const char* list_path) {
    return Render_And_Hand_Over(list_path, kPrintVariable, 0, nullptr);
}
