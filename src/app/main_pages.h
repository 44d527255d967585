// The page builders of the main sheet's register, each called on the cleared
// page area with the sheet's displacement and the screen's last pixel column
// and row. The input pages are built by the sheets' page builders, the loads
// page by app/loads_page.h.

#ifndef GK_APP_MAIN_PAGES_H
#define GK_APP_MAIN_PAGES_H

void Show_Page_General(int area, int dx, int dy, int last_column, int last_row);
void Show_Page_Main_Beam(int area, int dx, int dy, int last_column, int last_row);
void Show_Page_Left_Side(int area, int dx, int dy, int last_column, int last_row);
void Show_Page_Right_Side(int area, int dx, int dy, int last_column, int last_row);

// The builder of the page (1 to 6); a page outside does nothing.
void Build_Main_Page(int page, int area, int dx, int dy, int last_column, int last_row);

#endif
