// The connection of the run (see connection_run.h).
//
// The record starts empty (no load cases, no preface, no results) and is
// filled once by Read_Input_File. Saving writes the input file through a new
// file beside it, renamed over the name once complete, so the input file
// only ever holds the old data or the whole new data.

#include "app/connection_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/printed_list_file.h"
#include "app/program_entry.h"
#include "report/print_run.h"
#include "base/cp850.h"
#include "base/file_replace.h"
#include "base/run_file_set.h"
#include "base/shown_text.h"
#include "base/messages.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "base/position_info.h"
#include "joint/connection_data_check.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "platform/window/environment.h"
#include "platform/window/list_viewer.h"
#include "platform/window/messages.h"
#include "platform/os/os.h"

namespace {

ConnectionRecord record;
int input_unreadable = 0;

// The component's list and drawings as they stood before the run first
// wrote them from data not yet saved (to show, print or edit the list): a
// copy beside each file, or an empty copy name where there was no file.
struct KeptFile {
    std::string path;
    std::string copy;
};
std::vector<KeptFile> kept_files;
bool files_kept = false;

std::vector<std::string> List_And_Drawing_Paths() {
    std::vector<std::string> paths;
    char path[kWorkPathMax + 1];
    if (Work_Path_Name(path, List_File_Name(), sizeof path) != nullptr) paths.emplace_back(path);
    paths.emplace_back(Typified_Drawing_File_Name());
    for (int i = 0; i < 3; ++i) paths.emplace_back(Report_Drawing_File_Name(i));
    return paths;
}

void Forget_Kept_Files() {
    for (const KeptFile& k : kept_files) {
        if (!k.copy.empty()) std::remove(k.copy.c_str());
    }
    kept_files.clear();
    files_kept = false;
}

constexpr int kRescueNames = 9;

// The input file's whole path in the buffer; false when it is too long.
bool Input_Path(char* buffer) { return Work_Path_Name(buffer, Input_File_Name(), kWorkPathMax + 1) != nullptr; }

void Report_Unreadable(const char* reason) {
    char path[kWorkPathMax + 1];
    if (!Input_Path(path)) std::snprintf(path, sizeof path, "%s", Input_File_Name());
    // The reason may quote the damaged file: its control bytes are shown
    // escaped, never sent to the terminal.
    std::fprintf(stderr, "%s: cannot read the input file %s: %s; no list is written\n", Program_Name(), path,
                 Shown_Text(reason != nullptr ? reason : "").c_str());
}

// A file of a negative format version holds no connection: it is read as a
// new one (the defaults), which the batch list would otherwise not show.
void Report_Read_As_New() {
    char path[kWorkPathMax + 1];
    if (!Input_Path(path)) std::snprintf(path, sizeof path, "%s", Input_File_Name());
    std::fprintf(stderr, "%s: the input file %s has a negative format version; it was read as a new connection "
                         "with the default values\n",
                 Program_Name(), path);
}

// The "Lesefehler" window: the Part's three lines, then the file and why it
// could not be read, and that saving will not write over it.
void Read_Error_Window(const char* reason) {
    if (Batch_Mode) return;
    char path[kWorkPathMax + 1];
    if (!Input_Path(path)) std::snprintf(path, sizeof path, "%s", Input_File_Name());
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("%s", cp850("Die Eingabedaten können nicht gelesen werden!"));
    Fill_Message("%s", "Der Datenzustand wird auf");
    Fill_Message("%s", "voreingestellte Werte gesetzt!");
    Fill_Message("%s", "");
    Fill_Message("Datei: %s", path);
    Fill_Message("Grund: %s", Shown_Text(reason != nullptr ? reason : "").c_str());
    Fill_Message("%s", cp850("Beim Speichern bleibt die Datei unverändert; die Daten gehen in eine neue Datei "
                             "\"<Datei>.neu\"."));
    Draw_Message();
}

// Writes the record and its annex block into the open file; 0 when written.
// The record is written as the data check leaves it, as a read of the file
// gives it back: taking the values back from the pages checks the bolts
// anew and so drops what the data check sets on them (the washers of a
// single bolt row), which the file would otherwise lose.
int Write_Record_File(FILE* file) {
    Bridge_Dialog_To_Record(&record);
    Check_Connection_Data(record.code, &record, nullptr, 0, 0);
    const int failed = ConnectionRecord_Write(file, &record);
    if (!failed) Write_Connection_Annex_Block(file);
    Bridge_Record_To_Dialog(&record);
    return failed;
}

// Saves into a new file beside the unreadable input file; never over an
// existing file.
bool Save_Beside_Unreadable(const char* path) {
    for (int i = 1; i <= kRescueNames; ++i) {
        char name[kWorkPathMax + 8];
        if (i == 1) {
            std::snprintf(name, sizeof name, "%s.neu", path);
        } else {
            std::snprintf(name, sizeof name, "%s.neu%d", path, i);
        }
        errno = 0;
        FILE* file = std::fopen(name, "wx");
        if (file == nullptr) {
            if (errno == EEXIST) continue;
            break;
        }
        bool failed = Write_Record_File(file) != 0 || std::fflush(file) != 0 || std::ferror(file) != 0;
        if (std::fclose(file) != 0) failed = true;
        if (failed) {
            std::remove(name);
            break;
        }
        Error_Message(cp850("Die Eingabedatei %s konnte beim Start nicht gelesen werden und bleibt "
                            "unverändert. Die Daten wurden in %s gespeichert"),
                      path, name);
        return true;
    }
    Error_Message(cp850("Die Eingabedatei %s konnte beim Start nicht gelesen werden und bleibt unverändert. "
                        "Die Daten konnten nicht gespeichert werden"),
                  path);
    return false;
}

// Brings the record to exactly what the saved input file holds, by writing
// it into a scratch file and reading it back, so that the list written at
// the end of the run is the batch list of that file: the file keeps six
// decimals, while a value looked up in the rolled-section table (single
// precision) or typed on a page may have more, and a value on the rounding
// edge of a printed digit would print otherwise. The record stays as it is
// when the scratch file cannot be written or read.
void Take_Record_As_Saved() {
    FILE* file = std::tmpfile();
    if (file == nullptr) return;
    Bridge_Dialog_To_Record(&record);
    Check_Connection_Data(record.code, &record, nullptr, 0, 0);
    bool readable = ConnectionRecord_Write(file, &record) == 0 && std::fflush(file) == 0;
    if (readable) {
        // Read once aside first: the record is given up only for a file that reads.
        std::rewind(file);
        ConnectionRecord scratch{};
        readable = ConnectionRecord_Read(file, &scratch) == 0;
        ConnectionRecord_Release(&scratch);
    }
    if (readable) {
        std::rewind(file);
        ConnectionRecord_Release(&record);
        ConnectionRecord_Read(file, &record);
    }
    std::fclose(file);
    Bridge_Record_To_Dialog(&record);
}

}  // namespace

