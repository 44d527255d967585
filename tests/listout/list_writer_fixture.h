// A fixture for the list writers: every module state they read or keep back
// at its start, and a capture stream that already holds a line, so that the
// list library writes its layout lines in place (it holds back a call made
// before anything else reached a stream).

#ifndef GK_TESTS_LISTOUT_LIST_WRITER_FIXTURE_H
#define GK_TESTS_LISTOUT_LIST_WRITER_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "base/messages.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/list_layout.h"
#include "listout/list_text_lines.h"
#include "listout/load_combo_table.h"
#include "listout/note_boxes.h"
#include "listout/print_stream.h"
#include "listout/symbol_legend.h"
#include "listout/tab_layout.h"
#include "listout/table_notes.h"
#include "listout/table_writer.h"
#include "listout/text_block.h"
#include "platform/listlib/listlib.h"
#include "support/list_capture.h"

inline void Reset_List_Writers() {
    VuzWrt_ResetPrintStream();
    VuzWrt_ResetLayout();
    VuzWrt_ResetTextBlocks();
    VuzGraf_ResetState();
    VuzWrt_ResetTextLines();
    VuzWrt_ResetTabLayout();
    VuzWrt_ResetLegend();
    VuzWrt_ResetNotes();
    VuzTab_ResetSettings();
    VuzTab_ClearNotes();
    LoadComboTable_ResetTexts();
    Listlib_Reset();
}

class ListWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_List_Writers();
        Stream_Printf(cap.stream(), "\n");
        cap.clear();
    }
    void TearDown() override { Reset_List_Writers(); }

    std::string bytes() { return cap.bytes(); }

    ListCapture cap;
};

// The layout line of a relative move.
inline std::string Move(const char* cm) { return std::string("#LAYOUT YPOS 1 ") + cm + "\n"; }

#endif
