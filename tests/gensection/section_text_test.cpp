// Text form of the general section model: byte-exact writers, the readers
// with their references by id, the bounded text tokens, and the German
// listing.

#include "gensection/section_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gensection/section_model.h"
#include "gensection/stress_strain_line.h"

namespace {

// Collects what a writer puts on a stream.
template <typename F>
std::string Written(F&& write) {
    // open_memstream allocates the buffer and sets both variables itself; they start empty because
    // their contents count only after the stream is flushed or closed.
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    write(out);
    // Closing comes before the string is built: until then the buffer may lack the last characters
    // and the size may be stale. The buffer then belongs to this function, which copies and frees
    // it.
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// A stream reading the text.
struct Input {
    // The stream reads straight from this string's storage, so the string must live as long as the
    // stream. The destructor body closes the stream before the members are destroyed.
    std::string text;
    FILE* in;
    explicit Input(std::string t) : text(std::move(t)) {
        in = fmemopen(text.data(), text.size() > 0 ? text.size() : 1, "r");
        // For an empty text the stream is opened over one byte, the string's terminating null,
        // because a length of 0 may be refused. Reading that byte here makes the next read meet
        // the end of the stream.
        if (text.empty()) std::fgetc(in);  // an empty stream: at its end at once
    }
    ~Input() { std::fclose(in); }
    // A copy would close the same stream twice and read from the storage of another object's
    // string.
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
};

// These values have at most six significant digits, so the six-digit text form loses nothing and
// the round trip can compare them exactly.
const double kSteelValues[kLawValueCount] = {235000, 235000, -1.119, 1.119, 150, 0, 1, 0, 0, 0, 0, 0, 0, 0};

// A model with one of every kind: two nodes, an edge, a steel line, a line
// copied from "B25" that refers to the steel line, and four groups.
SectionModel* Sample_Model() {
    SectionModel* m = Create_Section_Model(7, 0);
    SectionNode* a = Create_Section_Node(1, 0.0, 0.0);
    // The second coordinate needs seven digits and is rounded when written. The round trip
    // therefore compares this node's y exactly and leaves its z to the comparison of the rewritten
    // text.
    SectionNode* b = Create_Section_Node(2, 0.125, -1234567.0);
    Add_Section_Node(m, a);
    Add_Section_Node(m, b);
    SectionEdge* e = Create_Section_Edge(3, a, b, 0.25);
    Add_Section_Edge(m, e);
    StressStrainLine* steel = Create_Stress_Strain_Line(4, 2, "S235", kSteelValues);
    // Steel must be stored before concrete: the reader resolves a reference while it reads, and
    // refuses an id that comes later in the text.
    Add_Section_Law(m, steel);
    StressStrainLine* concrete = Copy_Stress_Strain_Line(Builtin_Stress_Strain_Line("B25"));
    Add_Section_Law(m, concrete);
    Set_Stress_Strain_Line_Reference(concrete, steel, 0.5);
    SectionGroup* points = Create_Point_Group(10, steel);
    Add_Group_Point(points, b, 0.001);
    Add_Section_Group(m, points);
    SectionGroup* area = Create_Area_Group(11, concrete);
    Add_Group_Edge(area, e);
    Add_Section_Group(m, area);
    Add_Section_Group(m, Create_Circle_Group(12, steel, a, 0.02));
    SectionGroup* lines = Create_Line_Group(13, steel);
    Add_Group_Line(lines, e, 0.01);
    Add_Section_Group(m, lines);
    return m;
}

// The first line of the text holds type letter, number and id, the second the two coordinates.
TEST(SectionText, NodeIsWrittenWithSixDigits) {
    SectionNode* n = Create_Section_Node(2, 0.125, -1234567.0);
    Set_Element_Id(n, 5);
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Write_Section_Node(f, n), 1); }), "N 2 5\n0.125 -1.23457e+06\n");
    Free_Section_Node(n);

    // Read back without a model: the caller's node with the id of the text,
    // the coordinate to six digits.
    Input in("N 2 5\n0.125 -1.23457e+06\n");
    SectionNode* r = Read_Section_Node(in.in, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->header.number, 2);
    EXPECT_EQ(r->header.id, 5);
    // Exact comparison works because -1.23457e+06 is the whole number -1234570; the last digit of
    // -1234567 was lost in writing.
    EXPECT_EQ(r->z, -1234570.0);
    EXPECT_EQ(r->zp, -1234570.0);
    Free_Section_Node(r);
}

