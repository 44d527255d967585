// The main sheet's link to the 3D viewer: whether it runs, handing it the
// scene of the connection, closing it. The scene is built from the record
// and written as the component's scene file; only a scene that was written
// goes to the viewer (a running viewer gets "new scene", a missing one is
// started on it). A joint too small to draw, or a scene file that cannot be
// written, leaves the viewer as it is and starts none.

#ifndef GK_APP_VIEWER_LINK_H
#define GK_APP_VIEWER_LINK_H

struct ConnectionRecord;

// Stands in for a running viewer with the given id (0: no stand-in); the
// link then asks no process and starts none (for tests).
void Viewer_Set_Process_Id(int pid);

// 1 while the viewer runs.
int Viewer_Is_Running();
// Closes the viewer: quit posted, its process ended.
void Viewer_Stop();
// Builds and writes the record's scene and hands it to the viewer with the
// window title "Q8-DI3 - Gelenkiger Trägeranschluss [Position <number>:
// <title>]". 1 when a scene was handed over (counted), 0 when the model
// wrote nothing and nothing was sent.
int Send_3D_Model(const ConnectionRecord* record);
int Viewer_Scenes_Sent();
// The connection type changed: the viewer starts its next view afresh.
void Viewer_Send_Type_Change();

// No viewer, nothing sent (for tests).
void Reset_Viewer_Link();

#endif
