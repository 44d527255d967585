// The parametric section items: for a parametrised section (kind 0) of a
// fixed type, the title band, one row per dimension of the type, the choice
// between rolled (corner radii) and welded (web-flange welds), and for tubes
// and rectangular hollow sections cold-formed or hot-finished. The items
// write the record's dimensions in mm, each clamped to 0 from below.
//
// With the full set unequal dimensions can be given (two flanges, two angle
// legs, two weld throats); the reduced set keeps the section symmetric by
// copying. The copies and the radii that follow from others are made again
// at every build, so after any edit and the next rebuild the dependent
// fields equal their sources.

#ifndef GK_SHEETS_SECTION_ITEMS_H
#define GK_SHEETS_SECTION_ITEMS_H

struct SectionRecord;

// What the section block hands to its parametric rows.
struct SectionItemsFrame {
    int area = -1;           // the view area
    int x = 0;               // the block's left edge
    int line_step = 22;
    int option_step = 18;
    int enabled = 1;         // the block's enable value: 1 editable, 0 greyed
    int full_set = 1;
    int text_colour = 0;     // black, or light grey when not enabled
    int unit_colour = 0;     // grey, or light grey when not enabled
    int single_type = -1;    // the one type of an allowed list that holds exactly one, else -1
    int* flag = nullptr;     // the enabled word of the rows (taken by the block)
};

// Adds the items of the record's type at the running line *y and leaves *y
// on the line below the last item. Further enabled words are taken from the
// sheet's store as the rolled and welded options need them. Nothing for a
// missing record or line.
void Add_Parametric_Section_Items(SectionRecord* record, const SectionItemsFrame& frame, int* y);

#endif
