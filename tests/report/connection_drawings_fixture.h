// Fixture of the connection drawings' tests: the calculation copy and every
// writer the drawings touch back at their start, the example connections,
// plot-file names in a scratch folder and readers of the captured blocks.

#ifndef GK_TESTS_REPORT_CONNECTION_DRAWINGS_FIXTURE_H
#define GK_TESTS_REPORT_CONNECTION_DRAWINGS_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/run_settings.h"
#include "base/position_info.h"
#include "drawing/plot_palette.h"
#include "drawing/section_sketch.h"
#include "listout/graphic_block.h"
#include "listout/graphic_fill_flags.h"
#include "listout/headings.h"
#include "listout/plot_file.h"
#include "listout/print_stream.h"
#include "platform/listlib/listlib.h"
#include "report/calc_connection_record.h"
#include "report/connection_drawings.h"

namespace conn_drawings_test {

inline std::string& Plot_Folder() {
    static std::string folder;
    return folder;
}

inline const char* Plot_Name_Hook(int which) {
    static std::string names[4];
    const char* tags[4] = {"0005.SPF", "005a.SPF", "005b.SPF", "005c.SPF"};
    if (which < 0 || which > 3) return "";
    names[which] = Plot_Folder() + "/P" + tags[which];
    return names[which].c_str();
}

inline const char* Unwritable_Hook(int) { return "/nonexistent-folder-of-the-test/P0005.SPF"; }

class DrawingsTest : public ::testing::Test {
protected:
    static ConnectionRecord& rec() { return CalcConnectionRecord; }

    void SetUp() override { Reset_All(); }
    void TearDown() override {
        Reset_All();
        if (!folder_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder_, ec);
        }
    }

    static void Reset_All() {
        Reset_Calc_Connection_Record();
        Reset_Connection_Drawings();
        Reset_Run_Settings();
        VuzWrt_ResetPrintStream();
        VuzWrt_ResetHeadings();
        VuzGraf_ResetState();
        VuzGraf_ResetFillFlags();
        Mirastel_ResetState();
        Listlib_Reset();
        Reset_Plot_Palette();
        Reset_Position_Info();
    }

    // The end plate of the hand example: right side only, on a beam web.
    void End_Plate_Example() {
        ConnectionRecord& r = rec();
        r.type = 2;
        r.support = 0;
        r.subcomponent_a = r.subcomponent_b = 0;
        SectionRecord& mb = r.main_beam;
        mb.kind = 0;
        mb.type = 4;
        mb.h = 400;
        mb.t_w = 10;
        mb.b_fo = mb.b_fu = 150;
        mb.t_fo = mb.t_fu = 15;
        r.main_height = 400;
        r.e_HT = 5;
        r.uniform_bolts = 0;
        r.uniform_grade = 0;
        ConnectionSide& s = r.side[0];
        s.present = 1;
        s.beam.kind = 0;
        s.beam.type = 4;
        s.beam.h = 300;
        s.beam.t_w = 7;
        s.beam.b_fo = s.beam.b_fu = 150;
        s.beam.t_fo = s.beam.t_fu = 10;
        s.beam.z_s = 150;
        s.s = 10;
        s.plates[0].t = 10;
        s.plates[0].b = 160;
        s.plates[0].l = 200;
        s.ue_o = 50;
        s.ue_u = 50;
        s.a_w = 4;
        Bolt(&s.fastener_a);
        Bolt(&s.fastener_b);
        s.n_z_ht = 2;
        s.e_z_ht[0] = 50;
        s.e_z_ht[1] = 100;
        s.n_x_ht = 2;
        s.e_x0_ht = 53;
        r.side[1].present = 0;
    }

