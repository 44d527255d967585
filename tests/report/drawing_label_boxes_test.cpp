// The texts of the list's drawings stand apart: read back from the graphic
// commands a list holds, every text takes the box the list viewer sets it
// in (its width in the viewer's face, its capital height, its anchor,
// alignment and angle, turned half round where it would stand upside
// down), and
//   - no dimension's number (with its tenth) overlaps another text;
//   - no extension line of a dimension runs through a dimension's number.
// Checked over the drawings of the bundled examples' lists and over views
// whose chains are crowded: an end plate with both notches and lower notches
// ending past, just past and before the flange's edge, the fin plate.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "listout/label_placement.h"
#include "report/connection_drawings.h"
#include "support/list_capture.h"
#include "connection_drawings_fixture.h"

namespace {

using conn_drawings_test::DrawingsTest;

constexpr double kPi = 3.141592653589793;
// Two boxes that share less than this (cm) in either direction do not
// overlap: the drawn digits keep a margin of their own within their cells.
constexpr double kTolerance = 0.01;

struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Box Union(const Box& a, const Box& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

bool Overlap(const Box& a, const Box& b) {
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > kTolerance &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > kTolerance;
}

// Whether the segment runs through the box shrunk by the tolerance.
bool Crosses(const Box& b, double x1, double y1, double x2, double y2) {
    const double bx1 = b.x1 + kTolerance, by1 = b.y1 + kTolerance, bx2 = b.x2 - kTolerance, by2 = b.y2 - kTolerance;
    if (bx1 >= bx2 || by1 >= by2) return false;
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - bx1, bx2 - x1, y1 - by1, by2 - y1};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return t1 - t0 > 1e-9;
}

struct Label {
    Box box;
    std::string text;
    bool dimension = false;
    int group = -1;
    int line = 0;
};
struct Segment {
    double x1, y1, x2, y2;
    int group;
};
struct Drawing {
    int line = 0;  // the list line of its "#SHOWGRAFIC"
    std::vector<Label> labels;
    std::vector<Segment> segments;
    std::vector<int> dimension_groups;  // groups that wrote a dimension's number
};

// The box of a text at the page point (cm, y down) in the viewer's
// alignment h (0 start, 1 centre, 2 end) and v (0 top, 1 middle, 2 base
// line), turned by the angle (degrees, counter-clockwise).
Box Text_Box(double x, double y, int h, int v, double angle, const std::string& text, double height) {
    double turn = std::fmod(angle, 360.0);
    if (turn > 180.0) turn -= 360.0;
    if (turn <= -180.0) turn += 360.0;
    if (turn > 90.0 + 1e-6 || turn < -90.0 + 1e-6) {
        turn += turn > 0 ? -180.0 : 180.0;
        h = 2 - h;
        v = 2 - v;
    }
    const double w = Label_Text_Width(text.c_str(), height);
    const double lx[2] = {h == 1 ? -w / 2 : h == 2 ? -w : 0.0, h == 1 ? w / 2 : h == 2 ? 0.0 : w};
    const double ly[2] = {v == 0 ? 0.0 : v == 1 ? -height / 2 : -height, v == 0 ? height : v == 1 ? height / 2 : 0.0};
    const double a = turn * kPi / 180.0, c = std::cos(a), s = std::sin(a);
    Box b{1e300, 1e300, -1e300, -1e300};
    for (double px : lx) {
        for (double py : ly) {
            const double X = x + px * c + py * s, Y = y - px * s + py * c;
            b = Union(b, Box{X, Y, X, Y});
        }
    }
    return b;
}

// The text between the list's delimiters of a text command.
std::string Enclosed(const std::string& line) {
    const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
    if (open == std::string::npos || close == std::string::npos || close < open) return std::string();
    return line.substr(open + 1, close - open - 1);
}

void Alignment_Of(int code, int* h, int* v) {
    *h = (code & 0x01) ? 0 : (code & 0x04) ? 2 : 1;
    *v = (code & 0x08) ? 0 : (code & 0x20) ? 2 : 1;
}

// The drawings of a list: each graphic block's texts and lines.
std::vector<Drawing> Read_Drawings(const std::string& list) {
    std::vector<std::string> lines;
    std::istringstream in(list);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::vector<Drawing> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != "#SHOWGRAFIC") continue;
        Drawing d;
        d.line = static_cast<int>(i + 1);
        size_t k = i + 1;
        while (k < lines.size() && lines[k] != "-1") ++k;  // the captions
        if (++k >= lines.size()) break;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        std::istringstream(lines[k]) >> x1 >> x2 >> y1 >> y2;
        const double xs = x2 >= x1 ? 1.0 : -1.0, ys = y1 >= y2 ? 1.0 : -1.0;  // to page cm, y down
        struct State {
            double height = 0.25, angle = 0.0;  // the viewer's text height before a " 13"
        } g;
        std::vector<State> saved;
        std::vector<int> groups;
        std::vector<bool> dimension_start;  // for each open group: a dimension's
        int next_group = 0;
        int last_number = -1;  // the label of the group's number, for its tenth
        for (++k; k < lines.size() && lines[k] != "-1"; ++k) {
            const std::string& l = lines[k];
            if (l.empty() || l[0] == '#') continue;
            std::istringstream w(l);
            int cmd = 0;
            if (!(w >> cmd)) continue;
            const int group = groups.empty() ? -1 : groups.back();
            switch (cmd) {
                case 30:
                    saved.push_back(g);
                    groups.push_back(next_group++);
                    last_number = -1;
                    // A dimension begins so: its line weight, a solid line, its line.
                    dimension_start.push_back(k + 4 < lines.size() && lines[k + 1] == " 52" && lines[k + 2] == " 4 1" &&
                                              lines[k + 3] == " 38 0   0" && lines[k + 4].rfind(" 1  ", 0) == 0);
                    break;
                case 31:
                    if (!saved.empty()) {
                        g = saved.back();
                        saved.pop_back();
                    }
                    if (!groups.empty()) groups.pop_back();
                    if (!dimension_start.empty()) dimension_start.pop_back();
                    last_number = -1;
                    break;
                case 13: w >> g.height; break;
                case 14: w >> g.angle; break;
                case 1: {
                    Segment s{};
                    w >> s.x1 >> s.y1 >> s.x2 >> s.y2;
                    s.x1 *= xs, s.x2 *= xs, s.y1 *= ys, s.y2 *= ys;
                    s.group = group;
                    d.segments.push_back(s);
                    break;
                }
                case 2:
                case 3: {
                    double x = 0, y = 0;
                    w >> x >> y;
                    const std::string text = Enclosed(l);
                    if (text.find_first_not_of(' ') == std::string::npos) break;
                    const Box b = Text_Box(xs * x, ys * y, 0, 2, cmd == 3 ? g.angle : 0.0, text, g.height);
                    if (cmd == 3 && last_number >= 0) {
                        // The tenth after a dimension's number: one label with it.
                        d.labels[static_cast<size_t>(last_number)].box =
                            Union(d.labels[static_cast<size_t>(last_number)].box, b);
                        d.labels[static_cast<size_t>(last_number)].text += "." + text;
                        break;
                    }
                    d.labels.push_back(Label{b, text, false, group, static_cast<int>(k + 1)});
                    break;
                }
                case 9:
                case 10: {
                    double xa = 0, ya = 0, xb = 0, yb = 0;
                    int code = 0;
                    w >> xa >> ya >> xb >> yb >> code;
                    xa *= xs, xb *= xs, ya *= ys, yb *= ys;
                    int h = 0, v = 0;
                    Alignment_Of(code, &h, &v);
                    const double x = h == 0 ? std::min(xa, xb) : h == 2 ? std::max(xa, xb) : (xa + xb) / 2;
                    const double y = v == 0 ? std::min(ya, yb) : v == 2 ? std::max(ya, yb) : (ya + yb) / 2;
                    const double angle = (cmd == 10 ? g.angle : 0.0) + ((code & 0x100) ? 90.0 : 0.0);
                    const std::string text = Enclosed(l);
                    const bool number = cmd == 10 && group >= 0 && dimension_start.back();
                    d.labels.push_back(
                        Label{Text_Box(x, y, h, v, angle, text, g.height), text, number, group, static_cast<int>(k + 1)});
                    if (number) {
                        last_number = static_cast<int>(d.labels.size()) - 1;
                        d.dimension_groups.push_back(group);
                    }
                    break;
                }
                default: break;
            }
        }
        out.push_back(d);
        i = k;
    }
    return out;
}

