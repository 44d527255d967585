// The stand-alone lists of the typified connections. Every driver runs the
// same course: open the list, collect the calculation's messages in a
// temporary text block, write the picture page and the verification (or
// the messages when the calculation failed), then the drawing with its
// pages, and close both files.

#include "typified/typcon_list_drivers.h"

#include <cstdio>
#include <initializer_list>
#include <unistd.h>

#include "base/cp850.h"
#include "base/stream_print.h"
#include "listout/list_text_block.h"
#include "base/position_info.h"
#include "platform/os/os.h"
#include "typified/typcon_angle_cleats.h"
#include "typified/typcon_bolted_angles.h"
#include "typified/typcon_draw.h"
#include "typified/typcon_end_plate.h"
#include "typified/typcon_fin_plate.h"
#include "typified/typcon_list_helpers.h"
#include "typified/typcon_verdict.h"

namespace {

// The calculation's message block: a text block in a temporary file of its
// own, removed when the list is done.
class MessageBlock {
public:
    // The temporary file is created only to reserve its name, so its descriptor is closed at once
    // and the text block is opened by name. If either step fails, file_ stays null, file() returns
    // null, and a file already created is removed here.
    MessageBlock() {
        const int fd = Create_Temp_File(nullptr, "TYP", name_);
        if (fd < 0) return;
        close(fd);
        file_ = Open_VUZ_Text_Block(name_);
        if (file_ == nullptr) std::remove(name_);
    }
    // A null file_ means the constructor has already cleaned up. Otherwise the stream is closed
    // before its file is removed by name.
    ~MessageBlock() {
        if (file_ == nullptr) return;
        std::fclose(file_);
        std::remove(name_);
    }
    // A copy would close the same stream and remove the same file a second time.
    MessageBlock(const MessageBlock&) = delete;
    MessageBlock& operator=(const MessageBlock&) = delete;
    FILE* file() const { return file_; }

private:
    char name_[4096] = "";
    FILE* file_ = nullptr;
};

FILE* Open_Own_List() { return TypCon_Open_List(Position_Number(), Position_Title()); }

// The drawing of the list: its pages only when asked for.
void Draw_Into(FILE* list, TypConRecord* record, int pages) {
    // The module's plot stream points to the list only while TypCon_Draw runs. The reset to null
    // matters because the drivers close the list right afterwards, and a later drawing must not
    // find the closed stream.
    TypCon_Module().TypConPlotStream = list;
    TypCon_Draw(record, &record->Bolt, pages);
    TypCon_Module().TypConPlotStream = nullptr;
}

// The fields every driver's picture page shares.
TypConGraphicPage Page_Of(TypConRecord* record, const char* title, const char* check_title, int picture,
                          double width, double height, TypConTableWriter table) {
    // Zero initialisation covers the fields not set below, such as the sides, the counts and
    // variant_523. Drivers that need them set them on the returned page.
    TypConGraphicPage page{};
    page.title = title;
    page.check_title = check_title;
    page.weld_note = 0;
    page.picture = picture;
    page.width = width;
    page.height = height;
    // The grade and bolt texts are pointers into the record, so the record must outlive the page
    // and keep these names until the page is written.
    page.steel_grade = record->Steel.Grade[1].Name;
    page.bolt_size = record->Bolt.SizeName;
    page.bolt_class = record->Bolt.ClassName;
    // Null leaves out the concrete line, and gamma_B is then not printed either. In the same way,
    // extra_a = 0 ends the steel line without a further value.
    page.concrete_grade = nullptr;
    page.hole_clearance = record->Bolt.HoleClearance;
    page.gamma_M = record->GammaM;
    page.gamma_B = 0.0;
    page.extra_a = 0.0;
    page.table_y = 1.4;
    // The record travels as an untyped pointer and comes back as the second argument of
    // write_table, so each table writer has to cast it to the record type again.
    page.user = record;
    page.write_table = table;
    page.draw_sketch = nullptr;
    // With this set, TypCon_Write_Graphic_Page leaves the verification table open and returns 1.
    // The driver then has to write the closing #END_OF_TEXT itself.
    page.open_checks = 1;
    return page;
}

void Cleat_Input_Table(FILE* stream, void* user) {
    TypCon_Print_CleatInput(stream, static_cast<const TypConRecord*>(user));
}
void Fin_Plate_Input_Table(FILE* stream, void* user) {
    TypCon_Print_FinPlate_Input(stream, static_cast<const TypConRecord*>(user));
}
// Unlike the other two adapters this one passes a mutable record, as TypCon_Print_EndPlate_Input
// takes it without const.
void End_Plate_Input_Table(FILE* stream, void* user) {
    TypCon_Print_EndPlate_Input(stream, static_cast<TypConRecord*>(user));
}

const char* Beam_Name(const TypConSection& beam) { return beam.Kind == 2 ? beam.ShortName : cp850("Blechträger    "); }
const char* Cleat_Name(const TypConElement& el) { return el.Kind == 1 ? el.ShortName : "benutzerdef.    "; }

// Writes one side's beam, notch, gaps and cleat in that order. The result is that of the last
// write only; earlier results are dropped.
int Print_Side(FILE* f, const TypConSection& beam, const TypConNotch& notch, const TypConElement& el, bool left) {
    if (beam.Kind == 2) {
        Stream_Printf(f,
                      left ? cp850("   ╬bQuerträger links:╬r %s\n     h = %5.1f mm    b = %5.1f mm\n"
                                  "     s = %5.1f mm    t = %5.1f mm\n")
                          : cp850("   ╬bQuerträger rechts:╬r %s\n     h = %5.1f mm    b = %5.1f mm\n"
                                  "     s = %5.1f mm    t = %5.1f mm\n"),
                      Beam_Name(beam), beam.H, beam.B, beam.Tw, beam.Tf);
    } else {
        Stream_Printf(f, "\n");
        Stream_Printf(f, left ? cp850("   ╬bQuerträger links   Blechträger:╬r\n")
                             : cp850("   ╬bQuerträger rechts   Blechträger:╬r\n"));
        Stream_Printf(f, cp850("     b╬\\1╬r = %.1f t╬\\1╬r = %.1f mm\n     b╬\\2╬r = %.1f t╬\\2╬r = %.1f mm\n"), beam.B,
                      beam.Tf, beam.B, beam.Tf);
    }
    if (notch.Type == 0) {
        Stream_Printf(f, cp850("   ╬bkeine Ausklinkung vorhanden╬r\n"));
    } else if (notch.Type == 1 || notch.Type == 2) {
        Stream_Printf(f, left ? cp850("   ╬bAusklinkung:  Typ IK %d ╬r d = 17.0 mm\n")
                             : cp850("   ╬bAusklinkung: Typ IK %d ╬r d = 17.0 mm\n"),
                      notch.Type);
    } else {
        Stream_Printf(f, left ? cp850("   ╬bAusklinkung:  Typ IK %d ╬r r = 8.5 mm\n")
                             : cp850("   ╬bAusklinkung: Typ IK %d ╬r r = 8.5 mm\n"),
                      notch.Type);
    }
    // Depth and length appear only with a notch, while the line with gap, overhang and top
    // distance below is written for each side, notched or not.
    if (notch.Type > 0) Stream_Printf(f, cp850("     e╬\\o╬r = %.1f mm  a = %.1f mm\n"), notch.Depth, notch.Length);
    Stream_Printf(f, cp850("     s = %.1f mm  ü = %.1f mm h╬\\o╬r = %.1f mm\n"), notch.Gap, notch.Overhang,
                  notch.TopDist);
    Stream_Printf(f, cp850("   ╬bWinkel: Profil ╬r %s"), Cleat_Name(el));
    // A catalogue angle is complete with its name. For other angles the dimensions finish the
    // line: legs 100 and 75 with thickness 8 give "L100x 75x  8".
    if (el.Kind != 1) return Stream_Printf(f, "L%3.0fx%3.0fx%3.0f\n", el.LegA, el.LegB, el.AngleT);
    return Stream_Printf(f, "\n");
}

}  // namespace

