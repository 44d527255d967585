// Fuzz target: an imported section's export text from arbitrary bytes, read
// by the printed picture and tables, the values prints and both flavours of
// the outline queries. No reader may read past the text, loop without end or
// allocate beyond what the text's lines can hold; every query on what was
// loaded must answer within its indexes.

#include <cstdint>
#include <cstdio>
#include <string>

#include "section/imported_section.h"
#include "section/imported_section_outline.h"
#include "section/imported_section_print.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FILE* sink = std::fopen("/dev/null", "w");
    if (sink == nullptr) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int kind : {1, 2}) {
        ImportedSection* e = New_Imported_Section();
        e->kind = kind;
        Set_Imported_Section_Name(e, "Fuzz");
        Set_Imported_Section_Text(e, text.c_str(), static_cast<int>(text.size()) + 1);
        Print_Imported_Section_Ex(sink, e, 0);
        Print_Imported_Section_Ex(sink, e, 1 | 2 | 8);
        Print_Imported_Section_Tables(sink, e, 4);
        const int lines = Load_Imported_Line_Geometry(e);
        for (int i = 0; i < lines && i < 50; ++i) {
            int k = 0;
            double p[3], n[3];
            for (int c = 0; c <= 4; ++c) {
                Imported_Line_Face_Normal(e, i, c, 0, n);
                Imported_Line_Corner(e, i, c, 0, &k, p, n);
            }
        }
        const int polygons = Load_Imported_Polygons(e);
        for (int i = 0; i < polygons; ++i) {
            const int count = Imported_Polygon_Point_Count(e, i);
            for (int j = 0; j <= count && j < 200; ++j) {
                int k = 0;
                double p[3], n[3] = {0, 0, 0};
                Imported_Polygon_Edge_Normal(e, i, j, 0, n);
                Imported_Polygon_Corner(e, i, j, 0, &k, p, n);
            }
        }
    }
    Reset_Imported_Sections();
    return 0;
}
