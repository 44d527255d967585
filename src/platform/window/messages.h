// Message windows of the window library, behind one backend.
//
// A message is built line by line (Init_Message, Fill_Message, optional title
// and symbol) and then drawn (Draw_Message: until acknowledged), shown
// (Show_Message: until Quit_Message) or asked (Answer_is_Yes). PrintMessage
// shows one text. Where the lines go is the backend's matter: the headless
// backend (the default, and the only one in a batch run) shows nothing and
// never blocks; tests install a scripted backend that records every message
// and answers questions from a script (tests/support/scripted_messages.h). A
// screen backend fits behind the same interface without touching callers.
//
// The headless backend answers every question with 0 (no): without a user
// nothing is done that needs a yes. Texts are formatted with at most 2047
// characters (longer ones are cut); a format the C runtime refuses gives an
// empty line.

#ifndef GK_PLATFORM_WINDOW_MESSAGES_H
#define GK_PLATFORM_WINDOW_MESSAGES_H

#include <string>
#include <vector>

void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Init_Message();
void Fill_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Set_Message_Title(const char* title);
void Set_Message_Symbol(int symbol);
void Draw_Message();
void Show_Message();
void Quit_Message();
int Answer_is_Yes(int flag);  // non-zero: yes

// One message as the backend receives it. Texts are code page 850.
struct MessageWindow {
    enum Kind { Print, Draw, Show, Question };
    Kind kind = Draw;
    std::string title;
    int symbol = -1;
    std::vector<std::string> lines;
    int flag = 0;  // the argument of Answer_is_Yes
};

class MessageBackend {
public:
    virtual ~MessageBackend() = default;
    // A message to show (Print, Draw, Show). Print and Draw return when the
    // message has been seen; Show returns at once, the message stays up until
    // Quit.
    virtual void Present(const MessageWindow& message) = 0;
    // A question; returns non-zero for yes.
    virtual int Ask(const MessageWindow& question) = 0;
    // The message shown by Show_Message is taken down.
    virtual void Quit() {}
};

// Installs a backend (not owned); null restores the headless one.
void Set_Message_Backend(MessageBackend* backend);
MessageBackend* Message_Backend();
// True while the headless backend is installed (no other was set).
bool Message_Backend_Is_Headless();

// The last message handed to the backend (shown, drawn, printed or asked)
// and how many were handed so far: what a test that drives the window from
// outside reads of the message windows it saw.
const MessageWindow& Last_Message();
long Messages_Handed();

// Restores the headless backend and forgets the message being built and the
// last one handed (for tests).
void Messages_Reset();

#endif
