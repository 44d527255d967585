// Message windows: collects the lines of the message being built and hands the
// finished message to the installed backend (headless by default).
//
// Invariants: the backend pointer is never null. The message being built
// lives from Init_Message to the next Init_Message; Draw_Message,
// Show_Message and Answer_is_Yes hand it on without clearing it.

#include "platform/window/messages.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Shows nothing, never waits, answers no.
class HeadlessBackend : public MessageBackend {
public:
    void Present(const MessageWindow&) override {}
    int Ask(const MessageWindow&) override { return 0; }
};

HeadlessBackend headless;
MessageBackend* backend = &headless;
MessageWindow building;
MessageWindow last_handed;  // the last message given to the backend
long handed = 0;

// Keeps what the backend is given, for Last_Message.
void Note_Handed(const MessageWindow& m) {
    last_handed = m;
    ++handed;
}

std::string Format(const char* format, va_list args) {
    char buffer[2048];
    if (std::vsnprintf(buffer, sizeof buffer, format ? format : "", args) < 0) buffer[0] = '\0';
    return buffer;
}

}  // namespace

void Set_Message_Backend(MessageBackend* b) { backend = b ? b : &headless; }
MessageBackend* Message_Backend() { return backend; }
bool Message_Backend_Is_Headless() { return backend == &headless; }

void Messages_Reset() {
    backend = &headless;
    building = MessageWindow{};
    last_handed = MessageWindow{};
    handed = 0;
}

void PrintMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    MessageWindow m;
    m.kind = MessageWindow::Print;
    m.lines.push_back(Format(format, args));
    va_end(args);
    Note_Handed(m);
    backend->Present(m);
}

void Init_Message() { building = MessageWindow{}; }

void Fill_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    building.lines.push_back(Format(format, args));
    va_end(args);
}

void Set_Message_Title(const char* title) { building.title = title ? title : ""; }
void Set_Message_Symbol(int symbol) { building.symbol = symbol; }

void Draw_Message() {
    building.kind = MessageWindow::Draw;
    Note_Handed(building);
    backend->Present(building);
}

void Show_Message() {
    building.kind = MessageWindow::Show;
    Note_Handed(building);
    backend->Present(building);
}

void Quit_Message() { backend->Quit(); }

int Answer_is_Yes(int flag) {
    building.kind = MessageWindow::Question;
    building.flag = flag;
    Note_Handed(building);
    return backend->Ask(building);
}

const MessageWindow& Last_Message() { return last_handed; }
long Messages_Handed() { return handed; }
