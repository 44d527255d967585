// Circular hollow section grid and default-name table (see circular_hollow.h).
// The grid only names sections; their values come from PROFIL, whose circular
// run is scanned for a matching diameter and thickness (within 0.01 mm).

#include "section/circular_hollow.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/checked_scan.h"
#include "base/text_tokens.h"
#include "section/profil_file.h"
#include "section/section_text.h"

namespace {

const char* const kThicknessTexts[kCircularHollowThicknesses] = {
    " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2",
    " 3.6", " 4.0", " 4.5", " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0",
    "11.0", "12.5", "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0",
    "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

const CircularHollowRow kRows[kCircularHollowRows] = {
    {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
    {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
    {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
    {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
    {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
    {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
    {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
    {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
    {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
    {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
    {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32}};

#include "section/default_names.inc"

StringlistFiller list_filler = nullptr;

const char kUnknownName[] = " ??? ";

float Text_Value(const char* text) {
    float value = 0.0f;
    return Scan_Text(text, "%f", &value) == 1 ? value : 0.0f;
}

}  // namespace

const char* Circular_Hollow_Thickness_Text(int index) {
    return (index >= 0 && index < kCircularHollowThicknesses) ? kThicknessTexts[index] : nullptr;
}

const CircularHollowRow* Circular_Hollow_Row(int index) {
    return (index >= 0 && index < kCircularHollowRows) ? &kRows[index] : nullptr;
}

// Scans the circular run of PROFIL; contract in the header.
void Circular_Hollow_Name(int diameter_index, int thickness_index, char* name) {
    if (name == nullptr) return;
    std::memcpy(name, kUnknownName, sizeof kUnknownName);
    const CircularHollowRow* row = Circular_Hollow_Row(diameter_index);
    if (row == nullptr || thickness_index < row->first || thickness_index > row->last) return;
    float diameter = Text_Value(row->diameter);
    float thickness = Text_Value(kThicknessTexts[thickness_index]);

    char path[1024];
    if (!Section_Env_Path("DATA", "PROFIL", path, sizeof path)) return;
    FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) return;
    if (std::fseek(stream, kCircularHollowRunOffset, SEEK_SET) == 0) {
        for (int k = 0; k < kCircularHollowRunLength; ++k) {
            char field[kProfilNameField + 1];
            if (std::fread(field, 1, kProfilNameField, stream) != kProfilNameField) break;
            field[kProfilNameLength] = '\0';
            float d = 0.0f, t = 0.0f;
            if (Scan_Text(field, "R%fX%f", &d, &t) != 2) break;
            if (std::fabs(d - diameter) < 0.01f && std::fabs(t - thickness) < 0.01f) {
                std::memcpy(name, field, kProfilNameLength + 1);
                break;
            }
            if (std::fseek(stream, kProfilRecordSize - kProfilNameField, SEEK_CUR) != 0) break;
        }
    }
    std::fclose(stream);
}

int Circular_Hollow_Indexes(const char* name, int* diameter_index, int* relative_index, int* thickness_index) {
    int d_index = -1, t_index = -1, relative = -1;
    int found = 0;
    if (name != nullptr && name[0] == 'R') {
        char copy[100];
        Copy_Trim_Pad(name, copy, sizeof copy, 0);
        // The leading R only: a second R is no part of a name of the table.
        copy[0] = ' ';
        for (char* p = copy; *p; ++p) {
            if (*p == 'X') *p = ' ';
        }
        float d = 0.0f, t = 0.0f;
        if (Scan_Text(copy, "%f%f", &d, &t) == 2) {
            for (int i = 0; i < kCircularHollowRows && d_index < 0; ++i) {
                if (std::fabs(Text_Value(kRows[i].diameter) - d) < 0.01f) d_index = i;
            }
            if (d_index >= 0) {
                for (int j = kRows[d_index].first; j <= kRows[d_index].last && t_index < 0; ++j) {
                    if (std::fabs(Text_Value(kThicknessTexts[j]) - t) < 0.01f) t_index = j;
                }
            }
            if (t_index >= 0) {
                relative = t_index - kRows[d_index].first;
                found = 1;
            }
        }
    }
    if (diameter_index) *diameter_index = d_index;
    if (relative_index) *relative_index = relative;
    if (thickness_index) *thickness_index = t_index;
    return found;
}

void Clamp_Circular_Hollow_Indexes(int* diameter_index, int* thickness_index, int* relative_index) {
    if (diameter_index == nullptr || thickness_index == nullptr) return;
    if (*diameter_index < 0) *diameter_index = 0;
    if (*diameter_index >= kCircularHollowRows) *diameter_index = kCircularHollowRows - 1;
    const CircularHollowRow& row = kRows[*diameter_index];
    if (*thickness_index < row.first) *thickness_index = row.first;
    if (*thickness_index > row.last) *thickness_index = row.last;
    if (relative_index) *relative_index = *thickness_index - row.first;
}

void Set_Circular_Hollow_List_Filler(StringlistFiller filler) { list_filler = filler; }

void Fill_Circular_Hollow_Diameters(int sheet, int item) {
    if (list_filler == nullptr) return;
    for (const CircularHollowRow& row : kRows) list_filler(sheet, item, row.diameter);
}

void Fill_Circular_Hollow_Thicknesses(int diameter_index, int sheet, int item) {
    const CircularHollowRow* row = Circular_Hollow_Row(diameter_index);
    if (list_filler == nullptr || row == nullptr) return;
    for (int j = row->first; j <= row->last; ++j) list_filler(sheet, item, kThicknessTexts[j]);
}

int Default_Section_Group_Count(int group) {
    return (group >= 1 && group < kDefaultNameGroups) ? kDefaultGroupCounts[group] : 0;
}

const char* Default_Section_Name(int group, int row) {
    if (row < 0 || row >= Default_Section_Group_Count(group)) return nullptr;
    return kDefaultGroups[group][row];
}
