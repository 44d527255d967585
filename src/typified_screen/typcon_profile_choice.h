// The typified connection's section chosen in the profile manager.

#ifndef GK_TYPIFIED_SCREEN_TYPCON_PROFILE_CHOICE_H
#define GK_TYPIFIED_SCREEN_TYPCON_PROFILE_CHOICE_H

// Lets the user pick a section in the profile manager and stores its name,
// cut or padded with blanks to 16 characters, into the buffer (17 bytes).
// 1 when no section came back (the buffer is left as it was), else 0.
int TypCon_Choose_Profile(char* name);

#endif