    // The bolt M20 of the bundled examples (head 12.5, nut 19, washers 3).
    static void M20(FastenerRecord* f, int washer_sides) {
        *f = FastenerRecord{};
        f->d = 20;
        f->clearance = 2;
        f->e = 32.95;
        f->s = 30;
        f->t_k = 12.5;
        f->t_m = 19;
        f->t_p = 3;
        f->d_p = 37;
        f->washer_sides = washer_sides;
    }
    // The bundled examples' joint (see section_aa_test.cpp): an IPE400 (web
    // 8.6, flanges 180) carrying an IPE300 (web 7.1, flanges 150, root radii
    // 15) on its right, 10 mm off the web's face at 4.3 mm, both named.
    void Example_Joint(int type) {
        ConnectionRecord& r = rec();
        r.type = type;
        r.support = kSupportBeamWeb;
        r.subcomponent_a = r.subcomponent_b = 0;
        SectionRecord& mb = r.main_beam;
        mb.kind = 1;
        std::snprintf(mb.name, sizeof mb.name, "%s", "IPE400");
        mb.type = 4;
        mb.h = 400;
        mb.t_w = 8.6;
        mb.b_fo = mb.b_fu = 180;
        mb.t_fo = mb.t_fu = 13.5;
        mb.rolled = 1;
        mb.r_o = mb.r_u = 21;
        r.main_height = 400;
        r.e_HT = 4.3;
        ConnectionSide& s = r.side[0];
        s.present = 1;
        s.beam.kind = 1;
        std::snprintf(s.beam.name, sizeof s.beam.name, "%s", "IPE300");
        s.beam.type = 4;
        s.beam.h = 300;
        s.beam.t_w = 7.1;
        s.beam.b_fo = s.beam.b_fu = 150;
        s.beam.t_fo = s.beam.t_fu = 10.7;
        s.beam.rolled = 1;
        s.beam.r_o = s.beam.r_u = 15;
        s.beam.z_s = 150;
        s.s = 10;
        r.side[1].present = 0;
    }
    // The bundled example's fin plate on that joint: 10 thick, 150 high and
    // 100 long below the web, a weld of 5, one column of two bolts M20 40 mm
    // from its end, 40 and 70 apart.
    void Example_Fin_Plate() {
        Example_Joint(kTypeFinPlate);
        ConnectionSide& s = rec().side[0];
        s.plates[kFinPlate].t = 10;
        s.plates[kFinPlate].l = 100;
        s.plates[kFinPlate].b = 150;
        s.a_w = 5;
        M20(&s.fastener_a, 2);
        M20(&s.fastener_b, 2);
        s.n_y = 1;
        s.d_y[0] = 40;
        s.n_z = 2;
        s.d_z[0] = 40;
        s.d_z[1] = 70;
    }

    // Two sides of cleats bolted to both members (type 1), each 264.3 mm
    // wide on a web of 10: 5 + 109.3 (the cleat's leg) + 300/2.
    void Two_Sided_Cleats() {
        ConnectionRecord& r = rec();
        End_Plate_Example();
        r.type = 1;
        ConnectionSide& s = r.side[0];
        s.cleat.kind = 0;
        s.cleat.type = 3;
        s.cleat.h = 109.3;
        s.cleat.b_fo = 80;
        s.cleat.t_fo = 10;
        s.cleat.t_w = 10;
        s.b_a = 200;
        s.e_o = 20;  // a notch depth without the notch: only the top margin grows
        s.n_z = 2;
        s.d_z[0] = 50;
        s.d_z[1] = 100;
        s.n_y = 1;
        s.d_y[0] = 50;
        Copy_Right_To_Left();
    }

    static void Bolt(FastenerRecord* f) {
        *f = FastenerRecord{};
        f->d = 20;
        f->clearance = 2;
        f->e = 37.3;
        f->s = 32;
        f->t_k = 13;
        f->t_m = 16;
        f->t_p = 3;
        f->d_p = 37;
        f->washer_sides = 2;
    }

