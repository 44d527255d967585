// The input pages (see input_pages.h).

#include "sheets/input_pages.h"

#include "joint/connection_record.h"

// Each of the three page builders moves the caller's line position down by one line step, so pages
// built in sequence through the same y stack: with a step of 22, *y goes from 100 to 122.
void Build_General_Page(ConnectionRecord* record, int area, int x, int* y, int line_step, int small_step, int width,
                        int enabled) {
    (void)record; (void)area; (void)x; (void)small_step; (void)width; (void)enabled;
    *y += line_step;
}

// y is read and written without a null check, so the caller must pass a valid, initialised
// position.
void Build_Main_Beam_Page(ConnectionRecord* record, int area, int x, int* y, int line_step, int small_step,
                          int width, int enabled) {
    (void)record; (void)area; (void)x; (void)small_step; (void)width; (void)enabled;
    *y += line_step;
}

// The advance is the same for side 0 and side 1.
void Build_Secondary_Beam_Page(ConnectionRecord* record, int side, int area, int x, int* y, int line_step,
                               int small_step, int width, int enabled) {
    (void)record; (void)side; (void)area; (void)x; (void)small_step; (void)width; (void)enabled;
    *y += line_step;
}
