// Bolt values from their inputs, the text blocks of material sets, bolts and
// local grades, and the name helpers of the section file.
//
// A material set's text block: "%d\n" (the code) when its values come from
// the code, else "%d %d %d %d %d\n" (code, UserBlocks, the three Extra
// values) followed by one "%d %f %f %f %f\n" line (Code, E, G, Fy, FyThick)
// for each of the sub-blocks 2 to 1 + UserBlocks. Old codes below 4 read as
// 5, code 4 as 7.

#include "typified/typcon_bolt_data.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/checked_scan.h"
#include "base/stream_print.h"
#include "listout/list_text_block.h"
#include "base/text_services.h"

namespace {

// Turns a few stored indices into full bolt and steel data by table lookup, and moves those
// indices through text streams. The writers save the inputs alone for bolts and local grades; the
// readers check them and derive the rest again, so the row order of the tables is part of the
// stored format. Material sets also carry their user value lines and are completed by
// TypCon_SetSteelGrades. Two helpers at the end fetch and compare section names.
struct SizeRow {
    const char* name;
    double d, d_hole, A_s, F_v;  // mm, mm, cm², kN
};
// Indexed by TypConBolt::Size; the limit of 7 in TypCon_Check_Bolt has to follow the number of
// rows.
constexpr SizeRow kSizes[8] = {
    {"M12", 12, 13, 0.843, 50}, {"M16", 16, 17, 1.57, 100}, {"M20", 20, 21, 2.45, 160},
    {"M22", 22, 23, 3.03, 190}, {"M24", 24, 25, 3.53, 220}, {"M27", 27, 28, 4.59, 290},
    {"M30", 30, 31, 5.61, 350}, {"M36", 36, 37, 8.17, 510},
};

struct ClassRow {
    const char* name;
    double f_yb, f_ub;
};
// Indexed by TypConBolt::Class. TypCon_Derive_Bolt tests for index 2 (8.8) and for indices from 2
// up, so a row put in between would shift those rules.
constexpr ClassRow kClasses[4] = {{"4.6", 240, 400}, {"5.6", 300, 500}, {"8.8", 640, 800}, {"10.9", 900, 1000}};

struct LocalRow {
    const char* name;
    double fy, fu, fy_thick;
};
// Each name is padded to 19 characters, which with the end mark fills TypConLocalGrade::Name
// exactly.
constexpr LocalRow kLocalGrades[5] = {
    {" S235JR  (St37-2)  ", 240, 360, 215}, {" S235JRG1 (USt37-2)", 240, 360, 215},
    {" S235JRG2 (RSt37-2)", 240, 360, 215}, {" S235J0  (St37-3)  ", 240, 360, 215},
    {" S355J0  (St52-3)  ", 360, 510, 325},
};

// The results 5 and 7 map to themselves, so a set that is written and read again keeps its code.
int Map_Old_Code(int code) {
    if (code < 4) return 5;
    if (code == 4) return 7;
    return code;
}

// Returns 1 when all five values were read, the reverse of the public functions, where 0 means
// success.
int Read_Value_Line(FILE* stream, TypConGrade* grade) {
    return Scan_File(stream, " %d %lf %lf %lf %lf", &grade->Code, &grade->E, &grade->G, &grade->Fy,
                       &grade->FyThick) == 5;
}

int Write_Value_Line(FILE* stream, const TypConGrade& grade) {
    return Stream_Printf(stream, "%d %f %f %f %f\n", grade.Code, grade.E, grade.G, grade.Fy, grade.FyThick) >= 0;
}

}  // namespace

int TypCon_Check_Bolt(const void*, const TypConBolt* bolt) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends of
    // the range.
    if (static_cast<unsigned>(bolt->Size) > 7u || static_cast<unsigned>(bolt->Class) > 3u) return 1;
    if (bolt->Mode < -1 || bolt->Mode > 2) return 1;
    if (bolt->HoleClearance < 0.0) return 1;
    return 0;
}

