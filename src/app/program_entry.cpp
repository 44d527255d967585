// The program entry: reads the command line, forms the component's file
// names, checks the environment and takes the batch road or the interactive
// road.
//
// Start-up state lives here for the whole run. The command-line numbers are
// read as "%d" reads them (white space, a sign, decimal digits; the rest of
// the word ignored); a text that is no number leaves 0, as the environment
// never passes one. A number that does not fit an int is refused before
// anything is written: "%d" would leave it undefined, and a File-Id that
// wrapped round would overwrite another component's files. The file names
// are formed once, before anything is read, so every later step names the
// same files.
//
// A batch run ends with exit code 1 whether or not its list could be
// written (the desktop environment relies on it); a list that could not be
// written is reported with one line on the standard error stream.

#include "app/program_entry.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "annex/active_nad.h"
#include "annex/standards.h"
#include "annex_pages/nad_selection.h"
#include "app/connection_run.h"
#include "app/printed_list_file.h"
#include "base/checked_scan.h"
#include "base/run_file_set.h"
#include "base/run_settings.h"
#include "base/shown_text.h"
#include "base/run_switches.h"
#include "base/tool_file.h"
#include "base/work_path.h"
#include "listout/list_text_block.h"
#include "base/position_info.h"
#include "dialog/window_hooks.h"
#include "joint/connection_record.h"
#include "material/material_grades.h"
#include "section/lixa_files.h"
#include "section/lixa_input.h"
#include "section/section_qimport.h"
#include "typified/typcon_draw.h"
#include "app/main_sheet.h"
#include "app/state_dump.h"
#include "drawing/screen_colours.h"
#include "platform/window/colours.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "sheets/connection_dialog_state.h"
#include "report/print_run.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"

namespace {

constexpr int kNameSize = 300;

int icon_id = 0;
int file_id = 0;
int pos_id = 0;

char input_name[kNameSize] = "";
char list_name[kNameSize] = "";
char title_name[kNameSize] = "";
char typified_drawing_name[kNameSize] = "";
char report_drawing_names[3][kNameSize] = {"", "", ""};
char suffix[32] = "";

char program_folder[kNameSize] = "";
char private_data_path[kNameSize] = "";

// A batch run's own section import files (see Name_Run_Exchange_Files).
bool run_files_named = false;
char run_suffix[48] = "";

// For the reports on the standard error stream: the program's name as it was
// started.
std::string program_name = "gelenkanschl";

// Reads a command-line number as "%d" does: the same value for every number
// that fits an int, 0 for a text that is no number. False (value 0) for a
// number outside the range of an int.
bool Read_Int_Argument(const char* text, int* value) {
    *value = 0;
    if (text == nullptr) return true;
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text) return true;
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
    *value = static_cast<int>(number);
    return true;
}

// Reads the three ids; an id out of range is named on the standard error
// stream and the result is false.
bool Read_Id_Arguments(char** argv, int* icon, int* id, int* pos) {
    const char* const labels[] = {"Icon-Id", "File-Id", "Pos-Id"};
    int* const values[] = {icon, id, pos};
    for (int i = 0; i < 3; ++i) {
        if (Read_Int_Argument(argv[2 + i], values[i])) continue;
        std::fprintf(stderr, "%s: %s %s is out of range (%d to %d); nothing is written\n", program_name.c_str(),
                     labels[i], argv[2 + i], INT_MIN, INT_MAX);
        return false;
    }
    return true;
}

// The first word of the argument (up to white space), as "%s" reads it.
bool First_Word_Is(const char* text, const char* word) {
    char first[64] = "";
    if (text == nullptr || Scan_Text(text, "%63s", first) != 1) return false;
    return std::strcmp(first, word) == 0;
}

void Copy_Whole(char* target, int size, const char* text) {
    std::snprintf(target, static_cast<size_t>(size), "%s", text ? text : "");
}

// The names the lower layers take as data: the file-number suffix, the plot
// files of the connection drawings (the view under the name formed from
// "%s%04d.SPF", the sections under their lettered names) and the photo.
void Hand_Down_Run_Settings() {
    RunSettings settings;
    std::snprintf(settings.file_number_suffix, sizeof settings.file_number_suffix, "%s", File_Number_Suffix());
    for (int which = 0; which < 4; ++which) {
        const char* name = which == 0 ? Typified_Drawing_File_Name() : Report_Drawing_File_Name(which - 1);
        std::snprintf(settings.drawing_names[which], sizeof settings.drawing_names[which], "%s", name);
    }
    Make_3D_Photo_Name(settings.photo_name);
    Set_Run_Settings(settings);
}

