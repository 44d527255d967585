// The main sheet's link to the 3D viewer: whether it runs, starting it with
// the scene of the connection, closing it. The viewer program and its scene
// builder are not part of this program yet: the viewer never starts, so
// switching it on is undone at the next pass of the edit loop and the bar's
// viewer button stays off. The link keeps the viewer's process id (0: none).

#ifndef GK_APP_VIEWER_LINK_H
#define GK_APP_VIEWER_LINK_H

// Notes the viewer's process (0 when it has ended); a test stands in for the
// viewer with it.
void Viewer_Set_Process_Id(int pid);

// 1 while the viewer runs.
int Viewer_Is_Running();
// Closes the viewer (its process id becomes 0).
void Viewer_Stop();
// Starts the viewer on the component's scene archive with the window title
// "Q8-DI3 - Gelenkiger Trägeranschluss [Position <number>: <title>]"; the
// number of scenes sent so far counts it.
void Send_3D_Model();
int Viewer_Scenes_Sent();
// The connection type changed: the viewer starts a new scene.
void Viewer_Send_Type_Change();

// No viewer, nothing sent (for tests).
void Reset_Viewer_Link();

#endif
