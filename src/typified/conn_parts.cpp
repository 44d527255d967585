// The parts of a typified connection drawing, their heads and text form, and
// the lookup of rolled sections in PROFIL.
//
// Invariant: a constructor or reader that fails leaves nothing allocated; a
// part's texts are owned by the part and freed with it.

#include "typified/conn_parts.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/checked_scan.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "base/memory.h"
#include "base/run_switches.h"
#include "base/stream_print.h"
#include "platform/window/environment.h"
#include "platform/window/messages.h"
#include "section/section_lookup.h"

namespace {

constexpr const char* kSource = "typified/conn_parts.cpp";
constexpr const char* kTag = "null";
constexpr char kOpen = kNameOpen;
constexpr char kClose = kNameClose;

// Bolt tables of the part (stored as f32).
struct BoltSizeRow {
    const char* name;
    float d, d_hole, A_s, preload;
};
constexpr BoltSizeRow kBoltSizes[8] = {
    {"M12", 12, 13, 0.843f, 50}, {"M16", 16, 17, 1.57f, 100}, {"M20", 20, 21, 2.45f, 160},
    {"M22", 22, 23, 3.03f, 190}, {"M24", 24, 25, 3.53f, 220}, {"M27", 27, 28, 4.59f, 290},
    {"M30", 30, 31, 5.61f, 350}, {"M36", 36, 37, 8.17f, 510},  // M36: A_s 8.17 cm²
};
struct BoltClassRow {
    const char* name;
    float f_yb, f_ub;
};
constexpr BoltClassRow kBoltClasses[4] = {{"4.6", 240, 400}, {"5.6", 300, 500}, {"8.8", 640, 800}, {"10.9", 900, 1000}};

template <typename T>
T* Allocate() {
    return static_cast<T*>(Track_Calloc(kSource, __LINE__, kTag, 1, sizeof(T)));
}

char* Copy(const char* text) { return text ? Track_Strdup(kSource, __LINE__, kTag, text) : nullptr; }

void Free(void* block) {
    if (block) Track_Free(kSource, __LINE__, kTag, block);
}

void Run_Release_Hook(const ConnPartType* type, int instance) {
    if (type != nullptr && type->release != nullptr) type->release(instance, type);
}

int Instance_Of(const ConnPartType* type, void* part, int instance) {
    if (instance == 0 && type != nullptr && type->create != nullptr) return type->create(part, 0);
    return instance;
}

// Comment and name copies; false when a given text cannot be copied.
bool Copy_Texts(char** comment_slot, const char* comment, ConnPart* head, const char* name) {
    if (comment_slot != nullptr && comment != nullptr) {
        *comment_slot = Copy(comment);
        if (*comment_slot == nullptr) return false;
    }
    if (name != nullptr) {
        head->Name = Copy(name);
        if (head->Name == nullptr) return false;
    }
    return true;
}

// PROFIL.

void Show_Profil_Message(const char* title, const char* const* lines, int n) {
    if (Batch_Mode) return;
    Init_Message();
    if (title != nullptr) Set_Message_Title(title);
    for (int i = 0; i < n; ++i) Fill_Message("%s", lines[i]);
    Draw_Message();
}

// The sought name as the file holds it: trimmed, cut at its first blank,
// upper-cased, blank-padded to 15.
void Sought_Form(const char* name, char out[16]) {
    while (*name == ' ') ++name;
    int n = 0;
    for (; n < 15 && name[n] != '\0' && name[n] != ' '; ++n) {
        const unsigned char c = static_cast<unsigned char>(name[n]);
        out[n] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    for (; n < 15; ++n) out[n] = ' ';
    out[15] = '\0';
}

// Reads the records from the start; 1 with values and code of the first
// whose first 15 name bytes (upper-cased) equal the sought form.
int Scan_Profil(FILE* file, const char sought[16], float values[35], char code[4]) {
    std::rewind(file);
    unsigned char record[160];
    while (std::fread(record, 1, sizeof record, file) == sizeof record) {
        bool equal = true;
        for (int i = 0; i < 15 && equal; ++i) {
            unsigned char c = record[i];
            if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
            equal = c == static_cast<unsigned char>(sought[i]);
        }
        if (!equal) continue;
        for (int i = 0; i < 35; ++i) {
            const unsigned char* p = record + 16 + 4 * i;
            const unsigned bits = unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 | unsigned(p[3]) << 24;
            std::memcpy(&values[i], &bits, sizeof(float));
        }
        std::memcpy(code, record + 156, 4);
        return 1;
    }
    return 0;
}

void Skip_Blanks_And_Line_Ends(FILE* stream) {
    int c;
    while ((c = std::fgetc(stream)) != EOF && std::isspace(c)) {
    }
    if (c != EOF) std::ungetc(c, stream);
}

// An optional delimited comment line; 1 when one was read, 0 when none
// stands there, -1 when it cannot be kept.
int Read_Optional_Comment(FILE* stream, char** comment) {
    Skip_Blanks_And_Line_Ends(stream);
    int c = std::fgetc(stream);
    if (c != static_cast<unsigned char>(kOpen)) {
        if (c != EOF) std::ungetc(c, stream);
        return 0;
    }
    char text[200];
    int n = 0;
    while ((c = std::fgetc(stream)) != EOF && c != static_cast<unsigned char>(kClose)) {
        if (n < static_cast<int>(sizeof text) - 1) text[n++] = static_cast<char>(c);
    }
    text[n] = '\0';
    *comment = Copy(text);
    return *comment != nullptr ? 1 : -1;
}

int Write_Comment(FILE* stream, const char* comment) {
    if (comment == nullptr) return 1;
    return Stream_Printf(stream, "%c%s%c\n", kOpen, comment, kClose) >= 0;
}

void Release_Head(ConnPart* head) { ConnPart_FreeName(head); }

}  // namespace

int TypCon_ReadProfil(char shape, const char* name, double* first, double* second, double* third,
                      double* fourth, double* fifth, double* sixth, double* seventh) {
    const char* data = KSVGetEnv("DATA");
    char path[1100];
    FILE* file = nullptr;
    if (data != nullptr && std::strlen(data) < 1000) {
        std::snprintf(path, sizeof path, "%s/PROFIL", data);
        file = std::fopen(path, "rb");
    }
    if (file == nullptr) {
        const char* lines[] = {"Fehler:", "Die Profildatei kann nicht", cp850("geöffnet werden!")};
        Show_Profil_Message(nullptr, lines, 3);
        return 0;
    }
    if (name == nullptr) name = "";
    float values[35];
    char code[4];
    char sought[16];
    Sought_Form(name, sought);
    int found = Scan_Profil(file, sought, values, code);
    char catalogue[64];
    if (!found && Catalogue_Section_Name(name, catalogue, sizeof catalogue)) {
        Sought_Form(catalogue, sought);
        found = Scan_Profil(file, sought, values, code);
    }
    std::fclose(file);
    if (!found) {
        const char* lines[] = {cp850("Es können nur Profile aus dem"), cp850("historischen Bestand übernommen werden!")};
        Show_Profil_Message("Warnung: Profildatenbank", lines, 2);
        return 0;
    }
    if (code[3] != shape) {
        const char* line = shape == 'D' ? "Erwarte Doppel-T-Querschnitt" : shape == 'L' ? "Erwarte Winkelprofil" : "???";
        Show_Profil_Message(cp850("Fehler bei der Profilübernahme"), &line, 1);
        return 0;
    }
    auto mm = [&](int i) { return values[i] * 10.0; };
    if (shape == 'D') {
        if (first) *first = mm(0);
        if (second) *second = mm(1);
        if (third) *third = mm(3);
        if (fourth) *fourth = mm(2);
        if (fifth) *fifth = mm(25);
    } else {
        if (first) *first = mm(0);
        if (second) *second = mm(1);
        if (third) *third = mm(3);
        if (sixth != nullptr && seventh != nullptr) {
            if (fifth) *fifth = mm(31);
            *sixth = mm(32);
            *seventh = mm(33);
        }
    }
    return 1;
}

// Heads.

int ConnPart_InitHeader(ConnPart* head) {
    if (head == nullptr) return 0;
    head->Kind = head->Number = head->Count = 0;
    head->Name = nullptr;
    return 1;
}

int ConnPart_SetHeader(int kind, int number, int count, const char* name, ConnPart* head) {
    if (head == nullptr) return 0;
    head->Kind = kind;
    head->Number = number;
    head->Count = count;
    ConnPart_FreeName(head);
    if (name != nullptr) {
        head->Name = Copy(name);
        if (head->Name == nullptr) return 0;
    }
    return 1;
}

void ConnPart_FreeName(ConnPart* head) {
    if (head == nullptr) return;
    Free(head->Name);
    head->Name = nullptr;
}

int ConnPart_WriteHeader(FILE* stream, const ConnPart* head) {
    if (stream == nullptr || head == nullptr) return 0;
    return Stream_Printf(stream, "0x%x %d %c%s%c %d\n", static_cast<unsigned>(head->Kind), head->Number, kOpen,
                         head->Name ? head->Name : "", kClose, head->Count) > 0
               ? 1
               : 0;
}

int TypCon_ReadPartHeader(FILE* stream, ConnPart* head) {
    if (stream == nullptr || head == nullptr) return 0;
    ConnPart_FreeName(head);
    ConnPart_InitHeader(head);
    if (Scan_File(stream, " %i%d", &head->Kind, &head->Number) != 2) return 0;
    char name[200] = {};
    int c;
    while ((c = std::fgetc(stream)) == ' ' || c == '\t') {
    }
    if (c == static_cast<unsigned char>(kOpen)) {
        int n = 0;
        while ((c = std::fgetc(stream)) != EOF && c != static_cast<unsigned char>(kClose)) {
            if (n < static_cast<int>(sizeof name) - 1) name[n++] = static_cast<char>(c);
        }
    } else if (c == '\n') {
        std::ungetc(c, stream);
    }
    char rest[202] = {};
    if (std::fgets(rest, sizeof rest, stream) != nullptr) {
        if (Scan_Text(rest, "%d", &head->Count) != 1) head->Count = 0;
        if (std::strchr(rest, '\n') == nullptr) {
            while ((c = std::fgetc(stream)) != EOF && c != '\n') {
            }
        }
    }
    head->Name = Copy(name);
    return head->Name != nullptr ? 1 : 0;
}

// Sections.

ConnSectionPart* ConnSectionPart_Create(double H, double B, double Tf, double Tw, double R, int kind, int count,
                                        int number, const char* comment, const char* name, int key, int instance) {
    auto* part = Allocate<ConnSectionPart>();
    if (part == nullptr) return nullptr;
    if (H < 0.0 && name != nullptr) {
        if (!TypCon_ReadProfil('D', name, &H, &B, &Tf, &Tw, &R, nullptr, nullptr)) {
            Free(part);
            return nullptr;
        }
    }
    part->H = H;
    part->B = B;
    part->Tf = Tf;
    part->Tw = Tw;
    part->R = R;
    part->Descriptor = TypCon_PartType_Section(key);
    part->Instance = Instance_Of(part->Descriptor, part, instance);
    part->head.Kind = part->KindCopy = kind;
    part->head.Number = number;
    part->head.Count = count;
    if (!Copy_Texts(&part->Comment, comment, &part->head, name)) {
        ConnSectionPart_Release(part);
        return nullptr;
    }
    return part;
}

void ConnSectionPart_Release(ConnSectionPart* part) {
    if (part == nullptr) return;
    Run_Release_Hook(part->Descriptor, part->Instance);
    Free(part->Comment);
    Release_Head(&part->head);
    Free(part);
}

// Elements.

ConnElementPart* ConnElementPart_Create(int bolts_hor, double LegA, double LegB, double T, double Gauge1,
                                        double Gauge2, double Gauge3, double Spare, double WeldGap, double PlateH,
                                        double PlateB, double PlateT, double EdgeHor, double PitchHor,
                                        double EndPlateL, int kind, int count, int number, const char* comment,
                                        const char* name, int key, int instance) {
    auto* part = Allocate<ConnElementPart>();
    if (part == nullptr) return nullptr;
    const char* part_name = name;
    if (LegA >= 0.0 || name == nullptr) {
        Gauge3 = std::fabs(Gauge3);
        part_name = cp850("Schweißprofil");
    } else {
        double w1 = 0, w2 = 0, w3 = 0;
        if (!TypCon_ReadProfil('L', name, &LegA, &LegB, &T, nullptr, &w1, &w2, &w3)) {
            Free(part);
            return nullptr;
        }
        if (Gauge1 <= 0.0) {
            Gauge1 = w1;
            Gauge2 = w2;
            Gauge3 = w3;
        }
        Gauge3 = std::fabs(LegA - LegB) < 0.01 ? Gauge1 : std::fabs(Gauge3);
    }
    part->BoltsHor = bolts_hor;
    part->LegA = LegA;
    part->LegB = LegB;
    part->T = T;
    part->Gauge1 = Gauge1;
    part->Gauge2 = Gauge2;
    part->Gauge3 = Gauge3;
    part->Spare = Spare;
    part->WeldGap = WeldGap;
    part->PlateH = PlateH;
    part->PlateB = PlateB;
    part->PlateT = PlateT;
    part->EdgeHor = EdgeHor;
    part->PitchHor = PitchHor;
    part->EndPlateL = EndPlateL;
    part->Descriptor = TypCon_PartType_Element(key);
    part->Instance = Instance_Of(part->Descriptor, part, instance);
    part->head.Kind = part->KindCopy = kind;
    part->head.Number = number;
    part->head.Count = count;
    if (!Copy_Texts(&part->Comment, comment, &part->head, part_name)) {
        ConnElementPart_Release(part);
        return nullptr;
    }
    return part;
}

void ConnElementPart_Release(ConnElementPart* part) {
    if (part == nullptr) return;
    Run_Release_Hook(part->Descriptor, part->Instance);
    Free(part->Comment);
    Release_Head(&part->head);
    Free(part);
}

// Notches.

ConnNotchPart* ConnNotchPart_Create(double Depth, double Length, double Gap, double Overhang, double TopDist,
                                    double Rounding, int kind, int count, int number, const char* comment,
                                    const char* name, int key, int instance) {
    auto* part = Allocate<ConnNotchPart>();
    if (part == nullptr) return nullptr;
    part->Depth = Depth;
    part->Length = Length;
    part->Gap = Gap;
    part->Overhang = Overhang;
    part->TopDist = TopDist;
    part->Rounding = Rounding;
    part->Descriptor = TypCon_PartType_Notch(key);
    part->Instance = Instance_Of(part->Descriptor, part, instance);
    part->head.Kind = part->KindCopy = kind;
    part->head.Number = number;
    part->head.Count = count;
    if (!Copy_Texts(&part->Comment, comment, &part->head, name)) {
        ConnNotchPart_Release(part);
        return nullptr;
    }
    return part;
}

void ConnNotchPart_Release(ConnNotchPart* part) {
    if (part == nullptr) return;
    Run_Release_Hook(part->Descriptor, part->Instance);
    Free(part->Comment);
    Release_Head(&part->head);
    Free(part);
}

// Bolts.

ConnBoltPart* ConnBoltPart_Create(int size, int bolt_class, int mode, float clearance, int kind, int count,
                                  int number, const char* name, int key, int instance) {
    if (size < 0 || size > 7 || bolt_class < 0 || bolt_class > 3 || mode < -1 || mode > 2 || !(clearance >= 0.0f))
        return nullptr;
    auto* part = Allocate<ConnBoltPart>();
    if (part == nullptr) return nullptr;
    const BoltSizeRow& row = kBoltSizes[size];
    const BoltClassRow& cls = kBoltClasses[bolt_class];
    part->Size = size;
    part->Class = bolt_class;
    part->Mode = mode;
    part->HoleClearance = clearance;
    part->FyB = cls.f_yb;
    part->FuB = cls.f_ub;
    part->D = row.d;
    part->DHole = row.d_hole;
    part->DStress = static_cast<float>(std::sqrt(row.A_s * 4.0 * 0.3183098861837907));
    part->Preload = bolt_class == 2 ? static_cast<float>(row.preload * 0.7) : row.preload;
    part->SizeName = Copy(row.name);
    part->ClassName = static_cast<char*>(Track_Calloc(kSource, __LINE__, kTag, 20, 1));
    if (part->SizeName == nullptr || part->ClassName == nullptr) {
        ConnBoltPart_Release(part);
        return nullptr;
    }
    std::snprintf(part->ClassName, 20, "%s", cls.name);
    if (mode != -1) {
        if (mode == 2 && bolt_class >= 2) {
            std::strcat(part->ClassName, "GV");
        } else {
            std::strcat(part->ClassName, "SL");
            if (mode == 1) std::strcat(part->ClassName, "V");
        }
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(clearance));
        if (std::strtod(text, nullptr) <= 0.30001) std::strcat(part->ClassName, "P");
    }
    part->Descriptor = TypCon_PartType_Bolt(key);
    part->Instance = Instance_Of(part->Descriptor, part, instance);
    part->head.Kind = part->KindCopy = kind;
    part->head.Number = number;
    part->head.Count = count;
    if (!Copy_Texts(nullptr, nullptr, &part->head, name)) {
        ConnBoltPart_Release(part);
        return nullptr;
    }
    return part;
}

