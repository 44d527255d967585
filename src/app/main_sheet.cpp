// The main sheet and its edit loop (see main_sheet.h).
//
// Pages are rebuilt, not updated: each pass clears the page area and lets
// the page's builder add its items again, so whatever the user changed is
// shown as the record now holds it. Clicks on action buttons become flags
// during the rebuild that follows them (the builders run once more after a
// handled event).
//
// The bar: eight picture buttons cut from "Buttons.bmp" (normal,
// highlighted, disabled and pressed images in the rows 51, 89, 127 and 165
// at each button's column). The bar's escape area reports mouse moves, so
// the dialog kit's bar loop takes over as soon as the mouse comes over it
// and answers the button clicked.

#include "app/main_sheet.h"

#include <cstdio>
#include <cstring>

#include "annex/nad_input_block.h"
#include "annex_pages/nad_selection.h"
#include "app/connection_run.h"
#include "app/loads_page.h"
#include "app/main_pages.h"
#include "app/print_control_sheet.h"
#include "app/program_entry.h"
#include "app/results_page.h"
#include "app/session_sheets.h"
#include "app/state_dump.h"
#include "app/viewer_link.h"
#include "base/cp850.h"
#include "base/messages.h"
#include "base/work_path.h"
#include "dialog/button_bar.h"
#include "dialog/tool_launchers.h"
#include "dialog/view_area.h"
#include "dialog/view_area_input.h"
#include "joint/connection_exchange.h"
#include "joint/connection_record.h"
#include "material/safety_factor_set.h"
#include "platform/os/os.h"
#include "platform/window/colours.h"
#include "platform/window/drawing.h"
#include "platform/window/input.h"
#include "platform/window/list_viewer.h"
#include "platform/window/messages.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "report/print_run.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/load_table.h"

