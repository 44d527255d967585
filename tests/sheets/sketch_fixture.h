// The fixture of the tests of the pages' sketches: a record of the
// defaults on a fresh screen with the screen colours, the pages' dialog
// state reset before and after, and the sketch frame at half scale in the
// page mode the test names (1 the connection sketch, 4 the side views).

#ifndef GK_TESTS_SHEETS_SKETCH_FIXTURE_H
#define GK_TESTS_SHEETS_SKETCH_FIXTURE_H

#include "drawing/screen_colours.h"
#include "joint/connection_record.h"
#include "platform/window/screen.h"
#include "sheets/connection_dialog_state.h"
#include "sheets/connection_sketch.h"
#include "support/connection_fixture.h"

class SketchTest : public JointTest {
protected:
    explicit SketchTest(int page_mode) : page_mode_(page_mode) {}
    OwnedRecord record;
    void SetUp() override {
        JointTest::SetUp();
        Screen_Reset();
        Init_Screen_Colours();
        Reset_Connection_Dialog_State();
        ConnectionRecord_SetDefaults(record.get());
        Sketch_Frame.scale = 0.5;
        Sketch_Frame.page_mode = page_mode_;
    }
    void TearDown() override {
        Reset_Connection_Dialog_State();
        JointTest::TearDown();
    }

private:
    int page_mode_;
};

#endif