    static void Copy_Right_To_Left() {
        ConnectionRecord& r = rec();
        ConnectionSide& d = r.side[1];
        const ConnectionSide& s = r.side[0];
        d.present = 1;
        d.beam = s.beam;
        d.beam.nodes = nullptr;
        d.beam.lines = nullptr;
        d.beam.imported = nullptr;
        d.cleat = s.cleat;
        d.cleat.nodes = nullptr;
        d.cleat.lines = nullptr;
        d.cleat.imported = nullptr;
        for (int k = 0; k < 2; ++k) d.plates[k] = s.plates[k];
        d.b_a = s.b_a;
        d.e_o = s.e_o, d.e_u = s.e_u, d.a_o = s.a_o, d.a_u = s.a_u;
        d.s = s.s, d.ue_o = s.ue_o, d.ue_u = s.ue_u, d.h_o = s.h_o, d.h_u = s.h_u;
        d.notch_o = s.notch_o, d.notch_u = s.notch_u;
        d.fastener_a = s.fastener_a;
        d.fastener_b = s.fastener_b;
        d.n_z_ht = s.n_z_ht, d.n_x_ht = s.n_x_ht, d.e_x0_ht = s.e_x0_ht, d.p_x_ht = s.p_x_ht;
        d.n_z = s.n_z, d.n_y = s.n_y;
        for (int k = 0; k < 21; ++k) {
            d.e_z_ht[k] = s.e_z_ht[k];
            d.d_z[k] = s.d_z[k];
            d.d_y[k] = s.d_y[k];
        }
        d.a_w = s.a_w, d.a_w2 = s.a_w2;
    }

