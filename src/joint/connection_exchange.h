// The connection's files beyond the record itself: the annex block that
// follows the record in the input file and in the exchange file, the
// exchange file with which the user carries a connection from one component
// to another ("Daten exportieren", "Daten importieren"), and the bridge to
// the dialog state of the input pages, which the window road installs.
//
// The exchange file is "Q8-DI3VK#export.dat" in the temporary folder (TEMP).
// It is written through a new file beside it that is renamed over the name,
// so a file or link planted under the name in the shared folder cannot
// redirect the write. An import reads into a copy of the record and takes
// it only when the whole file was read.

#ifndef GK_JOINT_CONNECTION_EXCHANGE_H
#define GK_JOINT_CONNECTION_EXCHANGE_H

#include <cstdio>

struct ConnectionRecord;

// The bridge between the record and the dialog state: the dialog state into
// the record, the record into the dialog state, and a dialog change applied
// (uniform grade and bolts, side copies, the data check with its messages).
// Without a bridge (a batch run) the calls do nothing.
struct ConnectionDialogBridge {
    void (*dialog_to_record)(ConnectionRecord* record) = nullptr;
    void (*record_to_dialog)(ConnectionRecord* record) = nullptr;
    void (*apply_dialog_change)(ConnectionRecord* record) = nullptr;
};
void Set_Connection_Dialog_Bridge(const ConnectionDialogBridge* bridge);  // null removes it
void Bridge_Dialog_To_Record(ConnectionRecord* record);
void Bridge_Record_To_Dialog(ConnectionRecord* record);
void Bridge_Apply_Dialog_Change(ConnectionRecord* record);

// The annex block after the record: the active set's name is written; on
// reading, the set named in the block (or the older block's set) becomes
// active.
void Write_Connection_Annex_Block(FILE* file);
void Read_Connection_Annex_Block(FILE* file);

// The exchange file's path in the buffer (at least 261 bytes); null when
// TEMP is not set or the path would be too long.
char* Exchange_File_Path(char* buffer);

// Writes the record and the annex block to the exchange file and says how it
// went (a message window, never in batch). 0 when written; 1 when TEMP is
// missing, the file cannot be made or a write failed (the exchange file then
// stays as it was).
int Export_Connection_Data(ConnectionRecord* record);

// Reads the exchange file into a copy of the record; only when it reads
// without error does the copy replace the record (then the dialog change is
// applied) and its annex set become active. On a read error the record and
// the active set stay as they were and a "Lesefehler" window says so. 0 when
// imported, 1 otherwise.
int Import_Connection_Data(ConnectionRecord* record);

#endif
