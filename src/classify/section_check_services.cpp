// The real services of the notched-section checks (see section_checks.h).

#include "classify/cross_section_class.h"
#include "classify/section_checks.h"
#include "classify/section_stress_check.h"

namespace {

const SectionCheckServices kRealServices = [] {
    SectionCheckServices services;
    services.classify = Classify_Section;
    services.class_utilisation = Class_Utilisation_For_Method;
    services.class_exceeded = Check_Class_For_Method;
    services.shear_buckling = Shear_Buckling_Check;
    services.point_stresses = Check_Section_Stresses;
    return services;
}();

}  // namespace

const SectionCheckServices& Real_Section_Check_Services() { return kRealServices; }