void ConnBoltPart_Release(ConnBoltPart* part) {
    if (part == nullptr) return;
    Run_Release_Hook(part->Descriptor, part->Instance);
    Free(part->SizeName);
    Free(part->ClassName);
    Release_Head(&part->head);
    Free(part);
}

// Bolt rows.

ConnBoltRowPart* ConnBoltRowPart_Create(int rows, double Edge, double Pitch, ConnBoltPart* bolt, int kind,
                                        int count, int number, const char* name, int key, int instance) {
    auto* part = Allocate<ConnBoltRowPart>();
    if (part == nullptr) return nullptr;
    part->Rows = rows;
    part->Edge = Edge;
    part->Pitch = Pitch;
    part->Bolt = bolt;
    part->HasBolt = bolt != nullptr ? 1 : 0;
    part->Descriptor = TypCon_PartType_BoltRow(key);
    part->Instance = Instance_Of(part->Descriptor, part, instance);
    part->head.Kind = part->KindCopy = kind;
    part->head.Number = number;
    part->head.Count = count;
    if (!Copy_Texts(nullptr, nullptr, &part->head, name)) {
        ConnBoltRowPart_Release(part);
        return nullptr;
    }
    return part;
}

void ConnBoltRowPart_Release(ConnBoltRowPart* part) {
    if (part == nullptr) return;
    Run_Release_Hook(part->Descriptor, part->Instance);
    Release_Head(&part->head);
    Free(part);
}

