// The input queue: mouse events refresh M_*, keys wait for getkey in order,
// and without a window no call waits.

#include <gtest/gtest.h>

#include "platform/window/input.h"
#include "platform/window/screen.h"

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { Screen_Reset(); }
    void TearDown() override { Screen_Reset(); }
};

TEST_F(Input, MouseEventsRefreshThePositionAndButtons) {
    EXPECT_EQ(M_XPOS, 640);
    EXPECT_EQ(M_YPOS, 512);
    Post_Click(100, 200);
    ASSERT_EQ(Get_Mouse_Event(), 1);  // the motion
    EXPECT_EQ(M_XPOS, 100);
    EXPECT_EQ(M_YPOS, 200);
    EXPECT_EQ(M_LEFT, 0);
    ASSERT_EQ(Get_Mouse_Event(), 1);  // the press
    EXPECT_EQ(M_LEFT, 1);
    ASSERT_EQ(Get_Mouse_Event(), 1);  // the release
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Get_Mouse_Event(), 0) << "headless with nothing queued: at once";
    EXPECT_EQ(M_LEFT, 0);

    ScreenEvent wheel;
    wheel.kind = ScreenEvent::Scroll;
    wheel.x = 5;
    wheel.y = 6;
    wheel.delta = 1;
    Post_Screen_Event(wheel);
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_SCROLL, 1);
    ScreenEvent right;
    right.kind = ScreenEvent::ButtonPress;
    right.button = 3;
    Post_Screen_Event(right);
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(M_SCROLL, 0) << "the wheel steps count from the call before";
}

TEST_F(Input, KeysStayQueuedForGetkeyInOrder) {
    Post_Key('4');
    Post_Click(10, 10);
    Post_Key(KEY_ENTER);
    EXPECT_EQ(hitkey(), '4');
    EXPECT_EQ(getkeymask(), 1);
    ASSERT_EQ(Get_Mouse_Event(), 1) << "a mouse event is taken past a key";
    EXPECT_EQ(M_XPOS, 10);
    EXPECT_EQ(getkey(), '4');
    EXPECT_EQ(getkey(), KEY_ENTER);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkeymask(), 0);
    EXPECT_EQ(getkey(), KEY_ESC) << "headless with no key: Esc, so a waiting loop ends";
}

TEST_F(Input, GetKSVMessageReportsWhatTheMaskAsksFor) {
    KSVMessage record;
    InitKSVMessage(&record);
    EXPECT_EQ(GetKSVMessage(kMsgLeftButton | kMsgKey, &record), 0) << "nothing queued";
    Post_Click(30, 40);
    EXPECT_EQ(GetKSVMessage(kMsgLeftButton, &record), kMsgLeftButton) << "the motion is taken on the way";
    EXPECT_EQ(M_XPOS, 30);
    EXPECT_EQ(M_LEFT, 1);
    Post_Key('x');
    EXPECT_EQ(GetKSVMessage(kMsgKey | kMsgLeftButton, &record), kMsgLeftButton) << "the release";
    EXPECT_EQ(GetKSVMessage(kMsgKey | kMsgLeftButton, &record), kMsgKey);
    EXPECT_EQ(hitkey(), 'x') << "the key stays for getkey";
    EXPECT_EQ(GetKSVMessage(kMsgLeftButton, nullptr), 0) << "a key outside the mask is left";
    EXPECT_EQ(getkey(), 'x');
    record.word[6] = 100;
    EXPECT_EQ(GetKSVMessage(kMsgTimeout | kMsgLeftButton, &record), 0);
}

TEST_F(Input, TheMouseStaysInsideItsRestriction) {
    Init_Mouse_Move_Restriction(0, 0, 99, 99);
    Pop_Mouse_Move_Restriction(10, 10, 20, 20);
    Post_Click(50, 5);
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, 20);
    EXPECT_EQ(M_YPOS, 10);
    Push_Mouse_Move_Restriction();
    msStCu(150, 50);
    EXPECT_EQ(M_XPOS, 99);
    EXPECT_EQ(M_YPOS, 50);
    Push_Mouse_Move_Restriction();  // the base one stays
    msStCu(150, 50);
    EXPECT_EQ(M_XPOS, 99);
    Save_Mouse_Position();
    msStCu(1, 1);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 99);
}

TEST_F(Input, TheTimerSwitchReturnsItsPreviousSetting) {
    EXPECT_EQ(KSVSetTimer(1), 0);
    EXPECT_EQ(KSVSetTimer(1), 1);
    EXPECT_EQ(KSVSetTimer(0), 1);
    EXPECT_EQ(KSVSetTimer(0), 0);
}

}  // namespace