int TypCon_Derive_Bolt(TypConBolt* bolt) {
    // The check must come first, as Size and Class index the tables below.
    if (TypCon_Check_Bolt(nullptr, bolt)) return 1;
    const SizeRow& size = kSizes[bolt->Size];
    const ClassRow& cls = kClasses[bolt->Class];
    bolt->FyB = cls.f_yb;
    bolt->FuB = cls.f_ub;
    bolt->D = size.d;
    bolt->DHole = size.d_hole;
    // A_s is in cm², so this diameter is in cm while D and DHole are in mm. M20: √(2.45 * 1.2732)
    // is about 1.77 cm.
    bolt->DStress = std::sqrt(size.A_s * 1.2732395447351628);  // √(4 A_s / π), cm
    // Class 8.8 takes 70 % of the table force, for M20 160 * 0.7 = 112 kN; the other classes take
    // it in full.
    bolt->Preload = bolt->Class == 2 ? size.F_v * 0.7 : size.F_v;
    TypCon_Copy_Text(bolt->SizeName, size.name, sizeof bolt->SizeName);
    // Copying the bare name first drops the suffixes of an earlier call, so deriving twice does
    // not append them twice.
    TypCon_Copy_Text(bolt->ClassName, cls.name, sizeof bolt->ClassName);
    if (bolt->Mode != -1) {
        // Mode 2 gives GV only from class index 2 up; with a lower class it falls back to SL.
        // Class 10.9 with mode 1 and a clearance of 0.3 ends as "10.9SLVP".
        if (bolt->Mode < 2 || bolt->Class < 2) {
            std::strcat(bolt->ClassName, "SL");
            if (bolt->Mode == 1) std::strcat(bolt->ClassName, "V");
        } else {
            std::strcat(bolt->ClassName, "GV");
        }
        // A fitted bolt is one whose clearance prints as at most 0.3 mm.
        char text[64];
        // A clearance of 0.34 prints as 0.3 and gets the P, 0.36 prints as 0.4 and does not.
        std::snprintf(text, sizeof text, "%.1f", bolt->HoleClearance);
        if (std::strtod(text, nullptr) <= 0.30001) std::strcat(bolt->ClassName, "P");
    }
    return 0;
}

int TypCon_Set_Bolt(TypConBolt* bolt, int size, int bolt_class, int mode, double clearance) {
    // The inputs are stored before the check, so after a result of 1 the bolt holds the new inputs
    // beside its old derived values.
    bolt->Size = size;
    bolt->Class = bolt_class;
    bolt->Mode = mode;
    bolt->HoleClearance = clearance;
    return TypCon_Derive_Bolt(bolt);
}

int TypCon_Read_Bolt(FILE* stream, TypConBolt* bolt) {
    if (stream == nullptr ||
        Scan_File(stream, " %d %d %d %lf", &bolt->Size, &bolt->Class, &bolt->Mode, &bolt->HoleClearance) != 4)
        return Show_Read_Error();
    if (TypCon_Derive_Bolt(bolt)) return Show_Data_Error();
    return 0;
}

int TypCon_Write_Bolt(FILE* stream, const TypConBolt* bolt) {
    if (stream == nullptr ||
        Stream_Printf(stream, "%d %d %d %.2f\n", bolt->Size, bolt->Class, bolt->Mode, bolt->HoleClearance) < 0)
        return Show_Write_Error();
    return 0;
}

int TypCon_Read_Material_Set(FILE* stream, TypConMaterialSet* set) {
    if (stream == nullptr || Scan_File(stream, " %d", &set->Grade[0].Code) != 1) return Show_Read_Error();
    char rest[20] = {};
    int values[4] = {};
    // The rest of the first line tells the two forms apart: four more integers mean the long form,
    // anything else the short one, marked by UserBlocks = -1.
    if (std::fgets(rest, sizeof rest, stream) != nullptr &&
        Scan_Text(rest, "%d %d %d %d", &values[0], &values[1], &values[2], &values[3]) == 4) {
        set->UserBlocks = values[0];
        for (int i = 0; i < 3; ++i) set->Extra[i] = values[i + 1];
    } else {
        set->UserBlocks = -1;
        set->Extra[0] = 1;
        set->Extra[1] = set->Extra[2] = 0;
    }
    // A longer rest of the line than the field holds is not part of the block.
    if (std::strchr(rest, '\n') == nullptr && rest[0] != '\0') {
        for (int c; (c = std::fgetc(stream)) != EOF && c != '\n';) {
        }
    }
    set->Grade[0].Code = Map_Old_Code(set->Grade[0].Code);
    set->Grade[1].Code = set->Grade[0].Code;
    // Has to precede the value lines, since Grade[3] is the last block they fill. A negative count
    // passes and reads none.
    if (set->UserBlocks > 3) return Show_Data_Error();
    if (set->UserBlocks > 0) {
        if (!Read_Value_Line(stream, &set->Grade[1])) return Show_Read_Error();
        if (set->UserBlocks != 1 && !Read_Value_Line(stream, &set->Grade[2])) return Show_Read_Error();
        if (set->UserBlocks == 3 && !Read_Value_Line(stream, &set->Grade[3])) return Show_Read_Error();
    }
    // Runs after the value lines so that the user blocks are already in the set.
    if (TypCon_SetSteelGrades(set)) return Show_Data_Error();
    return 0;
}

