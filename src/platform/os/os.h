// Operating-system services that the program reaches through the platform:
// unique temporary files, the window timer and processes of outside programs.

#ifndef GK_PLATFORM_OS_H
#define GK_PLATFORM_OS_H

// Temporary files. GetTempFileNameA makes a new file with a unique name in the
// folder (created exclusively, so no other process can have taken it) and
// writes its full name into the buffer (at least 260 bytes); returns non-zero
// on success. The file stays, empty, for the caller to use and remove.
// The name is the folder, '/', the first three characters of the prefix, six
// random characters and ".TMP". A null or empty folder means the system's
// temporary folder (TMPDIR, else /tmp). The unique number is ignored: a name
// is never handed out without its file having been made.
unsigned GetTempFileNameA(const char* folder, const char* prefix, unsigned unique, char* buffer);
// The same, but the file stays open: returns its descriptor (opened for
// reading and writing), -1 on failure. A caller that keeps working on the
// descriptor never opens the name again, so nothing planted under the name
// later can take the file's place.
int Create_Temp_File(const char* folder, const char* prefix, char* buffer);
int DeleteFileA(const char* path);  // non-zero when removed; never removes a folder
// A new folder with a unique name in the folder (the first three characters
// of the prefix and six random characters; a null or empty folder as above),
// made exclusively and open to the user alone, so that nothing can be
// planted in it. Its full name goes into the buffer (at least 260 bytes).
// Returns non-zero on success.
int Create_Temp_Folder(const char* folder, const char* prefix, char* buffer);

// The program's own temporary files and folders: as Create_Temp_File and
// Create_Temp_Folder, but the name carries the process that made it: the
// folder, '/', the first three characters of the prefix, the process id,
// '_', six random characters (and ".TMP" for a file).
int Create_Own_Temp_File(const char* folder, const char* prefix, char* buffer);
int Create_Own_Temp_Folder(const char* folder, const char* prefix, char* buffer);
// Removes from the folder (null or empty as above) the files (folders 0)
// that Create_Own_Temp_File, or the folders (folders 1, with all they hold)
// that Create_Own_Temp_Folder made with the prefix for a process that no
// longer exists: left by a run that was killed. Only a name of exactly that
// form, owned by this user, a regular file or a folder as asked, is
// removed; a link is never followed. Returns how many were removed.
int Remove_Stale_Own_Temps(const char* folder, const char* prefix, int folders);
// The full names of the files Remove_Stale_Own_Temps (folders 0) would
// remove, left where they are: for a caller that reads one before it goes.
// The names are written into the buffer one after the other, each ended by
// a null byte; returns how many, or -1 when they do not fit its size.
int Find_Stale_Own_Temps(const char* folder, const char* prefix, char* buffer, int size);

// Makes a write beyond the file-size limit fail with EFBIG (the signal the
// limit raises is ignored), so that it is reported as a full disk is, instead
// of ending the program. Programs started through the calls below get the
// signal's default back.
void Ignore_File_Size_Signal();

// Timer. The callback runs on the program's thread, between events, each time
// the interval has passed (Pump_Timers runs what is due; the event loop calls
// it). SetTimer returns the id, 0 on failure; KillTimer non-zero when a timer
// of that id was running.
//
// A timer is named by its window and id: SetTimer with a window and id that
// name a running timer restarts that timer with the new interval and
// callback. An id of 0 gets a fresh id. Intervals below 10 ms count as 10 ms.
// A timer that is late by several intervals runs once and is then due one
// interval later (ticks do not pile up). Callbacks may set and kill timers,
// their own included: a timer killed or restarted by an earlier callback of
// the same pump does not run in it, and a timer set during a pump runs at the
// earliest one interval later. Pump_Timers does nothing when called from
// inside a callback. The callback receives the message 0x113 and the clock's
// time in ms.
using TimerProc = void (*)(void* window, unsigned message, unsigned id, unsigned long time_ms);
unsigned SetTimer(void* window, unsigned id, unsigned interval_ms, TimerProc callback);
int KillTimer(void* window, unsigned id);
int Pump_Timers();  // runs the callbacks that are due; returns how many ran

// Milliseconds until the next timer is due: 0 when one is due now, -1 when no
// timer runs. An event loop waits at most this long before calling Pump_Timers.
long Timers_Next_Due_Ms();

// The clock of the timers, in ms. By default a monotonic clock; tests install
// their own (null restores the default).
using TimerClock = unsigned long long (*)();
void Timers_Set_Clock(TimerClock clock);

// Kills every timer and restores the default clock (for tests).
void Timers_Reset();

// Processes. The program and its arguments go to the operating system as an
// argument vector, never through a shell. argv ends with a null pointer;
// argv[0] is the program's name as the program sees it (a null argv passes the
// program alone). The program is the path of the file to run; it is not looked
// up in PATH.
//   mode 0: start and wait; returns the exit code, -1 when it could not start.
//   mode 1: start without waiting; returns 0, -1 when it could not start.
//   mode 2: start without waiting; returns a handle (> 0), -1 when it could not start.
// Any other mode starts nothing and returns -1.
//
// Exit codes: the program's own exit status, or 128 plus the signal number
// when a signal ended it. No child is left as a zombie: a mode-1 program is
// started detached (nothing waits for it, and the system reaps it), a mode-0
// program is waited for, and a mode-2 program that has ended is reaped by the
// next process call (KSVSpawnv, CheckKSVProcess, TerminateKSVProcess,
// Wait_KSV_Process), which remembers its exit code for its handle.
int KSVSpawnv(int mode, const char* program, const char* const* argv);
int CheckKSVProcess(int handle, int flag);  // 5 while the process runs, 1 when it has ended or the handle is unknown
int TerminateKSVProcess(int handle);        // non-zero when it was stopped
int TerminateKSVProcess(int handle, int flag);  // the same; the flag is not looked at
int Wait_KSV_Process(int handle);           // waits; the exit code, -1 for an unknown handle

// Starts the program as mode 0 does, with its standard output written into the
// named file (made or replaced once the program has ended; a link under the
// name is replaced, never followed); returns the exit code, -1 when the file
// could not be made or the program could not start (the file is then left as
// it was).
int Run_Process_To_File(const char* program, const char* const* argv, const char* output_path);

// Whether a program with windows of its own can be started: 1 when an X
// display is named (DISPLAY set and not empty), else 0.
int X_Display_Available();

#endif
