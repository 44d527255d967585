// Reading the viewer's settings file (see viewer_settings.h).

#include "scene3d/viewer_settings.h"

#include <fstream>

bool Viewer_Settings_Value(const std::string& line, std::size_t after_key, std::string* value) {
    const std::size_t open = line.find('"', after_key);
    const std::size_t close = line.rfind('"');
    if (open == std::string::npos || close == open) return false;
    value->clear();
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] == '\\' && i + 1 < close && (line[i + 1] == '\\' || line[i + 1] == '"')) ++i;
        *value += line[i];
    }
    return true;
}

bool Viewer_Read_Settings_File(const char* path, ViewerSettings* settings) {
    if (path == nullptr || settings == nullptr) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    *settings = ViewerSettings();
    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') {
            section = line;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        std::string value;
        if (!Viewer_Settings_Value(line, equals + 1, &value)) continue;
        if (section == "[INI]" && key == "Path") {
            settings->ini_path = value;
        } else if (section == "[JSON]" && key == "0") {
            const std::size_t bar = value.rfind('|');
            settings->scene_path = bar == std::string::npos ? value : value.substr(0, bar);
        } else if (section == "[APP]" && key == "Title") {
            settings->title = value;
        } else if (section == "[APP]" && key == "Command_Buffer") {
            settings->command_buffer = value;
        } else if (section == "[APP]" && key == "Settings_Path") {
            settings->settings_path = value;
        }
    }
    return !settings->scene_path.empty();
}