ConnectionRecord* Connection_Record() { return &record; }

int Input_File_Unreadable() { return input_unreadable; }

void Reset_Connection_Run() {
    ConnectionRecord_Release(&record);
    record.loads.lateral_shear_off = 1;
    input_unreadable = 0;
    Forget_Kept_Files();
}

int Read_Input_File() {
    Set_Import_Flag(0);
    input_unreadable = 0;
    const char* name = Input_File_Name();
    errno = 0;
    int not_regular = 0;
    FILE* file = Work_Path_Open_Regular(name, &not_regular);
    const int open_error = errno;
    int result = kInputRead;
    if (file == nullptr) {
        // Only a name under which nothing at all stands is a new connection:
        // a link to nothing or a loop of links is a file that cannot be read.
        struct stat info;
        const char* joined = Work_Path_Static(name);
        if (!not_regular && joined != nullptr && lstat(joined, &info) != 0 && errno == ENOENT) {
            ConnectionRecord_Init(&record);
        } else {
            // There is a file, but it cannot be opened: it counts as unreadable,
            // so that nothing is ever written over it.
            input_unreadable = 1;
            result = kInputUnreadable;
            const char* reason = not_regular             ? "it is not a regular file"
                                 : open_error == ENOENT ? "it is a symbolic link to nothing"
                                 : open_error != 0      ? std::strerror(open_error)
                                                        : "it cannot be opened";
            if (Batch_Mode) {
                Report_Unreadable(reason);
                return result;
            }
            Read_Error_Window(reason);
            ConnectionRecord_SetDefaults(&record);
        }
    } else {
        const int read = ConnectionRecord_Read(file, &record);
        if (read == 2 && Batch_Mode) Report_Read_As_New();
        if (read & ~2) {
            input_unreadable = 1;
            result = kInputUnreadable;
            if (Batch_Mode) {
                Report_Unreadable(ConnectionRecord_Read_Error());
                std::fclose(file);
                return result;
            }
            Read_Error_Window(ConnectionRecord_Read_Error());
            ConnectionRecord_SetDefaults(&record);
        }
        Read_Connection_Annex_Block(file);
        std::fclose(file);
    }
    Bridge_Record_To_Dialog(&record);
    return result;
}