// Text form.

int ConnSectionPart_Write(FILE* f, const ConnSectionPart* p) {
    if (f == nullptr || p == nullptr || !ConnPart_WriteHeader(f, &p->head)) return 0;
    if (Stream_Printf(f, "%d\n", p->KindCopy) < 0 || !Write_Comment(f, p->Comment)) return 0;
    return Stream_Printf(f, " %lf %lf %lf %lf %lf\n", p->H, p->B, p->Tf, p->Tw, p->R) >= 0;
}

int ConnElementPart_Write(FILE* f, const ConnElementPart* p) {
    if (f == nullptr || p == nullptr || !ConnPart_WriteHeader(f, &p->head)) return 0;
    if (Stream_Printf(f, "%d %d\n", p->KindCopy, p->BoltsHor) < 0 || !Write_Comment(f, p->Comment)) return 0;
    return Stream_Printf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", p->LegA, p->LegB, p->T,
                         p->Gauge1, p->Gauge2, p->Gauge3, p->Spare, p->WeldGap, p->PlateH, p->PlateB, p->PlateT,
                         p->EdgeHor, p->PitchHor) >= 0;
}

int ConnNotchPart_Write(FILE* f, const ConnNotchPart* p) {
    if (f == nullptr || p == nullptr || !ConnPart_WriteHeader(f, &p->head)) return 0;
    if (Stream_Printf(f, "%d\n", p->KindCopy) < 0 || !Write_Comment(f, p->Comment)) return 0;
    return Stream_Printf(f, " %d %lf %lf %lf %lf %lf %lf\n", p->Flag, p->Depth, p->Length, p->Gap, p->Overhang,
                         p->TopDist, p->Rounding) >= 0;
}