namespace {

constexpr unsigned kTimerId = 54321;
constexpr int kViewerOnColumn = 345;
constexpr int kViewerOffColumn = 391;
constexpr int kBarTop = 3, kBarBottom = 42, kButtonTop = 6, kButtonHeight = 37;
constexpr int kImageRows[4] = {51, 89, 127, 165};

const MainBarButton kButtons[kMainBarButtons] = {
    {45, 45, kViewerOffColumn, kActionViewer, "3D-Viewer an/aus"},
    {100, 42, 302, kActionAnnex, "nationaler Anhang zum EC"},
    {155, 42, 259, kActionPrintControl, "Druckeinstellung"},
    {200, 42, 216, kActionPreview, "Vorschau"},
    {245, 42, 1, kActionPrint, "drucken"},
    {290, 42, 44, kActionPlan, "plotten"},
    {335, 42, 130, kActionHelp, "Hilfe"},
    {380, 42, 173, kActionEnd, "Ende"},
};

const int kTabIds[6] = {10001, 10002, 10004, 10003, 10005, 10006};
const char* const kHelpTopics[6] = {"zu308_register1", "zu308_register2", "zu308_register3",
                                    "zu308_register4", "zu308_register5", "zu308_register6"};

struct MainSheetState {
    int current_page = kPageGeneral;
    int return_flag = 0;
    int timer_running = 0;
    int page_area = -1;
    int page_escape = -1;
    int bar_escape = -1;
    int reg = -1;
    int members[6] = {-1, -1, -1, -1, -1, -1};
    int dx = 0, dy = 0;
    int first_pass = 1;
    int editing_main = 0;  // 1 while the main sheet itself waits for the user
    int abort_flag = 1;
    int defined = 0;
    int viewer_column = kViewerOffColumn;
    bool have_snapshot = false;
    ConnectionRecord snapshot;
};
MainSheetState* state = nullptr;

MainSheetState& S() {
    if (state == nullptr) state = new MainSheetState();
    return *state;
}

int Last_Column() { return NPIXEL_X() - 1; }
int Last_Row() { return NPIXEL_Y() - 1; }

// The bar of the dialog kit over the eight buttons; button 0's images follow
// the viewer.
struct MainBar {
    BarButton buttons[kMainBarButtons];
    ButtonBar bar;
};

void Set_Button_Column(BarButton* b, int column) {
    b->normal_x = b->highlighted_x = b->disabled_x = b->pressed_x = column;
}

MainBar& Bar() {
    static MainBar main_bar;
    ButtonBar& bar = main_bar.bar;
    bar.count = kMainBarButtons;
    bar.left = Main_Bar_Left();
    bar.top = kBarTop;
    bar.right = NPIXEL_X() - 6;
    bar.bottom = kBarBottom;
    bar.strip = "Buttons.bmp";
    bar.buttons = main_bar.buttons;
    for (int i = 0; i < kMainBarButtons; ++i) {
        BarButton& b = main_bar.buttons[i];
        b.width = kButtons[i].width;
        b.height = kButtonHeight;
        Set_Button_Column(&b, Main_Bar_Image_Column(i));
        b.normal_y = kImageRows[0];
        b.highlighted_y = kImageRows[1];
        b.disabled_y = kImageRows[2];
        b.pressed_y = kImageRows[3];
        b.x_offset = kButtons[i].x_in_bar;
        b.y_offset = kButtonTop - kBarTop;
        b.enabled = 1;
        b.return_code = kButtons[i].code;
        b.tooltip = kButtons[i].tooltip;
        b.sub_bar = nullptr;
    }
    return main_bar;
}

// The header band carries the register's labels; the window library draws
// its tabs over them when one is clicked, so the band is drawn again on
// every pass and at once after a click, with a mark under the label of the
// page shown.
void Draw_Header_Band() {
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    for (int tab = 1; tab <= 6; ++tab) {
        if (kTabIds[tab - 1] - 10000 != S().current_page) continue;
        int x1, x2;
        Register_Tab_Range(tab, &x1, &x2);
        pxFgc(Nearest_RGB_Color(0, 0, 0));
        pxRect(x1 + 6, 50, x2 - 6, 51);
    }
}

// The register's tabs as the window library draws them after a click, so
// that the first page's tab row looks as every other page's. Nothing before
// the register exists or while the sheet is not shown.
void Draw_Register_Tabs() {
    MainSheetState& s = S();
    for (int tab = 1; tab <= 6; ++tab) {
        if (kTabIds[tab - 1] - 10000 == s.current_page && s.members[tab - 1] > 0) {
            Set_Selected_Register_Member(s.reg, s.members[tab - 1]);
        }
    }
}

void Draw_Background() {
    pxFgc(GetKSVColor(-1));
    pxRect(0, 0, Last_Column(), Last_Row());
    Draw_Register_Tabs();
    Draw_Header_Band();
}

// The design of the record without a list, so the results are fresh.
void Compute_Results() {
    ConnectionRecord* r = Connection_Record();
    Bridge_Dialog_To_Record(r);
    Note_Results_Table_Rows(r);
    Note_Results_Data_Check(r);
    setMouseCursor(kCursorBusy);
    Print_Connection_Report(r, nullptr);
    setMouseCursor(0);
    Bridge_Record_To_Dialog(r);
}

// Writes the list; a list that cannot be written is told and nothing is
// shown, so a list of older data is never taken for the current one. The
// whole path of the list in the buffer; false when it was not written.
bool Write_List_For_Showing(char* path) {
    Keep_List_Files();
    setMouseCursor(kCursorBusy);
    const int failed = Write_Printed_List();
    setMouseCursor(0);
    if (Work_Path_Name(path, List_File_Name(), kWorkPathMax + 1) == nullptr) {
        std::snprintf(path, kWorkPathMax + 1, "%s", List_File_Name());
    }
    if (failed) {
        Error_Message(cp850("Die Druckliste %s kann nicht geschrieben werden. Es wird keine Liste gezeigt"), path);
        return false;
    }
    return true;
}

void Show_Or_Print_List(int action) {
    if (Many_Combinations_Ask_Flag() && !Confirm_Many_Combinations()) return;
    char path[kWorkPathMax + 1];
    if (!Write_List_For_Showing(path)) return;
    const int shown = action == kActionPreview ? Quick_VUZ_View(Get_Work_Path(), path)
                                               : Quick_VUZ_Print(Get_Work_Path(), path);
    if (shown == 1 || shown == 2) {
        Error_Message(cp850("Die Druckliste %s kann nicht dargestellt werden"), path);
    }
}

void Start_Plan_Editing_Of_List() {
    char path[kWorkPathMax + 1];
    if (!Write_List_For_Showing(path)) return;
    Start_Plan_Editing(Get_Work_Path());
}

// The end of the run with the end sheet's answer; -1 goes back to the loop.
int End_Session() {
    const int answer = End_Session_Sheet();
    if (answer != kEndSaveAndQuit && answer != kEndQuit && answer != kEndSaveNoList) return -1;
    return End_Run(answer);
}

int Page_Event(int page) {
    MainSheetState& s = S();
    if (page == kPageLoads && Edit_Loads() != 0) return -1;
    // Tab and Shift+Tab walk through the page's fields (the loads table's
    // cells row by row); anything else is the area's step.
    const bool walked = Walk_View_Area_Fields_By_Key(s.page_area);
    if (!walked && !Handle_View_Area_Event(s.page_area)) return -1;
    if (page >= kPageGeneral && page <= kPageRightSide) {
        Clear_View_Area(s.page_area);
        Build_Main_Page(page, s.page_area, s.dx, s.dy, Last_Column(), Last_Row());
    }
    if (page == kPageLoads) {
        // The page's buttons become flags in the rebuild; their action runs
        // at once rather than at the next event.
        Clear_View_Area(s.page_area);
        Build_Main_Page(page, s.page_area, s.dx, s.dy, Last_Column(), Last_Row());
        const LoadPageFlags& flags = Load_Page_Flags();
        if (flags.clear || flags.import_text || flags.import_component || flags.import_info) Edit_Loads();
    }
    ConnectionRecord* r = Connection_Record();
    if (After_Sheet_Edit(r)) return -1;
    Bridge_Apply_Dialog_Change(r);
    return -1;
}

}  // namespace