int TypCon_Write_Material_Set(FILE* stream, const TypConMaterialSet* set) {
    if (stream == nullptr) return Show_Write_Error();
    if (set->UserBlocks < 0) {
        if (Stream_Printf(stream, "%d\n", set->Grade[0].Code) < 0) return Show_Write_Error();
        return 0;
    }
    if (Stream_Printf(stream, "%d %d %d %d %d\n", set->Grade[0].Code, set->UserBlocks, set->Extra[0],
                      set->Extra[1], set->Extra[2]) < 0)
        return Show_Write_Error();
    // The reader takes one value line per user block; a set without user
    // blocks gets none, so that the block reads back whole.
    for (int i = 1; i <= set->UserBlocks && i <= 3; ++i) {
        // With UserBlocks = 2 this writes Grade[1] and Grade[2], the same blocks the reader fills.
        if (!Write_Value_Line(stream, set->Grade[i])) return Show_Write_Error();
    }
    return 0;
}

int TypCon_Local_Grade_Invalid(const TypConLocalGrade* grade) {
    return static_cast<unsigned>(grade->Index) > 4u ? 1 : 0;
}

int TypCon_Fill_Local_Grade(TypConLocalGrade* grade) {
    if (TypCon_Local_Grade_Invalid(grade)) return 1;
    const LocalRow& row = kLocalGrades[grade->Index];
    grade->Fy = row.fy;
    grade->Fu = row.fu;
    grade->FyThick = row.fy_thick;
    grade->E = 210000.0;
    grade->G = 81000.0;
    TypCon_Copy_Text(grade->Name, row.name, sizeof grade->Name);
    return 0;
}

int TypCon_Set_Local_Grade(TypConLocalGrade* grade, int index) {
    grade->Index = index;
    return TypCon_Fill_Local_Grade(grade);
}

int TypCon_Read_Local_Grade(FILE* stream, TypConLocalGrade* grade) {
    if (stream == nullptr || Scan_File(stream, " %d", &grade->Index) != 1) return Show_Read_Error();
    // Checked here to report a data error; the fill below can then no longer fail.
    if (TypCon_Local_Grade_Invalid(grade)) return Show_Data_Error();
    TypCon_Fill_Local_Grade(grade);
    return 0;
}

int TypCon_Write_Local_Grade(FILE* stream, const TypConLocalGrade* grade) {
    if (stream == nullptr || Stream_Printf(stream, "%d\n", grade->Index) < 0) return Show_Write_Error();
    return 0;
}

char* TypCon_Profile_Name_At(FILE* file, int n, char* buffer) {
    buffer[0] = '\0';
    if (file == nullptr || n < 1) return nullptr;
    // Records are 160 bytes long, so record 3 starts at byte 320.
    if (std::fseek(file, static_cast<long>(n - 1) * 160, SEEK_SET) != 0) return nullptr;
    if (std::fread(buffer, 1, 16, file) != 16) {
        buffer[0] = '\0';
        return nullptr;
    }
    buffer[16] = '\0';
    char* blank = static_cast<char*>(std::memchr(buffer, ' ', 16));
    if (blank != nullptr) *blank = '\0';
    // A full 16-character name also returns null, so a caller tells it from a failed read by
    // buffer[0].
    return blank;
}

// Only a is upper-cased, so b should already be in capitals. Digits compare as characters: "IPE80"
// against "IPE100" gives 0, because '8' is greater than '1'.
int TypCon_Name_Not_After(const char* a, const char* b) {
    if (a == nullptr || a[0] == '\0') return 1;
    if (b == nullptr) b = "";
    for (int i = 0;; ++i) {
        // Testing the end of a first makes equal names return 1.
        if (a[i] == '\0') return 1;
        if (b[i] == '\0') return 0;
        unsigned char ca = static_cast<unsigned char>(a[i]);
        if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 'a' + 'A');
        const unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca > cb) return 0;
        if (ca < cb) return 1;
    }
}
