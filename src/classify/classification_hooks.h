// Start-up installation of the classification services (classification,
// class checks, shear buckling, section stress check) into the hooks of the
// notched-section checks.

#ifndef GK_CLASSIFY_CLASSIFICATION_HOOKS_H
#define GK_CLASSIFY_CLASSIFICATION_HOOKS_H

void Install_Classification_Hooks();

#endif