// The section import's files of a batch run (the section input file, the
// exchange file, the model file and the conversion file) carry the File-Id
// and the process id: "_NN.<pid>" instead of "_NN". Two runs side by side,
// of one component or of two components of one prefix, then never write or
// read each other's files. The '.' keeps these names apart from every
// component's "<prefix>_NN.<ext>".

void Name_Run_Exchange_Files() {
    std::snprintf(run_suffix, sizeof run_suffix, "%s.%ld", File_Number_Suffix(), static_cast<long>(getpid()));
    char name[64];
    std::snprintf(name, sizeof name, "%s.QIN", run_suffix);
    Set_Lixa_Input_File_Name(name);
    std::snprintf(name, sizeof name, "%s.GRQ", run_suffix);
    Set_Import_File_Suffix(name);
    std::snprintf(name, sizeof name, "XPRT%s.TMP", run_suffix);
    Set_Xprt_File_Name(name);
    RunSettings settings = Run_Settings();
    std::snprintf(settings.file_number_suffix, sizeof settings.file_number_suffix, "%s", run_suffix);
    Set_Run_Settings(settings);
    run_files_named = true;
}

// True when every file the run names beside the prefix fits a path of 260
// characters and a file name of 255: the component's files, the drawings,
// the scene photo, the section import's files and the new files that a
// list or drawing is first written to (the folder, "/" and 20 characters,
// with the process id counted as 7 digits).
// Otherwise one line on the standard error stream names the longest.
bool Prefix_Fits_Every_Name(const char* work_prefix) {
    const std::string prefix = work_prefix ? work_prefix : "";
    const size_t cut = prefix.find_last_of("/\\");
    const std::string folder = cut == std::string::npos ? "" : prefix.substr(0, cut + 1);
    std::vector<std::string> names;
    for (const char* ext : {".INP", ".VUZ", ".TXT", ".XPR", ".QIN", ".json", ".json.png"}) {
        names.push_back(prefix + File_Number_Suffix() + ext);
    }
    // The run's own section input and model files, with the widest process
    // id (7 digits), so that whether a prefix fits never depends on the
    // process.
    if (run_files_named) {
        for (const char* ext : {".QIN", ".XPR"}) names.push_back(prefix + File_Number_Suffix() + ".9999999" + ext);
    }
    names.push_back(Typified_Drawing_File_Name());
    for (int i = 0; i < 3; ++i) names.push_back(Report_Drawing_File_Name(i));
    names.push_back((folder.empty() ? std::string("./") : folder) + "gk9999999_XXXXXX.TMP");
    char path[kWorkPathMax + 1];
    const bool section_files = Conversion_File_Path(-1, path) && Xprt_File_Path(path);
    const std::string* longest = &names.front();
    size_t longest_name_part = 0;
    for (const std::string& n : names) {
        if (n.size() > longest->size()) longest = &n;
        const size_t slash = n.find_last_of("/\\");
        longest_name_part = std::max(longest_name_part, n.size() - (slash == std::string::npos ? 0 : slash + 1));
    }
    if (section_files && longest->size() <= static_cast<size_t>(kWorkPathMax) && longest_name_part <= 255) {
        return true;
    }
    std::fprintf(stderr,
                 "%s: the work prefix %s is too long: the run's file %s would have %zu characters (at most %d, "
                 "and 255 in a file name); nothing is computed or written\n",
                 program_name.c_str(), prefix.c_str(), longest->c_str(), longest->size(), kWorkPathMax);
    return false;
}

// True when the set's names are each one component's and a journal can
// hold them: the prefix's file name holds no tab or line end (the journal's
// separators), and the Pos-Id fills the three places of the drawing names
// "%s%03da.SPF" (more would make them another prefix's: prefix "A" with
// Pos-Id 1001 and prefix "A1" with Pos-Id 1 both give "A1001a.SPF").
// Otherwise one line on the standard error stream says why.
bool Names_Are_The_Components(const char* work_prefix, int pos) {
    const std::string prefix = work_prefix ? work_prefix : "";
    const size_t cut = prefix.find_last_of('/');
    const std::string name = cut == std::string::npos ? prefix : prefix.substr(cut + 1);
    const size_t separator = name.find_first_of("\t\n");
    if (separator != std::string::npos) {
        std::fprintf(stderr,
                     "%s: the work prefix %s holds a %s in its file name, which the journal of the list and "
                     "drawings cannot hold; nothing is computed or written\n",
                     program_name.c_str(), Shown_Text(prefix).c_str(), name[separator] == '\t' ? "tab" : "line end");
        return false;
    }
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", pos);
    if (std::strlen(digits) > 3) {
        std::fprintf(stderr,
                     "%s: Pos-Id %d does not fit the three places of the drawing names (%s%sa.SPF could be "
                     "another prefix's drawing); nothing is computed or written\n",
                     program_name.c_str(), pos, Shown_Text(prefix).c_str(), digits);
        return false;
    }
    return true;
}

}  // namespace

