// A screen device for layout tests: it keeps the texts that are on the
// screen now, each with the box its letters take, and tells what an
// engineer could not read: a text over another text, a text that runs into
// its neighbour on the same line without a blank, a text cut by the view it
// was drawn in or by the edge of its sheet, a text partly painted over by a
// later fill (a number field laid over a label), a text that starts on a
// fill (a band, a button, a field) and runs out of it. The window layer's
// device paints as well, so the surface can be written as a PNG.
//
//     LayoutScreen screen;               // installed until it goes
//     Build_And_Show_The_Sheet();
//     EXPECT_EQ(Joined(screen.Faults()), "");
//
// A text's box: from its first to its last character that is not blank, as
// wide as the screen's width function (pxQTxX) makes them in the font the
// text was drawn in, and from RFONT_HEIGHT - 6 rows above its base line to 2
// below (the rows the glyphs of the sheet fonts ink, accents and descenders
// included). Turned texts turn their box. A fill that covers a text's whole
// visible part wipes it out; a bold or shadowed text (the same text drawn
// again a pixel beside) counts once. The fill a text stands on is the latest
// opaque fill under its first letter. Restoring saved pixels (a sheet taken
// away) brings back the texts that were under it and drops the fills made
// over them since.

#ifndef GK_TESTS_SUPPORT_LAYOUT_SCREEN_H
#define GK_TESTS_SUPPORT_LAYOUT_SCREEN_H

#include <map>
#include <string>
#include <vector>

#include "platform/window/screen_device.h"

struct ScreenBox {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive; empty when x2 < x1 or y2 < y1
    bool Empty() const { return x2 < x1 || y2 < y1; }
    bool Inside(const ScreenBox& o) const { return x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2; }
    bool Meets(const ScreenBox& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
    ScreenBox Cut(const ScreenBox& o) const;
    std::string Str() const;
};

struct ShownText {
    std::string text;    // as drawn (code page 850)
    ScreenBox box;       // all of it
    ScreenBox visible;   // the part inside the view it was drawn in
    int baseline = 0;    // the anchor's y (turned texts: -1)
    int cell = 0;        // the width of a character of its font
    std::string cut;     // why part of it is not shown, empty when all is
    std::string covered; // the fill laid over part of it, empty when none
    std::string outside; // the fill it stands on and runs out of, empty when none
    std::string Str() const;  // "\"text\" [x1,y1 - x2,y2]" (the text in UTF-8)
};

class LayoutScreen : public CairoScreenDevice {
public:
    LayoutScreen();
    ~LayoutScreen() override;
    LayoutScreen(const LayoutScreen&) = delete;
    LayoutScreen& operator=(const LayoutScreen&) = delete;

    // The texts on the screen now, in the order they were drawn.
    const std::vector<ShownText>& Texts() const { return texts_; }
    // What cannot be read on the screen now, one line each, naming the
    // texts and their boxes; empty when every text is clear.
    std::vector<std::string> Faults() const;
    // The texts whose visible part lies in the box.
    std::vector<ShownText> Texts_In(const ScreenBox& box) const;
    void Forget() { texts_.clear(); }

    void Cls() override;
    int SBop(int operation) override;
    void SFA(int style) override;
    void SUFA(const int* rows) override;
    void Rect(int x1, int y1, int x2, int y2) override;
    void Text(int x, int y, const char* text, int length) override;
    void BTxt(int x1, int y1, int x2, int y2, const char* text, int length, int code) override;
    void Save(int x, int y, int width, int height, unsigned char* pixels) override;
    void Restore(int x, int y, int width, int height, const unsigned char* pixels) override;

private:
    void Add(const char* text, int length, int ax, int ay, int code);
    ScreenDevice* previous_;
    std::vector<ShownText> texts_;
    std::vector<ScreenBox> fills_;  // the opaque fills on the screen, oldest first
    bool opaque_ = true;  // fills paint over what is under them (no pattern, no exclusive-or)
    bool pattern_ = false;
    bool xor_ = false;
    std::map<const unsigned char*, std::vector<ShownText>> saved_;
    std::map<const unsigned char*, size_t> saved_fills_;  // the number of fills when the pixels were saved
};

// The lines joined, one a line, for a test's message.
std::string Joined(const std::vector<std::string>& lines);

#endif