TEST(SectionText, StressStrainLineBytes) {
    StressStrainLine* steel = Create_Stress_Strain_Line(4, 2, "name", kSteelValues);
    Set_Element_Id(steel, 3);
    // 2 | 0x400000 = 4194306, the name between 0xAE and 0xAF, then the count
    // and fourteen values.
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Write_Stress_Strain_Line(f, steel), 1); }),
              "M 4 3\n4194306 \xAE" "name\xAF\n"
              " 14 235000 235000 -1.119 1.119 150 0 1 0 0 0 0 0 0 0\n");
    // An extern line copied from "B25": 0x8001 | 0x400000 = 4227073, no values.
    StressStrainLine* b25 = Copy_Stress_Strain_Line(Builtin_Stress_Strain_Line("B25"));
    Set_Element_Id(b25, 4);
    // The literal is split after \xAE because a hexadecimal escape takes every hex digit that
    // follows, so B25 would become part of the escape.
    EXPECT_EQ(Written([&](FILE* f) { Write_Stress_Strain_Line(f, b25); }),
              std::string("M -25 4\n4227073 \xAE" "B25\xAF\n"));
    // With a reference: 0x800000 more, then the factor "%lf" and the id.
    Set_Stress_Strain_Line_Reference(b25, steel, 0.5);
    // 4227073 + 8388608 = 12615681. The reference is written as the id of the steel line, 3, and
    // not as its number, 4.
    EXPECT_EQ(Written([&](FILE* f) { Write_Stress_Strain_Line(f, b25); }),
              std::string("M -25 4\n12615681 \xAE" "B25\xAF\n 0.500000 3\n"));
    // The copy still points to the steel line, so it is freed first; the other order would leave
    // it with a pointer to freed memory.
    Free_Stress_Strain_Line(b25);
    Free_Stress_Strain_Line(steel);
}

// Writes the sample, reads it into a second model and compares the two, then writes the second
// one. Elements are compared by number, id and value, since the two models share no pointers.
TEST(SectionText, ModelRoundTrip) {
    SectionModel* m = Sample_Model();
    const std::string text = Written([&](FILE* f) { EXPECT_EQ(Write_Section_Model(f, m), 1); });
    Input in(text);
    SectionModel* r = Read_Section_Model(in.in);
    ASSERT_NE(r, nullptr) << text;
    EXPECT_EQ(r->header.number, 7);
    EXPECT_EQ(r->highest_id, m->highest_id);
    ASSERT_EQ(Count_Section_Nodes(r), 2);
    EXPECT_EQ(Get_Section_Node(r, 1)->header.number, 2);
    EXPECT_EQ(Get_Section_Node(r, 1)->header.id, Get_Section_Node(m, 1)->header.id);
    EXPECT_EQ(Get_Section_Node(r, 1)->y, 0.125);
    ASSERT_EQ(Count_Section_Edges(r), 1);
    const SectionEdge* e = Get_Section_Edge(r, 0);
    EXPECT_EQ(e->sagitta, 0.25);
    EXPECT_EQ(e->arc, 1);
    // The text names the nodes by id; the reader must turn these ids into pointers to the nodes of
    // its own model.
    EXPECT_EQ(e->start, Get_Section_Node(r, 0));
    EXPECT_EQ(e->end, Get_Section_Node(r, 1));
    ASSERT_EQ(Count_Section_Laws(r), 2);
    const StressStrainLine* steel = Get_Section_Law(r, 0);
    const StressStrainLine* concrete = Get_Section_Law(r, 1);
    EXPECT_EQ(steel->flags, 2u);
    EXPECT_STREQ(steel->name, "S235");
    for (int i = 0; i < kLawValueCount; ++i) EXPECT_EQ(steel->values[i], kSteelValues[i]) << i;
    // The text carries 12615681 for this line. The bits 0x400000 and 0x800000 describe the text
    // form and are gone from the flags after reading.
    EXPECT_EQ(concrete->flags, 0x8001u);
    EXPECT_EQ(concrete->values[kEpsU], -3.5);  // from the built-in line
    EXPECT_EQ(concrete->ref, steel);
    EXPECT_EQ(concrete->ref_factor, 0.5);
    // Use counts are not in the text. They match because the reader counts again: for steel the
    // reference from concrete and the point, circle and line groups, 4 in all.
    EXPECT_EQ(steel->header.use_count, Get_Section_Law(m, 0)->header.use_count);
    ASSERT_EQ(Count_Section_Groups(r), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const SectionGroup* g = Get_Section_Group(r, i);
        const SectionGroup* o = Get_Section_Group(m, i);
        EXPECT_EQ(g->kind, o->kind);
        EXPECT_EQ(g->header.number, o->header.number);
        EXPECT_EQ(g->header.id, o->header.id);
        EXPECT_EQ(g->line->header.id, o->line->header.id);
    }
    EXPECT_EQ(Get_Group_Point(Get_Section_Group(r, 0), 0)->area, 0.001);
    EXPECT_EQ(Get_Group_Edge(Get_Section_Group(r, 1), 0), e);
    EXPECT_EQ(Get_Section_Group(r, 2)->centre, Get_Section_Node(r, 0));
    EXPECT_EQ(Get_Section_Group(r, 2)->radius, 0.02);
    EXPECT_EQ(Get_Group_Line(Get_Section_Group(r, 3), 0)->thickness, 0.01);
    // Written again, the text is the same.
    EXPECT_EQ(Written([&](FILE* f) { Write_Section_Model(f, r); }), text);
    Free_Section_Model(r);
    Free_Section_Model(m);
}

