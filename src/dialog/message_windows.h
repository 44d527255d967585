// The window half of the program's messages: showing a category of collected
// hints (as console lines, as a message window, or in the hint window with
// its check box), asking the hints as a question, the wait box with its busy
// animation, and the progress window with up to five bars. The console modes
// and the hint table are the message core's (base/messages.h).
//
// Without a window every call does what the headless window layer does: the
// sheets end at once (as if closed), messages are not shown, questions answer
// no; nothing blocks. Texts are code page 850.

#ifndef GK_DIALOG_MESSAGE_WINDOWS_H
#define GK_DIALOG_MESSAGE_WINDOWS_H

#include <cstdio>

// Shows the category in the mode (which stays the message mode afterwards):
// 4 the hint window, 1 console lines, any other mode one message window.
// Returns 0, or -1 for a category that is free or outside 0 to 9.
int Show_Hint_Category(int category, int mode);
// The same when messages are enabled and the category is in use.
void Show_Hints(int category, int mode);
void Show_Current_Hints(int mode);
// The current category in the hint window with the check box "Diesen Hinweis
// nicht nochmal anzeigen": 1 when the box was left unticked (show again), 0
// when ticked; 1 without a window when messages are disabled or the category
// is free.
int Show_Hints_With_Suppress_Box();
// The same with a check box of the caller's text: 1 when ticked, else 0 (also
// 0 when messages are disabled or the category is free).
int Show_Hints_With_Check_Box(const char* text);
// The current category's lines as a yes/no question; its answer, or 0
// without a question (messages disabled, category free, console mode 1).
int Ask_Current_Hints(int flag);
int Ask_Current_Hints_Flag_On();
int Ask_Current_Hints_Flag_Off();
// The current category's lines into the printed list as note box 4 at the
// current position: each line bold (the escape byte 0xCE and b before it),
// without its newline, the box as wide as its widest line. Nothing for a
// null list or a free category.
void Print_Hints_To_List(FILE* list);
// The hint window's background (-1: the default light cream 255, 245, 220).
void Set_Hint_Window_Colour(int colour);
// The hint window's content width of the current category in pixels: the
// widest line in the sheets' font plus 40 (40 without lines), at most 800;
// wide is set to 1 when it was capped.
int Hint_Window_Content_Width(int category, int* wide);

// The wait box: a message window "Bitte etwas Geduld" with the busy animation
// (a timer of 100 ms that draws the next frame while the program pumps the
// window) and a text strip under it.
void Show_Wait_Box(const char* text);
void Show_Wait_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Wait_Box_Shown();
void Close_Wait_Box();
// The frame of the busy animation drawn last (0 to 11), -1 when none runs.
int Busy_Animation_Frame();

// The progress window.
struct ProgressBar {
    char label[200];
    int maximum;  // below 1: the bar is inactive
    int maximal;  // 1: the count reads "%d von maximal %d"
};
struct ProgressSet {
    char title[100];
    int width;      // of the bar area in pixels; -1 the default (200 at least)
    int bar_count;  // at most 5
    ProgressBar bars[5];
};
ProgressSet* Init_Progress_Set(ProgressSet* set, int bar_count);
void Enable_Progress_Window();
void Disable_Progress_Window();
void Open_Progress_Window(ProgressSet* set);
int Progress_Window_Open();
void Set_Progress_Text(int bar, const char* text);
void Set_Progress_Range(int bar, int maximum);
void Step_Progress(int bar);
void Step_Progress_Text(int bar, const char* text);
void Set_Progress_Value(int bar, int count);
int Progress_Value(int bar);  // -1 for a bar number outside 0 to 4
void Progress_Bar_Off(int bar);
void Close_Progress_Window();
// The sheet rectangle of the open progress window (screen pixels); 0 when
// none is open.
int Progress_Window_Rect(int* x1, int* y1, int* x2, int* y2);

// Back to the start of a run (for tests).
void Message_Windows_Reset();

#endif
