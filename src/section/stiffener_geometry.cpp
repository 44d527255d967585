// Sloped walls and stiffener geometry (contracts in stiffener_geometry.h).

#include "section/stiffener_geometry.h"

#include <cmath>
#include <initializer_list>

#include "section/section_record.h"
#include "section/section_values.h"

namespace {

int outer_width_mode = 0;

void Clear(double* a, double* b, double* c, double* d) {
    for (double* p : {a, b, c, d}) {
        if (p) *p = 0.0;
    }
}

}  // namespace

void Trapezoid_Web_Geometry(const SectionRecord* s, double v, double* alpha, double* t_prime, double* e, double* f) {
    if (s == nullptr) return;
    double a = Section_Web_Angle(s);
    double t = s->t_w / std::cos(a);
    if (alpha) *alpha = a;
    if (t_prime) *t_prime = t;
    if (e) *e = std::tan(a) * (s->h + v / 2.0 - s->t_fo / 2.0);
    if (f) *f = (s->b_fu + v * std::tan(a) - t) / 2.0;
}

void Get_Trapezoid_Web_Geometry(const SectionRecord* s, double v, double* alpha, double* t_prime, double* e,
                                double* f) {
    Clear(alpha, t_prime, e, f);
    Trapezoid_Web_Geometry(s, v, alpha, t_prime, e, f);
}

void Sloped_Section_Widths(const SectionRecord* s, double v, double* alpha, double* t_prime, double* e, double* f) {
    Clear(alpha, t_prime, e, f);
    if (s == nullptr) return;
    if (s->type == 6 || s->type == 12) {
        if (f) *f = (s->h - s->t_fo) / 2.0;
    } else if (s->type == 17) {
        Trapezoid_Web_Geometry(s, v, alpha, t_prime, e, f);
    }
}

int Is_Two_Foot_Stiffener(const SectionRecord* s) {
    return s && (s->type == 6 || s->type == 12 || s->type == 17) ? 1 : 0;
}

double Stiffener_Wall_Thickness(const SectionRecord* s) {
    if (s == nullptr) return 0.0;
    if (s->type == 6 || s->type == 12) return s->t_fo;
    if (s->type == 17) return s->t_w / std::cos(Section_Web_Angle(s));
    return s->t_w;
}

double Stiffener_Foot_Width(const SectionRecord* s, double v) {
    if (s == nullptr) return 0.0;
    if (s->type == 6 || s->type == 12) return s->h - s->t_fo + (outer_width_mode ? s->t_fo : 0.0);
    if (s->type == 17) {
        double a = Section_Web_Angle(s);
        return v * std::tan(a) - s->t_w / std::cos(a) + s->b_fu;
    }
    return outer_width_mode ? s->t_w : 0.0;
}

void Set_Stiffener_Outer_Width_Mode(int on) { outer_width_mode = on; }

int Get_Stiffener_Outer_Width_Mode() { return outer_width_mode; }
