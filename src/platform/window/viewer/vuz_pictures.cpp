// Shipped pictures of the symbol-font names; see the header.

#include "platform/window/viewer/vuz_pictures.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <map>

namespace {

// Folder and lower-case stem -> picture, null when none. The pictures go
// with the table when the process ends.
struct LoadedPictures : std::map<std::string, cairo_surface_t*> {
    ~LoadedPictures() {
        for (auto& entry : *this) {
            if (entry.second) cairo_surface_destroy(entry.second);
        }
    }
};

// Made on first use: a program that shows no list (the batch program) holds
// none of it.
LoadedPictures& Loaded() {
    static LoadedPictures loaded;
    return loaded;
}

std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string Pictures_Folder() {
    const char* data = std::getenv("DATA");
    if (data && *data) return std::string(data) + "/pictures";
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return std::string();
    std::string path(exe, static_cast<std::size_t>(n));
    std::size_t cut = path.find_last_of('/');
    if (cut == std::string::npos) return std::string();
    std::string folder = path.substr(0, cut);
    cut = folder.find_last_of('/');
    if (cut == std::string::npos) return std::string();
    return folder.substr(0, cut) + "/data/pictures";
}

// The folder's entry whose name is stem + ".png" in any letter case.
std::string Entry_For(const std::string& folder, const std::string& stem) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return std::string();
    std::string found;
    const std::string wanted = stem + ".png";
    while (const dirent* e = readdir(dir)) {
        if (Lower(e->d_name) == wanted) {
            found = folder + "/" + e->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

}  // namespace

cairo_surface_t* VuzPicture_Find(const std::string& name_utf8) {
    std::string stem = Lower(name_utf8);
    std::size_t cut = stem.find_last_of("\\/");
    if (cut != std::string::npos) stem = stem.substr(cut + 1);
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".ocm") == 0) stem.resize(stem.size() - 4);
    if (stem.empty() || stem == "." || stem == "..") return nullptr;
    const std::string folder = Pictures_Folder();
    const std::string key = folder + '\n' + stem;
    auto known = Loaded().find(key);
    if (known != Loaded().end()) return known->second;
    cairo_surface_t* picture = nullptr;
    const std::string path = folder.empty() ? std::string() : Entry_For(folder, stem);
    if (!path.empty()) {
        picture = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture);
            picture = nullptr;
        }
    }
    Loaded()[key] = picture;
    return picture;
}

void VuzPicture_Reset() {
    for (auto& [key, picture] : Loaded()) {
        if (picture) cairo_surface_destroy(picture);
    }
    Loaded().clear();
}
