// Start-up installation of the classification services (contract in
// classification_hooks.h).

#include "classify/classification_hooks.h"

#include "classify/cross_section_class.h"
#include "classify/section_checks.h"
#include "classify/section_stress_check.h"

void Install_Classification_Hooks() {
    SectionCheckHooks hooks;
    hooks.classify = Classify_Section;
    hooks.class_utilisation = Class_Utilisation_For_Method;
    hooks.class_exceeded = Check_Class_For_Method;
    hooks.shear_buckling = Shear_Buckling_Check;
    hooks.point_stresses = Check_Section_Stresses;
    Set_Section_Check_Hooks(hooks);
}