int ConnBoltPart_Write(FILE* f, const ConnBoltPart* p) {
    if (f == nullptr || p == nullptr || !ConnPart_WriteHeader(f, &p->head)) return 0;
    if (Stream_Printf(f, "%d\n", p->KindCopy) < 0) return 0;
    return Stream_Printf(f, " %d %d %d %f %f %f %f %f %f %f\n", p->Size, p->Class, p->Mode,
                         static_cast<double>(p->HoleClearance), static_cast<double>(p->FyB),
                         static_cast<double>(p->FuB), static_cast<double>(p->D), static_cast<double>(p->DHole),
                         static_cast<double>(p->DStress), static_cast<double>(p->Preload)) >= 0;
}

int ConnBoltRowPart_Write(FILE* f, const ConnBoltRowPart* p) {
    if (f == nullptr || p == nullptr || !ConnPart_WriteHeader(f, &p->head)) return 0;
    if (Stream_Printf(f, "%d\n", p->KindCopy) < 0) return 0;
    return Stream_Printf(f, " %d %lf %lf %d\n", p->Rows, p->Edge, p->Pitch, p->HasBolt) >= 0;
}

namespace {

// Head and kind line of a part being read; false on a failure (the head's
// name is then freed).
bool Read_Head_And_Kind(FILE* f, ConnPart* head, int* kind, int* second) {
    ConnPart_InitHeader(head);
    if (!TypCon_ReadPartHeader(f, head)) {
        ConnPart_FreeName(head);
        return false;
    }
    const bool ok = second ? Scan_File(f, " %d %d", kind, second) == 2 : Scan_File(f, " %d", kind) == 1;
    if (!ok) ConnPart_FreeName(head);
    return ok;
}

}  // namespace

