// The member-force selection tool and its result file (see
// member_force_tool.h).
//
// Import state, one set for the program and replaced by every import: the
// cut objects of a multi-cut file, the results of each cut, the result
// array with its values and texts, and a valid flag that is set only when
// every result was read. The last component chosen stays for the run, so
// the next import can offer it again.
//
// As with the other blocking tools, no other program's window can be seen
// on this platform: the launcher follows the tool's process and keeps the
// wait box moving until it has ended.

#include "dialog/member_force_tool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "base/export_object.h"
#include "base/text_tokens.h"
#include "base/text_services.h"
#include "dialog/tool_launchers.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/environment.h"
#include "platform/window/fonts.h"
#include "platform/window/input.h"
#include "platform/window/messages.h"
#include "platform/window/screen.h"

namespace {

constexpr char kToolName[] = "Kavodrem";
constexpr char kResultName[] = "Kavodrem.res";
constexpr char kArchivedInput[] = "AAAA.EX2";
constexpr int kRunning = 5;
constexpr int kBoldFont = 0x10000;  // the bold bit of a font code

struct ImportState {
    ExportObject* cut_objects[kCutsMax] = {};
    int cuts = 0;
    int cut_counts[kCutsMax] = {};
    CutResult* results = nullptr;
    int count = 0;
    int values_per_result = 0;
    int valid = 0;
    bool have_last = false;
    ComponentChoice last;
};
ImportState state;

std::string Join(const char* folder, const char* name) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    return path + name;
}

bool Is_Runnable_File(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The tool's program in EXEC, empty when there is none.
std::string Tool_Path() {
    const char* exec = KSVGetEnv("EXEC");
    if (exec == nullptr || *exec == '\0') return {};
    // The name is found without regard to case, as Windows names are.
    for (const char* name : {"Kavodrem.exe", kToolName}) {
        DOSFindRecord found{};
        const bool hit = DOSFindFirstFile(Join(exec, name).c_str(), &found) == 0;
        const std::string path = hit ? Join(exec, found.name) : std::string();
        DOSFindClose(&found);
        if (hit && Is_Runnable_File(path)) return path;
    }
    return {};
}

char* Copy_Or_None(const char* text) {
    if (text == nullptr || *text == '\0') return nullptr;
    return strdup(text);
}

bool Read_Text(FILE* in, char** target) {
    static_assert(kCutTextMax == kDelimitedStringMax, "the buffer holds what the reader keeps");
    char buffer[kCutTextMax + 1];
    if (Read_Delimited_String(in, buffer) < 0) return false;
    *target = Copy_Or_None(buffer);
    return true;
}

bool Read_Float(FILE* in, float* value) { return std::fscanf(in, "%f", value) == 1 && std::isfinite(*value); }

// One result: its values, number and real, name and text.
bool Read_Result(FILE* in, CutResult* r, int values) {
    r->values = static_cast<float*>(std::calloc(static_cast<size_t>(values), sizeof(float)));
    if (r->values == nullptr) return false;
    for (int k = 0; k < values; ++k)
        if (!Read_Float(in, &r->values[k])) return false;
    if (std::fscanf(in, "%d", &r->number) != 1 || !Read_Float(in, &r->real)) return false;
    return Read_Text(in, &r->name) && Read_Text(in, &r->text);
}

bool Read_Results(FILE* in, int count, int values) {
    state.results = static_cast<CutResult*>(std::calloc(static_cast<size_t>(count), sizeof(CutResult)));
    if (state.results == nullptr) return false;
    state.count = count;
    state.values_per_result = values;
    for (int i = 0; i < count; ++i)
        if (!Read_Result(in, &state.results[i], values)) return false;
    return true;
}

void Refuse(const char* format, long found, int most) {
    Init_Message();
    Set_Message_Title(cp850("Schnittgrößenimport"));
    Fill_Message(format, found);
    Fill_Message(cp850("Es können höchstens %d übernommen werden."), most);
    Fill_Message("%s", "Es wird nichts importiert.");
    Draw_Message();
}

const CutResult* Result(int i) {
    if (!state.valid || state.results == nullptr || i < 0 || i >= state.count) return nullptr;
    return &state.results[i];
}

// The component of an import: the given one, else the last one when the
// user takes it again, else the selection's answer. Null when none.
const ComponentChoice* Choose_Component(const ComponentChoice* given) {
    if (given == nullptr && state.have_last) {
        Init_Message();
        Fill_Message("%s", "Gleiches Bauteil");
        Fill_Message("(%s)", state.last.name1);
        Fill_Message("%s", "wie zuvor?");
        if (Answer_is_Yes(1)) given = &state.last;
    }
    if (given == nullptr) given = Run_Component_Selection(3);
    if (given == nullptr) return nullptr;
    if (given != &state.last) state.last = *given;
    state.have_last = true;
    return &state.last;
}

// The road both imports share: cuts 0 reads the one-cut form.
int Run_Import(const ComponentChoice* component, int a1, int a2, int a3, int a4, int cuts,
               const char* const* cut_names) {
    Free_Cut_Import();
    if (cuts > kCutsMax) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", cuts);
        Refuse(cp850("Es wurden %ld Schnitte angefragt."), cuts, kCutsMax);
        return 0;
    }
    const char* temp = KSVGetEnv("TEMP");
    if (temp == nullptr || *temp == '\0') return 0;
    const ComponentChoice* chosen = Choose_Component(component);
    if (chosen == nullptr) return 0;
    const std::string result = Join(temp, kResultName);
    if (!Remove_Stale(result)) {
        PrintMessage(cp850("Die alte Ergebnisdatei %s kann nicht entfernt werden."), result.c_str());
        return 0;
    }
    std::string input;
    bool extracted = false;
    if (chosen->archive_flag) {
        input = Join(temp, kArchivedInput);
        extracted = Extract_From_Archive(chosen->name7, kArchivedInput, temp) == 0;
    } else {
        input = std::string(chosen->name4) + ".EX2";
    }
    const int launched = Launch_Member_Force_Tool(input.c_str(), a1, a2, a3, a4, cuts, cut_names);
    if (chosen->archive_flag && extracted) std::remove(input.c_str());
    if (!launched) return 0;
    FILE* file = Open_Regular_No_Link(result.c_str());
    if (file == nullptr) return 0;
    const int n = cuts > 0 ? Read_Cut_Multi_Results(file, cuts) : Read_Cut_Results(file);
    std::fclose(file);
    return n;
}

