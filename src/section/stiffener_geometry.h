// Small geometry functions of sloped walls and stiffener sections: the web
// geometry of a trapezoid stiffener or section, the widths of a section
// with sloped walls (which the import engine places a trapezoid's nodes
// with), and the wall thickness and foot width of a stiffener. mm.

#ifndef GK_SECTION_STIFFENER_GEOMETRY_H
#define GK_SECTION_STIFFENER_GEOMETRY_H

struct SectionRecord;

// For a trapezoid standing on a plate of thickness v: the web angle alpha
// (Section_Web_Angle), the horizontal web thickness t' = t_w / cos alpha,
// the horizontal offset e = tan alpha (h + v/2 - t_fo/2) of the top over the
// foot and the half foot distance f = (b_fu + v tan alpha - t') / 2. Each
// output may be null.
void Trapezoid_Web_Geometry(const SectionRecord* section, double v, double* alpha, double* t_prime, double* e,
                            double* f);

// The same with every output cleared to 0 first; none leaves them 0.
void Get_Trapezoid_Web_Geometry(const SectionRecord* section, double v, double* alpha, double* t_prime, double* e,
                                double* f);

// The widths of a section with sloped walls at height v (outputs cleared
// first; none: all 0): channels (types 6, 12) only f = (h - t_fo)/2; the
// trapezoid (type 17) as Trapezoid_Web_Geometry; other types all 0.
void Sloped_Section_Widths(const SectionRecord* section, double v, double* alpha, double* t_prime, double* e,
                           double* f);

// 1 for the stiffener types that stand on two feet (6, 12, 17).
int Is_Two_Foot_Stiffener(const SectionRecord* section);

// The wall thickness of a stiffener: t_fo for channels, t_w / cos alpha for
// the trapezoid, else t_w; 0 for none.
double Stiffener_Wall_Thickness(const SectionRecord* section);

// The width of a stiffener's foot on a plate of thickness v: channels
// h - t_fo (plus t_fo in outer-width mode), the trapezoid v tan alpha - t' +
// b_fu, other types 0 (t_w in outer-width mode); 0 for none.
double Stiffener_Foot_Width(const SectionRecord* section, double v);

// The outer-width mode of Stiffener_Foot_Width (initially 0).
void Set_Stiffener_Outer_Width_Mode(int on);
int Get_Stiffener_Outer_Width_Mode();

#endif
