// What the two halves of the connection data check share while one check
// runs: where findings go (the printed list, message windows), the result so
// far, and for the side being checked its label, its error count and the
// section values both halves read.
//
// A finding is reported in three places at most: the result becomes 1, the
// screen text is added to the side's message window (only when messages are
// asked for and the run is not a batch run), and the caller writes its list
// line. The list lines are written where they are detected, with their full
// format, so that each line reads as it appears in the list.

#ifndef GK_JOINT_DATA_CHECK_CONTEXT_H
#define GK_JOINT_DATA_CHECK_CONTEXT_H

#include <string>
#include <vector>

#include <cstdio>

struct ConnectionRecord;
struct ConnectionSide;
struct SectionRecord;

struct DataCheckRun {
    ConnectionRecord* record;
    FILE* list;     // the printed list, or null
    int level;      // detail: above 0 heading, "ok" line and spacing lines; above 1 weld details
    int show;       // message windows wanted (never shown in batch)
    int result;     // 1 once anything was found
};

// The web-flange corner fillets of a section (upper and lower).
struct CornerFillets {
    double upper;
    double lower;
};

struct SideCheck {
    DataCheckRun* run;
    int index;             // kSideRight or kSideLeft
    ConnectionSide* side;
    const char* label;     // "Träger rechts: " or "Träger links: " (code page 850)
    int errors;            // findings that went into the side's message window
    CornerFillets beam;    // r_o, r_u of the secondary beam
    CornerFillets main;    // R_o, R_u of the main beam
    bool notch_too_short[2];  // the top (0) or bottom (1) notch refused as too short
    // The distances the hole layout refused, as its list lines name them: a
    // row test of the same distance is that finding already and opens no
    // second line in the window.
    std::vector<std::string> refused_holes{};
};

// True when message windows are to be shown in this run.
bool Data_Check_Windows(const DataCheckRun* run);

// A finding of the side: result 1, one more error, and the screen text in the
// side's message window when windows are shown.
void Side_Fail(SideCheck* check, const char* screen_text);
// The same with a second line under the screen text that names the value
// and its limit (a printf format in code page 850).
void Side_Fail_Because(SideCheck* check, const char* screen_text, const char* detail_format, ...)
    __attribute__((format(printf, 3, 4)));

// A length in single precision, where a rule forms its value so. A value
// beyond the single range (only a damaged file holds one) becomes an
// infinity of its sign instead of an undefined conversion.
float Single(double value);

// The web-flange corner fillets of a section (rolled radii, the weld legs
// of fillet-welded flanges, by the rules of its type).
CornerFillets Section_Fillets(const SectionRecord* section);

#endif
