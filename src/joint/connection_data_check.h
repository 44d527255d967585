// The data check of the connection: it brings the derived and working values
// of the record up to date (reference height, eccentricities, the sides'
// positions and active notches), corrects what its rules correct and reports
// faulty data, in the list when one is given and on the screen when asked.
//
// What stands here is the check's first form: it derives nothing, corrects
// nothing and finds nothing. The full rules replace it.

#ifndef GK_JOINT_CONNECTION_DATA_CHECK_H
#define GK_JOINT_CONNECTION_DATA_CHECK_H

#include <cstdio>

struct ConnectionRecord;

// Non-zero when the data are faulty. level is the detail of the printed
// findings; show asks for message windows (never in batch).
int Check_Connection_Data(int code, ConnectionRecord* record, FILE* list, int level, int show);

#endif
