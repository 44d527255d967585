// The refusals of a component's Check: each writes its list line (when a
// list is given) and its message window (when shown, never in batch), and
// marks the check as failed.

#ifndef GK_COMPONENT_COMPONENT_CHECK_REPORT_H
#define GK_COMPONENT_COMPONENT_CHECK_REPORT_H

#include <cstdio>

#include "base/run_switches.h"
#include "listout/print_stream.h"
#include "listout/report_markup.h"
#include "material/material_grades.h"
#include "platform/window/messages.h"

struct ComponentCheckReport {
    FILE* list;
    int show;
    unsigned error = 0;

    // A list line; the format's first %s takes the line prefix.
    template <typename... Args>
    void List(const char* format, Args... args) {
        if (list) VuzWrt_Printf(list, format, Lib_Line_Prefix, args...);
    }
    template <typename... Args>
    void Window(const char* format, Args... args) {
        if (show && !Batch_Mode) PrintMessage(format, args...);
    }
    void Window_Text(const char* text) {
        if (show && !Batch_Mode) PrintMessage("%s", text);
    }
    // A refused value: its line closed by the error mark, and its window.
    template <typename... Args>
    void Refuse(const char* list_format, const char* window_text, Args... args) {
        error = 1;
        List(list_format, args..., Mark_Error());
        Window_Text(window_text);
    }
};

#endif
