// The message box shows the indices of the program's message texts lowered
// ("e_z,n" as e with the index z,n) and nothing else of a text as markup: a
// name the user typed, a path, a word with an underscore stay as written,
// and every character markup would read is escaped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window/message_markup.h"

namespace {

TEST(MessageMarkup, IndicesAreLoweredAndNothingElseIsMarkup) {
    struct Case {
        const char* what;
        std::string line;  // code page 850
        const char* markup;
    };
    const Case cases[] = {
        {"edge distance", "e_z,n = -5 ist kleiner als der kleinste zul\x84ssige Wert 0.",
         "e<sub>z,n</sub> = -5 ist kleiner als der kleinste zul\xC3\xA4ssige Wert 0."},
        {"pitch between two rows", "vertikaler Schraubenabstand p_x,1-2 = 10 mm",
         "vertikaler Schraubenabstand p<sub>x,1-2</sub> = 10 mm"},
        {"an index before a division", "d_0/2 = 11 mm", "d<sub>0</sub>/2 = 11 mm"},
        {"two in a sum", "\x81_o = 40.0 mm < t_fo+r_o/2 = 20.0 mm",
         "\xC3\xBC<sub>o</sub> = 40.0 mm &lt; t<sub>fo</sub>+r<sub>o</sub>/2 = 20.0 mm"},
        {"in brackets, at the end of a clause", "(V_Rd,k), a_min.", "(V<sub>Rd,k</sub>), a<sub>min</sub>."},
        {"a list of indices", "e_z,0, e_z,n", "e<sub>z,0</sub>, e<sub>z,n</sub>"},
        {"the line's end", "Blechdicke t_F", "Blechdicke t<sub>F</sub>"},
        {"a word, not a symbol", "POS1_01.INP max_t work_dir", "POS1_01.INP max_t work_dir"},
        {"a path", "Die Datei /tmp/my_file kann nicht gelesen werden",
         "Die Datei /tmp/my_file kann nicht gelesen werden"},
        {"a file name with its extension", "Datei ab_cd.INP", "Datei ab_cd.INP"},
        {"no index, or one too long", "a_ b_+ c_abcdefghi", "a_ b_+ c_abcdefghi"},
        {"an index that runs on into more text", "a_b_c a_b\"", "a_b_c a_b&quot;"},
        {"a typed text in quotes", "die Eingabe \"x_1\" ist keine Zahl.", "die Eingabe &quot;x_1&quot; ist keine Zahl."},
        {"a name of the user", "Der Satz \xAE" "a_b <i>\xAF fehlt, a_b",
         "Der Satz \xC2\xAB" "a_b &lt;i&gt;\xC2\xBB fehlt, a<sub>b</sub>"},
        {"markup the text brings", "<b>fett</b> & 'x' t_<sub>",
         "&lt;b&gt;fett&lt;/b&gt; &amp; &apos;x&apos; t_&lt;sub&gt;"},
        {"formula letters", "\xC0_M0 = 1.0", "\xCE\xB3<sub>M0</sub> = 1.0"},
        {"an empty line", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Message_Line_Markup(c.line), c.markup);
    }
}

TEST(MessageMarkup, LinesAreJoinedByLineEnds) {
    EXPECT_EQ(Message_Markup({"Fehler bei den Schraubenabst\x84nden !!", "e_z,0 = 15 mm < 26.4 mm"}),
              "Fehler bei den Schraubenabst\xC3\xA4nden !!\ne<sub>z,0</sub> = 15 mm &lt; 26.4 mm");
    EXPECT_EQ(Message_Markup({}), "");
}

}  // namespace