TEST(SectionText, EmptyModelAndFlagForms) {
    SectionModel* m = Create_Section_Model(3, 0);
    Set_Element_Id(m, 9);
    // After the header come the counts of nodes, edges, lines and groups, in that order.
    EXPECT_EQ(Written([&](FILE* f) { Write_Section_Model(f, m); }), "Q 3 9\n0\n0\n0\n0\n");
    Free_Section_Model(m);

    // Flags in hexadecimal; without 0x400000 exactly ten values follow and
    // values 10 to 13 are 0; a count above 14 reads and drops the rest.
    struct Case {
        const char* what;
        const char* text;
        uint32_t flags;
        // Value 9 is the last one the form without a count carries, value 10 the first it leaves
        // at 0, so the pair tells the two forms apart.
        double v9, v10;
    };
    // 0x400002, octal 020000002 (2 * 8^7 + 2) and 4194306 are the same number, so the flags must
    // be read with their base prefix. Each case ends with flags 2, as 0x400000 is removed.
    const Case cases[] = {
        {"hexadecimal flags", "M 1 1\n0x400002 \xAEst\xAF\n 14 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n", 2, 10, 11},
        {"octal flags", "M 1 1\n020000002 \xAEst\xAF\n 2 1 2\n", 2, 0, 0},
        {"ten values without a count", "M 1 1\n2 \xAEst\xAF 1 2 3 4 5 6 7 8 9 10\n", 2, 10, 0},
        {"sixteen values", "M 1 1\n4194306 \xAEst\xAF 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", 2, 10, 11},
        {"no values", "M 1 1\n4194306 \xAEst\xAF 0\n", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in(c.text);
        StressStrainLine* line = Read_Stress_Strain_Line(in.in, nullptr);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->flags, c.flags);
        EXPECT_EQ(line->values[9], c.v9);
        EXPECT_EQ(line->values[10], c.v10);
        // Value 13 is 14 where fourteen or more values were given. With sixteen, the surplus 15
        // and 16 must not overwrite it or run past the array.
        EXPECT_EQ(line->values[13], 0.0 + (c.v10 == 11 ? 14 : 0));
        EXPECT_EQ(line->ref_factor, -1.0);
        EXPECT_STREQ(line->name, "st");
        Free_Stress_Strain_Line(line);
    }
}

