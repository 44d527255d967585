// Pictures in the printed list (see list_picture.h).
//
// The picture tool is an outside program: it is started through the
// platform's process call with an argument vector (never a shell), and only
// when it is present in the program folder; otherwise the information stays
// at its defaults. Its answer file is a fresh temporary file that is removed
// on every path once it has been named.

#include "listout/list_picture.h"

#include <cstring>
#include <string>
#include <unistd.h>

#include "base/checked_scan.h"
#include "base/markup_bytes.h"
#include "base/stream_print.h"
#include "base/text_tokens.h"
#include "base/work_path.h"
#include "platform/os/os.h"
#include "platform/window/environment.h"

namespace {

constexpr unsigned kEmbedBytes = 0x1000;
constexpr int kBytesPerLine = 64;
constexpr const char* kInfoKeyword = "VUZ_GRAPHIC_Picture_Info";
constexpr const char* kPictureTool = "plixtorn.exe";

// The file's extension from its last point on (the point included): only the
// file-name part counts, a point in a folder name does not.
const char* Extension_Of(const char* file_name) {
    const char* base = file_name;
    for (const char* p = file_name; *p; ++p) {
        if (*p == '/' || *p == '\\') base = p + 1;
    }
    const char* point = std::strrchr(base, '.');
    return point ? point : "";
}

int Write_Embedded_Bytes(FILE* stream, const char* file_name) {
    FILE* in = std::fopen(file_name, "rb");
    if (!in) return -1;
    static const char kHex[] = "0123456789abcdef";
    std::string line = "{";
    long count = 0;
    int c;
    bool ok = true;
    while ((c = std::fgetc(in)) != EOF) {
        if (count > 0 && count % kBytesPerLine == 0) {
            line += '\n';
            ok = ok && Stream_Puts(stream, line.c_str()) >= 0;
            line.clear();
        }
        line += kHex[(c >> 4) & 0xF];
        line += kHex[c & 0xF];
        ++count;
    }
    std::fclose(in);
    line += "}\n";
    ok = ok && Stream_Puts(stream, line.c_str()) >= 0;
    return ok ? 0 : -1;
}

}  // namespace

void VuzWrt_InitPictureFlags(VuzPictureFlags* flags) {
    if (!flags) return;
    flags->flags = 0;
    flags->resolution = 300;
    flags->pair_a[0] = flags->pair_a[1] = 1.0;
    flags->pair_b[0] = flags->pair_b[1] = 10.0;
}

void VuzWrt_InitPictureInfo(VuzPictureInfo* info) {
    if (!info) return;
    std::memset(info, 0, sizeof *info);
    std::strcpy(info->name, "???");
    info->resolution = 300;
}

int VuzWrt_PutPicture(FILE* stream, double width, double height, const char* file_name,
                      const VuzPictureFlags* flags) {
    if (!stream || !file_name) return -1;
    VuzPictureFlags f;
    VuzWrt_InitPictureFlags(&f);
    if (flags) f = *flags;
    if (Stream_Printf(stream, "75 %d %.6g %.6g", static_cast<int>(f.flags), width, height) < 0) return -1;
    if ((f.flags & (0x10 | 0x20)) && Stream_Printf(stream, " %d", f.resolution) < 0) return -1;
    if ((f.flags & 0x1) && Stream_Printf(stream, " %.6g %.6g", f.pair_a[0], f.pair_a[1]) < 0) return -1;
    if ((f.flags & (0x2 | 0x4 | 0x8)) && Stream_Printf(stream, " %.6g %.6g", f.pair_b[0], f.pair_b[1]) < 0) return -1;
    if (Stream_Puts(stream, " ") < 0) return -1;
    const bool embed = (f.flags & kEmbedBytes) != 0;
    if (Write_Enclosed_String(stream, embed ? Extension_Of(file_name) : file_name, kNameOpen, kNameClose) != 0) return -1;
    if (Stream_Puts(stream, "\n") < 0) return -1;
    return embed ? Write_Embedded_Bytes(stream, file_name) : 0;
}

// Asks the picture tool of the program folder for the file's information:
// the tool writes its record into a fresh temporary file named as its third
// argument, and returns after it has ended. Without the tool no answer file
// is made.
int VuzWrt_GetPictureInfo(const char* file_name, VuzPictureInfo* info) {
    if (!info) return 0;
    VuzWrt_InitPictureInfo(info);
    if (!file_name) return 0;
    const char* program_folder = KSVGetEnv("EXEC");
    if (!program_folder) return 0;
    const std::string tool = std::string(program_folder) + "/" + kPictureTool;
    if (access(tool.c_str(), X_OK) != 0) return 0;
    char answer[512];
    if (!Temp_File_Name(answer)) return 0;
    int result = 0;
    const char* argv[] = {tool.c_str(), file_name, answer, nullptr};
    KSVSpawnv(0, tool.c_str(), argv);
    if (FILE* in = std::fopen(answer, "r")) {
        result = VuzWrt_ReadPictureInfo(in, info);
        std::fclose(in);
    }
    KSVRemoveFile(answer);
    return result;
}

int VuzWrt_WritePictureInfo(FILE* stream, const VuzPictureInfo* info) {
    if (!stream) return 0;
    VuzPictureInfo defaults;
    if (!info) {
        VuzWrt_InitPictureInfo(&defaults);
        info = &defaults;
    }
    if (Stream_Printf(stream, "%s\n", kInfoKeyword) < 0) return 0;
    char name[sizeof info->name + 1];
    std::memcpy(name, info->name, sizeof info->name);
    name[sizeof info->name] = '\0';
    if (Write_Enclosed_String(stream, name, kNameOpen, kNameClose) != 0) return 0;
    if (Stream_Printf(stream, "\n%d %d\n%d\n%.4f %.4f\n", info->pixel_width, info->pixel_height, info->resolution,
                      info->sizes[0], info->sizes[1]) < 0)
        return 0;
    return 1;
}

int VuzWrt_ReadPictureInfo(FILE* stream, VuzPictureInfo* info) {
    if (!info) return 0;
    VuzWrt_InitPictureInfo(info);
    if (!stream) return 0;
    char word[64];
    if (Scan_File(stream, "%63s", word) != 1 || std::strcmp(word, kInfoKeyword) != 0) return 0;
    if (Read_Enclosed_String(stream, info->name, sizeof info->name, kNameOpen, kNameClose) < 1) return 0;
    if (Scan_File(stream, " %d%d", &info->pixel_width, &info->pixel_height) != 2) return 0;
    if (Scan_File(stream, " %d", &info->resolution) != 1) return 0;
    if (Scan_File(stream, " %lf%lf", &info->sizes[0], &info->sizes[1]) != 2) return 0;
    return 1;
}

void Write_Ocm_Picture_Block(FILE* stream, const char* picture_name, double width_cm, double height_cm) {
    if (!stream || !picture_name || !*picture_name || width_cm < 1.0 || height_cm < 0.5) return;
    Stream_Printf(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    Stream_Printf(stream, "-1\n");
    Stream_Printf(stream, "0 %lf 0 %lf\n", width_cm, height_cm);
    Stream_Printf(stream, "27 0 %lf %%FONT%%\\%s.ocm\n", height_cm, picture_name);
    Stream_Printf(stream, "-1\n");
}
