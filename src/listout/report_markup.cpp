// Report markup (see report_markup.h). The colour numbers: 1 for every
// colour command, 768 for "back to the default colour". Each text operation
// owns one static buffer, so two calls of the same operation in one argument
// list share it; calls of different operations never do. A colour command
// never changes: it is formatted once, on its first call (a list of many
// load cases asks for them thousands of times).

#include "listout/report_markup.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/case_verdict.h"
#include "base/cp850.h"
#include "base/markup_bytes.h"
#include "listout/print_stream.h"

int Design_Option = 0;

namespace {

constexpr int kColourNumber = 1;
constexpr int kColourDefault = 768;
constexpr size_t kMaxCallerText = 200;
constexpr const char* kLinePrefix = "";

int g_no_colour = 0;
int g_edition_2025 = 0;

template <size_t N>
const char* Format_Into(char (&buffer)[N], const char* format, auto... args) {
    std::snprintf(buffer, N, format, args...);
    return buffer;
}

const char* Text_Or_Empty(const char* text) { return text ? text : ""; }

}  // namespace

const char* Colour_On_Grey() {
    static char buffer[32];
    static const char* const text = Format_Into(buffer, "%s{C %d 110 110 110}", kMarkupEscapeText, kColourNumber);
    return text;
}

const char* Colour_On_Purple() {
    static char buffer[32];
    static const char* const text = Format_Into(buffer, "%s{C %d 165 75 165}", kMarkupEscapeText, kColourNumber);
    return text;
}

const char* Colour_On_Blue() {
    static char buffer[32];
    static const char* const text = Format_Into(buffer, "%s{C %d 40 140 255}", kMarkupEscapeText, kColourNumber);
    return text;
}

const char* Colour_On_Red() {
    static char buffer[32];
    static const char* const text = Format_Into(buffer, "%s{C %d 230 0 0}", kMarkupEscapeText, kColourNumber);
    return text;
}

const char* Colour_Off() {
    static char buffer[32];
    static const char* const text = Format_Into(buffer, "%s{C %d}", kMarkupEscapeText, kColourDefault);
    return text;
}

const char* Mark_Ok() {
    static char buffer[128];
    if (g_no_colour) return "";
    return Format_Into(buffer, "%s%cH%s%s", Colour_On_Blue(), kMarkupEscape, "ok", Colour_Off());
}

const char* Mark_Not_Ok() {
    static char buffer[128];
    if (g_no_colour) return "";
    return Format_Into(buffer, "%s%cH%s%s", Colour_On_Red(), kMarkupEscape, "nicht ok !!", Colour_Off());
}

const char* Mark_DI3_Condition() {
    static char buffer[128];
    if (g_no_colour) return "";
    return Format_Into(buffer, "%s%s%s", Colour_On_Purple(), "EC 3-Bedingung !!", Colour_Off());
}

const char* Mark_Error() {
    static char buffer[128];
    if (g_no_colour) return "";
    return Format_Into(buffer, "%s%cH%s%s", Colour_On_Red(), kMarkupEscape, "!!", Colour_Off());
}

const char* Mark_Note() {
    static char buffer[128];
    if (g_no_colour) return "";
    return Format_Into(buffer, "%s%cH%s%s", Colour_On_Purple(), kMarkupEscape, "!!", Colour_Off());
}

const char* Mark_Ok_Purple() {
    static char buffer[128];
    if (g_no_colour) return "";
    return Format_Into(buffer, "%s%s%s", Colour_On_Purple(), "ok", Colour_Off());
}

const char* Mark_Red_Text(const char* text) {
    static char buffer[320];
    text = Text_Or_Empty(text);
    if (std::strlen(text) > kMaxCallerText) return Mark_Not_Ok();
    return Format_Into(buffer, "%s%cH%s !!%s", Colour_On_Red(), kMarkupEscape, text, Colour_Off());
}

const char* Mark_Purple_Text(const char* text) {
    static char buffer[320];
    text = Text_Or_Empty(text);
    if (std::strlen(text) > kMaxCallerText) return Mark_Not_Ok();
    return Format_Into(buffer, "%s%s%s", Colour_On_Purple(), text, Colour_Off());
}

const char* Mark_Grey_Text(const char* text) {
    static char buffer[320];
    text = Text_Or_Empty(text);
    if (std::strlen(text) > kMaxCallerText) return Mark_Not_Ok();
    return Format_Into(buffer, "%s%s%s", Colour_On_Grey(), text, Colour_Off());
}

const char* Mark_Decided_Sign_GE(bool holds, double a, double b) {
    static char buffer[128];
    if (holds && std::isfinite(a) && std::isfinite(b)) return a > b + 0.001 ? ">" : "=";
    return Format_Into(buffer, "%s%cH<%cr%s", Colour_On_Red(), kMarkupEscape, kMarkupEscape, Colour_Off());
}

const char* Mark_Waived() {
    static char buffer[320];
    std::snprintf(buffer, sizeof buffer, "%s %s", Mark_Purple_Text("(Voraussetzung ignoriert)"), Mark_Note());
    return buffer;
}

const char* Verdict_Proven() {
    static char buffer[128];
    return Format_Into(buffer, "%sNachweis erbracht%s", Colour_On_Blue(), Colour_Off());
}

const char* Verdict_Capacity_Exceeded() {
    static char buffer[128];
    return Format_Into(buffer, cp850("%sTragfähigkeit nicht gewährleistet !!%s"), Colour_On_Red(), Colour_Off());
}