int Register_Id_At_Tab(int tab) { return tab >= 1 && tab <= 6 ? kTabIds[tab - 1] : 0; }

void Register_Tab_Range(int tab, int* x1, int* x2) {
    const int k = tab >= 1 && tab <= 6 ? tab - 1 : 0;
    if (x1) *x1 = 4 + 71 * k;
    if (x2) *x2 = 74 + 71 * k;
}

const MainBarButton& Main_Bar_Button(int index) {
    return kButtons[index >= 0 && index < kMainBarButtons ? index : 0];
}

int Main_Bar_Left() { return NPIXEL_X() - 428; }

int Main_Bar_Image_Column(int index) {
    if (index == 0) return S().viewer_column;
    return Main_Bar_Button(index).column;
}

void Main_Bar_Button_Rect(int index, int* x1, int* y1, int* x2, int* y2) {
    const MainBarButton& b = Main_Bar_Button(index);
    *x1 = Main_Bar_Left() + b.x_in_bar;
    *y1 = kButtonTop;
    *x2 = *x1 + b.width - 1;
    *y2 = kButtonTop + kButtonHeight - 1;
}

const char* Page_Help_Topic(int page) {
    if (page < kPageMainBeam || page > kPageResults) return kHelpTopics[0];
    return kHelpTopics[page - 1];
}

int Current_Page() { return S().current_page; }
void Set_Current_Page(int page) {
    if (page >= kPageGeneral && page <= kPageResults) S().current_page = page;
}
int Main_Page_Area() { return S().page_area; }
int Main_Timer_Running() { return S().timer_running; }
int Main_Return_Flag() { return S().return_flag; }

