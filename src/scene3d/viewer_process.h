// The 3D viewer as a process beside the program: starting it on a scene,
// the settings file that tells it what to show and how to reach the program,
// commands through the command buffer, and ending it.
//
// The viewer is the program "Lumagram" in the folder "_QT_2" beside the
// program folder (<program folder>/../_QT_2/Lumagram). It is started with an
// argument vector (its path and the settings file's path), never through a
// shell, and only when an X display is there: without one, a start takes the
// road of a start that failed (no viewer runs, -1 is kept as its id).
//
// The settings file is the scene file's name followed by ".jsjb" (without a
// scene name, the work prefix + ".jsjb"). It is replaced whole on every start
// and update (a new file renamed over the old one). Its lines:
//   [INI]                        when the program folder is known
//   Path="<folder>/Lumagram.ini"  the same
//   [JSON]
//   0="<scene path>|System"
//   [APP]
//   Title="<title>"              when a title is known (at most 199 bytes, code page 1252)
//   Command_Buffer="<name>"      when the command buffer was made
//   Settings_Path="<user folder>/<program string>#Lumagram.ini"  when the user folder (DRAM) is known
// A value stands between the first and the last double quote of its line;
// in it every backslash is doubled and a double quote is written \" (the
// reader undoes both). Control characters of the title (line ends among
// them) become blanks, so no value can ever begin a line of its own.
//
// Every path and name is bounded: the viewer path to 199 characters, the
// settings and scene paths to 259, the title to 199 (cut, as it is only
// shown); a path that does not fit is refused, and nothing is written or
// started for it.

#ifndef GK_SCENE3D_VIEWER_PROCESS_H
#define GK_SCENE3D_VIEWER_PROCESS_H

#include <cstddef>

struct ViewerCommandBuffer;

constexpr std::size_t kViewerPathMax = 199;
constexpr std::size_t kViewerFilePathMax = 259;
constexpr std::size_t kViewerTitleMax = 199;

// A running viewer gets the rewritten settings file and command 1: result 0.
// Otherwise an old buffer and process are ended, the settings file written
// and a new viewer started: its process id (> 0), 0 when the settings file
// could not be written, or the start's failure value (<= 0, kept as the id).
int Viewer_Start(const char* scene_name, const char* title);
// The viewer's id while its process runs; once it has ended the stored id
// becomes 0 and 0 is returned. A stored value <= 0 is returned unchanged.
int Viewer_Process_Id();
// Posts quit, closes the command buffer, ends the process: no viewer.
void Viewer_Close();
// While the viewer runs: command 4 (the connection type changed), waited
// for. The send's result (kViewerSendAcknowledged, kViewerSendTimeout ...),
// kViewerSendNotSent when no viewer runs or it has no buffer.
int Viewer_Send_Command4();
int Viewer_Send_Command5();
// While the viewer runs: asks for its window to be shown, then command 2.
int Viewer_Show();
// Only for a running viewer with a buffer: rewrites the settings file and
// sends command 1; the send's result as above.
int Viewer_Update(const char* scene_name, const char* title);
// While the viewer runs: the message that it must end for the calculation,
// then as Viewer_Close; 1 when it did, else 0.
int Viewer_Stop_For_Calculation();
// Writes the settings file (its path into settings_path, room for
// kViewerFilePathMax + 1) and makes the command buffer, or keeps the current
// one when it has the same name. 1, or 0 when a path does not fit or the
// file could not be written (nothing is then left behind: no file, no new
// buffer).
int Viewer_Write_Settings_File(const char* scene_name, char* settings_path, const char* title);
// The exit handler: like Viewer_Close.
void Viewer_Shutdown();

// The viewer program's path into the buffer: 1, or 0 when the program
// folder is unknown or the path does not fit kViewerPathMax.
int Viewer_Program_Path(char* buffer, std::size_t size);
// The command buffer of the running viewer, or null (for tests).
ViewerCommandBuffer* Viewer_Command_Buffer();
// The result of the last command sent (kViewerSendNotSent before any).
int Viewer_Last_Send_Result();
// Forgets the viewer without ending anything; closes the buffer (for tests).
void Reset_Viewer_Process();

#endif
