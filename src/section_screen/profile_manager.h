// The link to the profile manager, the environment's program in which the
// user picks a rolled section. Run_Profile_Manager starts the manager in the
// program folder (EXEC) with a preselected section and a filter, shows a
// waiting box with an animation while the manager runs, and reads the chosen
// name back from the answer file PROFIL in the temporary folder (TEMP).
//
// Two generations exist: the newer manager (Tubilox, used when the profile
// database is in use) takes "TRANSFER", "DEFAULT=<name with ~ for blanks>"
// and "FILTER=<shape letters>"; the older one (PROFILE) takes "TRANSFER"
// only. Each is recognised by the title of its window.
//
// The answer file has a fixed name in a shared folder, so the link trusts
// only an answer the manager it started wrote: the file is removed before the
// start, it is read only after the started manager has ended, and only when
// it is a regular file of its own (a link under the name is refused). A
// manager that could not be started gives no answer.
//
// Module state: the default name and the filter (owned copies, set before
// every run) and the result buffer, overwritten by the next run.

#ifndef GK_SECTION_SCREEN_PROFILE_MANAGER_H
#define GK_SECTION_SCREEN_PROFILE_MANAGER_H

#include <string>
#include <vector>

// Window titles the link waits for (code page 1252, plain ASCII).
inline constexpr char kProfileManagerTitle[] = "KSV - Redavevodirur 2.0";
inline constexpr char kOldProfileManagerTitle[] = "KSV - Redavevodirur";
// Executables in the program folder.
inline constexpr char kProfileManagerProgram[] = "Tubilox";
inline constexpr char kOldProfileManagerProgram[] = "PROFILE";
// The answer file in the temporary folder.
inline constexpr char kProfileManagerAnswerFile[] = "PROFIL";
// The older manager's command line carries no default: the section to
// preselect goes to it in this environment variable (blanks as '~'), set
// only while it runs.
inline constexpr char kProfileManagerDefaultVariable[] = "GK_PROFILE_DEFAULT";

// Longest argument texts, keyword included: "DEFAULT=..." and "FILTER=...".
// A longer default or filter is not passed at all (the manager then starts
// without a preselection or without a filter) rather than cut.
constexpr int kProfileManagerDefaultArgMax = 98;
constexpr int kProfileManagerFilterArgMax = 271;
// Longest chosen name read back.
constexpr int kProfileManagerResultMax = 100;

// Replaces the default name by a copy with every blank turned into '~';
// null clears it.
void Set_Profile_Manager_Default(const char* name);

// The section shown where the manager is started, for the older manager,
// whose command line carries no default: it gets the name (blanks as '~')
// in the environment variable kProfileManagerDefaultVariable while it runs.
// Null clears it. The newer manager's command line is not changed by it.
void Set_Profile_Manager_Current(const char* name);

// Replaces the filter by a copy; null clears it.
void Set_Profile_Manager_Filter(const char* filter);

// The argument vector the next run would pass (program path first), for the
// generation chosen now; an empty vector when EXEC is not set.
std::vector<std::string> Profile_Manager_Arguments();

// Runs the manager and waits until it has ended. transfer 1: returns the
// chosen name, trimmed (the static result buffer), or null when nothing was
// chosen, the manager is already open, could not be started, or EXEC or TEMP
// is not set. transfer 0: starts the older manager without arguments and
// returns null at once.
const char* Run_Profile_Manager(int transfer);

// 1 when Skizzobau.exe exists in Q8-LIXA of the program folder and may be
// executed; probed once per run.
int Skizzobau_Present();

// Default, filter, result and the probe forgotten (for tests).
void Reset_Profile_Manager_Link();

#endif