// Texts that every reader must refuse, freeing what it made (the sanitizer
// build sees a leak).
TEST(SectionText, ReadFailures) {
    // Header, no nodes and no edges: a case that starts with this goes on with the line count. The
    // next prefix has nodes of ids 1 and 2 and goes on with the edge count.
    const std::string head = "Q 1 1\n0\n0\n";
    const std::string nodes = "Q 1 1\n2\nN 1 1\n0 0\nN 2 2\n1 0\n";
    struct Case {
        const char* what;
        std::string text;
    };
    // One token of 21 letters. The case after it ends the token in a digit, which a reader
    // stopping after 20 characters could take for the element number.
    const std::string letter21(21, 'Q');
    const std::string name99(99, 'n'), name100(100, 'n');
    // 12582914 is 2 | 0x400000 | 0x800000, a line with a value count and a reference. In the
    // missing-member case node 1 is found and node 8 is not, so the reader has to give up a group
    // that is already partly filled.
    const Case cases[] = {
        {"not a model", "N 1 1\n"},
        {"a 21-character type letter", letter21 + " 1 1\n0\n0\n0\n0\n"},
        {"a 21-character letter of digits' neighbour", std::string(20, 'Q') + "5 1 1\n0\n0\n0\n0\n"},
        {"a line name of 100 characters", head + "1\nM 1 1\n4194306 \xAE" + name100 + "\xAF 0\n0\n"},
        {"an unclosed name", head + "1\nM 1 1\n4194306 \xAE" "abc"},
        {"an empty name", head + "1\nM 1 1\n4194306 \xAE\xAF 0\n0\n"},
        {"an extern line of no built-in name", head + "1\nM 1 1\n4227073 \xAEX99\xAF\n0\n"},
        {"a reference to a later line",
         head + "2\nM 1 1\n12582914 \xAE" "a\xAF 0\n 0.500000 3\nM 2 3\n4194306 \xAE" "b\xAF 0\n0\n"},
        {"a reference to a missing line", head + "1\nM 1 1\n12582914 \xAE" "a\xAF 0\n 0.500000 7\n0\n"},
        {"an edge to a missing node", nodes + "1\nE 1 3\n0 1 9 0\n0\n0\n"},
        {"a group of an unknown kind", nodes + "0\n1\nM 1 3\n4194306 \xAE" "a\xAF 0\n1\nG 1 4\n5 3\n0\n"},
        {"a group of a missing line", nodes + "0\n0\n1\nG 1 4\n0 3\n0\n"},
        {"a point group member that is missing",
         nodes + "0\n1\nM 1 3\n4194306 \xAE" "a\xAF 0\n1\nG 1 4\n0 3\n2\n1 0.5\n8 0.5\n"},
        {"a circle about a missing node", nodes + "0\n1\nM 1 3\n4194306 \xAE" "a\xAF 0\n1\nG 1 4\n2 3\n9 0.5\n"},
        {"a negative count", "Q 1 1\n-1\n0\n0\n0\n"},
        {"a truncated text", nodes + "1\nE 1 3\n0 1"},
        {"an empty text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in(c.text);
        EXPECT_EQ(Read_Section_Model(in.in), nullptr);
    }
    // The limits themselves are accepted: a 99-character name.
    Input in(head + "1\nM 1 1\n4194306 \xAE" + name99 + "\xAF 0\n0\n");
    SectionModel* m = Read_Section_Model(in.in);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(std::string(Get_Section_Law(m, 0)->name), name99);
    Free_Section_Model(m);
}

// Edges, groups and referring lines name other elements by id, and without a model there is
// nowhere to look them up, so the readers return null.
TEST(SectionText, ReadersWithoutTheirModel) {
    Input edge("E 1 1\n0 1 2 0\n");
    EXPECT_EQ(Read_Section_Edge(edge.in, nullptr), nullptr);
    Input group("G 1 1\n0 1\n0\n");
    EXPECT_EQ(Read_Section_Group(group.in, nullptr), nullptr);
    Input ref("M 1 1\n12582914 \xAE" "a\xAF 0\n 0.5 1\n");
    EXPECT_EQ(Read_Stress_Strain_Line(ref.in, nullptr), nullptr);
    // A reference id below 1 needs no model and leaves the line without one.
    Input none("M 1 1\n12582914 \xAE" "a\xAF 0\n 0.25 0\n");
    StressStrainLine* line = Read_Stress_Strain_Line(none.in, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ref, nullptr);
    // The factor from the text is kept even without a referenced line; a line whose text has no
    // reference part gets -1 instead.
    EXPECT_EQ(line->ref_factor, 0.25);
    Free_Stress_Strain_Line(line);
    SectionElementHeader h{};
    Input wrong("N 1 1\n");
    // The header reader is told which type to expect, so a node's letter is refused where an edge
    // is wanted.
    EXPECT_EQ(Read_Element_Header(wrong.in, &kSectionEdgeType, &h), 0);
}

TEST(SectionText, WritersRefuseNullsAndUnknownKinds) {
    SectionModel* m = Sample_Model();
    FILE* sink = std::fopen("/dev/null", "w");
    EXPECT_EQ(Write_Section_Model(nullptr, m), 0);
    EXPECT_EQ(Write_Section_Model(sink, nullptr), 0);
    SectionGroup* g = Get_Section_Group(m, 0);
    g->kind = 7;
    EXPECT_EQ(Write_Section_Group(sink, g), 0);
    // One group that cannot be written makes the whole model's write fail. Restoring the kind and
    // writing again shows that nothing else was the cause.
    EXPECT_EQ(Write_Section_Model(sink, m), 0);
    g->kind = kPointGroup;
    EXPECT_EQ(Write_Section_Model(sink, m), 1);
    std::fclose(sink);
    // A stream that reports an error.
    FILE* ro = std::fopen("/dev/null", "r");
    // The stream is open for reading, so output to it fails and the writer has to report that
    // through its result.
    EXPECT_EQ(Write_Section_Model(ro, m), 0);
    std::fclose(ro);
    Free_Section_Model(m);
}

TEST(SectionText, Listing) {
    SectionModel* m = Create_Section_Model(3, 0);
    SectionNode* n = Create_Section_Node(2, 0.125, -1234567.0);
    Add_Section_Node(m, n);
    const std::string text = Written([&](FILE* f) { List_Section_Model(f, m); });
    // The brackets hold the element's id and, after R, its use count. The model was given no id
    // and shows 0; the node has number 2 but id 1.
    EXPECT_EQ(text,
              " Querschnitt 3 (0, R0)\n"
              " Groesste interne Elementnummer: 1\n"
              " *** 1 Querschnittsknoten ***\n"
              " Querschnittsknoten 2 (1, R0)\n"
              "     y = 0.125, z = -1.23457e+06\n"
              " *** 0 Querschnittskanten ***\n"
              " *** 0 Spannungsdehnungslinien ***\n"
              " *** 0 Querschnittsgruppen ***\n");
    Free_Section_Model(m);

    SectionModel* s = Sample_Model();
    const std::string all = Written([&](FILE* f) { List_Section_Model(f, s); });
    // Excerpts are searched for, so the rest of the listing stays unchecked. The double space
    // after bei and und arises because the nested element's own line begins with a space. Node 1
    // shows R2 for the edge and the circle that use it.
    const char* const expected_parts[] = {
        " Querschnittskante 3 (3, R2)\n     type = 1, anf = 1, end = 2, stich = 0.25\n",
        " Spannungsdehnungslinie -25 (5, R2)\n     typ = 1, fkt = 0 (extern)\n     name = B25\n"
        "     betaD = 17500 (Druckfestigkeit in kN/m2)\n",
        "     epsu = -3.5 (Grenzdehnung in mm/m)\n",
        " Querschnittsgruppe 10 (6, R0)\n Spannungsdehnungslinie 4 (4, R4)\n"
        " Querschnittspunktgruppe mit 1 Punkten:\n Flaeche 0.001 bei  Querschnittsknoten 2 (2, R2)\n",
        " Querschnittsflaeche mit 1 Kanten:\n Querschnittskante 3 (3, R2)\n",
        " Querschnittskreis mit Radius 0.02 und  Querschnittsknoten 1 (1, R2)\n",
        " Querschnittsliniengruppe mit 1 Linien:\n Dicke 0.01 bei  Querschnittskante 3 (3, R2)\n",
    };
    for (const char* part : expected_parts) EXPECT_NE(all.find(part), std::string::npos) << part << "\n--\n" << all;
    // The listing returns nothing to check; these two calls just have to come back when the stream
    // or the model is null.
    List_Section_Model(nullptr, s);
    List_Section_Model(stdout, nullptr);
    Free_Section_Model(s);
}

}  // namespace