// --- the wait box ---

struct WaitBox {
    int cx = 0, cy = 0;
    int square = 0;
    SavedScreen* under = nullptr;
    int blue = 0;
};

void Square(const WaitBox& box, int k, bool filled) {
    const int x = box.cx - 110 + 23 * k, y = box.cy;
    pxFgc(filled ? box.blue : WHITE_CI);
    pxRect(x, y, x + 15, y + 15);
    pxFgc(box.blue);
    pxLine(x, y, x + 15, y);
    pxLine(x, y + 15, x + 15, y + 15);
    pxLine(x, y, x, y + 15);
    pxLine(x + 15, y, x + 15, y + 15);
}

WaitBox Open_Wait_Box() {
    WaitBox box;
    box.cx = NPIXEL_X() / 2;
    box.cy = NPIXEL_Y() / 2;
    box.blue = Nearest_RGB_Color(0, 128, 255);
    const int x1 = box.cx - 130, y1 = box.cy - 30, x2 = box.cx + 130, y2 = box.cy + 30;
    box.under = Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(WHITE_CI);
    pxRect(x1, y1, x2, y2);
    pxFgc(BLACK_CI);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
    Pop_RFont(4096 | kBoldFont);
    const char* text = cp850("Bitte wählen Sie Schnittgrößen aus");
    pxText(box.cx - 110, box.cy - 10, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    for (int k = 0; k < 10; ++k) Square(box, k, false);
    setMouseCursor(6);
    pxFlsh();
    return box;
}

void Close_Wait_Box(WaitBox* box) {
    setMouseCursor(0);
    Restore_Screen_Rectangle(box->under);
    box->under = nullptr;
    pxFlsh();
}

}  // namespace

