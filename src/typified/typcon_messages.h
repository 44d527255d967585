// Messages of the typified connection's scaled drawing: the codes its
// geometry checks raise, kept in one list per drawing, with their part and
// text (the sheet "Fehlermeldungen und Warnungen" that lists them:
// typified_screen/typcon_message_sheet.h). Codes below 1000 are errors, from 1000 up warnings. The list holds
// at most 30 codes; an error raised on a full list still sets the error
// flag.

#ifndef GK_TYPIFIED_TYPCON_MESSAGES_H
#define GK_TYPIFIED_TYPCON_MESSAGES_H

constexpr int kTypConMaxMessages = 30;

struct TypConMessageList {
    int codes[kTypConMaxMessages];  // in the order raised
    int error;                      // 1 once an error was raised
    int count;                      // 0..30
};

// The drawing's list (module state; cleared at the start of every drawing).
const TypConMessageList& TypCon_Messages();
void TypCon_Clear_Messages();
void TypCon_Raise_Message(int code);

// The activity id of the sheet control that opens the message sheet; −1
// (the start) when there is none.
int TypCon_Message_Button_Id();
void TypCon_Set_Message_Button_Id(int id);

// With a control id and a list that is not empty: switches the control on
// and draws the message icon at (x + 13, y + 14). Otherwise nothing.
void TypCon_Message_Button(int x, int y);

// The text of a code: its heading (null: the text stands at x 10 without
// one) and up to three lines, further lines `step` pixels apart (16 or 18);
// null for a code without a text.
struct TypConMessage {
    int code;
    const char* heading;
    const char* lines[3];
    int step;
};
const TypConMessage* TypCon_Find_Message(int code);

// The list reset (count and error 0, no control id), for tests.
void TypCon_Reset_Messages();

#endif