int TypCon_Print_CleatInput(FILE* f, const TypConRecord* r) {
    const TypConSection& main = r->MainBeam;
    int result = Stream_Printf(f,
                               cp850("   ╬bHauptträger:╬r %s\n     h = %5.1f mm    b = %5.1f mm\n"
                                    "     s = %5.1f mm    t = %5.1f mm\n"),
                               Beam_Name(main), main.H, main.B, main.Tw, main.Tf);
    // Both sides are tested by exclusion, so a SideMode other than 1 or 2 prints the left and then
    // the right beam.
    if (r->SideMode != 2) result = Print_Side(f, r->LeftBeam, r->LeftNotch, r->LeftElement, true);
    if (r->SideMode != 1) result = Print_Side(f, r->RightBeam, r->RightNotch, r->RightElement, false);
    result = Stream_Printf(f, cp850(" \n ╬b  Schnittgrößen\n"));
    if (r->SideMode != 2) {
        result = Stream_Printf(f, cp850("     V╬\\l,d╬r = %6.1f kN"), r->ShearLeft);
        // With the left side only, the block ends here. Otherwise the line stays open, so that
        // with two sides both shear forces stand on one line.
        if (r->SideMode == 1) return Stream_Printf(f, "\n");
    }
    result = Stream_Printf(f, cp850("     V╬\\r,d╬r = %6.1f kN"), r->ShearRight);
    result = Stream_Printf(f, "\n");
    return result;
}

