// The entry of the design run (see report_entry.h).

#include "app/report_entry.h"

#include "base/run_switches.h"
#include "joint/connection_data_check.h"
#include "joint/connection_record.h"

void Run_Connection_Report(ConnectionRecord* record, FILE* list) {
    if (record == nullptr) return;
    // The caller's record gets its derived values; the findings are the
    // calculation copy's.
    Check_Connection_Data(record->code, record, nullptr, 0, 0);
    JointLoads_DropZero(&record->loads);
    CombinationResults_Alloc(record);
    if (list == nullptr) return;
    Print_Preface(list, record->print_control.preface);
    JointLoads_Print(record, list, record->print_control.results_level);

    ConnectionRecord copy;
    ConnectionRecord_Copy(record, &copy);
    const int results_level = record->print_control.results_level;
    const int level = (results_level == kResultsTabular || results_level == kResultsGoverning) ? 1 : results_level;
    Check_Connection_Data(copy.code, &copy, list, level, Batch_Mode ? 0 : 1);
    ConnectionRecord_Release(&copy);
}
