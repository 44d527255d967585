// The user of a property sheet played by a script: each Edit_Prop_Sheet takes
// the next result of the queue instead of reading input, and the sheet as it
// stood at that moment (Describe_Prop_Sheet) is kept, so a test can compare
// what the user saw.
//
//     ScriptedSheets user({2000, 200});   // installed until it goes
//     EXPECT_EQ(Run_Register_Sheet(&sheet, 3, pages), 1);
//     EXPECT_EQ(user.Seen(0), (std::vector<std::string>{"sheet ...", ...}));
//
// A queue that runs dry answers 100 (the cancel code of the register sheets)
// and counts the overrun, so that a sheet which asks once too often ends and
// the test can see it (Overruns()). The script installed before comes back
// when the object goes.

#ifndef GK_TESTS_SUPPORT_SCRIPTED_SHEETS_H
#define GK_TESTS_SUPPORT_SCRIPTED_SHEETS_H

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/window/sheet_script.h"

class ScriptedSheets {
public:
    // A result that lets this edit read the input queue as usual (what the
    // test posted: a drag of the sheet, a click).
    static constexpr int kReadInput = -1000000;

    explicit ScriptedSheets(std::vector<int> results);
    ~ScriptedSheets();
    ScriptedSheets(const ScriptedSheets&) = delete;
    ScriptedSheets& operator=(const ScriptedSheets&) = delete;

    // More results at the end of the queue.
    void Push(int result) { queue_.push_back(result); }
    // Called at each edit, before the result is taken (to play the user in
    // between, say a drag of the sheet); null: nothing.
    void On_Edit(std::function<void(int edit)> action) { on_edit_ = std::move(action); }
    // How many edits were answered, and the sheet of the k-th (from 0).
    int Edits() const { return static_cast<int>(seen_.size()); }
    const std::vector<std::string>& Seen(int k) const { return seen_.at(k); }
    int Overruns() const { return overruns_; }
    int Left() const { return static_cast<int>(queue_.size()); }

private:
    static int Answer(int* code);
    std::deque<int> queue_;
    std::vector<std::vector<std::string>> seen_;
    std::function<void(int)> on_edit_;
    int overruns_ = 0;
    ScriptedSheets* previous_owner_ = nullptr;
    PSEditScript previous_ = nullptr;
};

#endif
