// The annex block, the exchange file and the dialog bridge (see
// connection_exchange.h).

#include "joint/connection_exchange.h"

#include <cstdio>
#include <cstring>

#include "annex/nad_input_block.h"
#include "base/cp850.h"
#include "base/file_replace.h"
#include "base/run_switches.h"
#include "base/work_path.h"
#include "joint/connection_record.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"

namespace {

// Hooks to the input dialog, shared by the export and the import. A null hook means that there is
// nothing to call, so both also work without a dialog.
ConnectionDialogBridge bridge;

constexpr const char* kExchangeFileName = "Q8-DI3VK#export.dat";

// In a batch run nothing is shown, and the caller learns the outcome from the return value alone.
// The text goes through "%s" so that a percent sign in it is not taken as a format.
void Message(const char* text) {
    if (!Batch_Mode) PrintMessage("%s", text);
}

void Read_Error_Window(const char* first, const char* second, const char* third) {
    if (Batch_Mode) return;
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("%s", first);
    Fill_Message("%s", second);
    if (third != nullptr) Fill_Message("%s", third);
    Draw_Message();
}

}  // namespace

// Keeps a copy of the table of hooks, so the caller's own need not outlive the call. Null clears
// every hook.
void Set_Connection_Dialog_Bridge(const ConnectionDialogBridge* b) { bridge = b ? *b : ConnectionDialogBridge{}; }

void Bridge_Dialog_To_Record(ConnectionRecord* record) {
    if (bridge.dialog_to_record != nullptr && !Batch_Mode) bridge.dialog_to_record(record);
}

void Bridge_Record_To_Dialog(ConnectionRecord* record) {
    if (bridge.record_to_dialog != nullptr && !Batch_Mode) bridge.record_to_dialog(record);
}

void Bridge_Apply_Dialog_Change(ConnectionRecord* record) {
    if (bridge.apply_dialog_change != nullptr && !Batch_Mode) bridge.apply_dialog_change(record);
}

void Write_Connection_Annex_Block(FILE* file) {
    if (file != nullptr) Write_ACTIV_NADNAME(file);
}

void Read_Connection_Annex_Block(FILE* file) {
    if (file != nullptr) Read_Input_NAD_Block(file);
}

// The buffer must hold kWorkPathMax + 1 characters. Null comes back when TEMP is unset or empty,
// or when the path does not fit; the buffer is then not to be used.
char* Exchange_File_Path(char* buffer) {
    if (buffer == nullptr) return nullptr;
    const char* temp = KSVGetEnv("TEMP");
    if (temp == nullptr || *temp == '\0') return nullptr;
    const int n = std::snprintf(buffer, kWorkPathMax + 1, "%s/%s", temp, kExchangeFileName);
    // snprintf returns the full length even when it cuts the text, so n = kWorkPathMax just fits
    // with its terminator and one more is refused.
    return (n > 0 && n <= kWorkPathMax) ? buffer : nullptr;
}

// Returns 0 only after the finished file has been committed, and 1 in every other case. The
// dialog's values are fetched first, so that the file holds what is entered there.
int Export_Connection_Data(ConnectionRecord* record) {
    if (record == nullptr) return 1;
    Bridge_Dialog_To_Record(record);
    int result = 1;
    char path[kWorkPathMax + 1];
    FileReplace replace;
    FILE* file = nullptr;
    if (Exchange_File_Path(path) == nullptr) {
        Message(cp850("Die Daten können nicht exportiert werden!"));
    } else if ((file = File_Replace_Open(&replace, path)) == nullptr) {
        Message(cp850("Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!"));
    } else {
        const int failed = ConnectionRecord_Write(file, record);
        // The annex block follows the record in the file, and the import reads the two in the same
        // order.
        if (!failed) Write_Connection_Annex_Block(file);
        if (failed) {
            File_Replace_Abandon(&replace);
        } else if (File_Replace_Commit(&replace)) {
            result = 0;
        }
        Message(result == 0 ? cp850("Die Daten wurden erfolgreich exportiert.")
                            : cp850("Fehler beim Schreiben der Datei\nDie Daten können nicht exportiert werden!"));
    }
    Bridge_Record_To_Dialog(record);
    return result;
}

// Reads into a record of its own, so a refused file leaves the caller's record with the values
// just fetched from the dialog. Returns 0 when the data were taken over, else 1.
int Import_Connection_Data(ConnectionRecord* record) {
    if (record == nullptr) return 1;
    Bridge_Dialog_To_Record(record);
    int result = 1;
    char path[kWorkPathMax + 1];
    FILE* file = nullptr;
    if (Exchange_File_Path(path) == nullptr) {
        Message(cp850("Die Daten können nicht importiert werden!"));
    } else if ((file = std::fopen(path, "r")) == nullptr) {
        Message(cp850("Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!"));
    } else {
        Set_Import_Flag(1);
        ConnectionRecord imported;
        const int read = ConnectionRecord_Read(file, &imported);
        // Bit 2 alone does not refuse the file: a result of 2 gives 0 here and is accepted, while
        // 3 gives 1 and is refused.
        if (read & ~2) {
            // The reason names the line of the file that could not be read.
            char reason[400];
            std::snprintf(reason, sizeof reason, "Grund: %s", ConnectionRecord_Read_Error());
            Read_Error_Window(cp850("Die Daten können nicht gelesen werden!"),
                              cp850("Die aktuellen Daten bleiben unverändert."), reason);
        } else {
            Read_Connection_Annex_Block(file);
            ConnectionRecord_Copy(&imported, record);
            // The dialog must hold the new data before its change hook runs; the fetch afterwards
            // brings whatever that hook altered in the dialog back into the record.
            Bridge_Record_To_Dialog(record);
            Bridge_Apply_Dialog_Change(record);
            Bridge_Dialog_To_Record(record);
            Message(cp850("Die Daten wurden erfolgreich importiert."));
            result = 0;
        }
        ConnectionRecord_Release(&imported);
        std::fclose(file);
    }
    Bridge_Record_To_Dialog(record);
    return result;
}