const char* Verdict_Not_Determinable_Phrase() {
    static char buffer[128];
    return Format_Into(buffer, cp850("%sTragfähigkeit nicht ermittelbar !!%s"), Colour_On_Red(), Colour_Off());
}

namespace {

// An error line is a check that could not be made: the load case whose
// record it is given fails, also when no list is written.
void Print_Error_Word_Line(FILE* stream, CaseVerdict* verdict, const char* words, const char* detail) {
    detail = Text_Or_Empty(detail);
    char check[kVerdictCheckName];
    std::snprintf(check, sizeof check, "%s%s%s", words, *detail ? " " : "", detail);
    Verdict_Record_Error(verdict, kVerdictBothSides, check);
    if (!stream) return;
    VuzWrt_Printf(stream, "%s%cH%s%s%s%s%s %s\n", kLinePrefix, kMarkupEscape, Colour_On_Red(), words,
                  *detail ? " " : "", detail, Colour_Off(), Mark_Error());
}

}  // namespace

void Print_Calc_Error_Line(FILE* stream, CaseVerdict* verdict, const char* detail) {
    Print_Error_Word_Line(stream, verdict, "Fehler bei der Berechnung", detail);
}

void Print_Data_Check_Error_Line(FILE* stream, CaseVerdict* verdict, const char* detail) {
    Print_Error_Word_Line(stream, verdict, "Fehler beim Datencheck", detail);
}

void Print_Data_Check_Refusal_Line(FILE* stream) {
    if (!stream) return;
    VuzWrt_Printf(stream, "%s%sFehler beim Datencheck  !%s\n", kLinePrefix, Colour_On_Red(), Colour_Off());
}

void Print_Red_Line(FILE* stream, const char* text) {
    if (!stream) return;
    VuzWrt_Printf(stream, "%s%s%s%s %s\n", kLinePrefix, Colour_On_Red(), Text_Or_Empty(text), Colour_Off(),
                  Mark_Error());
}

void Print_Purple_Note_Line(FILE* stream, const char* text) {
    if (!stream) return;
    VuzWrt_Printf(stream, "%s%s%s !%s\n", kLinePrefix, Colour_On_Purple(), Text_Or_Empty(text), Colour_Off());
}

void Raise_DI3_Hint(ListNotes* notes) {
    if (notes) notes->di3_hint = 1;
}

void Print_DI3_Condition_Hint(FILE* stream, ListNotes* notes) {
    if (!stream || !notes || !notes->di3_hint) return;
    VuzWrt_Printf(stream, "%s%s%s%s\n", kLinePrefix, Colour_On_Purple(),
                  "Bedingung nach EC 3-1-8 sollte eingehalten werden", Colour_Off());
    notes->di3_hint = 0;
    notes->remark = 0;
}

const char* Remark_Prefix(ListNotes* notes) {
    if (notes) notes->remark = 1;
    return "Hinweis: ";
}

const char* Mark_Remark(ListNotes* notes) {
    static char buffer[128];
    if (notes) notes->remark = 1;
    if (g_no_colour) return "(Hinweis)";
    return Format_Into(buffer, "%s%s%s", Colour_On_Purple(), "(Hinweis)", Colour_Off());
}

void Print_Remark_Legend(FILE* stream, ListNotes* notes) {
    if (!stream || !notes || !notes->remark) return;
    VuzWrt_Printf(stream, cp850("%s%sHinweis: eine Anmerkung, keine Bedingung des Nachweises; sie lässt das "
                                "Ergebnis unberührt%s\n"),
                  kLinePrefix, Colour_On_Purple(), Colour_Off());
    notes->remark = 0;
}

void Print_Ok_Line(FILE* stream, const char* text) {
    if (!stream) return;
    VuzWrt_Printf(stream, "%s%s  %s\n", kLinePrefix, Text_Or_Empty(text), Mark_Ok());
}

void Print_Not_Proven_Line(FILE* stream, const char* reference) {
    if (!stream) return;
    reference = Text_Or_Empty(reference);
    VuzWrt_Printf(stream, "%s%cHDer Nachweis konnte nicht erbracht werden%s%s %s\n", kLinePrefix, kMarkupEscape,
                  *reference ? ", s. " : "", reference, Mark_Error());
}

void Print_Not_Calculated_Line(FILE* stream, const char* text) {
    if (!stream) return;
    text = Text_Or_Empty(text);
    VuzWrt_Printf(stream, cp850("%s%s%sBerechnung nicht durchgeführt %s\n"), kLinePrefix, text, *text ? ": " : "",
                  Mark_Note());
}

const char* Tolerance_Band_Text(double band) {
    static char buffer[64];
    const double percent = band * 100.0;
    if (std::fabs(percent - std::round(percent)) < 1e-9) std::snprintf(buffer, sizeof buffer, "(%.0lf%% Toleranz)", percent);
    else std::snprintf(buffer, sizeof buffer, "(%.1lf%% Toleranz)", percent);
    return buffer;
}

void Print_Tolerance_Band(FILE* stream, double band) {
    if (!stream) return;
    VuzWrt_Printf(stream, "%s", Tolerance_Band_Text(band));
}

void Set_No_Colour(int flag) { g_no_colour = flag; }

void Get_18_And_24(int /*unused*/, double* width, double* height) {
    if (width) *width = 18.0;
    if (height) *height = 24.0;
}

void Reset_Design_Switches() {
    Design_Option = 0;
    g_edition_2025 = 0;
}

void Set_Standards_Edition_Flag(int flag) { g_edition_2025 = flag; }
int Standards_Edition_Flag() { return g_edition_2025; }

void Reset_Report_Markup() { g_no_colour = 0; }
