// The files of one run as one set: the printed list and its drawings are
// put under their names together, so that the folder holds them all from
// the last complete run or all from the one before, whatever ends the run
// (a kill, a full disk, a file-size limit).
//
// While a set is open, each member (a FileReplace of the list or of a
// drawing) is finished by Run_Set_Finish_Member: written, synced and closed
// under its new name, not yet renamed. Run_Set_Commit then, when every
// member was finished whole, writes the set's journal beside the files
//
//      gkj<pid>_XXXXXX.TMP:  "gelenkanschl run file set 1\n"
//                            "<new name>\t<name>\n" for each member
//                            "-\t<name>\n" for each name of the set not
//                                written this run (it is removed)
//                            "end\n"
//
// (the names without their folder, which is the journal's), syncs it and
// the folder, renames the members one after the other, removes the names
// not written, syncs the folder and removes the journal. A run killed before
// the journal's last line leaves an incomplete journal: the next run removes
// it and the new files (the set is rolled back, the old files never
// changed). A run killed after it leaves a complete journal: the next run
// renames what is still under its new name (the set is finished) and
// removes the journal. A member that could not be written whole makes the
// whole set fail: every new file is removed and every old one stays.
//
// A journal read back is acted on only when it is whole, in the form a
// commit writes, and names nothing but one set: the list
// "<prefix>_<File-Id>.VUZ" once, as a new file, and drawings
// "<prefix><Pos-Id>.SPF" / "<prefix><Pos-Id>{a,b,c}.SPF" of that prefix and
// one Pos-Id (the new files first, then the removals, which are drawings
// only), no name longer than 255 bytes, and new files "gk<pid>_XXXXXX.TMP"
// of the journal's own process that are regular files of this user. Any
// other journal is left where it is, named on the standard error stream,
// and no file is touched by it.
//
// A newer set always wins: a commit removes every journal left for one of
// its names (with the new files that journal still names), and a journal
// whose names were written after it, or that shares a name with a newer
// journal, is removed unread rather than finished.
//
// Commit and recovery in a folder hold the folder's lock (an advisory lock
// on "gkl.LCK" there, removed again by its holder), so that two runs never
// interleave their renames; one that cannot take it within 30 s fails and
// keeps the old set.

#ifndef GK_BASE_RUN_FILE_SET_H
#define GK_BASE_RUN_FILE_SET_H

#include <string>

#include "base/file_replace.h"

// Opens the run's set (an open one is abandoned first).
void Run_Set_Open();
// 1 while a set is open.
int Run_Set_Is_Open();

// Without an open set: File_Replace_Commit. With one: the new file is
// written, synced and closed and joins the set; 1 when it is whole, 0 when
// not (it is then removed, the set fails, and errno tells why). The
// FileReplace is emptied either way.
int Run_Set_Finish_Member(FileReplace* replace);

// Names a file of the set (the list, each drawing the run may write): one
// that the run does not write is removed with the commit, so that no file
// of an earlier run stays beside the new ones.
void Run_Set_Claim(const char* path);

// A member that could not even be made: the set fails with the error.
void Run_Set_Fail(int error);

// A file the run needs beside the set (the section import's files in the
// run's own folder, ...) that could not be read or written (writing 1) with
// the error: it is noted (the first since the set was opened), and an open
// set fails with it, so that no list computed without the file is put in
// place; the commit then gives "the file <name> could not be written:
// <reason>" (Run_Set_Failed_File_Text).
void Run_Set_Note_File_Failure(const char* path, int error, int writing);

// Puts every member under its name as described above and closes the set.
// 1 when all are there; 0 when the set failed, the folder's lock was not
// free in time (ETIMEDOUT), a name of the set is a folder (EISDIR), more
// than one name that a journal cannot hold (EINVAL), its journal could not
// be written or no member could be renamed (every new file is then removed,
// every old one stays; errno tells why), or a rename failed after others
// went through (the journal stays for the next run to finish).
//
// The lock is waited for once per run: the start-up's clean-up and the
// first commit share the bound, and once a wait gave up the commit fails at
// once. Every commit ends that wait; the next one has the whole bound.
int Run_Set_Commit();

// Gives the run's wait for the lock its whole bound again (an interactive
// run's commits each come from the user, apart from the start-up's wait).
void Run_Set_Renew_Lock_Wait();

// The name that failed the last commit that returned 0 (the lock file, a
// name of the set that is a folder, the member whose rename failed, the
// noted file that failed the set); empty when the failure was a member's
// writing. Run_Set_Failed_File_Text: the noted file's text when one failed
// the last commit, else empty.
const char* Run_Set_Failed_Name();
const char* Run_Set_Failed_File_Text();

// One line's text on the folder's lock that could not be taken with the
// error: "the lock <folder>/gkl.LCK of the folder was not free within 30 s
// (another run holds it)", or what is wrong with the file under its name
// ("is a FIFO, not a lock file of this program; remove it"), and how many
// journals of runs that are gone wait for it.
std::string Run_Set_Lock_Failure(const char* folder, int error);

// Removes every new file of the set and closes it; the old files stay.
void Run_Set_Abandon();

// Finishes or rolls back what runs that are gone left in the folder (their
// journals, see above), under the folder's lock. Returns how many sets were
// finished; kept (when given) receives how many journals stay for the next
// run because a rename failed again (their new files must stay too), -1 when
// the lock could not be taken. Each journal refused, kept or not reached
// is named in one line on the standard error stream, after the program's
// name.
int Run_Set_Recover(const char* folder, int* kept = nullptr, const char* program = "gelenkanschl");

// The start-up clean-up of the folder, under its lock: Run_Set_Recover, then
// the new files ("gk<pid>_XXXXXX.TMP") and backup copies ("gkk<pid>_...")
// of processes that no longer exist, except those a kept journal still
// names. Returns how many files it removed. A lock that cannot be taken is
// named on the standard error stream (Run_Set_Lock_Failure), or, with
// lock_error given, left to the caller: *lock_error is then its error (0
// when the lock was taken or not needed).
int Run_Set_Clean_Up(const char* folder, const char* program = "gelenkanschl", int* lock_error = nullptr);

#ifdef GK_RUN_SET_FAULTS
// The fault-injection point of the tests (built into the test programs
// only): with n >= 0 the process ends (_exit(0), no clean-up, as a kill
// ends it) right before rename n + 1 of a commit, after n renames; -1 (the
// start) for none.
void Set_Run_Set_End_Before_Rename(int n);
// A call before each rename of a commit, with the number done and the name
// the next one goes to (null: none).
void Set_Run_Set_Before_Rename(void (*hook)(int renamed, const char* target));
// How long a run waits for the folder's lock (30 000 ms); the wait starts
// anew.
void Set_Run_Set_Lock_Wait_Ms(int ms);
#endif

#endif
