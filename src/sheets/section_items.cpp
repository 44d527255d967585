// The parametric section items (see section_items.h).
//
// A dimension row, relative to the block's x and the running line:
//   x+20 label | x+165 symbol, subscript small and 2 lower | x+200 "%6.1f"
//   field (clamped to 0 from below) | x+265 "mm" in the unit colour
// Then, by type: cold-formed or hot-finished for the hollow sections, and
// rolled (radii r, r2) or welded (the web-flange welds: fillet with its
// throat, or full penetration) for the shapes that can be either.

#include "sheets/section_items.h"

#include <initializer_list>
#include <span>

#include "base/cp850.h"
#include "dialog/view_area.h"
#include "drawing/screen_colours.h"
#include "platform/window/environment.h"
#include "section/section_record.h"

namespace {

// One dimension row of a type.
struct Row {
    // May be nullptr, as in the second radius row; Dimension_Row then leaves the label column
    // blank.
    const char* label;
    // Must not be null or the row cannot be built, because Subscript_Offset reads its first
    // character.
    const char* symbol;
    const char* subscript;
    // A pointer to member rather than an address, so the static tables serve every record;
    // Dimension_Row binds it to the writer's record.
    double SectionRecord::*field;
};

bool Is_I_Like(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

bool One_Of(int type, std::initializer_list<int> types) {
    for (int t : types)
        if (t == type) return true;
    return false;
}

// The change callback of every dimension, radius and throat field: a value
// below 0 becomes 0.
void Clamp_Dimension(int, double* number) {
    // Zero and positive numbers pass unchanged, and a null pointer is ignored. For example -3.5
    // becomes 0.0.
    if (number && *number < 0.0) *number = 0.0;
}

// Adds items to the view area at the caller's running line. Dimension_Row is the one method that
// moves the line; after Text, Field, Radio or Rect the caller has to step it. The frame is held by
// reference and y by pointer, so both must outlive the writer.
class ItemWriter {
public:
    // Without a flag in the frame, fields and radio buttons share the general disabled flag until
    // Take_Flag replaces it.
    ItemWriter(SectionRecord* record, const SectionItemsFrame& frame, int* y)
        : rec_(record), f_(frame), y_(y), flag_(frame.flag ? frame.flag : &Screen_Colours.disabled) {}

    // Affects only items added afterwards, since each one is handed the pointer current at that
    // moment. The frame's own flag is out of use from the first call on.
    void Take_Flag() { flag_ = Take_Sheet_Field_Id(f_.enabled ? 1 : 0); }

    void Text(int dx, const char* text, int font, int colour) {
        Add_Text_to_View_Area(f_.area, f_.x + dx, *y_, text, font, colour, 0);
    }

    // Symbol, subscript, number field and unit of a row at the running line.
    void Field(int symbol_x, const char* symbol, const char* subscript, double* value) {
        const ScreenColours& c = Screen_Colours;
        Text(symbol_x, symbol, c.font_normal, f_.text_colour);
        // With the symbol at 165, the subscript of "t" lands at 165 + 6 = 171 and that of "h" at
        // 165 + 8 = 173, both 2 below the running line.
        Add_Text_to_View_Area(f_.area, f_.x + symbol_x + Subscript_Offset(symbol), *y_ + 2, subscript, c.font_small,
                              f_.text_colour, 0);
        // The number column stays at 200 whatever symbol_x is, so the fields of all rows line up.
        Add_Float_Field_to_View_Area(f_.area, f_.x + 200, *y_, value, "%6.1f", c.font_normal, f_.text_colour, flag_);
        // The call names the area but no item, so keep it directly behind the field it is meant
        // for.
        Set_Item_Change_Callback(f_.area, Clamp_Dimension);
        Text(265, "mm", c.font_normal, f_.unit_colour);
    }

    void Dimension_Row(int label_x, const Row& row) {
        if (row.label) Text(label_x, row.label, Screen_Colours.font_normal, f_.text_colour);
        // Hands over the address of the record's own number, not of a copy, so the record has to
        // stay in place while the field uses it.
        Field(165, row.symbol, row.subscript, &(rec_->*row.field));
        *y_ += f_.line_step;
    }

    // Buttons given the same variable form one choice and differ by value; rolled, for example,
    // takes 1 from one button and 0 from the other. The line is not stepped, so two buttons can
    // stand side by side.
    void Radio(int dx, const char* text, int value, int* variable) {
        Add_Radio_Button_to_View_Area(f_.area, f_.x + dx, *y_, text, Screen_Colours.font_normal, f_.text_colour,
                                      value, variable, flag_);
    }

    // Both corners are relative to the frame's x and the running line, so a negative y1 reaches
    // above the line.
    void Rect(int x1, int y1, int x2, int y2, int colour) {
        Add_Rect_to_View_Area(f_.area, f_.x + x1, *y_ + y1, f_.x + x2, *y_ + y2, colour);
    }

    SectionRecord* rec_;
    const SectionItemsFrame& f_;
    // Points at the caller's variable, so every step is still in effect after the writer is gone.
    int* y_;
    int* flag_;

private:
    // Narrow symbols put their subscript a little closer.
    static int Subscript_Offset(const char* symbol) {
        // Only the first character counts; an empty symbol falls into the wider offset of 8.
        return (symbol[0] == 'l' || symbol[0] == 't' || symbol[0] == 'r') ? 6 : 8;
    }
};

// Returns nullptr for a type without a title, in which case Title_Band draws the band without
// text.
const char* Band_Title(int type) {
    switch (type) {
    case 1: return cp850("Flachstahl");
    case 2: return cp850("Rundeisen");
    case 3: return cp850("L-Profil");
    case 4:
    case 5:
    case 7:
    case 10:
    case 13: return cp850("I-Profil");
    case 6: return cp850("C-Profil");
    case 12: return cp850("U-Profil");
    case 8: return cp850("Rechteckhohlprofil");
    case 9: return cp850("Rohrprofil");
    case 11:
    case 15: return cp850("T-Profil");
    case 14: return cp850("Z-Profil");
    case 16: return cp850("Hohlkasten");
    case 17: return cp850("Trapezprofil");
    default: return nullptr;
    }
}

using R = SectionRecord;


// The rows of a type, full or reduced set; the reduced set's copies are made
// here as well.
std::span<const Row> Rows_Of(SectionRecord* rec, bool full_set) {
    // The tables are static because the returned span only points into them. Their order is the
    // order of the rows on the sheet.
    static const Row flat[] = {{cp850("Höhe"), "h", cp850(""), &R::h}, {cp850("Dicke"), "t", cp850(""), &R::t_w}};
    static const Row round_bar[] = {{cp850("Durchmesser"), "d", cp850(""), &R::h}};
    static const Row angle_full[] = {{cp850("Schenkellänge 1"), "l", cp850("1"), &R::h},
                                     {cp850("Schenkeldicke 1"), "t", cp850("1"), &R::t_w},
                                     {cp850("Schenkellänge 2"), "l", cp850("2"), &R::b_fo},
                                     {cp850("Schenkeldicke 2"), "t", cp850("2"), &R::t_fo}};
    // The single thickness is edited in t_w; t_fo has no row here and is filled by
    // Copy_Dependent_Dimensions.
    static const Row angle_reduced[] = {{cp850("Schenkellänge 1"), "l", cp850("1"), &R::h},
                                        {cp850("Schenkeldicke"), "t", cp850(""), &R::t_w},
                                        {cp850("Schenkellänge 2"), "l", cp850("2"), &R::b_fo}};
    static const Row i_full[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                                 {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                                 {cp850("Flanschbreite oben"), "b", cp850("fo"), &R::b_fo},
                                 {cp850("Flanschdicke oben"), "t", cp850("fo"), &R::t_fo},
                                 {cp850("Flanschbreite unten"), "b", cp850("fu"), &R::b_fu},
                                 {cp850("Flanschdicke unten"), "t", cp850("fu"), &R::t_fu}};
    // Only the upper flange members are editable; the lower ones follow them by copy.
    static const Row i_reduced[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                                    {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                                    {cp850("Flanschbreite"), "b", cp850("f"), &R::b_fo},
                                    {cp850("Flanschdicke"), "t", cp850("f"), &R::t_fo}};
    static const Row channel_full[] = {{cp850("Steghöhe"), "h", cp850(""), &R::h},
                                       {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                                       {cp850("Schenkellängen"), "l", cp850(""), &R::b_fo},
                                       {cp850("Schenkeldicken"), "t", cp850("f"), &R::t_fo}};
    // Here the one sheet thickness is edited in t_fo and copied to t_w, the opposite direction to
    // the reduced angle. The reduced hollow section and trapezoid do the same.
    static const Row channel_reduced[] = {{cp850("Steghöhe"), "h", cp850(""), &R::h},
                                          {cp850("Schenkellängen"), "l", cp850(""), &R::b_fo},
                                          {cp850("Blechdicke"), "t", cp850(""), &R::t_fo}};
    static const Row rhs_full[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                                   {cp850("Profilbreite"), "b", cp850(""), &R::b_fo},
                                   {cp850("Flanschdicke"), "t", cp850("f"), &R::t_fo},
                                   {cp850("Stegdicke"), "t", cp850("w"), &R::t_w}};
    static const Row rhs_reduced[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                                      {cp850("Profilbreite"), "b", cp850(""), &R::b_fo},
                                      {cp850("Blechdicke"), "t", cp850(""), &R::t_fo}};
    static const Row tube[] = {{cp850("Durchmesser"), "d", cp850(""), &R::h}, {cp850("Wanddicke"), "t", cp850(""), &R::t_w}};
    static const Row tee[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                              {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                              {cp850("Flanschbreite"), "b", cp850("f"), &R::b_fo},
                              {cp850("Flanschdicke"), "t", cp850("f"), &R::t_fo}};
    static const Row zed[] = {{cp850("Steghöhe"), "h", cp850(""), &R::h},
                              {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                              {cp850("Flanschbreite"), "b", cp850(""), &R::b_fo},
                              {cp850("Flanschdicken"), "t", cp850("f"), &R::t_fo}};
    // Both flange widths have their own row, but overhang and flange thickness appear once and
    // stand for top and bottom.
    static const Row box[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                              {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                              {cp850("Flanschbreite oben"), "b", cp850("fo"), &R::b_fo},
                              {cp850("Flanschbreite unten"), "b", cp850("fu"), &R::b_fu},
                              {cp850("Überstand"), "b", cp850("ü"), &R::b_uo},
                              {cp850("Flanschdicke"), "t", cp850("f"), &R::t_fo}};
    static const Row box_separate[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                                       {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                                       {cp850("Flanschbreite oben"), "b", cp850("fo"), &R::b_fo},
                                       {cp850("Überstand oben"), "b", cp850("üo"), &R::b_uo},
                                       {cp850("Flanschdicke oben"), "t", cp850("fo"), &R::t_fo},
                                       {cp850("Flanschbreite unten"), "b", cp850("fu"), &R::b_fu},
                                       {cp850("Überstand unten"), "b", cp850("üu"), &R::b_uu},
                                       {cp850("Flanschdicke unten"), "t", cp850("fu"), &R::t_fu}};
    static const Row trapezoid_full[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                                         {cp850("Stegdicke"), "t", cp850("w"), &R::t_w},
                                         {cp850("Flanschbreite"), "b", cp850("f"), &R::b_fo},
                                         {cp850("Fußbreite"), "b", cp850(""), &R::b_fu},
                                         {cp850("Flanschdicke"), "t", cp850("f"), &R::t_fo}};
    static const Row trapezoid_reduced[] = {{cp850("Profilhöhe"), "h", cp850(""), &R::h},
                                            {cp850("Flanschbreite"), "b", cp850("f"), &R::b_fo},
                                            {cp850("Fußbreite"), "b", cp850(""), &R::b_fu},
                                            {cp850("Blechdicke"), "t", cp850(""), &R::t_fo}};
// The tables differ in length and therefore in type, so both branches of a conditional need the
// explicit conversion to one span type.
#define GK_ROWS(table) std::span<const Row>(table)
    // Only the type is read from the record here; the dependent members are written by
    // Copy_Dependent_Dimensions once the rows are added.
    const int type = rec->type;
    switch (type) {
    case 1: return GK_ROWS(flat);
    case 2: return GK_ROWS(round_bar);
    case 3: return full_set ? GK_ROWS(angle_full) : GK_ROWS(angle_reduced);
    case 6:
    case 12: return full_set ? GK_ROWS(channel_full) : GK_ROWS(channel_reduced);
    case 8: return full_set ? GK_ROWS(rhs_full) : GK_ROWS(rhs_reduced);
    case 9: return GK_ROWS(tube);
    case 11:
    case 15: return GK_ROWS(tee);
    case 14: return GK_ROWS(zed);
    // Separate upper and lower rows need both the full set and application 180.
    // Copy_Dependent_Dimensions tests the same condition; if the two drift apart, an edited lower
    // value is overwritten or a hidden one goes stale.
    case 16: return (full_set && CurOb_Application_Number() == 180) ? GK_ROWS(box_separate) : GK_ROWS(box);
    case 17: return full_set ? GK_ROWS(trapezoid_full) : GK_ROWS(trapezoid_reduced);
    default: break;
    }
    if (Is_I_Like(type)) return full_set ? GK_ROWS(i_full) : GK_ROWS(i_reduced);
    // Type 0 and unknown types get an empty span, so the caller's loop adds no rows.
    return {};
#undef GK_ROWS
}

// The copies that keep a section of the reduced set (and the box) symmetric.
void Copy_Dependent_Dimensions(SectionRecord* rec, bool full_set) {
    const int type = rec->type;
    // The box comes before the full_set exit because it needs its copies even with the full set,
    // unless application 180 shows the separate rows.
    if (type == 16) {
        if (!(full_set && CurOb_Application_Number() == 180)) {
            rec->b_uu = rec->b_uo;
            rec->t_fu = rec->t_fo;
        }
        return;
    }
    // With the full set each of the remaining types has a row for every member copied below, so a
    // copy would destroy input.
    if (full_set) return;
    // A leg thickness t_w of 8 gives t_fo 8 as well.
    if (type == 3) rec->t_fo = rec->t_w;
    if (Is_I_Like(type)) {
        rec->b_fu = rec->b_fo;
        rec->t_fu = rec->t_fo;
    }
    // The direction must match the reduced tables: t_fo is the edited member, and copying the
    // other way would throw away the input.
    if (One_Of(type, {6, 12, 8, 17})) rec->t_w = rec->t_fo;
}

void Title_Band(ItemWriter* w) {
    const SectionItemsFrame& f = w->f_;
    const int type = w->rec_->type;
    // Type 0 gets an untitled band and a full line step, whatever single_type says.
    if (type == 0) {
        w->Rect(20, -8, 175, 2, Screen_Colours.pale_green);
        *w->y_ += f.line_step;
        return;
    }
    // Without a single type there is no band and the running line stays where it was.
    if (f.single_type <= 0) return;
    *w->y_ -= f.line_step - 14;
    // The line has just moved up by line_step - 14. With a line_step of 20 and y at 100 it is now
    // 94, so the band runs from 86 to 96 and the title sits at 94.
    w->Rect(20, -8, 175, 2, Screen_Colours.pale_green);
    if (const char* title = Band_Title(type)) w->Text(25, title, Screen_Colours.font_small, f.text_colour);
    *w->y_ += f.option_step;
}

// One weld of the web-flange pair: fillet with its throat, or butt weld.
void Weld_Items(ItemWriter* w, int* weld, double* throat, const char* subscript, const char* through_text) {
    const SectionItemsFrame& f = w->f_;
    const ScreenColours& c = Screen_Colours;
    w->Radio(60, "Kehlnaht", 0, weld);
    // Read while the items are added, so a changed choice shows its throat field only when they
    // are built again. The field shares the line of its button, and the block's height is the same
    // for either choice.
    if (*weld == 0) {
        w->Text(111, ": Dicke", c.font_normal, f.text_colour);
        w->Field(165, "a", subscript, throat);
    }
    *w->y_ += f.option_step;
    // Full penetration is stored as 2, not 1. With any value other than 0 or 2 both buttons still
    // appear, but neither throat nor note.
    w->Radio(60, "Stumpfnaht", 2, weld);
    if (*weld == 2) w->Text(126, through_text, c.font_normal, f.text_colour);
    *w->y_ += f.line_step;
}

void Rolled_Or_Welded(ItemWriter* w) {
    SectionRecord* rec = w->rec_;
    const SectionItemsFrame& f = w->f_;
    const int type = rec->type;
    const bool full_set = f.full_set != 0;

    // Taken anew before each group, so the rolled button, the radii, the welded button and the
    // welds each get a flag of their own.
    w->Take_Flag();
    w->Radio(40, cp850("gewalztes Profil"), 1, &rec->rolled);
    *w->y_ += f.option_step;
    if (rec->rolled == 1) {
        w->Take_Flag();
        w->Dimension_Row(40, {"Ausrundungsradius", "r", "", &R::r_o});
        // The record keeps upper and lower radii but only the upper one has a field; the lower is
        // set from the value held as the items are added.
        rec->r_u = rec->r_o;
        // Of the types that reach this point, 0 and 15 have no second radius.
        if ((type >= 3 && type <= 8) || (type >= 10 && type <= 14)) {
            w->Dimension_Row(40, {nullptr, "r", "2", &R::r2_o});
            rec->r2_u = rec->r2_o;
        } else if (type == 0 || type == 15) {
            // No row shows these radii, so values left from another type are cleared.
            rec->r2_o = 0.0;
            rec->r2_u = 0.0;
        }
    }
    w->Take_Flag();
    w->Radio(40, cp850("geschweißtes Profil"), 0, &rec->rolled);
    *w->y_ += f.option_step;

    // The welded choice of these types has no weld details to enter.
    if (rec->rolled != 0 || One_Of(type, {3, 6, 8, 12, 14})) return;
    w->Take_Flag();
    const bool i_like = Is_I_Like(type);
    if (i_like || type == 11 || type == 15) {
        const bool two_welds = full_set && i_like;
        Weld_Items(w, &rec->weld_o, &rec->a_o, two_welds ? "o" : "",
                   two_welds ? cp850(" (oben durchgeschweißt)") : cp850(" (durchgeschweißt)"));
        if (i_like) {
            if (full_set) {
                Weld_Items(w, &rec->weld_u, &rec->a_u, "u", cp850(" (unten durchgeschweißt)"));
            } else {
                // One block was shown for both flanges, so the lower weld follows it: a_o of 4
                // with a fillet gives a_u of 4 and a fillet too.
                rec->a_u = rec->a_o;
                rec->weld_u = rec->weld_o;
            }
        }
    } else if (type == 0) {
        // Type 0 has no choice of weld kind, just the throat.
        w->Dimension_Row(40, {cp850("Schweißnahtdicke"), "a", "", &R::a_o});
    }
}

}  // namespace

// Adds the title band, the dimension rows and the type's manufacturing choices from the line *y
// downwards, and leaves *y below the last item for whatever follows. With a null record or y
// nothing is added. Besides the items it also writes dependent members of the record.
void Add_Parametric_Section_Items(SectionRecord* record, const SectionItemsFrame& frame, int* y) {
    if (record == nullptr || y == nullptr) return;
    ItemWriter w(record, frame, y);
    const bool full_set = frame.full_set != 0;

    // Has to come first, since it shifts the running line the rows start from.
    Title_Band(&w);
    for (const Row& row : Rows_Of(record, full_set)) {
        w.Dimension_Row(20, row);
    }
    Copy_Dependent_Dimensions(record, full_set);

    // Both buttons share one line, hence the single step after them. Type 8 goes on to the rolled
    // or welded items as well, while type 9 ends here.
    if (record->type == 8 || record->type == 9) {
        w.Radio(40, "kaltgefertigt", 0, &record->hot_finished);
        w.Radio(160, "warmgefertigt", 1, &record->hot_finished);
        *y += frame.line_step;
    }
    // The flat, the round bar, the tube, the box and the trapezoid have no such choice; type 0
    // does get it, though it has no dimension rows.
    if (!One_Of(record->type, {1, 2, 9, 16, 17})) Rolled_Or_Welded(&w);
}
