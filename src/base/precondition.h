// GK_EXPECT(condition): a precondition that a function's contract states (a
// record that is not null, an index inside its table). A caller that breaks
// one has a fault of its own; the function does not answer it with a neutral
// value. Inputs from files and users are no preconditions: they keep their
// error roads.
//
// The checks are made where Set_Preconditions_Checked(1) was called (every
// test program does at start) and in the sanitizer build (GK_CHECK_PRECONDITIONS):
// a broken precondition ends the run with one line on the standard error
// stream naming the file, the line and the condition. The shipped program
// does not check them.

#ifndef GK_BASE_PRECONDITION_H
#define GK_BASE_PRECONDITION_H

bool Preconditions_Checked();
void Set_Preconditions_Checked(int on);
[[noreturn]] void Precondition_Broken(const char* condition, const char* file, int line);

#define GK_EXPECT(condition)                                                   \
    ((!Preconditions_Checked() || (condition)) ? static_cast<void>(0)          \
                                               : Precondition_Broken(#condition, __FILE__, __LINE__))

#endif