int TypCon_AngleCleat_List(TypConRecord* record) {
    FILE* list = Open_Own_List();
    // Leaving before MessageBlock is constructed means that no temporary file has to be cleaned
    // up.
    if (list == nullptr) return 1;
    MessageBlock messages;
    // The calculation runs before the page is filled and written, so its messages are collected
    // before anything of the page goes into the list.
    TypCon_CalcAngleCleats(record, messages.file(), messages.file());
    TypConGraphicPage page = Page_Of(record, cp850("ALLG. GELENKIGER TRÄGERANSCHLUSS"), nullptr, 16, 9.8, 4.9,
                                     Cleat_Input_Table);
    // The sides and notch types select the symbol: picture 16 shows one side or both, and each
    // notch type becomes a digit in the picture's file name.
    page.left_side = record->SideMode != 2;
    page.right_side = record->SideMode != 1;
    page.left_count = record->LeftNotch.Type;
    page.right_count = record->RightNotch.Type;
    // Cleared before the verification is printed, because the flag is read again below to decide
    // on the drawing's pages. A value left by an earlier list would otherwise count for this one.
    TypCon_Module().TypConCheckFailed = 0;
    if (TypCon_Write_Graphic_Page(list, &page)) TypCon_Print_AngleCleats(list, record, 1);
    Stream_Printf(list, "#END_OF_TEXT\n");
    Draw_Into(list, record, TypCon_Module().TypConCheckFailed == 1 ? 0 : 1);
    std::fclose(list);
    return 0;
}

int TypCon_AngleCleat_List_Entry(TypConRecord* record) { return TypCon_AngleCleat_List(record); }

int TypCon_FinPlate_List(TypConRecord* record) {
    FILE* list = Open_Own_List();
    if (list == nullptr) return 1;
    MessageBlock messages;
    // A nonzero result puts the collected messages in the place of the verification and also
    // suppresses the drawing's pages.
    const int result = TypCon_CalcFinPlate(record, messages.file());
    char check_title[64];
    // The page keeps only a pointer to this buffer, so it has to stay alive until the page is
    // written. A force of 120 reads "120.0 kN".
    std::snprintf(check_title, sizeof check_title, cp850("für vorhandene Querkraft  %.1f kN"), record->ShearRight);
    TypConGraphicPage page = Page_Of(record, cp850("GELENKIGER TRÄGERANSCHLUSS - mit Fahnenblech -"), check_title,
                                     17, 7.0, 4.7, Fin_Plate_Input_Table);
    if (TypCon_Write_Graphic_Page(list, &page)) {
        if (result != 0)
            Write_Check_Failed_Block(list, messages.file());
        else
            TypCon_Print_FinPlate(list, record, 1);
        Stream_Printf(list, "#END_OF_TEXT\n");
        // The proof is asked for only after a successful calculation, since && stops at a nonzero
        // result. Without pages the drawing routine is still called, with 0.
        Draw_Into(list, record, result == 0 && TypCon_Proof_Holds(record) ? 1 : 0);
    }
    std::fclose(list);
    return 0;
}

