// The dialog state of the connection's input pages and its transfer to and
// from the connection record: the values the pages cannot bind to the record
// directly (counts edited as numbers, bit flags, values shown because they
// follow from others, the one-shot requests of the action buttons), the
// operations that move them, the change callbacks of the bolt-row counts,
// and the fitting of a page's sketch into its frame.
//
// While the sheet is up the record's fasteners hold the units of the
// fastener form: Record_To_Dialog converts them into form units and
// Dialog_To_Record back, so the two always come in pairs around every use of
// the record that needs stored units. Per-side arrays: [0] the right side,
// [1] the left side. Program-wide state, used by one caller at a time.

#ifndef GK_SHEETS_CONNECTION_DIALOG_STATE_H
#define GK_SHEETS_CONNECTION_DIALOG_STATE_H

struct ConnectionRecord;
struct ConnectionSide;

struct ConnectionDialogState {
    int left_governs = 0;   // the left side's main-beam bolts are edited and copied to the right
    int req_left_bottom_as_top = 0;   // "wie oben" of the left page
    int req_left_top_as_bottom = 0;   // "wie unten" of the left page
    int req_right_bottom_as_top = 0;  // "wie oben" of the right page
    int req_right_top_as_bottom = 0;  // "wie unten" of the right page
    int req_copy_right_to_left = 0;   // "wie rechts" of the left page
    int req_copy_left_to_right = 0;   // "wie links" of the right page
    int no_check = 0;                 // "ohne Nachweisführung"
    double sb_outer_edge[2] = {};     // e_x,n at the secondary beam (shown only)
    double sb_bottom_edge[2] = {};    // e_z,n at the secondary beam (shown only)
    double mb_bottom_edge[2] = {};    // e_z,n at the main beam (shown only)
    double mb_inner_distance[2] = {}; // p_x between the inner bolts of a main-beam row (shown only)
    double sb_rows_horizontal[2] = {};
    double sb_rows_vertical[2] = {};
    double mb_rows[2] = {};
    int sb_thread_in_shear[2] = {};
    int mb_thread_in_shear[2] = {};
    int uniform_thread_in_shear = 0;
    int mb_four_bolts[2] = {};  // 0 two bolts per main-beam row, 1 four
    int req_export = 0;         // "Daten exportieren"
    int req_import = 0;         // "Daten importieren"
    int right_governs = 1;      // the right side's main-beam bolts are edited and copied to the left
    // The options of EC 3 that the DIN 18800 road fixes, kept from the
    // moment DIN 18800 is chosen, so that choosing EC 3 again gives them
    // back as the user set them.
    struct Ec3Options {
        int kept = 0;
        const ConnectionRecord* owner = nullptr;  // the record and position they were kept from
        char position[32] = "";
        int check_spacings = 0, model_safety = 0, method = 0, check_welds = 0, weld_method = 0;
        int check_section = 0, section_method = 0, notch_region_only = 0, uniform_grade = 0, uniform_bolts = 0;
    } ec3_options;
};

extern ConnectionDialogState Dialog_State;

// The frame of a page's sketch: its size in pixels, the scale in pixels per
// mm (0 when the sketch does not fit) and the page (1 general, 2 main beam,
// 3 left, 4 right).
struct SketchFrame {
    int width = 0;
    int height = 0;
    double scale = 0.0;
    int page_mode = 0;
};

extern SketchFrame Sketch_Frame;

void Record_To_Dialog(ConnectionRecord* record);
void Dialog_To_Record(ConnectionRecord* record);
// A side's values as Dialog_To_Record would take them now: the record's,
// with the bolt counts the pages' fields hold.
ConnectionSide Side_As_Edited(const ConnectionRecord* record, int side);
// Gives the number field of `field` (a value of the side's bolt layout in
// the record: e_z,0, a pitch, e_x,0, p_x) in the area the limits that keep
// every bolt inside its element and off the others, as the data check's
// hole layout finds them (Hole_Field_Limits), worked out anew from the
// record and the pages' counts whenever a typed value is checked; the
// field's own limits stand where the layout sets none.
void Keep_Bolt_On_Element(int area, ConnectionRecord* record, int side, double* field);
// Dialog_To_Record, a requested import or export, Record_To_Dialog; 1 when
// an import ran, else 0.
int After_Sheet_Edit(ConnectionRecord* record);
// Takes over a page change: uniform grade and bolts, the requested side and
// notch copies, the data check (silent), the main-beam bolt layout shared
// through the main-beam web, the data check again, Record_To_Dialog.
void Apply_Dialog_Change(ConnectionRecord* record);

// Change callbacks of number fields: below 1 becomes 1; the row count also
// above 20 becomes 20. Both return their argument.
double* Clamp_Count_Min_One(double* value);
double* Clamp_Row_Count(double* value);

// Sets Sketch_Frame's scale from the record's extent and may lower its pixel
// height; the page builder has set width and height before.
void Fit_Sketch_Frame(const ConnectionRecord* record);

// Copies the main-beam bolt layout of side `from` to side `to` so that both
// describe the same bolts through the main-beam web.
void Copy_Main_Beam_Layout(ConnectionRecord* record, int from, int to);

// Dialog_To_Record, then the shown load table into the record's load cases
// (Switch_Load_Table, which releases the table).
void Shell_Dialog_To_Record(ConnectionRecord* record);

// Installs the transfer as the record's dialog bridge (the window road does
// at start-up; the batch road never runs a transfer).
void Install_Connection_Dialog_Bridge();

// Back to the start values (tests).
void Reset_Connection_Dialog_State();

#endif