// One line on the standard error stream: the list that could not be written
// and why. The batch run still ends with exit code 1, which the desktop
// environment relies on.
static void Report_List_Failure(const char* reason) {
    const int error = errno;
    // The full name even where it is too long for the work-path buffer.
    const char* prefix = Get_Work_Path();
    const std::string list = std::string(prefix ? prefix : "") + List_File_Name();
    // Why a commit of the set failed, where its error alone does not say.
    std::string why = reason;
    const std::string name = Run_Set_Failed_Name();
    const bool lock = name.size() > 8 && name.compare(name.size() - 8, 8, "/gkl.LCK") == 0;
    if (*Run_Set_Failed_File_Text() != '\0') {
        why = Run_Set_Failed_File_Text();  // a file the run needed beside the set
    } else if (lock) {
        why = Run_Set_Lock_Failure(name.substr(0, name.size() - 8).c_str(), error);
    } else if (error == EISDIR && !name.empty() && name != list) {
        why = name + " is a folder";  // a drawing's name
    } else if (error == EINVAL && !name.empty()) {
        why = "the names of its set cannot be held by its journal";
    }
    std::fprintf(stderr, "%s: cannot write the printed list %s: %s; a list already under that name is kept\n",
                 Program_Name(), list.c_str(), Shown_Text(why).c_str());
}

int Write_Printed_List() {
    const double reserve_cm = record.print_control.graphics ? 16.0 : 6.0;
    Bridge_Dialog_To_Record(&record);
    // The list and its drawings go under their names together, once all
    // are written whole.
    Run_Set_Open();
    for (const std::string& path : List_And_Drawing_Paths()) Run_Set_Claim(path.c_str());
    errno = 0;
    FILE* list = Open_Printed_List(Position_Number(), Position_Title(), 1, reserve_cm,
                                   record.print_control.suppress_numbering);
    const int open_error = errno;
    int result = 1;
    if (list != nullptr) {
        Print_Connection_Report(&record, list);
        errno = 0;
        if (Close_Printed_List(list) != 0) {
            Run_Set_Abandon();
            Report_List_Failure(errno != 0 ? std::strerror(errno) : "it cannot be written");
        } else if (errno = 0; Run_Set_Commit()) {
            result = 0;
        } else {
            Report_List_Failure(errno != 0 ? std::strerror(errno) : "it cannot be written");
        }
    } else if (Work_Path_Static(List_File_Name()) == nullptr) {
        Report_List_Failure("the path is longer than 260 characters");
    } else {
        Report_List_Failure(open_error != 0 ? std::strerror(open_error) : "it cannot be opened");
    }
    Run_Set_Abandon();
    Bridge_Record_To_Dialog(&record);
    return result;
}

