// The entry of the design run and its printed list: what the list writer and
// the first computation call with the connection record.
//
// What stands here until the report driver lands: the data check brings the
// record's derived values up to date, the empty load cases are dropped and
// the result array follows the cases left, as the driver does first; with a
// list, the preface and the load cases are printed and the data check of a
// calculation copy writes its findings. No design is run and no result is
// filled.

#ifndef GK_APP_REPORT_ENTRY_H
#define GK_APP_REPORT_ENTRY_H

#include <cstdio>

struct ConnectionRecord;

// With a list stream writes the list's content; without one only computes.
void Run_Connection_Report(ConnectionRecord* record, FILE* list);

#endif
