// The state dump of the interactive run: when the environment variable
// GK_STATE_DUMP names a file, the run writes a few lines of its own state
// there after every pass of the edit loop, for a test that drives the
// window from outside and must know what the program shows. Nothing is
// written without the variable.
//
// Lines "key value": page (the current page 1 to 6), U_max (the overall
// utilisation of the last design run), U_right, U_left (the sides'),
// t_fin_right (the right side's fin-plate thickness, mm), viewer (the
// record's viewer flag), passes (the number of dumps so far), and
// field_t_fin_right (the screen position x y of the number field of that
// thickness on the page shown; -1 -1 when the page has none).
//
// Further lines (field places as above): page_scroll x y, page_content w h,
// page_view_size w h and page_origin x y (its screen place) of the page shown,
// drawn_box_K x1 y1 x2 y2 (its sketches' screen rectangles) and
// drawn_boxes; field_l_fin_right, l_fin_right and shown_l_fin_right (the
// right fin plate's length, the field's text); field_n_z_right, n_z_right,
// field_n_x_right, n_x_right (the right side's bolt-row counts) and
// p_z_right (its vertical spacings); on the results page results_title_K
// (each combination's title), results_titles and results_percents (the
// percentages shown); messages (the message windows handed out so far) and
// message (the last one's lines joined by " | "); preface_lines (the count
// the print settings show beside the preface).
//
// print_graphics, print_scale, print_tolerance, print_level are the
// record's print settings ("Grafik", its scale, the tolerance of the final
// result in %, the extent of the results); page_view, page_text and
// page_field give the page's view and the boxes of its texts and number
// fields on the window (view_area_boxes.h):
//   page_view x1 y1 x2 y2, page_text x1 y1 x2 y2 cell TEXT (UTF-8),
//   page_field x1 y1 x2 y2.

#ifndef GK_APP_STATE_DUMP_H
#define GK_APP_STATE_DUMP_H

// Writes the dump when GK_STATE_DUMP is set (through a new file renamed over
// the name, so a reader never sees half a dump).
void Write_State_Dump();

// The same while a sheet is open over the page, before it waits for the
// user: the dump adds "sheet_open 1" and the view, texts and number fields
// of the sheet's area (keys sheet_view, sheet_text, sheet_field; the
// page's own are page_view, page_text, page_field).
void Write_State_Dump_Of_Sheet(int area);

#endif
