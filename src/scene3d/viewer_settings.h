// The viewer's side of the settings file that the program writes for it (the
// lines and their escaping are described in viewer_process.h): the scene
// path, the window title, the command buffer's name and the path of the
// viewer's own settings.

#ifndef GK_SCENE3D_VIEWER_SETTINGS_H
#define GK_SCENE3D_VIEWER_SETTINGS_H

#include <string>

struct ViewerSettings {
    std::string ini_path;        // [INI] Path
    std::string scene_path;      // [JSON] 0, without "|System"
    std::string title;           // [APP] Title (code page 1252)
    std::string command_buffer;  // [APP] Command_Buffer
    std::string settings_path;   // [APP] Settings_Path
};

// The value of a key line: the text between the first double quote after
// the key and the last one of the line, with \\ and \" undone. False when
// the line has no such pair of quotes.
bool Viewer_Settings_Value(const std::string& line, std::size_t after_key, std::string* value);

// Reads the file. False when it cannot be read or names no scene; keys that
// are not there stay empty, unknown lines are passed over.
bool Viewer_Read_Settings_File(const char* path, ViewerSettings* settings);

#endif