int Save_Input_File() {
    char path[kWorkPathMax + 1];
    if (!Input_Path(path)) {
        Error_Message("Der Pfad der Eingabedatei ist zu lang. Die Daten wurden nicht gespeichert");
        return 0;
    }
    if (input_unreadable) return Save_Beside_Unreadable(path) ? kSavedBeside : kSaveFailed;
    FileReplace replace;
    FILE* file = File_Replace_Open(&replace, path);
    if (file == nullptr) {
        Error_Message(cp850("Die Eingabedatei %s kann nicht geschrieben werden. "
                            "Die Daten wurden nicht gespeichert"),
                      path);
        return 0;
    }
    const int failed = Write_Record_File(file);
    if (failed) {
        File_Replace_Abandon(&replace);
    } else if (File_Replace_Commit(&replace)) {
        return 1;
    }
    Error_Message(cp850("Die Eingabedatei %s konnte nicht vollständig geschrieben werden und bleibt, wie sie "
                        "war. Die Daten wurden nicht gespeichert"),
                  path);
    return 0;
}

int Keep_List_Files() {
    if (files_kept) return 0;
    int failed = 0;
    for (const std::string& path : List_And_Drawing_Paths()) {
        if (path.empty()) continue;
        std::error_code error;
        KeptFile kept{path, ""};
        if (std::filesystem::is_regular_file(path, error)) {
            const std::string folder = std::filesystem::path(path).parent_path().string();
            char copy[kWorkPathMax + 16];
            // The copy goes to a name made exclusively beside the file, so the
            // rename that puts it back stays in one folder.
            // It carries the process id, so that the copy of a run that was
            // killed goes with the next run's clean-up.
            const int fd = Create_Own_Temp_File(folder.empty() ? "." : folder.c_str(), "gkk", copy);
            if (fd < 0) {
                failed = 1;
                continue;
            }
            close(fd);
            if (!std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error)) {
                std::remove(copy);
                failed = 1;
                continue;
            }
            kept.copy = copy;
        }
        kept_files.push_back(kept);
    }
    files_kept = true;
    return failed;
}

static void Put_Back_List_Files() {
    for (const KeptFile& k : kept_files) {
        if (k.copy.empty()) {
            std::remove(k.path.c_str());
        } else if (std::rename(k.copy.c_str(), k.path.c_str()) != 0) {
            std::remove(k.copy.c_str());
        }
    }
    kept_files.clear();
    files_kept = false;
}

int End_Run(int answer) {
    if (answer != kEndAnswerQuit && answer != kEndAnswerSave && answer != kEndAnswerSaveNoList) return -1;
    int code = 0;
    bool list_written = false;
    if (answer != kEndAnswerQuit) {
        if (answer == kEndAnswerSave) {
            Take_Record_As_Saved();
            list_written = Write_Printed_List() == 0;
        }
        const int saved = Save_Input_File();
        // A file that could not be written keeps the run open, so nothing
        // typed is lost; the message has said why.
        if (saved == kSaveFailed) return -1;
        code = saved == kSaved ? 1 : 0;
    }
    // A list written from data that were then not saved with it must not
    // stay: the list and drawings go back to how they were.
    if (list_written) {
        Forget_Kept_Files();
    } else {
        Put_Back_List_Files();
    }
    Remove_Temp_Files();
    // The PDFs shown in the run go, saved or not: they lie in the temporary
    // folder only for the viewer that shows them.
    Remove_Shown_Lists();
    return code;
}

int Photo_Exists() {
    char name[kWorkPathMax + 16];
    std::error_code error;
    return std::filesystem::is_regular_file(Make_3D_Photo_Name(name), error) ? 1 : 0;
}

void Photo_Delete() {
    char name[kWorkPathMax + 16];
    if (!Photo_Exists()) return;
    if (KSVRemoveFile(Make_3D_Photo_Name(name)) == 0) return;
    if (!Batch_Mode) {
        PrintMessage("%s", cp850("### 3D-Viewer ###\nSystemänderungen vorhanden\n"
                                 "Das für das Druckdokument vorgesehene Foto muss neu erstellt werden !"));
    }
}
