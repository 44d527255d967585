// Small settings that the list-graphic figures write straight into the open
// graphic block (pen class, line width, text height, two text settings), and
// the signed paper sizes that keep a figure's look when the block's axes run
// the other way. Shared by the figure files of this folder only.

#ifndef GK_LISTOUT_GRAPHIC_FIGURE_COMMANDS_H
#define GK_LISTOUT_GRAPHIC_FIGURE_COMMANDS_H

#include "base/stream_print.h"
#include "listout/graphic_block.h"
#include "listout/label_placement.h"

// " 4 class"
inline void Fig_Pen(int pen_class) { Stream_Printf(VuzGraf_Stream(), " 4 %d\n", pen_class); }

// " 6 width" in cm.
inline void Fig_Line_Width(double width) { Stream_Printf(VuzGraf_Stream(), " 6 %lf\n", width); }

// " 13 height" in cm; the label placement learns the height too.
inline void Fig_Text_Height(double height) {
    Stream_Printf(VuzGraf_Stream(), " 13 %lf\n", height);
    Labels_Set_Text_Height(height);
}

// " 8 value", written before labels.
inline void Fig_Text_Setting_8(int value) { Stream_Printf(VuzGraf_Stream(), " 8 %d\n", value); }

// " 16 value", written before labels.
inline void Fig_Text_Setting_16(double value) {
    Stream_Printf(VuzGraf_Stream(), " 16 %lf\n", value);
}

// A paper size that keeps its side on paper: +s while the block's x runs
// from the smaller to the larger value, -s otherwise; likewise along y.
inline double Fig_Signed_X(double s) { return VuzGraf_State()->x_direction == 1 ? s : -s; }
inline double Fig_Signed_Y(double s) { return VuzGraf_State()->y_reversed ? -s : s; }

// Filled shapes are written only while colours are on.
inline bool Fig_Colours_On() { return VuzGraf_State()->colours_on != 0; }

#endif