void Define_Main_Sheet() {
    MainSheetState& s = S();
    const int nx = NPIXEL_X(), ny = NPIXEL_Y();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, nx - 1, ny - 1, 0, 0, "", 120, 1);
    Draw_Background();
    s.reg = Add_Register_to_PS(4, 6, nx - 6, ny - 6, 50);
    for (int tab = 1; tab <= 6; ++tab) {
        int x1, x2;
        Register_Tab_Range(tab, &x1, &x2);
        s.members[tab - 1] = Add_Member_to_Register(s.reg, x1, x2, 1, kTabIds[tab - 1]);
    }
    for (int tab = 1; tab <= 6; ++tab) {
        if (kTabIds[tab - 1] - 10000 == s.current_page) Set_Selected_Register_Member(s.reg, s.members[tab - 1]);
    }
    s.bar_escape = Add_Escape_Area_to_PS(Main_Bar_Left(), kBarTop, nx - 6, kBarBottom, 0, kMainBarCode);
    Set_Escape_Area_to_MouseMoveEvent(s.bar_escape, 1);
    // The page area: its escape area lies over the view area so that the
    // area's clicks come back with the page's code.
    s.page_area = Define_Scrollable_View_Area(9, 55, nx - 14, ny - 14, 1, 1);
    s.page_escape = Add_Escape_Area_to_PS(9, 55, nx - 26, ny - 26, 0, kMainPageAreaCode);
    Set_Escape_Area_to_MouseMoveEvent(s.page_escape, 1);
    Set_View_Area_Activity(s.page_area, -1);
    Set_View_Area_Abort_Flag(s.page_area, &s.abort_flag);
    Set_Escape_Key_Code_to_PS(View_Area_Short_Keys().on_break ? kMainEscapeCode : 0);
    Set_Prop_Sheet_ReturnFlag(&s.return_flag);
    s.defined = 1;
}

void Start_Main_Sheet() {
    MainSheetState& s = S();
    Activate_Prop_Sheet();
    Draw_Background();
    Prop_Sheet_Displacement(&s.dx, &s.dy);
    ConnectionRecord* r = Connection_Record();
    Bridge_Apply_Dialog_Change(r);
    Compute_Results();
    if (!s.timer_running && SetTimer(KSVFrameHandle(), kTimerId, 100, Viewer_Poll_Timer) != 0) {
        s.timer_running = 1;
    }
}

int Sync_3D_Viewer(ConnectionRecord* r) {
    MainSheetState& s = S();
    const int running = Viewer_Is_Running();
    int result = 0;
    if (!s.have_snapshot) {
        ConnectionRecord_Copy(r, &s.snapshot);
        s.have_snapshot = true;
        if (!r->viewer_on) {
            if (running) Viewer_Stop();
        } else if (!running) {
            Send_3D_Model(r);
        }
        return 1;
    }
    const bool same = ConnectionRecord_Compare(r, &s.snapshot) == 1;
    if (r->viewer_on && s.snapshot.viewer_on && !running) {
        // The user closed the viewer's window.
        r->viewer_on = 0;
        result = 1;
    } else if (!r->viewer_on) {
        if (running) {
            Viewer_Stop();
            result = 1;
        }
    } else if (!(running && same)) {
        if (r->type != s.snapshot.type) Viewer_Send_Type_Change();
        Send_3D_Model(r);
        result = running ? 0 : 1;
    }
    if (!same) Photo_Delete();
    ConnectionRecord_Copy(r, &s.snapshot);
    return result;
}

void Viewer_Poll_Timer(void*, unsigned, unsigned, unsigned long) {
    MainSheetState& s = S();
    if (!s.timer_running) return;
    const int column = Viewer_Is_Running() ? kViewerOnColumn : kViewerOffColumn;
    if (column == s.viewer_column) return;
    // The viewer came or went (the user closed its window): the bar shows
    // it, and a pass follows it into the record. Only the main sheet's own
    // edit is ended for the pass: a sheet opened over it (the end sheet, the
    // print control, a message) would otherwise be made to return and lose
    // the user's input.
    s.viewer_column = column;
    if (s.editing_main) s.return_flag = 1;
}