int Member_Force_Tool_Exists() { return Tool_Path().empty() ? 0 : 1; }

int Launch_Member_Force_Tool(const char* input, int a1, int a2, int a3, int a4, int cut_names,
                             const char* const* names) {
    if (FindKSVWindow(kMemberForceToolTitle, static_cast<int>(std::strlen(kMemberForceToolTitle))) != 0) {
        Init_Message();
        Fill_Message("%s", cp850("Das KSV-Werkzeug zur Auswahl von Schnittgrößen-"));
        Fill_Message("%s", cp850("sätzen ist bereits aktiv. Bitte schließen Sie"));
        Fill_Message("%s", "das Fenster und versuchen es erneut.");
        Draw_Message();
        return 0;
    }
    const std::string program = Tool_Path();
    if (program.empty() || input == nullptr) return 0;
    char numbers[5][16];
    const int given[5] = {a1, a2, a3, a4, cut_names};
    for (int k = 0; k < 5; ++k) std::snprintf(numbers[k], sizeof numbers[k], "%d", given[k]);
    std::vector<const char*> argv{program.c_str(), input, numbers[0], numbers[1], numbers[2], numbers[3]};
    if (cut_names != 0 && names != nullptr) {
        argv.push_back(numbers[4]);
        for (int k = 0; k < cut_names; ++k) argv.push_back(names[k] ? names[k] : "");
    }
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const int handle = KSVSpawnv(2, program.c_str(), argv.data());
    if (handle <= 0) return 0;
    WaitBox box = Open_Wait_Box();
    while (CheckKSVProcess(handle, 0) == kRunning) {
        Square(box, box.square, false);
        box.square = (box.square + 1) % 10;
        Square(box, box.square, true);
        pxFlsh();
        KSVSleep(120);
    }
    Close_Wait_Box(&box);
    Wait_KSV_Process(handle);
    return 1;
}

int Import_BeamCutMultiResults0(const ComponentChoice* component, int a1, int a2, int a3, int a4, int cuts,
                                const char* const* cut_names) {
    if (cuts < 1) {
        Free_Cut_Import();
        return 0;
    }
    return Run_Import(component, a1, a2, a3, a4, cuts, cut_names);
}

int Import_BeamCutMultiResults(int a1, int a2, int a3, int a4, int cuts, const char* const* cut_names) {
    return Import_BeamCutMultiResults0(nullptr, a1, a2, a3, a4, cuts, cut_names);
}

int Import_BeamCutResults0(const ComponentChoice* component, int a1, int a2, int a3, int a4) {
    return Run_Import(component, a1, a2, a3, a4, 0, nullptr);
}

int Import_BeamCutResults(int a1, int a2, int a3, int a4) {
    return Import_BeamCutResults0(nullptr, a1, a2, a3, a4);
}

int Read_Cut_Multi_Results(FILE* file, int cuts) {
    Free_Cut_Import();
    if (file == nullptr || cuts < 1) return 0;
    if (cuts > kCutsMax) {
        Refuse(cp850("Es wurden %ld Schnitte angefragt."), cuts, kCutsMax);
        return 0;
    }
    int announced = 0;
    if (!Seek_Keyword_Line(file, "MULTICUT", 1) || std::fscanf(file, "%d", &announced) != 1 || announced != cuts)
        return 0;
    for (int c = 0; c < cuts; ++c) {
        state.cut_objects[c] = Read_KSVExport_Obj(file);
        if (state.cut_objects[c] == nullptr) {
            Free_Cut_Import();
            return 0;
        }
    }
    state.cuts = cuts;
    long total = 0;
    bool counts = Seek_Keyword_Line(file, "RESULTS", 1);
    for (int c = 0; counts && c < cuts; ++c) {
        counts = std::fscanf(file, "%d", &state.cut_counts[c]) == 1 && state.cut_counts[c] >= 0;
        if (counts) total += state.cut_counts[c];
    }
    if (!counts || total < 1) {
        Free_Cut_Import();
        return 0;
    }
    if (total > kCutResultsMax) {
        Free_Cut_Import();
        Refuse(cp850("Die Schnittgrößenauswahl liefert %ld Ergebnisse."), total, kCutResultsMax);
        return 0;
    }
    if (!Read_Results(file, static_cast<int>(total), 6 * cuts)) {
        Free_Cut_Import();
        return 0;
    }
    state.valid = 1;
    return state.count;
}

