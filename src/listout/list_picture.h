// Pictures in the printed list: the picture command of a graphic block (the
// picture file named, or its bytes embedded in hexadecimal) and the
// information record of a picture file, which the environment's picture tool
// (plixtorn.exe in the program folder) writes on request.

#ifndef GK_LISTOUT_LIST_PICTURE_H
#define GK_LISTOUT_LIST_PICTURE_H

#include <cstdio>

// Options of a picture command. Flag 0x1000 embeds the file's bytes; 0x10 or
// 0x20 write the resolution; 0x1 pair A; 0x2, 0x4 or 0x8 pair B.
struct VuzPictureFlags {
    unsigned flags;
    int resolution;
    double pair_a[2];
    double pair_b[2];
};

// What the picture tool reports of a picture file.
struct VuzPictureInfo {
    char name[20];
    int pixel_width;
    int pixel_height;
    int resolution;
    double sizes[2];
};

// Defaults: flags 0, resolution 300, pair A 1 1, pair B 10 10.
void VuzWrt_InitPictureFlags(VuzPictureFlags* flags);
// Defaults: name "???", 0 x 0 pixels, resolution 300, sizes 0.
void VuzWrt_InitPictureInfo(VuzPictureInfo* info);

// Writes the picture command (null flags: the defaults); 0 or -1. With flag
// 0x1000 a file that cannot be read fails after the command line.
int VuzWrt_PutPicture(FILE* stream, double width, double height, const char* file_name,
                      const VuzPictureFlags* flags);

// Fills the record with the defaults, then with what the picture tool reports
// of the file; 1 when the tool's record was read, else 0.
int VuzWrt_GetPictureInfo(const char* file_name, VuzPictureInfo* info);

// The information record; 1 success, 0 failure.
int VuzWrt_WritePictureInfo(FILE* stream, const VuzPictureInfo* info);
int VuzWrt_ReadPictureInfo(FILE* stream, VuzPictureInfo* info);

// A graphic block showing the picture "%FONT%\<name>.ocm" of the list's font
// folder, width × height cm (extents 0 to width, 0 to height, the picture's
// reference point at x 0, y height); nothing for a null stream or name, an
// empty name, or less than 1.0 × 0.5 cm.
void Write_Ocm_Picture_Block(FILE* stream, const char* picture_name, double width_cm, double height_cm);

#endif
