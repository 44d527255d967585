// Environment services of the window library: folders, user settings, file
// copy and file search, and the accessors of the current object (the
// component the program was started for). Values come from the process
// environment; the variables and their defaults are listed in the README.
//
// Variables of this layer (all optional):
//   EXEC, DATA, TEMP, DRAM      the environment's folders, read by KSVGetEnv
//   KSV_USER_<key>              the user setting <key> (KSVGetUserString)
//   KSV_APPLICATION_NUMBER      CurOb_Application_Number; default 157
//   KSV_OBJECT_ID               CurOb_Object_Id; default 0
//   KSV_PRIVATE_DATAPATH        CurOb_Privat_Datapath; default DRAM, then the
//                               folder given to CurOb_Set_Work_Folder
//   KSV_PROGRAMPATH             CurOb_Programpath; default EXEC
//   KSV_BASICNAME, KSV_FILERNAME, KSV_SUFFIXNAME, KSV_PROGRAMNAME,
//   KSV_PROGRAMSTRING, KSV_VERSIONSTRING
//                               the other accessors; default none (null)
// A variable that is set but empty counts as not set.

#ifndef GK_PLATFORM_WINDOW_ENVIRONMENT_H
#define GK_PLATFORM_WINDOW_ENVIRONMENT_H

#include <cstddef>

// The folder named by the environment variable (EXEC, DATA, TEMP, DRAM), or
// null when it is not set or empty.
const char* KSVGetEnv(const char* name);

// Copies the user setting of the key into the buffer (at most size - 1
// characters); returns 1 when the setting exists, else 0 with an empty buffer.
// The setting of key K is the environment variable KSV_USER_K (K exactly as
// given, letter case included); a variable that is set but empty is a setting
// with an empty text. A null or empty key, or one holding '=', has none.
int KSVGetUserString(const char* key, char* buffer, int size);

// Copies a file; non-zero on success. A non-zero flag allows overwriting an
// existing target; with 0 an existing target makes the copy fail.
// The bytes go into a new file beside the target that is then renamed to the
// target's name, so the target name never stands for a partial copy and a
// failed copy leaves an existing target as it was. The copy gets the source's
// permission bits. With flag 0 the rename refuses a target that appeared in
// the meantime, too.
int KSVCopyFile(const char* source, const char* target, int flag);

// Removes a file; non-zero when it was removed (a folder is never removed).
int KSVRemoveFile(const char* path);

// File search. The pattern is a path whose last part may hold * and ?; names
// match without regard to letter case. The first field is the found name
// (without folder). The calls answer 0 when a file was found.
//
// '*' stands for any run of characters, '?' for exactly one; letters match
// without regard to case (ASCII letters; other bytes must be equal). As in
// Windows names, a pattern ending in ".*" also matches a name without any
// point that matches the part before it ("*.*" matches every name, "A.*"
// matches "a"). The folder part (up to the last '/') is taken literally; none
// means the current folder. "." and ".." are never found. Matches come in
// the order of their names (bytes compared), so a search gives the same
// sequence every time. DOSFindFirst finds files, and folders too when the
// attributes hold 0x10; DOSFindFirstFile finds files only and
// DOSFindFirstDirectory folders only. A record's search holds what is left to
// report: end it with DOSFindClose (also after a search that found nothing or
// ran out; closing twice is harmless). A record is overwritten by the next
// DOSFindFirst on it without its earlier search being freed.
struct DOSFindRecord {
    char name[261];
    unsigned attributes;   // 0x10 for a folder
    long long size;
    void* search;          // owned by the search; freed by DOSFindClose
};
int DOSFindFirst(const char* pattern, int attributes, DOSFindRecord* record);
int DOSFindFirstFile(const char* pattern, DOSFindRecord* record);
int DOSFindFirstDirectory(const char* pattern, DOSFindRecord* record);
int DOSFindNext(DOSFindRecord* record);
void DOSFindClose(DOSFindRecord* record);

// Whether a name matches a search pattern's last part by the rules above.
bool DOS_Name_Matches(const char* pattern, const char* name);

// The current object.
int CurOb_Application_Number();          // 157 for this program
int CurOb_Object_Id();
const char* CurOb_Privat_Datapath();     // never null in a batch run: see README
const char* CurOb_Basicname();
const char* CurOb_Filername();
const char* CurOb_Suffixname();
const char* CurOb_Programname();
const char* CurOb_Programpath();
const char* CurOb_Programstring();
const char* CurOb_Versionstring();

// Tells the accessors the folder of the component's work prefix, the last
// default of the private data path. The program entry calls it once.
void CurOb_Set_Work_Folder(const char* folder);

// Windows of other programs. FindKSVWindow is non-zero when a viewable
// top-level window of the title (its first length characters) is on the X
// display named by DISPLAY; without a display nothing is found.
// ShowKSVProcessWindow brings the windows of the process (the handle of
// KSVSpawnv mode 2, its process id) to the front, an iconified one shown
// again, without giving them the keyboard: 1 when one was brought to the
// front, 0 without a display or a window.
int FindKSVWindow(const char* title, int length);
int ShowKSVProcessWindow(int handle, int mode);
// The process (a handle as above; 0: none) whose windows give way to the
// boxes the program draws on its sheet (the end sheet, the forms): while
// one is shown, the process's shown windows over it are withdrawn, and
// shown again where they were once the last box has closed. A window kept
// above the sheet would otherwise hide the box that has the keyboard.
// Setting another process (or none) forgets the windows withdrawn.
void SetKSVProcessGivingWay(int handle);
// Called by the sheets: whether boxes are shown, and the rectangle on the
// display's root window that holds them all.
void KSVProcessWindowsGiveWay(bool boxes_shown, int x1, int y1, int x2, int y2);
// Called by a field as it takes the keyboard, with its rectangle on the
// root window: a shown window of that process over it moves off it (to a
// bottom corner of the screen, else below or above the field), never above
// the root row top (the sheet's tab row and button bar stay free). The
// window moved is given the corner it was moved to in its property
// _GK_GIVEN_WAY_TO (two CARDINALs, x and y of its outer corner), so that it
// does not keep that place as one the user chose.
void KSVProcessWindowsClearField(int x1, int y1, int x2, int y2, int top);
// The same for a rectangle of the sheet (its pixels) that has the keyboard
// or the pointer put on it: a number or text field being edited, a choice
// list with the list it opens, a default button. Without a window, nothing.
void Keep_Sheet_Rectangle_Clear(int x1, int y1, int x2, int y2);

// Waits the given milliseconds while keeping the program alive: the due
// timers (Pump_Timers) run during the wait. The wait goes by the monotonic
// clock and sleep of platform/os/monotonic_clock.h.
void KSVSleep(int milliseconds);

#endif