    // Plot files into a scratch folder, and the position "12A" "Halle Nord".
    // A second call within one test keeps the folder.
    void Use_Plot_Names() {
        if (folder_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "conndrawXXXXXX").string();
            std::vector<char> buf(pattern.begin(), pattern.end());
            buf.push_back('\0');
            ASSERT_NE(mkdtemp(buf.data()), nullptr);
            folder_ = buf.data();
        }
        Plot_Folder() = folder_;
        Name_Plot_Files(Plot_Name_Hook);
        const std::string title = folder_ + "/title.txt";
        std::ofstream(title) << "12A:Halle Nord\n";
        Read_Position_File(title.c_str());
    }
    void Use_Unwritable_Plot_Names() { Name_Plot_Files(Unwritable_Hook); }
    // The run settings name the four plot files as names(0) to names(3).
    static void Name_Plot_Files(const char* (*names)(int which)) {
        RunSettings settings;
        for (int which = 0; which < 4; ++which) {
            std::snprintf(settings.drawing_names[which], sizeof settings.drawing_names[which], "%s", names(which));
        }
        Set_Run_Settings(settings);
    }
    static std::string Plot_Name(int which) { return Plot_Name_Hook(which); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static int Count(const std::string& hay, const std::string& needle) {
        int n = 0;
        for (size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
        return n;
    }
    static int Count_Areas_Of_Points(const std::string& b, int n) {
        return Count(b, " 18 " + std::to_string(n) + " ");
    }

    // The extents line of every block in the bytes, in world units of the
    // block's scale: x1, x2, y1, y2.
    struct Extents {
        double x1, x2, y1, y2;
    };
    static std::vector<std::vector<double>> Block_Lines(const std::string& b) {
        std::vector<std::vector<double>> out;
        const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";
        for (size_t at = b.find(head); at != std::string::npos; at = b.find(head, at + 1)) {
            std::istringstream in(b.substr(at + head.size(), 200));
            std::vector<double> v(4);
            in >> v[0] >> v[1] >> v[2] >> v[3];
            out.push_back(v);
        }
        return out;
    }
    // The last block of the bytes began with the world rectangle (x1, y1)-
    // (x2, y2) at the writer's present scale (page cm = world · scale).
    static bool Begin_Matches(const std::string& bytes, double x1, double y1, double x2, double y2) {
        const auto lines = Block_Lines(bytes);
        if (lines.empty()) return false;
        const double f = VuzGraf_State()->x_scale;
        const std::vector<double> want = {x1 * f, x2 * f, y1 * f, y2 * f};
        if (Near(lines.back(), want)) return true;
        ADD_FAILURE() << "block " << lines.back()[0] << " " << lines.back()[1] << " " << lines.back()[2]
                      << " " << lines.back()[3] << ", expected " << want[0] << " " << want[1] << " "
                      << want[2] << " " << want[3];
        return false;
    }
    // The filled polygons of the bytes (" 18 n x y ..."), in page cm.
    struct Polygon {
        std::vector<double> x, y;
        double Width() const { return *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end()); }
        double Height() const { return *std::max_element(y.begin(), y.end()) - *std::min_element(y.begin(), y.end()); }
    };
    static std::vector<Polygon> Polygons(const std::string& b) {
        std::vector<Polygon> out;
        std::istringstream in(b);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(" 18 ", 0) != 0) continue;
            std::istringstream l(line.substr(4));
            int n = 0;
            l >> n;
            Polygon p;
            for (int i = 0; i < n; ++i) {
                double x = 0, y = 0;
                l >> x >> y;
                p.x.push_back(x);
                p.y.push_back(y);
            }
            out.push_back(p);
        }
        return out;
    }
    // The aligned texts (" 9 x y x y code «text»") and the centred turned
    // ones of the dimensions (" 10 ..."): position in page cm, alignment
    // code and text.
    struct Label {
        double x, y;
        int code;
        std::string text;
    };
    static std::vector<Label> Labels(const std::string& b) {
        std::vector<Label> out;
        std::istringstream in(b);
        std::string line;
        while (std::getline(in, line)) {
            size_t skip = 0;
            if (line.rfind(" 9 ", 0) == 0) skip = 3;
            if (line.rfind(" 10 ", 0) == 0) skip = 4;
            if (skip == 0) continue;
            const size_t open = line.find('\xAE'), close = line.rfind('\xAF');
            if (open == std::string::npos || close == std::string::npos) continue;
            std::istringstream l(line.substr(skip, open - skip));
            Label t{};
            double x2 = 0, y2 = 0;
            l >> t.x >> t.y >> x2 >> y2 >> t.code;
            t.text = line.substr(open + 1, close - open - 1);
            out.push_back(t);
        }
        return out;
    }
    static const Label* Find_Label(const std::vector<Label>& labels, const std::string& text, int nth = 0) {
        for (const Label& t : labels) {
            if (t.text == text && nth-- == 0) return &t;
        }
        return nullptr;
    }

    // The dimensions of the bytes: the dimension line between its two
    // points (the writer draws it 0.1 cm longer at each end), in page cm,
    // and its text with the text's position.
    struct Dimension {
        double x1, y1, x2, y2;
        std::string text;
        double tx, ty;
    };
    static std::vector<Dimension> Dimensions(const std::string& b) {
        std::vector<std::string> lines;
        std::istringstream in(b);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::vector<Dimension> out;
        for (size_t i = 1; i + 2 < lines.size(); ++i) {
            if (lines[i - 1] != " 52" || lines[i] != " 4 1" || lines[i + 1] != " 38 0   0" ||
                lines[i + 2].rfind(" 1  ", 0) != 0) {
                continue;
            }
            Dimension d{};
            std::istringstream l(lines[i + 2].substr(4));
            l >> d.x1 >> d.y1 >> d.x2 >> d.y2;
            const double len = std::hypot(d.x2 - d.x1, d.y2 - d.y1);
            if (len < 0.2) continue;
            const double cx = (d.x2 - d.x1) / len * 0.1, cy = (d.y2 - d.y1) / len * 0.1;
            d.x1 += cx, d.y1 += cy, d.x2 -= cx, d.y2 -= cy;
            bool text = false;
            for (size_t k = i + 3; k < lines.size() && k < i + 16 && !text; ++k) {
                if (lines[k - 1].rfind(" 14 ", 0) != 0 || lines[k].rfind(" 10 ", 0) != 0) continue;
                const auto labels = Labels(lines[k] + "\n");
                if (labels.empty()) break;
                d.text = labels[0].text;
                d.tx = labels[0].x;
                d.ty = labels[0].y;
                text = true;
            }
            if (text) out.push_back(d);
        }
        return out;
    }
    // The dimension of the bytes between the two points (either way), or null.
    static const Dimension* Find_Dimension(const std::vector<Dimension>& dims, double x1, double y1,
                                           double x2, double y2, double tol = 1e-5) {
        for (const Dimension& d : dims) {
            if (Near({d.x1, d.y1, d.x2, d.y2}, {x1, y1, x2, y2}, tol) ||
                Near({d.x1, d.y1, d.x2, d.y2}, {x2, y2, x1, y1}, tol)) {
                return &d;
            }
        }
        return nullptr;
    }

    static bool Near(const std::vector<double>& a, const std::vector<double>& b, double tol = 2e-6) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::fabs(a[i] - b[i]) > tol) return false;
        }
        return true;
    }


private:
    std::string folder_;
};

}  // namespace conn_drawings_test

#endif