void Reset_Program_Entry() {
    icon_id = file_id = pos_id = 0;
    input_name[0] = list_name[0] = title_name[0] = typified_drawing_name[0] = '\0';
    for (auto& n : report_drawing_names) n[0] = '\0';
    suffix[0] = '\0';
    program_folder[0] = private_data_path[0] = '\0';
    run_files_named = false;
    run_suffix[0] = '\0';
    program_name = "gelenkanschl";
    Reset_Position_Info();
    Reset_Run_Settings();
}

const char* Program_Name() { return program_name.c_str(); }

void Print_Usage(const char* program_name) {
    std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program_name ? program_name : "");
}

void Form_Component_File_Names(const char* work_prefix, int id, int pos) {
    file_id = id;
    pos_id = pos;
    const char* prefix = work_prefix ? work_prefix : "";
    std::snprintf(input_name, sizeof input_name, "_%02d.INP", id);
    std::snprintf(list_name, sizeof list_name, "_%02d.VUZ", id);
    std::snprintf(title_name, sizeof title_name, "_%02d.TXT", id);
    std::snprintf(typified_drawing_name, sizeof typified_drawing_name, "%s%04d.SPF", prefix, pos);
    const char letters[3] = {'a', 'b', 'c'};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(report_drawing_names[i], sizeof report_drawing_names[i], "%s%03d%c.SPF", prefix, pos,
                      letters[i]);
    }
    Set_Printed_List_File_Id(id);
    // The section import's files carry the component's number.
    char name[48];
    std::snprintf(name, sizeof name, "%s.QIN", File_Number_Suffix());
    Set_Lixa_Input_File_Name(name);
    std::snprintf(name, sizeof name, "%s.GRQ", File_Number_Suffix());
    Set_Import_File_Suffix(name);
    Hand_Down_Run_Settings();
}

const char* Input_File_Name() { return input_name; }
const char* List_File_Name() { return list_name; }
const char* Title_File_Name() { return title_name; }
const char* Typified_Drawing_File_Name() { return typified_drawing_name; }
const char* Report_Drawing_File_Name(int which) {
    return (which >= 0 && which < 3) ? report_drawing_names[which] : "";
}
int Component_File_Id() { return file_id; }
int Component_Pos_Id() { return pos_id; }
int Component_Icon_Id() { return icon_id; }
const char* Program_Folder() { return program_folder; }
const char* Private_Data_Path() { return private_data_path; }

const char* File_Number_Suffix() {
    std::snprintf(suffix, sizeof suffix, "_%02d", file_id);
    return suffix;
}

char* Make_3D_Archive_Name(char* buffer) {
    if (buffer == nullptr) return nullptr;
    std::snprintf(buffer, kWorkPathMax + 1, "%s%s.json", Get_Work_Path(), File_Number_Suffix());
    return buffer;
}

char* Make_3D_Photo_Name(char* buffer) {
    if (buffer == nullptr) return nullptr;
    std::snprintf(buffer, kWorkPathMax + 1, "%s%s.json.png", Get_Work_Path(), File_Number_Suffix());
    return buffer;
}

char* Photo_Template_Name(char* buffer) {
    if (buffer == nullptr) return nullptr;
    std::strcpy(buffer, "%PROJ%.json.png");
    return buffer;
}

void Remove_Temp_Files() {
    // The section import's files lie in the run's own folder, which goes
    // whole. Only where that folder could not be made did the run write them
    // beside the prefix, and only then are the names there its own: at any
    // other time a file under them is the user's and stays.
    char path[kWorkPathMax + 1];
    if (Remove_Run_Exchange_Folder()) {
        Use_Run_Exchange_Folder(0);
        if (Conversion_File_Path(-1, path)) std::remove(path);
        if (Xprt_File_Path(path)) std::remove(path);
        for (const char* ext : {".XPR", ".QIN"}) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%s", run_files_named ? run_suffix : File_Number_Suffix(), ext);
            Work_Path_Remove(name);
        }
    }
    // The section input file is gone: nothing may be looked up in it any more.
    Note_Lixa_Input_Removed();
}

