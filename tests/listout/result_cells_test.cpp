// Legend cells write their text as it stands: a '%' in a text is printed,
// never taken as a conversion of the paragraph writer.

#include <gtest/gtest.h>

#include "listout/print_stream.h"
#include "listout/result_cells.h"
#include "support/list_capture.h"

TEST(ResultCells, TableCellTextIsNeverAFormat) {
    VuzWrt_ResetPrintStream();
    ListCapture cap;
    Write_Table_Cell(cap.stream(), 0, 3, "50%-ige Lochleibung %s %d %n");
    Write_Table_Cell(cap.stream(), 1, 3, "100%");
    EXPECT_EQ(cap.bytes(), "\n#SHOWPARA\n0x0\n4\n-1\n 50%-ige Lochleibung %s %d %n;  100%");
    VuzWrt_ResetPrintStream();
}
