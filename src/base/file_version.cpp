// The refusal of blocks newer than the program. Stateless: the batch switch
// and the import flag are the program-wide run switches.

#include "base/file_version.h"

#include "base/run_switches.h"
#include "platform/window/messages.h"

namespace {

constexpr int kHighestRefused = 9998;

constexpr const char* kInputTooNew =
    "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
    "Bitte aktualisieren Sie das Programm.";
constexpr const char* kImportTooNew =
    "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
    "Bitte fordern Sie eine neue Programmversion an.";

}  // namespace

int Check_File_Version(int stored, int expected, int import_flag) {
    if (stored > kHighestRefused) return 1;
    return Check_Counted_File_Version(stored, expected, import_flag);
}

int Check_Counted_File_Version(int stored, int expected, int import_flag) {
    if (stored <= expected) return 1;
    if (!Batch_Mode) PrintMessage("%s", import_flag ? kImportTooNew : kInputTooNew);
    return 0;
}
