// Printed descriptions of materials: grade lines, value lines, stainless
// notes, aluminium and concrete.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "material/material_record.h"
#include "material_test_support.h"
#include "support/list_capture.h"

namespace {

class MaterialPrint : public ::testing::Test {
protected:
    std::string Printed(const MaterialRecord& m, int flags, int with_values, const char* suffix, bool full = false) {
        ListCapture cap;
        if (full) {
            Print_Material_Full(&m, cap.stream(), flags, with_values, suffix);
        } else {
            Print_Material(&m, cap.stream(), flags, with_values, suffix);
        }
        VuzWrt_EndText(cap.stream());
        return Text_Lines(cap.bytes());
    }
    AnnexScope annex;
};

MaterialRecord Checked(int kind, int index, double t = 10) {
    MaterialRecord m;
    Init_Material(&m);
    m.kind = kind;
    m.index = index;
    Check_Material(&m, t, nullptr, 0, nullptr);
    return m;
}

TEST_F(MaterialPrint, GradeLineAlone) {
    MaterialRecord m = Checked(kMaterialEn, 0);
    ListCapture cap;
    Print_Material(&m, cap.stream(), 0, 0, "");
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(cap.bytes(), std::string("\n#SHOWPARA\n0x0\n4\n-1\n ") + cp850("Stahlgüte S235") +
                               "\n#END_OF_TEXT\n0x0\n-1\n");
    Print_Material(nullptr, cap.stream(), 0, 0, "");
    Print_Material(&m, nullptr, 0, 0, "");
}

TEST_F(MaterialPrint, ValueLines) {
    MaterialRecord m = Checked(kMaterialEn, 2);
    std::snprintf(m.name, sizeof m.name, "%s", cp850("  Träger  "));
    EXPECT_EQ(Printed(m, 2 | 4 | 128, 1, "b"),
              cp850("Stahlgüte S355  (Träger), Rechenparameter:\n"
                    "char. Streckgrenze f╬\\yb╬r = 355.0 N/mm²\n"
                    "char. Zugfestigkeit f╬\\ub╬r = 490.0 N/mm²\n"
                    "Korrelationsbeiwert für Kehlnähte β╬\\wb╬r = 0.90\n"
                    "Elastizitätsmodul E╬\\b╬r = 210000.0 N/mm²\n"
                    "Temperaturausdehnungskoeffizient α╬\\Tb╬r = 1.20╬/.╬r10╬/-5╬r 1/K\n"));

    MaterialRecord user = Checked(kMaterialEn, 0);
    user.user_values = 1;
    user.fy1 = 250, user.fu1 = 380;
    Check_Material(&user, 10, nullptr, 0, nullptr);
    EXPECT_EQ(Printed(user, 0, 0, ""),
              cp850("Stahlparameter:\nchar. Streckgrenze f╬\\y╬r = 250.0 N/mm²\n"
                    "char. Zugfestigkeit f╬\\u╬r = 380.0 N/mm²\n"));
}

TEST_F(MaterialPrint, StainlessGradesCarryTheirNote) {
    const MaterialRecord m = Checked(kMaterialEn, 26);
    const std::string note = std::string(cp850("Edelstahl: Eine Eignungsprüfung durch das Programm erfolgt nicht ")) +
                             kNote + "\n";
    EXPECT_EQ(Printed(m, 0, 0, ""), cp850("Stahlgüte 1.4301 (Edelstahl)\n") + note);
    EXPECT_EQ(Printed(m, 0, 1, "", true),
              cp850("Stahlgüte 1.4301, Edelstahl, Rechenparameter:\n"
                    "char. Streckgrenze f╬\\y,t≤40mm╬r = 210.0 N/mm²,  f╬\\y,t≤80mm╬r = 0.0 N/mm²,  "
                    "f╬\\y,t>80mm╬r = 0.0 N/mm²\n"
                    "char. Zugfestigkeit f╬\\u,t≤40mm╬r = 520.0 N/mm²,  f╬\\u,t≤80mm╬r = 0.0 N/mm²,  "
                    "f╬\\u,t>80mm╬r = 0.0 N/mm²\n"));
    EXPECT_EQ(Printed(Checked(kMaterialEn, 0), 4, 1, "", true),
              cp850("Stahlgüte S235, Rechenparameter:\nchar. Streckgrenze f╬\\y╬r = 235.0 N/mm²\n"
                    "char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²\nElastizitätsmodul E╬\\╬r = 210000.0 N/mm²\n"));
    EXPECT_EQ(Printed(Checked(kMaterialEn, 0), 4, 0, "", true), cp850("Stahlgüte S235\n"));
}

TEST_F(MaterialPrint, AluminiumEndsWithTheBucklingClass) {
    const MaterialRecord m = Checked(kMaterialAluminium, 37);
    EXPECT_EQ(Printed(m, 4, 1, ""),
              cp850("Legierung 6061, T6/T651, Rechenparameter:\n"
                    "char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 240.0 N/mm²\n"
                    "char. Zugfestigkeit f╬\\u╬r = 290.0 N/mm²\n"
                    "Elastizitätsmodul E╬\\╬r = 70000.0 N/mm²\nBeulklasse A\n"));
    EXPECT_EQ(Printed(Checked(kMaterialAluminium, 0), 0, 0, ""), "Legierung 3004, H14\n");
    EXPECT_EQ(Printed(Checked(kMaterialAluminium, 0), 0, 1, "", true).substr(0, 35),
              "Legierung 3004, H14, Rechenparamete");
    MaterialRecord other = Checked(kMaterialEn, 0);
    other.kind = 5;
    EXPECT_EQ(Printed(other, 0, 1, ""), "");
}

TEST_F(MaterialPrint, Concrete) {
    MaterialRecord m;
    Init_Material(&m);
    m.user_values = 1;
    m.fy = 30;
    std::snprintf(m.name, sizeof m.name, "C30/37");
    ListCapture cap;
    Print_Concrete_Material(&m, cap.stream(), 0);
    m.user_values = 0;
    Print_Concrete_Material(&m, cap.stream(), 0);  // the line is ended all the same
    VuzWrt_EndText(cap.stream());
    EXPECT_EQ(Text_Lines(cap.bytes()),
              cp850("C30/37, Betonparameter: char. Druckfestigkeit f╬\\ck╬r = 30.0 N/mm²\nC30/37\n"));
}

}  // namespace