int Main_Bar_Action(int code) {
    ConnectionRecord* r = Connection_Record();
    switch (code) {
    case kActionViewer: r->viewer_on = r->viewer_on ? 0 : 1; break;
    case kActionAnnex:
        Call_NAD_Selection_Sheet();
        Update_Safety_Factors(&r->safety);
        break;
    case kActionPrintControl: PrintControl_Sheet(&r->print_control); break;
    case kActionPreview:
    case kActionPrint: Show_Or_Print_List(code); break;
    case kActionPlan: Start_Plan_Editing_Of_List(); break;
    case kActionHelp: Helpview(Page_Help_Topic(S().current_page)); break;
    case kActionEnd: return End_Session();
    default: break;
    }
    return -1;
}

int Main_Sheet_Dispatch(int result, int page) {
    MainSheetState& s = S();
    if (result == kMainClosedCode) return End_Run(kEndQuit);
    if (result == kMainEscapeCode) return End_Session();
    if (result >= kMainRegisterFirst && result <= kMainRegisterLast) {
        s.current_page = result - 10000;
        // Tab starts again at the first field of the page shown.
        if (Scrollable_View_Area* area = View_Area(s.page_area)) area->last_field = -1;
        // The click drew the tabs over their labels; the results' design
        // may show a message, which must find the labels in place.
        Draw_Header_Band();
        if (result == kMainRegisterLast) Compute_Results();
        return -1;
    }
    if (result == kMainBarCode) return Main_Bar_Action(Run_Button_Bar(&Bar().bar));
    if (result == kMainPageAreaCode) return Page_Event(page);
    return -1;
}

int Main_Sheet_Pass() {
    MainSheetState& s = S();
    ConnectionRecord* r = Connection_Record();
    const int page = s.current_page;
    if (Sync_3D_Viewer(r)) s.viewer_column = r->viewer_on ? kViewerOnColumn : kViewerOffColumn;
    Draw_Header_Band();
    Draw_Button_Bar(&Bar().bar);
    Set_View_Area_Activity(s.page_area, 1);
    Clear_View_Area(s.page_area);
    const int dx = s.first_pass ? 0 : s.dx, dy = s.first_pass ? 0 : s.dy;
    s.first_pass = 0;
    Build_Main_Page(page, s.page_area, dx, dy, Last_Column(), Last_Row());
    Change_Activity_PS(s.page_escape, 1);
    Update_View_Area(s.page_area);
    Write_State_Dump();
    s.editing_main = 1;
    // The window library's timers run while the sheet waits for the user,
    // so the viewer's timer sees the viewer go.
    const int timer_switch = KSVSetTimer(1);
    const int result = Edit_Prop_Sheet();
    KSVSetTimer(timer_switch);
    s.editing_main = 0;
    if (s.return_flag) s.return_flag = 0;
    return Main_Sheet_Dispatch(result, page);
}

int Run_Main_Sheet() {
    int code = -1;
    while (code < 0) code = Main_Sheet_Pass();
    Close_Main_Sheet();
    return code;
}

int Close_Window_Callback() {
    Init_Message();
    Fill_Message("%s", "Aktuelle Bearbeitung abbrechen?");
    // "Nein" is the default: Return, like Esc, keeps the work; only a
    // deliberate "Ja" ends the run without saving.
    return Answer_is_Yes(0) ? 32768 : 0;
}

void Close_Main_Sheet() {
    MainSheetState& s = S();
    if (s.timer_running) {
        KillTimer(KSVFrameHandle(), kTimerId);
        s.timer_running = 0;
    }
    if (s.page_area >= 0) Delete_View_Area(s.page_area);
    s.page_area = -1;
    if (s.defined) Undefine_Prop_Sheet();
    s.defined = 0;
    Set_Prop_Sheet_ReturnFlag(nullptr);
    // Leaving the sheet ends the 3D view with it.
    Viewer_Stop();
}

void Reset_Main_Sheet() {
    if (state != nullptr) {
        if (state->timer_running) KillTimer(KSVFrameHandle(), kTimerId);
        ConnectionRecord_Release(&state->snapshot);
        delete state;
        state = nullptr;
    }
    Set_Prop_Sheet_ReturnFlag(nullptr);
}
