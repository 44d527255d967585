// The message list of the typified connection's scaled drawing and the
// sheet that shows it. The texts of every code live in one table here; a
// side's codes share their texts with the other side's and differ in the
// heading only.

#include "typified/typcon_messages.h"

#include "base/cp850.h"
#include "platform/window/colours.h"
#include "platform/window/input.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"
#include "platform/window/typcon_calls.h"

namespace {

// Keeps the codes raised while a connection is drawn and supplies the German text for each.
// TypCon_Raise_Message appends a code to this one list and sets its error flag for codes below
// 1000, so codes from 1000 on are hints that leave the flag alone. A reader walks TypCon_Messages
// and turns each code into heading and lines with TypCon_Find_Message. TypCon_Message_Button
// enables the button and paints its icon once something has been raised. The list and button id
// are shared by the whole program, so the list has to be cleared before a new drawing, or old
// codes remain.
TypConMessageList g_list{};
// -1 means that no button has been registered; ids from 0 up count as valid.
int g_button_id = -1;


// Our own 13 × 15 message icons: a bordered sheet with lines of text, then
// the same with an exclamation mark, a cross and a tick.
constexpr unsigned short kIconRows[4 * 15] = {
    // sheet
    0xFFF8, 0x8008, 0x8008, 0xBF88, 0x8008, 0xBFE8, 0x8008, 0xBE08,
    0x8008, 0xBFC8, 0x8008, 0xBF08, 0x8008, 0x8008, 0xFFF8,
    // exclamation mark
    0xFFF8, 0x8008, 0x8708, 0x8708, 0x8708, 0x8708, 0x8708, 0x8208,
    0x8208, 0x8008, 0x8708, 0x8708, 0x8008, 0x8008, 0xFFF8,
    // cross
    0xFFF8, 0x8008, 0xA028, 0x9048, 0x8888, 0x8508, 0x8208, 0x8508,
    0x8888, 0x9048, 0xA028, 0x8008, 0x8008, 0x8008, 0xFFF8,
    // tick
    0xFFF8, 0x8008, 0x8018, 0x8028, 0x8048, 0x8088, 0xA108, 0x9208,
    0x8C08, 0x8808, 0x8008, 0x8008, 0x8008, 0x8008, 0xFFF8,
};
// The four icons lie one after the other with 15 words each, so the cross, number 2, starts at
// word 30. The count and height given here have to match the 4 * 15 words of the array, or reading
// would run past its end.
const TreeViewImageSet kIcons = {4, 13, 15, kIconRows};


// Reason text for section names that were not found: codes 1, 3 and 7 for the beams, 13 and 16 for
// the angles. These macros are not bound by the namespace and stay defined to the end of the file.
#define UNKNOWN cp850("unbekannte Profilbezeichnung")
// Goes with the codes for impossible dimensions: 2, 4 and 8 for the beams, 14 and 17 for the
// angles, 15 and 18 for the fin plates.
#define INVALID cp850("die geometrischen Angaben sind unzulässig.")
// Shared by codes 20 and 21, which differ only in naming the left or the right notch.
#define NOTCH_S cp850("der Abstand s darf nicht kleiner als 0.0 sein.")
// Second line of the hints 1042 and 1043 and of their right-hand twins 1142 and 1143. These four
// entries carry 18 as their last value, where the rest of the table has 16.
#define WELD2 cp850("beachten Sie, daß hier noch eine Schweißnaht untergebracht werden muss.")
// Heading for the patterns that belong to no particular side. The angle patterns of one side use
// their own headings, which name left or right.
#define BOLTS cp850("Schraubenbild:")
// Heading of the pair 600 and 1600, an error and a hint about the same gap.
#define BASE12 cp850("Basistyp 1 und 2:")
// First half of a sentence that the second line completes with a limit: code 600 names 4 times the
// angle thickness, 1600 twice. For a thickness of 10 that is 40 and 20. Changing the wording here
// has to suit both endings.
#define GAP cp850("Der Abstand zwischen Hauptträgersteg und Querträger")

// The collision and root-zone texts of one side; the heading's place says
// which of "Anschluss", "Winkel" and "Fahnenblech" it names.
#define SIDE_MESSAGES(c, conn, angle, plate)                                                                    \
    {c + 30, conn, {cp850("Querträger kollidiert im oberen Bereich mit dem Hauptträger.")}, 16},                  \
    {c + 31, conn, {cp850("Querträger kollidiert im unteren Bereich mit dem Hauptträger.")}, 16},                 \
    {c * 50 + 40, angle, {cp850("Winkel kollidiert im oberen Bereich mit dem Hauptträger.")}, 16},                \
    {c * 50 + 41, angle, {cp850("Winkel kollidiert im unteren Bereich mit dem Hauptträger.")}, 16},               \
    {c * 50 + 42, angle, {cp850("Winkel überlappt oberen Ausklinkungsbereich des Querträgers.")}, 16},            \
    {c * 50 + 43, angle, {cp850("Winkel überlappt unteren Ausklinkungsbereich des Querträgers.")}, 16},           \
    {c * 50 + 50, plate, {cp850("Fahnenblech kollidiert im oberen Bereich mit dem Hauptträger.")}, 16},           \
    {c * 50 + 51, plate, {cp850("Fahnenblech kollidiert im unteren Bereich mit dem Hauptträger.")}, 16},          \
    {c * 50 + 60, angle, {cp850("Winkel kollidiert im oberen Bereich mit dem Querträger.")}, 16},                 \
    {c * 50 + 61, angle, {cp850("Winkel kollidiert im unteren Bereich mit dem Querträger.")}, 16},                \
    {c * 50 + 70, plate, {cp850("Fahnenblech kollidiert im oberen Bereich mit dem Querträger.")}, 16},            \
    {c * 50 + 71, plate, {cp850("Fahnenblech kollidiert im unteren Bereich mit dem Querträger.")}, 16},           \
    {c + 1030, conn, {cp850("Querträger liegt im oberen Ausrundungsbereich des Hauptträgers.")}, 16},             \
    {c + 1031, conn, {cp850("Querträger liegt im unteren Ausrundungsbereich des Hauptträgers.")}, 16},            \
    {c * 50 + 1040, angle, {cp850("Winkel liegt im oberen Ausrundungsbereich des Hauptträgers.")}, 16},           \
    {c * 50 + 1041, angle, {cp850("Winkel liegt im unteren Ausrundungsbereich des Hauptträgers.")}, 16},          \
    {c * 50 + 1042, angle, {cp850("der Bereich des Querträgers oberhalb des Winkels ist sehr klein."), WELD2}, 18}, \
    {c * 50 + 1043, angle, {cp850("der Bereich des Querträgers unterhalb des Winkels ist sehr klein."), WELD2}, 18},\
    {c * 50 + 1050, plate, {cp850("Fahnenblech liegt im oberen Ausrundungsbereich des Hauptträgers.")}, 16},      \
    {c * 50 + 1051, plate, {cp850("Fahnenblech liegt im unteren Ausrundungsbereich des Hauptträgers.")}, 16},     \
    {c * 50 + 1060, angle, {cp850("Winkel liegt im oberen Ausrundungsbereich des Querträgers.")}, 16},            \
    {c * 50 + 1061, angle, {cp850("Winkel liegt im unteren Ausrundungsbereich des Querträgers.")}, 16},           \
    {c * 50 + 1070, plate, {cp850("Fahnenblech liegt im oberen Ausrundungsbereich des Querträgers.")}, 16},       \
    {c * 50 + 1071, plate, {cp850("Fahnenblech liegt im unteren Ausrundungsbereich des Querträgers.")}, 16}

// Edge and spacing texts of the angle bolt patterns of one side.
#define ANGLE_ROWS(base, heading)                                                                               \
    {base + 3, heading, {cp850("Der Wert für e1 ist größer als zulässig. (3*dL oder 6*t).")}, 16},                \
    {base + 4, heading, {cp850("Der Wert für e ist größer als zulässig. (10*dL oder 20*t).")}, 16},               \
    {base + 5, heading, {cp850("Der untere Schraubenrandabstand ist kleiner als zulässig. (1.2*dL).")}, 16},      \
    {base + 6, heading, {cp850("Der untere Schraubenrandabstand ist größer als zulässig. (3*dL oder 6*t).")}, 16}, \
    {base + 7, heading, {cp850("Der obere Schraubenrandabstand ist kleiner als zulässig. (1.2*dL).")}, 16},       \
    {base + 8, heading, {cp850("Der obere Schraubenrandabstand ist größer als zulässig. (3*dL oder 6*t).")}, 16}

// The left side's collision codes are c + 30 … (c 0), the right side's the
// second column of their table: 32, 33 and 140 … (c 2 for the beam codes,
// and 100 more for the element codes, which c·50 gives with c 2).
const TypConMessage kMessages[] = {
    {1, cp850("Hauptträger:"), {UNKNOWN}, 16},
    {2, cp850("Hauptträger:"), {INVALID}, 16},
    {3, cp850("linker Querträger:"), {UNKNOWN}, 16},
    {4, cp850("linker Querträger:"), {INVALID}, 16},
    {7, cp850("rechter Querträger:"), {UNKNOWN}, 16},
    {8, cp850("rechter Querträger:"), {INVALID}, 16},
    {13, cp850("linker Anschlusswinkel:"), {UNKNOWN}, 16},
    {14, cp850("linker Anschlusswinkel:"), {INVALID}, 16},
    {15, cp850("linkes Fahnenblech:"), {INVALID}, 16},
    {16, cp850("rechter Anschlusswinkel:"), {UNKNOWN}, 16},
    {17, cp850("rechter Anschlusswinkel:"), {INVALID}, 16},
    {18, cp850("rechtes Fahnenblech:"), {INVALID}, 16},
    {20, cp850("linke Ausklinkung:"), {NOTCH_S}, 16},
    {21, cp850("rechte Ausklinkung:"), {NOTCH_S}, 16},
    SIDE_MESSAGES(0, cp850("linker Anschluss:"), cp850("linker Winkel:"), cp850("linkes Fahnenblech:")),
    SIDE_MESSAGES(2, cp850("rechter Anschluss:"), cp850("rechter Winkel:"), cp850("rechtes Fahnenblech:")),
    {80, cp850("linker Anschluss:"), {cp850("Winkelschenkel reicht nicht bis zum Querträger.")}, 16},
    {81, cp850("rechter Anschluss:"), {cp850("Winkelschenkel reicht nicht bis zum Querträger.")}, 16},
    {82, cp850("rechter Anschluss:"), {cp850("Fahnenblech reicht nicht bis zum Querträger.")}, 16},
    {200, cp850("Schraubenbild (links):"), {cp850("Der linke Winkel liegt zu tief für die oberste Schraube.")}, 16},
    {201, cp850("Schraubenbild (links):"), {cp850("Der linke Winkel ist zu kurz für die unterste Schraube.")}, 16},
    {300, cp850("Schraubenbild (rechts):"), {cp850("Der rechte Winkel liegt zu tief für die oberste Schraube.")}, 16},
    {301, cp850("Schraubenbild (rechts):"), {cp850("Der rechte Winkel ist zu kurz für die unterste Schraube.")}, 16},
    {1201, cp850("Schraubenanordnung:"), {cp850("Der Wert für e1 ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1202, cp850("Schraubenanordnung:"), {cp850("Der Wert für e ist kleiner als zulässig. (2.4*dL).")}, 16},
    ANGLE_ROWS(1200, cp850("Schraubenbild (links):")),
    ANGLE_ROWS(1300, cp850("Schraubenbild (rechts):")),
    {400, BOLTS, {cp850("Beim Fahnenblechanschluss muss die Anzahl der Schrauben größer als 1 sein.")}, 16},
    {403, BOLTS, {cp850("Das Fahnenblech liegt zu tief für die oberste Schraube.")}, 16},
    {405, BOLTS, {cp850("Das Fahnenblech ist zu kurz für die unterste Schraube.")}, 16},
    {503, BOLTS, {cp850("Die erste Schraubenreihe trifft nicht den Querträger.")}, 16},
    {505, BOLTS, {cp850("Das Fahnenblech ist zu kurz für die vorhandene Anzahl Schraubenreihen.")}, 16},
    {700, BOLTS,
     {cp850("Das Wurzelmaß w3 (kurzer Winkelschenkel) des linken Winkel-"),
      cp850("paares paßt nicht zu w3 des rechten Winkelpaares!"), cp850("Bitte andere Winkel auswählen.")},
     16},
    {701, BOLTS, {cp850("Der linke Schraubenrandabstand e1x ist unzulässig. (Schraube liegt außerhalb des Trägers).")}, 16},
    {703, BOLTS, {cp850("Der obere Schraubenrandabstand e1z ist unzulässig. (Schraube liegt außerhalb des Winkels).")}, 16},
    {705, BOLTS, {cp850("Die horizontale Schraubenanordnung im langen Winkelschenkel ist unzulässig.")}, 16},
    {707, BOLTS, {cp850("Die vertikale Schraubenanordnung im kurzen Winkelschenkel ist unzulässig.")}, 16},
    {708, BOLTS, {cp850("Die vertikale Schraubenanordnung im langen Winkelschenkel ist unzulässig.")}, 16},
    {710, BOLTS, {cp850("Die horizontalen Schraubenabstände sind unzulässig. (Schrauben liegen teilweise außerhalb der Stirnplatte).")}, 16},
    {711, BOLTS, {cp850("Die horizontalen Schraubenabstände ex sind unzulässig.")}, 16},
    {712, BOLTS, {cp850("Die vertikalen Schraubenabstände ez sind unzulässig (Schrauben liegen teilweise außerhalb der Stirnplatte).")}, 16},
    {713, BOLTS, {cp850("Die vertikalen Schraubenabstände ez sind unzulässig.")}, 16},
    {1401, BOLTS, {cp850("Der vertikale Schraubenabstand e ist kleiner als zulässig. (2.4*dL).")}, 16},
    {1402, BOLTS, {cp850("Der vertikale Schraubenabstand e ist größer als zulässig. (10*dL oder 20*t).")}, 16},
    {1403, BOLTS, {cp850("Der obere Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1404, BOLTS, {cp850("Der obere Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t).")}, 16},
    {1405, BOLTS, {cp850("Der untere Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1406, BOLTS, {cp850("Der untere Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t).")}, 16},
    {1501, BOLTS, {cp850("Der horizontale Schraubenabstand e ist kleiner als zulässig. (2.4*dL).")}, 16},
    {1502, BOLTS, {cp850("Der horizontale Schraubenabstand e ist größer als zulässig. (10*dL oder 20*t).")}, 16},
    {1503, BOLTS, {cp850("Der linke Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1504, BOLTS, {cp850("Der linke Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t).")}, 16},
    {1505, BOLTS, {cp850("Der rechte Schraubenrandabstand e1 ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1506, BOLTS, {cp850("Der rechte Schraubenrandabstand e1 ist größer als zulässig. (3*dL oder 6*t).")}, 16},
    {1601, BOLTS, {cp850("Der linke Schraubenrandabstand e1x ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1602, BOLTS, {cp850("Der horizontale Schraubenabstand ex ist kleiner als zulässig. (3.0*dL).")}, 16},
    {1603, BOLTS, {cp850("Der obere Schraubenrandabstand e1z ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1604, BOLTS, {cp850("Der vertikale Schraubenabstand ez ist kleiner als zulässig. (3.0*dL).")}, 16},
    {1606, BOLTS, {cp850("Der horizontale Schraubenrandabstand im langen Winkelschenkel ist zu klein.")}, 16},
    {1701, BOLTS, {cp850("Der linke Schraubenrandabstand e1x ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1702, BOLTS, {cp850("Der horizontale Schraubenabstand ex ist kleiner als zulässig. (2.4*dL).")}, 16},
    {1703, BOLTS, {cp850("Der obere Schraubenrandabstand e1z ist kleiner als zulässig. (1.2*dL).")}, 16},
    {1704, BOLTS, {cp850("Der vertikale Schraubenabstand ez ist kleiner als zulässig. (3.0*dL).")}, 16},
    {1705, BOLTS, {cp850("Der unter Schraubenrandabstand e1z ist kleiner als zulässig. (1.2*dL).")}, 16},
    {600, BASE12, {GAP, cp850("muss kleiner als 4 * Winkeldicke sein.")}, 16},
    {601, cp850("Basistyp 3:"), {cp850("Die Stirnplatte darf nicht größer als 4 cm sein."), cp850("(siehe Anschlussparameter s)")}, 16},
    {1600, BASE12, {GAP, cp850(" sollte kleiner als 2 * Winkeldicke sein.")}, 16},
    {1706, nullptr, {cp850("Die Höhe der Stirnplatte ist zu groß für die vorhandene Querträgerhöhe!")}, 16},
    {1707, nullptr, {cp850("Die Stirnplatte ragt über den unteren Rand des Querträgers hinaus!")}, 16},
};

}  // namespace

// Searches the table from the top and returns the first entry with the code, so a second entry
// with the same code would never be found. The pointer leads into the constant table and stays
// valid for the program's life. The heading can be null, as for 1706 and 1707, and an entry holds
// one to three text lines, three for 700.
const TypConMessage* TypCon_Find_Message(int code) {
    // The range follows the array's own size, so a new entry is found without a count to maintain.
    for (const TypConMessage& m : kMessages)
        if (m.code == code) return &m;
    // A caller has to be ready for this, because TypCon_Raise_Message accepts a code without
    // checking that the table knows it.
    return nullptr;
}

// Hands out the live list and not a copy: a later raise or clear shows through a reference that is
// still held. Only the first count entries of codes are meaningful.
const TypConMessageList& TypCon_Messages() { return g_list; }

// Empties the list for a new drawing but keeps the registered button, unlike
// TypCon_Reset_Messages.
void TypCon_Clear_Messages() {
    // The old codes stay in the array and are simply no longer counted; the next raise writes over
    // them from the start.
    g_list.count = 0;
    // Has to go back together with the count, since raising a hint never lowers it and an earlier
    // error would otherwise outlive its message.
    g_list.error = 0;
}

// Codes keep the order in which they were raised, and one raised twice is listed twice.
void TypCon_Raise_Message(int code) {
    // A full list drops further codes without notice; the test comes before the write, so the
    // array is never overrun.
    if (g_list.count < kTypConMaxMessages) g_list.codes[g_list.count++] = code;
    // Stands outside the capacity test, so an error still counts when its code no longer fits.
    // Code 30, a collision, sets the flag; its counterpart 1030, which only touches the fillet
    // zone, does not.
    if (code < 1000) g_list.error = 1;
}

int TypCon_Message_Button_Id() { return g_button_id; }
// Has to be called with the real id before TypCon_Message_Button can have any effect; a negative
// id switches the button off for that function again.
void TypCon_Set_Message_Button_Id(int id) { g_button_id = id; }

// Goes back to the state at program start: the codes themselves are zeroed too and the button is
// forgotten, so it has to be registered anew.
void TypCon_Reset_Messages() {
    g_list = TypConMessageList{};
    g_button_id = -1;
}

// To be called after the drawing has raised its messages, with the button's corner in x and y.
void TypCon_Message_Button(int x, int y) {
    // With an empty list the function returns without touching the button: it does not disable one
    // that an earlier call enabled.
    if (g_button_id < 0 || g_list.count <= 0) return;
    Change_Activity_PS(g_button_id, 1);
    // Image 0 is the plain sheet, whether the list holds errors or only hints. The offsets place
    // it inside the button: for a corner at 100, 200 it is drawn at 113, 214.
    Draw_TreeViewImage(&kIcons, x + 13, y + 14, 0);
}