ConnSectionPart* ConnSectionPart_Read(FILE* f) {
    if (f == nullptr) return nullptr;
    auto* p = Allocate<ConnSectionPart>();
    if (p == nullptr) return nullptr;
    if (!Read_Head_And_Kind(f, &p->head, &p->KindCopy, nullptr) || Read_Optional_Comment(f, &p->Comment) < 0 ||
        Scan_File(f, " %lf %lf %lf %lf %lf", &p->H, &p->B, &p->Tf, &p->Tw, &p->R) != 5) {
        ConnSectionPart_Release(p);
        return nullptr;
    }
    return p;
}

ConnElementPart* ConnElementPart_Read(FILE* f) {
    if (f == nullptr) return nullptr;
    auto* p = Allocate<ConnElementPart>();
    if (p == nullptr) return nullptr;
    if (!Read_Head_And_Kind(f, &p->head, &p->KindCopy, &p->BoltsHor) || Read_Optional_Comment(f, &p->Comment) < 0 ||
        Scan_File(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &p->LegA, &p->LegB, &p->T,
                    &p->Gauge1, &p->Gauge2, &p->Gauge3, &p->Spare, &p->WeldGap, &p->PlateH, &p->PlateB,
                    &p->PlateT, &p->EdgeHor, &p->PitchHor) != 13) {
        ConnElementPart_Release(p);
        return nullptr;
    }
    return p;
}