int TypCon_FinPlate_List_Entry(TypConRecord* record) { return TypCon_FinPlate_List(record); }

int TypCon_EndPlate_List(TypConRecord* record) {
    FILE* list = Open_Own_List();
    if (list == nullptr) return 1;
    MessageBlock messages;
    const int result = TypCon_CalcEndPlate(record, messages.file(), nullptr);
    char check_title[64];
    std::snprintf(check_title, sizeof check_title, cp850("für vorhandene Querkraft  %.1f kN"), record->ShearRight);
    // The picture number follows the right notch: type 0 gives 523, which has its own case in
    // TypCon_Write_Page_Symbol, and type 2 gives 723, which goes to the numbered default name.
    TypConGraphicPage page = Page_Of(record, cp850("GELENKIGER TRÄGERANSCHLUSS - mit Stirnplatte -"), check_title,
                                     523 + 100 * record->RightNotch.Type, 6.3, 4.0, End_Plate_Input_Table);
    // Read after the calculation, and it has an effect only for picture 523, thus for a right
    // notch of type 0.
    page.variant_523 = TypCon_Module().TypConEndPlateOnFlange;
    if (TypCon_Write_Graphic_Page(list, &page)) {
        if (result != 0)
            Write_Check_Failed_Block(list, messages.file());
        else
            TypCon_Print_EndPlate(list, record, 1);
        Stream_Printf(list, "#END_OF_TEXT\n");
    }
    if (TypCon_Module().TypConAllChecksMet == 1) {
        // The drawing shows the plate as designed.
        const EndPlateResults& e = record->EndPlate;
        // Both elements are overwritten whatever the SideMode. This must come after the page and
        // the verification, which print from the same record, and the caller's record keeps the
        // designed values afterwards.
        for (TypConElement* el : {&record->LeftElement, &record->RightElement}) {
            el->LegA = e.PlateHeight;
            el->PlateB = e.PlateWidth;
            el->AngleT = e.PlateThickness;
            el->Gauge3 = e.BoltGauge;
        }
        Draw_Into(list, record, 1);
    } else {
        Draw_Into(list, record, 0);
    }
    std::fclose(list);
    return 0;
}

int TypCon_EndPlate_List_Entry(TypConRecord* record) { return TypCon_EndPlate_List(record); }

int TypCon_BoltedAngles_List(TypConRecord* record) {
    FILE* list = Open_Own_List();
    if (list == nullptr) return 1;
    MessageBlock messages;
    const int result = TypCon_CalcBoltedAngles(record, messages.file());
    char check_title[64];
    std::snprintf(check_title, sizeof check_title, cp850("für vorhandene Querkraft  %.1f kN"), record->ShearRight);
    // Type 0 gives picture 23, which has a fixed symbol of its own; type 1 gives 123 and uses the
    // numbered default. The input writer already has the callback's signature and needs no
    // adapter.
    TypConGraphicPage page =
        Page_Of(record, cp850("GELENKIGER TRÄGERANSCHLUSS - mit Winkelprofil -"), check_title,
                100 * record->RightNotch.Type + 23, 6.3, 4.0, TypCon_Print_BoltedAngles_Input);
    if (TypCon_Write_Graphic_Page(list, &page)) {
        if (result == 0)
            TypCon_Print_BoltedAngles(list, record, 1);
        else
            Write_Check_Failed_Block(list, messages.file());
        Stream_Printf(list, "#END_OF_TEXT\n");
    }
    // The pages depend on the module's flag rather than on result, and the drawing is called
    // whether or not the verification table was opened.
    Draw_Into(list, record, TypCon_Module().TypConBoltedAnglesOk == 1 ? 1 : 0);
    std::fclose(list);
    return 0;
}

int TypCon_BoltedAngles_List_Entry(TypConRecord* record) { return TypCon_BoltedAngles_List(record); }
