// The data check of the connection (see connection_data_check.h).

#include "joint/connection_data_check.h"

int Check_Connection_Data(int /*code*/, ConnectionRecord* /*record*/, FILE* /*list*/, int /*level*/,
                          int /*show*/) {
    return 0;
}