// The extension lines of the dimensions: in a group that wrote a number,
// the lines square to its first line (the dimension line).
std::vector<Segment> Extension_Lines(const Drawing& d) {
    std::vector<Segment> out;
    for (const int group : d.dimension_groups) {
        const Segment* first = nullptr;
        for (const Segment& s : d.segments) {
            if (s.group != group) continue;
            if (first == nullptr) {
                first = &s;
                continue;
            }
            const double ax = first->x2 - first->x1, ay = first->y2 - first->y1;
            const double bx = s.x2 - s.x1, by = s.y2 - s.y1;
            const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
            if (la < 1e-9 || lb < 1e-9) continue;
            // Square to it and six sizes long (the writer's 0.1 cm size):
            // not a section mark's line of the same group.
            if (std::fabs(ax * bx + ay * by) / (la * lb) < 1e-6 && std::fabs(lb - 0.6) < 0.01) out.push_back(s);
        }
    }
    return out;
}

// What stands in the way, one line each: "list line: 75.7 over 14.3".
std::vector<std::string> Faults(const std::string& list) {
    std::vector<std::string> faults;
    for (const Drawing& d : Read_Drawings(list)) {
        const std::vector<Segment> extensions = Extension_Lines(d);
        for (size_t a = 0; a < d.labels.size(); ++a) {
            const Label& A = d.labels[a];
            if (!A.dimension) continue;
            for (size_t b = 0; b < d.labels.size(); ++b) {
                const Label& B = d.labels[b];
                if (b == a || (B.dimension && b < a)) continue;
                if (Overlap(A.box, B.box)) {
                    faults.push_back(std::to_string(A.line) + ": \"" + A.text + "\" over \"" + B.text + "\" (" +
                                     std::to_string(B.line) + ")");
                }
            }
            for (const Segment& s : extensions) {
                if (Crosses(A.box, s.x1, s.y1, s.x2, s.y2)) {
                    faults.push_back(std::to_string(A.line) + ": \"" + A.text + "\" on an extension line");
                    break;
                }
            }
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += s + "\n";
    return out;
}

std::string File_Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class DrawingLabelBoxes : public DrawingsTest {
protected:
    // The three drawings of the record, as the print run writes them.
    std::string Drawings_Of_Record() {
        ListCapture cap;
        Set_Draw_Section_AA(1);
        Set_Draw_Sections_BC(rec().subcomponent_b == 0);
        const double scale = Draw_Connection_View(cap.stream(), 0, rec().print_control.drawing_scale);
        Draw_Section_AA(cap.stream(), 0, scale);
        Draw_Sections_BB_CC(cap.stream(), 0, scale);
        return cap.bytes();
    }
    // Both notches on the right side: 40 deep, the upper one 90 long.
    void Both_Notches(double lower_length) {
        ConnectionSide& s = rec().side[kSideRight];
        s.notch_o = s.notch_ep_o = 1;
        s.notch_u = s.notch_ep_u = 1;
        s.e_o = s.e_u = 40.0;
        s.a_o = 90.0;
        s.a_u = lower_length;
        s.r_notch = 8.5;
    }
};

TEST_F(DrawingLabelBoxes, TheReaderSeesTheBoxesItIsMeantToSee) {
    // A dimension's number and its tenth are one label; a text beside it
    // is found over it, and its own extension line through it.
    const std::string list =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 10 0\n"
        " 30\n 52\n 4 1\n 38 0   0\n 1  1 1 3 1\n 1  1 1.4 1 0.8\n 1  3 1.4 3 0.8\n 13 0.21\n 14 -180 0\n"
        " 10 2 1.16 2 1.16 210 \xAE" "41\xAF\n 13 0.1575\n 14 -180 0\n 3 2.6 1.05 \xAE" "3\xAF\n 31\n"
        " 13 0.21\n 9 2.1 1.2 2.1 1.2 201 \xAE" "IPE300\xAF\n"
        " 30\n 52\n 4 1\n 38 0   0\n 1  4 1 5 1\n 1  4 1.4 4 0.8\n 1  5 1.4 5 0.8\n 13 0.21\n 14 -180 0\n"
        " 10 4.5 1.16 4.5 1.16 210 \xAE" "25\xAF\n 31\n"
        "-1\n";
    const auto drawings = Read_Drawings(list);
    ASSERT_EQ(drawings.size(), 1u);
    ASSERT_EQ(drawings[0].labels.size(), 3u);
    EXPECT_EQ(drawings[0].labels[0].text, "41.3");
    EXPECT_TRUE(drawings[0].labels[0].dimension);
    EXPECT_FALSE(drawings[0].labels[1].dimension);
    EXPECT_EQ(Extension_Lines(drawings[0]).size(), 4u);
    const std::string faults = Joined(Faults(list));
    EXPECT_NE(faults.find("\"41.3\" over \"IPE300\""), std::string::npos) << faults;
    // "25" at the middle of 4 to 5 is 0.5 wide: clear of its lines.
    EXPECT_EQ(faults.find("\"25\""), std::string::npos) << faults;
}

TEST_F(DrawingLabelBoxes, TheBundledExamplesDrawingsKeepTheirNumbersApart) {
    for (const char* example : {"cleats_bolted", "cleats_bolted_welded", "end_plate", "fin_plate"}) {
        SCOPED_TRACE(example);
        const std::string list = File_Bytes(std::string(GK_SOURCE_DIR) + "/examples/" + example + "/POS1_01.VUZ");
        ASSERT_FALSE(list.empty());
        ASSERT_GE(Read_Drawings(list).size(), 3u);
        EXPECT_EQ(Joined(Faults(list)), "");
    }
}

TEST_F(DrawingLabelBoxes, CrowdedChainsKeepTheirNumbersApart) {
    struct Case {
        const char* name;
        int joint;  // 0 end plate of the bundled joint, 1 its fin plate
        double lower_notch;  // 0: no notch
        double scale;
    };
    const Case cases[] = {
        {"end plate, lower notch 117 (41.3 past the flange)", 0, 117.0, 7.5},
        {"end plate, lower notch 80 (4.3 past the flange)", 0, 80.0, 7.5},
        {"end plate, lower notch 20 (inside the flange)", 0, 20.0, 7.5},
        {"end plate, lower notch 50, automatic scale", 0, 50.0, 0.0},
        {"fin plate, lower notch 100", 1, 100.0, 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_All();
        {
            Example_Joint(c.joint == 0 ? kTypeEndPlate : kTypeFinPlate);
            if (c.joint == 0) {
                ConnectionSide& s = rec().side[kSideRight];
                s.plates[kEndPlate].t = 10;
                s.plates[kEndPlate].b = 170;
                s.plates[kEndPlate].l = 150;
                s.ue_o = 60;
                s.ue_u = 90;
                s.a_w = 4;
                M20(&s.fastener_a, 2);
                M20(&s.fastener_b, 2);
                s.n_z_ht = 2;
                s.e_z_ht[0] = 40;
                s.e_z_ht[1] = 70;
                s.n_x_ht = 2;
                s.e_x0_ht = 40;
            } else {
                Example_Fin_Plate();
            }
        }
        if (c.lower_notch > 0.0) Both_Notches(c.lower_notch);
        rec().print_control.drawing_scale = c.scale;
        const std::string list = Drawings_Of_Record();
        ASSERT_GE(Read_Drawings(list).size(), 2u);
        EXPECT_EQ(Joined(Faults(list)), "");
    }
}

}  // namespace
