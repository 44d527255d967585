// The checks, printouts and drawings that the print run and the section
// checks reach through installed functions, because they live in layers
// above the caller: start-up installs them all here, once, before the run.
//
// Installed by Install_Calculation_Hooks:
//   - the model-safety pre-checks at the main and the secondary beam and the
//     resistance of one side of an ECCS end plate (joint);
//   - the weld checks of end plate, fin plate and hollow section and the
//     cross-section check of the notched secondary beam (report);
//   - the three connection drawings of the input chapter, with their section
//     marks and the placing of the sections beside the view (report);
//   - the section printout of the geometry echo (section);
//   - the classification services of the section checks and the elastic and
//     plastic cross-section checks of the notched-section check (classify).
//
// Not installed here, because this program's road never needs them: the
// dialog transfer (the window road only), the fastener form conversions and
// resets (the fastener and material forms of the pages), the annex edit
// pages of the other Eurocode blocks, the member-check model callbacks and
// the property sheets' periodic callback (window library).

#ifndef GK_APP_CALCULATION_HOOKS_H
#define GK_APP_CALCULATION_HOOKS_H

void Install_Calculation_Hooks();

#endif
