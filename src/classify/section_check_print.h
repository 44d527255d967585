// Printing helpers shared by the elastic and the plastic section check.

#ifndef GK_CLASSIFY_SECTION_CHECK_PRINT_H
#define GK_CLASSIFY_SECTION_CHECK_PRINT_H

#include <cstdio>

#include "listout/print_stream.h"
#include "material/material_grades.h"

// A list of values on one line after a heading: ", " between values, and
// after per_line values the line continues with "\n<prefix>  " and the
// separator starts again empty. Each format begins with "%s" for the
// separator.
class ForceListPrinter {
public:
    explicit ForceListPrinter(FILE* list, int per_line = 4, bool break_once = false)
        : list_(list), per_line_(per_line), break_once_(break_once) {}

    void Value(const char* format, double v) {
        Separate();
        VuzWrt_Printf(list_, format, Separator(), v);
        ++count_;
    }
    void Axis_Value(const char* format, const char* axis, double v) {
        Separate();
        VuzWrt_Printf(list_, format, Separator(), axis, v);
        ++count_;
    }
    // A value whose format has further "%s" texts before the number.
    void Text_Value(const char* format, const char* a, const char* b, double v) {
        Separate();
        VuzWrt_Printf(list_, format, Separator(), a, b, v);
        ++count_;
    }
    void Text3_Value(const char* format, const char* a, const char* b, const char* c, double v) {
        Separate();
        VuzWrt_Printf(list_, format, Separator(), a, b, c, v);
        ++count_;
    }

private:
    void Separate() {
        if (count_ == per_line_ && !(break_once_ && broken_)) {
            VuzWrt_Printf(list_, "\n%s  ", Lib_Line_Prefix);
            count_ = 0;
            broken_ = true;
        }
    }
    const char* Separator() const { return count_ == 0 ? "" : ", "; }

    FILE* list_;
    int per_line_;
    bool break_once_;
    bool broken_ = false;
    int count_ = 0;
};

#endif