int Read_Cut_Results(FILE* file) {
    Free_Cut_Import();
    if (file == nullptr) return 0;
    int version = 0, count = 0, values = 0;
    if (std::fscanf(file, "V:%d", &version) != 1 || std::fscanf(file, "%d%d", &count, &values) != 2) return 0;
    if (count < 1 || values < 1) return 0;
    if (count > kCutResultsMax) {
        Refuse(cp850("Die Schnittgrößenauswahl liefert %ld Ergebnisse."), count, kCutResultsMax);
        return 0;
    }
    if (values > kCutValuesMax) {
        Refuse(cp850("Die Schnittgrößenauswahl liefert %ld Werte je Ergebnis."), values, kCutValuesMax);
        return 0;
    }
    if (!Read_Results(file, count, values)) {
        Free_Cut_Import();
        return 0;
    }
    state.valid = 1;
    int groups = 0;
    if (std::fscanf(file, "%d Info", &groups) == 1 && groups == count) {
        for (int i = 0; i < count; ++i)
            for (char*& info : state.results[i].info)
                if (!Read_Text(file, &info)) return state.count;
    }
    return state.count;
}

int Cut_Result_Values(int i, float* values, int room) {
    const CutResult* r = Result(i);
    if (r == nullptr || values == nullptr || room < 1) return 0;
    const int n = state.values_per_result < room ? state.values_per_result : room;
    std::memcpy(values, r->values, static_cast<size_t>(n) * sizeof(float));
    return 1;
}

int Cut_Result_Values_Per_Result() { return state.valid ? state.values_per_result : 0; }
int Cut_Result_Number(int i) { return Result(i) ? Result(i)->number : 0; }
float Cut_Result_Real(int i) { return Result(i) ? Result(i)->real : 0.0f; }
const char* Cut_Result_Name(int i) { return Result(i) ? Result(i)->name : nullptr; }
const char* Cut_Result_Text(int i) { return Result(i) ? Result(i)->text : nullptr; }
const char* Cut_Result_Info1(int i) { return Result(i) ? Result(i)->info[0] : nullptr; }
const char* Cut_Result_Info2(int i) { return Result(i) ? Result(i)->info[1] : nullptr; }
const char* Cut_Result_Info3(int i) { return Result(i) ? Result(i)->info[2] : nullptr; }
const char* Cut_Result_Info4(int i) { return Result(i) ? Result(i)->info[3] : nullptr; }
const char* Cut_Result_Info5(int i) { return Result(i) ? Result(i)->info[4] : nullptr; }

const ExportObject* Cut_Header_Object(int cut) {
    if (!state.valid || cut < 0 || cut >= state.cuts) return nullptr;
    return state.cut_objects[cut];
}

int Cut_Result_Count(int cut) {
    if (!state.valid || cut < 0 || cut >= state.cuts) return 0;
    return state.cut_counts[cut];
}

const char* Selected_Component_Path() { return state.have_last ? state.last.name4 : nullptr; }
const ComponentChoice* Last_Selected_Component() { return state.have_last ? &state.last : nullptr; }

void Free_Cut_Results() {
    for (int i = 0; state.results != nullptr && i < state.count; ++i) {
        CutResult& r = state.results[i];
        std::free(r.values);
        std::free(r.name);
        std::free(r.text);
        for (char* info : r.info) std::free(info);
    }
    std::free(state.results);
    state.results = nullptr;
    state.count = 0;
    state.values_per_result = 0;
    state.valid = 0;
}

void Free_Cut_Import() {
    Free_Cut_Results();
    for (ExportObject*& object : state.cut_objects) {
        Free_KSVExport_Obj(object);
        object = nullptr;
    }
    state.cuts = 0;
    for (int& n : state.cut_counts) n = 0;
}

void Reset_Member_Force_Tool() {
    Free_Cut_Import();
    state.have_last = false;
    state.last = ComponentChoice{};
}
