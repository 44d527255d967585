// Bitmap files for the screen: found by name in the bitmap folders, read
// once (Windows bitmaps and PNG files) and kept as RGB pixels, drawn pixel by
// pixel (scaled to the destination by the nearest source pixel, a key colour
// left out).
//
// Invariants: a cached picture is width × height RGB values, rows top to
// bottom; a name that could not be read is remembered as empty, so a missing
// file is looked for once per run. The cache is freed at exit.

#include "platform/window/drawing.h"
#include "platform/window/screen_device.h"
#include "platform/window/screen_internal.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <map>
#include <string>
#include <vector>

#ifndef GK_BITMAPS_DIR
#define GK_BITMAPS_DIR ""
#endif

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
};

std::map<std::string, Picture> cache;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The entry of the folder whose name equals one of the wanted names, letters
// case-blind; empty when there is none.
std::string Find_In(const std::string& folder, const std::vector<std::string>& wanted) {
    if (folder.empty()) return {};
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return {};
    std::string found;
    while (const dirent* e = readdir(dir)) {
        const std::string name = Lower(e->d_name);
        for (const std::string& w : wanted)
            if (name == w && (found.empty() || e->d_name < found)) found = e->d_name;
    }
    closedir(dir);
    return found.empty() ? found : folder + "/" + found;
}

// The names wanted for a bare file name: the name, and for "X.bmp" also "X.png".
std::vector<std::string> Wanted_Names(const std::string& name) {
    std::vector<std::string> wanted = {Lower(name)};
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && Lower(name.substr(dot)) == ".bmp") wanted.push_back(Lower(name.substr(0, dot)) + ".png");
    return wanted;
}

// "FOLDER\\NAME.bmp", the pictures of the annex pages: NAME in the folder of
// that name of the data folder, then of the build's data folder (beside the
// bitmap folder). One folder level of letters, digits and '_'; anything else
// is found nowhere.
std::string Resolve_In_Data_Folder(const std::string& name) {
    const std::size_t cut = name.find('\\');
    const std::string sub = name.substr(0, cut), base = name.substr(cut + 1);
    if (sub.empty() || base.empty() || base.find('\\') != std::string::npos) return {};
    for (char c : sub)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return {};
    const std::vector<std::string> wanted = Wanted_Names(base);
    const char* data = std::getenv("DATA");
    std::string path;
    if (data && *data) path = Find_In(std::string(data) + "/" + sub, wanted);
    if (path.empty() && *GK_BITMAPS_DIR) path = Find_In(std::string(GK_BITMAPS_DIR) + "/../" + sub, wanted);
    return path;
}

std::string Resolve(const char* file) {
    const std::string name = file;
    if (name.find('/') != std::string::npos) return name;
    if (name.find('\\') != std::string::npos) return Resolve_In_Data_Folder(name);
    std::vector<std::string> wanted = Wanted_Names(name);
    const char* data = std::getenv("DATA");
    std::string path;
    if (data && *data) path = Find_In(std::string(data) + "/bitmaps", wanted);
    if (path.empty()) path = Find_In(GK_BITMAPS_DIR, wanted);
    return path;
}

unsigned Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
unsigned Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<unsigned>(p[3]) << 24); }

// An uncompressed Windows bitmap of 1, 4, 8, 24 or 32 bits.
bool Read_Bmp(const std::string& path, Picture* out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() < (64u << 20))
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const unsigned offset = Le32(&bytes[10]), header = Le32(&bytes[14]);
    if (header < 40 || 14 + header > bytes.size()) return false;
    const int width = static_cast<int>(Le32(&bytes[18]));
    int height = static_cast<int>(Le32(&bytes[22]));
    const unsigned bits = Le16(&bytes[28]), compression = Le32(&bytes[30]);
    const bool top_down = height < 0;
    height = std::abs(height);
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    if (compression != 0 && !(compression == 3 && bits == 32)) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    unsigned colours = Le32(&bytes[46]);
    if (colours == 0 && bits <= 8) colours = 1u << bits;
    const std::size_t palette_at = 14 + header;
    // In full width: a count near 2^30 times 4 would wrap round to a small size.
    if (bits <= 8 && palette_at + static_cast<std::size_t>(colours) * 4 > bytes.size()) return false;
    const std::size_t row_bytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    if (offset + row_bytes * height > bytes.size()) return false;
    out->width = width;
    out->height = height;
    out->rgb.assign(static_cast<std::size_t>(width) * height, 0);
    for (int row = 0; row < height; ++row) {
        const unsigned char* src = &bytes[offset + row_bytes * row];
        const int y = top_down ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            std::uint32_t rgb = 0;
            if (bits >= 24) {
                const unsigned char* px = src + x * (bits / 8);
                rgb = (px[2] << 16) | (px[1] << 8) | px[0];
            } else {
                const unsigned index = bits == 8 ? src[x]
                                       : bits == 4 ? (src[x / 2] >> ((1 - x % 2) * 4)) & 0xF
                                                   : (src[x / 8] >> (7 - x % 8)) & 1;
                if (index < colours) {
                    const unsigned char* c = &bytes[palette_at + index * 4];
                    rgb = (c[2] << 16) | (c[1] << 8) | c[0];
                }
            }
            out->rgb[static_cast<std::size_t>(y) * width + x] = rgb;
        }
    }
    return true;
}

const Picture& Load(const char* file) {
    static const Picture none;
    if (file == nullptr || *file == '\0') return none;
    auto found = cache.find(file);
    if (found != cache.end()) return found->second;
    Picture picture;
    const std::string path = Resolve(file);
    if (!path.empty() && !Read_Bmp(path, &picture)) {
        picture = Picture{};
        if (!Read_Png(path.c_str(), &picture.width, &picture.height, &picture.rgb)) picture = Picture{};
    }
    return cache.emplace(file, std::move(picture)).first->second;
}

}  // namespace

void Forget_DIBs() { cache.clear(); }

int Query_DIB_Size(const char* file, int* width, int* height) {
    const Picture& p = Load(file);
    if (width) *width = p.width;
    if (height) *height = p.height;
    return p.width > 0 ? 1 : 0;
}

void CairoScreenDevice::Bitmap(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2, int y2,
                               bool transparent, int, int, int r, int g, int b) {
    const Picture& pic = Load(file);
    if (pic.width == 0) return;
    const int dl = std::min(x1, x2), dt = std::min(y1, y2);
    const int dw = std::abs(x2 - x1) + 1, dh = std::abs(y2 - y1) + 1;
    if (sx2 < 0) sx2 = sx1 + dw - 1;
    if (sy2 < 0) sy2 = sy1 + dh - 1;
    const int sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1;
    if (sw <= 0 || sh <= 0) return;
    const std::uint32_t key = (static_cast<std::uint32_t>(r & 255) << 16) | ((g & 255) << 8) | (b & 255);
    Painter p;
    for (int y = 0; y < dh; ++y) {
        const int sy = sy1 + static_cast<int>(static_cast<long long>(y) * sh / dh);
        if (sy < 0 || sy >= pic.height) continue;
        for (int x = 0; x < dw; ++x) {
            const int sx = sx1 + static_cast<int>(static_cast<long long>(x) * sw / dw);
            if (sx < 0 || sx >= pic.width) continue;
            const std::uint32_t rgb = pic.rgb[static_cast<std::size_t>(sy) * pic.width + sx];
            if (transparent && rgb == key) continue;
            p.Put_Rgb(dl + x, dt + y, rgb);
        }
    }
}
