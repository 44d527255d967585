// Widths of the texts of drawings (see the header).
//
// The table holds the advance widths of the characters the viewer shows
// for the 256 list bytes (Font_Char), regular and bold, as the text
// layout measures them unhinted; the viewer's tests compare every entry
// with the layout. A text without markup is summed byte by byte; one with
// markup goes through the viewer's own markup parser, and its characters are
// found again among the bytes' characters (a table built on first use).

#include "platform/window/viewer/vuz_text_widths.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/listlib/list_bytes.h"
#include "platform/window/font_chars.h"
#include "platform/window/viewer/vuz_markup.h"

namespace {

// Adds up the width of a drawing text from fixed advances, in whole units of 1/2048 em, and turns
// the sum into ems only at the end. Text without a markup escape is looked up directly by list
// byte, in the regular weight. Text with one is parsed into UTF-8 and styled spans; each span is
// decoded character by character, mapped back to a list byte for its advance, and scaled by its
// style. That reverse mapping is the only state kept between calls: it is filled by the first
// lookup that needs it and only read afterwards.
constexpr double kUnitsPerEm = 2048.0;
// A tab is 8 * 651 = 5208 units in regular and 8 * 713 = 5704 in bold. Both measuring paths must
// use this same rule, because the table's own entry for the tab byte is just one blank wide.
constexpr int kTabBlanks = 8;

// {regular, bold} advance of each list byte, 1/2048 em; eight bytes a row
// from 0x00.
constexpr short kAdvance[256][2] = {
    {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713},
    {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713},
    {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713},
    {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713}, {651, 713},
    {651, 713}, {821, 934}, {942, 1067}, {1716, 1716}, {1303, 1425}, {1946, 2052}, {1597, 1786}, {563, 627},
    {799, 936}, {799, 936}, {1024, 1071}, {1716, 1716}, {651, 778}, {739, 850}, {651, 778}, {690, 748},
    {1303, 1425}, {1303, 1425}, {1303, 1425}, {1303, 1425}, {1303, 1425}, {1303, 1425}, {1303, 1425}, {1303, 1425},
    {1303, 1425}, {1303, 1425}, {690, 819}, {690, 819}, {1716, 1716}, {1716, 1716}, {1716, 1716}, {1087, 1188},
    {2048, 2048}, {1401, 1585}, {1405, 1561}, {1430, 1503}, {1577, 1700}, {1294, 1399}, {1178, 1399}, {1587, 1681},
    {1540, 1714}, {604, 762}, {604, 762}, {1343, 1587}, {1141, 1305}, {1767, 2038}, {1532, 1714}, {1612, 1741},
    {1235, 1501}, {1612, 1741}, {1423, 1577}, {1300, 1475}, {1251, 1397}, {1499, 1663}, {1401, 1585}, {2025, 2259},
    {1403, 1579}, {1251, 1483}, {1403, 1485}, {799, 936}, {690, 748}, {799, 936}, {1716, 1716}, {1024, 1024},
    {1024, 1024}, {1255, 1382}, {1300, 1466}, {1126, 1214}, {1300, 1466}, {1260, 1389}, {721, 891}, {1300, 1466},
    {1298, 1458}, {569, 702}, {569, 702}, {1186, 1362}, {569, 702}, {1995, 2134}, {1298, 1458}, {1253, 1407},
    {1300, 1466}, {1300, 1466}, {842, 1010}, {1067, 1219}, {803, 979}, {1298, 1458}, {1212, 1335}, {1675, 1892},
    {1212, 1321}, {1212, 1335}, {1075, 1192}, {1303, 1458}, {690, 748}, {1303, 1458}, {1716, 1716}, {651, 713},
    {1430, 1503}, {1298, 1458}, {1260, 1389}, {1255, 1382}, {1255, 1382}, {1255, 1382}, {1255, 1382}, {1126, 1214},
    {1716, 1716}, {2748, 2949}, {1260, 1389}, {569, 702}, {1233, 1233}, {569, 702}, {1401, 1585}, {1401, 1585},
    {1294, 1399}, {2011, 2146}, {1995, 2222}, {1253, 1407}, {1253, 1407}, {1253, 1407}, {1298, 1458}, {1298, 1458},
    {1212, 1335}, {1612, 1741}, {1499, 1663}, {1253, 1407}, {1303, 1425}, {1612, 1741}, {1716, 1716}, {721, 891},
    {1255, 1382}, {569, 702}, {1253, 1407}, {1401, 1585}, {1298, 1458}, {1612, 1741}, {965, 1155}, {965, 1155},
    {1087, 1188}, {2048, 2048}, {1716, 1716}, {1985, 2120}, {1985, 2120}, {821, 934}, {1253, 1323}, {1253, 1323},
    {1253, 1407}, {1575, 1575}, {1294, 1399}, {1233, 1233}, {1233, 1233}, {1401, 1585}, {1401, 1585}, {1401, 1585},
    {1351, 1626}, {1233, 1233}, {1350, 1407}, {1307, 1466}, {1183, 1321}, {1114, 1210}, {1107, 1140}, {1233, 1233},
    {1212, 1395}, {1298, 1458}, {1233, 1233}, {1233, 1233}, {1233, 1233}, {1212, 1296}, {1303, 1507}, {1144, 1395},
    {1233, 1233}, {1233, 1620}, {1268, 1353}, {1300, 1466}, {1298, 1595}, {1233, 1233}, {1233, 1233}, {1303, 1303},
    {1715, 1780}, {1587, 1716}, {1294, 1399}, {1114, 1210}, {1294, 1399}, {569, 702}, {1233, 1307}, {604, 762},
    {604, 762}, {1233, 1233}, {1612, 1741}, {1575, 1575}, {1575, 1575}, {690, 748}, {604, 762}, {1575, 1575},
    {1350, 1407}, {1290, 1473}, {1612, 1741}, {1612, 1741}, {1253, 1407}, {1612, 1741}, {1303, 1507}, {1300, 1466},
    {1239, 1511}, {1499, 1663}, {1499, 1663}, {1499, 1663}, {1706, 1706}, {1251, 1483}, {1024, 1024}, {1024, 1024},
    {0, 0}, {1716, 1716}, {1716, 1716}, {1716, 1716}, {1303, 1303}, {1024, 1024}, {1716, 1716}, {1716, 1716},
    {1024, 1024}, {1024, 1024}, {821, 897}, {821, 897}, {821, 897}, {821, 897}, {1935, 1935}, {651, 713},
};

// The characters the bytes show, sorted, each with its byte; built once.
std::vector<std::pair<char32_t, unsigned char>> g_chars;

// Takes the tab before the search, since the table would give it a single blank's width. The
// result is unscaled; the caller applies the factors for small text and indexes.
int Char_Units(char32_t c, int bold) {
    if (c == U'\t') return kTabBlanks * kAdvance[' '][bold ? 1 : 0];
    if (g_chars.empty()) {
        for (int b = 0; b < 256; ++b) g_chars.emplace_back(Font_Char(static_cast<unsigned char>(b)), b);
        // Pairs sort by character and then by byte, so where several bytes show one character the
        // lowest byte comes first. The search below starts from byte 0 and therefore settles on
        // that one.
        std::sort(g_chars.begin(), g_chars.end());
    }
    auto it = std::lower_bound(g_chars.begin(), g_chars.end(), std::make_pair(c, static_cast<unsigned char>(0)));
    // A full em, 2048 units, in either weight.
    if (it == g_chars.end() || it->first != c) return static_cast<int>(kUnitsPerEm);  // no list byte shows it
    return kAdvance[it->second][bold ? 1 : 0];
}

// The next code point of UTF-8 text at *i (advanced past it).
char32_t Next_Char(const std::string& s, std::size_t* i) {
    // The caller must ensure *i < s.size(); nothing here checks it.
    const unsigned char b0 = static_cast<unsigned char>(s[*i]);
    // The lead byte tells how many bytes follow. For 0xC3 0xA4 one follows: 0xC3 & 0x1F is 3, and
    // (3 << 6) | 0x24 gives 0xE4.
    int more = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    char32_t c = more == 0 ? b0 : more == 1 ? (b0 & 0x1F) : more == 2 ? (b0 & 0x0F) : (b0 & 0x07);
    ++*i;
    // The size check ends a sequence cut off by the end of the text; the bits read so far are then
    // returned.
    for (; more > 0 && *i < s.size(); --more, ++*i) c = (c << 6) | (static_cast<unsigned char>(s[*i]) & 0x3F);
    return c;
}

}  // namespace

