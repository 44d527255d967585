// The entry of the design run (see report_entry.h).

#include "app/report_entry.h"

#include "joint/connection_record.h"

void Run_Connection_Report(ConnectionRecord* record, FILE* list) {
    if (record == nullptr) return;
    JointLoads_DropZero(&record->loads);
    CombinationResults_Alloc(record);
    if (list == nullptr) return;
    Print_Preface(list, record->print_control.preface);
    JointLoads_Print(record, list, record->print_control.results_level);
}