ConnNotchPart* ConnNotchPart_Read(FILE* f) {
    if (f == nullptr) return nullptr;
    auto* p = Allocate<ConnNotchPart>();
    if (p == nullptr) return nullptr;
    if (!Read_Head_And_Kind(f, &p->head, &p->KindCopy, nullptr) || Read_Optional_Comment(f, &p->Comment) < 0 ||
        Scan_File(f, " %d %lf %lf %lf %lf %lf %lf", &p->Flag, &p->Depth, &p->Length, &p->Gap, &p->Overhang,
                    &p->TopDist, &p->Rounding) != 7) {
        ConnNotchPart_Release(p);
        return nullptr;
    }
    return p;
}

ConnBoltPart* ConnBoltPart_Read(FILE* f) {
    if (f == nullptr) return nullptr;
    ConnPart head;
    int kind = 0;
    if (!Read_Head_And_Kind(f, &head, &kind, nullptr)) return nullptr;
    int size = 0, cls = 0, mode = 0;
    float v[7];
    const bool ok = Scan_File(f, " %d %d %d %f %f %f %f %f %f %f", &size, &cls, &mode, &v[0], &v[1], &v[2], &v[3],
                                &v[4], &v[5], &v[6]) == 10;
    ConnBoltPart* p = ok ? ConnBoltPart_Create(size, cls, mode, v[0], kind, head.Count, head.Number, head.Name, 0, 0)
                         : nullptr;
    ConnPart_FreeName(&head);
    if (p == nullptr) return nullptr;
    p->head.Kind = head.Kind;
    p->FyB = v[1];
    p->FuB = v[2];
    p->D = v[3];
    p->DHole = v[4];
    p->DStress = v[5];
    p->Preload = v[6];
    return p;
}

ConnBoltRowPart* ConnBoltRowPart_Read(FILE* f) {
    if (f == nullptr) return nullptr;
    auto* p = Allocate<ConnBoltRowPart>();
    if (p == nullptr) return nullptr;
    if (!Read_Head_And_Kind(f, &p->head, &p->KindCopy, nullptr) ||
        Scan_File(f, " %d %lf %lf %d", &p->Rows, &p->Edge, &p->Pitch, &p->HasBolt) != 4) {
        ConnBoltRowPart_Release(p);
        return nullptr;
    }
    p->HasBolt = 0;  // the bolt reference is not carried
    return p;
}

const ConnPartType* TypCon_PartType_Section(int) { return nullptr; }
const ConnPartType* TypCon_PartType_Element(int) { return nullptr; }
const ConnPartType* TypCon_PartType_Notch(int) { return nullptr; }
const ConnPartType* TypCon_PartType_Bolt(int) { return nullptr; }
const ConnPartType* TypCon_PartType_BoltRow(int) { return nullptr; }
const ConnPartType* TypCon_PartType_Assembly(int) { return nullptr; }