// Gives the bare table entry, so a tab byte yields 651 or 713 here and not eight blanks.
int Vuz_Drawing_Advance_Units(unsigned char byte, int bold) { return kAdvance[byte][bold ? 1 : 0]; }

// Multiply the result by the font size, which is the capital height divided by kVuzCapHeightPerEm.
// A regular "A" is 1401 / 2048 = 0.684 em; at a text height of 0.3 cm that is 0.684 * 0.3 / 0.729,
// about 0.28 cm.
double Vuz_Drawing_Text_Ems(const char* bytes, std::size_t n) {
    if (bytes == nullptr || n == 0) return 0.0;
    if (std::memchr(bytes, static_cast<unsigned char>(kMarkupEscape), n) == nullptr) {
        long units = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Where char is signed, bytes from 0x80 up would otherwise become negative indexes.
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            units += b == '\t' ? kTabBlanks * kAdvance[' '][0] : kAdvance[b][0];
        }
        return static_cast<double>(units) / kUnitsPerEm;
    }
    VuzStyledText text;
    Vuz_Parse_Markup(bytes, n, &text);
    double ems = 0.0;
    // Only characters inside a span add to the width, each span with its own weight and scale.
    for (const VuzSpan& s : text.spans) {
        double scale = 1.0;
        if (s.style & kVuzStyleSmall) scale *= kVuzSmallScale;
        // The factors multiply: a small subscript is set at 0.85 * 0.7 = 0.595. A bold subscript
        // "A" adds 0.7 * 1585 / 2048, about 0.54 em.
        if (s.style & (kVuzStyleSubscript | kVuzStyleSuperscript)) scale *= kVuzIndexScale;
        const int bold = (s.style & kVuzStyleBold) ? 1 : 0;
        long units = 0;
        // Keeps Next_Char within the text if a span reaches beyond it.
        const std::size_t end = std::min(static_cast<std::size_t>(s.end), text.utf8.size());
        // Next_Char moves i on by at least one byte, so the loop needs no step of its own and
        // ends.
        for (std::size_t i = static_cast<std::size_t>(s.start); i < end;) {
            units += Char_Units(Next_Char(text.utf8, &i), bold);
        }
        ems += scale * static_cast<double>(units) / kUnitsPerEm;
    }
    return ems;
}
