// Helpers of the weld and component tests, on top of those of the material
// tests (Text_Lines, AnnexScope, the colour codes): a scope that also leaves
// batch mode off, plates of a grade-list steel, and text files in memory to
// read blocks from.

#ifndef GK_TESTS_COMPONENT_SUPPORT_H
#define GK_TESTS_COMPONENT_SUPPORT_H

#include <cstdio>
#include <string>

#include "base/run_switches.h"
#include "material/material_test_support.h"
#include "material/plate_record.h"

// The material tests' annex scope (the Eurocode 3 variant 0 unless a test
// switches it, fresh print stream and markup), with batch mode off before
// and after: some tests switch it on.
class ComponentScope {
public:
    ComponentScope() { Reset_Run_Switches(); }
    ~ComponentScope() { Reset_Run_Switches(); }
    ComponentScope(const ComponentScope&) = delete;
    ComponentScope& operator=(const ComponentScope&) = delete;

private:
    AnnexScope annex_;
};

// A plate of the library's grade list (row 0 S235, row 1 S275, row 2 S355),
// checked at its thickness so that f_y and f_u are those of the thickness.
inline PlateRecord Grade_Plate(int row, double t) {
    PlateRecord p;
    Init_Plate(&p);
    p.material.index = row;
    p.t = t;
    Check_Plate(&p, nullptr, 0, kPlateThickness | kPlateMaterial, "");
    return p;
}

// A temporary file holding the text, positioned at its start.
inline FILE* Text_File(const std::string& text) {
    FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// What a writer puts into a file, as text.
template <typename Writer>
std::string Written(Writer write) {
    FILE* f = std::tmpfile();
    write(f);
    std::string text;
    std::rewind(f);
    for (int ch; (ch = std::fgetc(f)) != EOF;) text += static_cast<char>(ch);
    std::fclose(f);
    return text;
}

#endif