namespace {


// The record starts empty: no load cases, no preface, no results, the V_y
// columns of its loads hidden until a file is read; the lateral shear is
// taken into account.
void Empty_Connection_Record() {
    Reset_Connection_Run();
    lateral_shear_switch = 1;
}

// The batch refresh: read the input, write the list, remove the temporary
// files. An input file that cannot be read ends the run without a list.
int Run_Batch() {
    Set_Batch_Mode(1);
    if (Read_Input_File() == kInputRead) Write_Printed_List();
    Remove_Temp_Files();
    return 1;
}

// The interactive road: the window and its sheets, the main sheet, the
// input file, the results computed once, then the edit loop until the user
// ends the run. Without a display the window layer runs headless and the
// loop ends as soon as no input is left, without saving.
int Run_Interactive() {
    Set_Batch_Mode(0);
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    char title[128];
    // The title as the file holds it may begin with blanks: one space after
    // the colon, as in the viewer's title.
    const char* position_title = Position_Title();
    while (*position_title == ' ') ++position_title;
    std::snprintf(title, sizeof title, "Position %s: %s", Position_Number(), position_title);
    KSVSetFrameTitle(title);
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1);
    msStCu(NPIXEL_X() / 2, NPIXEL_Y() / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X() - 10, NPIXEL_Y() - 10);
    KSVSetCloseFct(Close_Window_Callback);
    Init_Helpview(Private_Data_Path(), "ZORE_157.HLP");
    Install_Connection_Dialog_Bridge();
    Set_Missing_NAD_Set_Sheet(NAD_Missing_Set_Sheet);

    Define_Main_Sheet();
    Init_Screen_Colours();
    Read_Input_File();
    Start_Main_Sheet();
    Write_State_Dump();
    const int code = Run_Main_Sheet();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return code;
}

}  // namespace

bool Is_Batch_Command_Line(int argc, char** argv) {
    return argc > 5 && First_Word_Is(argv[5], "-refresh");
}

namespace {

// The start-up both runs share, up to the run itself: false when the run ends
// before it (*code then holds the exit code).
bool Start_Up(int argc, char** argv, bool batch, int* code) {
    *code = 0;
    if (argc < 5) {
        Print_Usage(argc > 0 ? argv[0] : "gelenkanschl");
        return false;
    }
    if (argv[0] != nullptr && *argv[0] != '\0') program_name = argv[0];
    const char* work_prefix = argv[1];
    int id = 0, pos = 0;
    if (!Read_Id_Arguments(argv, &icon_id, &id, &pos)) return false;

    if (Set_Work_Path(work_prefix) == nullptr) return false;
    Form_Component_File_Names(work_prefix, id, pos);
    if (batch) Name_Run_Exchange_Files();
    // A name cut to fit would silently name another file, or none; a name
    // of another component's, or one the journal cannot hold, would mix
    // two sets.
    if (!Prefix_Fits_Every_Name(work_prefix) || !Names_Are_The_Components(work_prefix, pos)) {
        *code = batch ? 1 : 0;
        return false;
    }
    Set_Title_File_Name(Title_File_Name());
    // The component's own list (the typified connections write one) and the
    // view's plot file kept under the position number.
    Set_List_File_Name(List_File_Name());
    TypCon_Set_View_Plot_Number(pos);
    Read_Position_Info(work_prefix);

    const char* exec = KSVGetEnv("EXEC");
    if (exec == nullptr) return false;
    Copy_Whole(program_folder, sizeof program_folder, exec);

    CurOb_Set_Work_Folder(Get_Work_Dir());
    const char* private_path = CurOb_Privat_Datapath();
    if (private_path == nullptr || *private_path == '\0') return false;
    Copy_Whole(private_data_path, sizeof private_data_path, private_path);

    Init_Window_Hooks();
    Init_Grade_Name_Table();
    Init_RFont();
    Empty_Connection_Record();

    // A run killed before its end cannot remove its new files and its
    // folder; this run removes those of runs that are gone. Its one wait
    // for the folder's lock is bounded: a batch run that gave up, or found
    // no lock file of its own under the name, writes nothing.
    if (const int lock_error = Remove_Stale_Run_Files(Program_Name())) {
        const std::string why = Run_Set_Lock_Failure(Get_Work_Dir(), lock_error);
        if (batch) {
            std::fprintf(stderr, "%s: %s; nothing is computed or written, the old list and drawings stay\n",
                         program_name.c_str(), Shown_Text(why).c_str());
            *code = 1;
            return false;
        }
        std::fprintf(stderr, "%s: %s\n", program_name.c_str(), Shown_Text(why).c_str());
    }
    if (!batch) Run_Set_Renew_Lock_Wait();
    // The section import's files of either run lie in a folder of the run's
    // own: beside the prefix their names are known to anybody who can
    // write there.
    Use_Run_Exchange_Folder(1);
    return true;
}

}  // namespace

int Program_Main(int argc, char** argv) {
    const bool batch = Is_Batch_Command_Line(argc, argv);
    int code = 0;
    if (!Start_Up(argc, argv, batch, &code)) return code;
    code = batch ? Run_Batch() : Run_Interactive();
    Reset_Connection_Run();
    return code;
}

int Batch_Program_Main(int argc, char** argv) {
    int code = 0;
    if (!Start_Up(argc, argv, true, &code)) return code;
    code = Run_Batch();
    Reset_Connection_Run();
    return code;
}
