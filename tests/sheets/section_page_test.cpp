// The section input block and its parametric rows, checked on the items the
// block adds to a view area and on what it writes into the section record:
// the type rule and the type message, the slots, the type choice's entries
// by application number, the greyed block, the rows of each type with their
// copies, and the profile manager's answer taken into the record.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "base/cp850.h"
#include "dialog/view_area.h"
#include "dialog/view_area_paint.h"
#include "drawing/screen_colours.h"
#include "platform/window/screen.h"
#include "section_screen/profile_manager.h"
#include "section/section_record.h"
#include "sheets/section_items.h"
#include "sheets/section_page.h"
#include "support/connection_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// A list ends at its first negative entry.
std::vector<int> List(std::initializer_list<int> types) {
    // Adds the end mark, so List({4, 5}) gives 4, 5, -1. The vector is handed over by its data
    // pointer and a build may write into it: an entry 0 can come back as the section's own type.
    std::vector<int> out(types);
    out.push_back(-1);
    return out;
}

// Fills the name with blanks to 39 characters, the form a build leaves in the record: "HE280A"
// gets 33 of them. The name must not be longer than 39, since the unsigned difference would wrap
// and the string could not be made.
std::string Padded(const std::string& name) { return name + std::string(39 - name.size(), ' '); }

// Holds one record and one view area. A test fills the record with Library or Parametric, builds
// the block, then reads the items, the messages and the record itself. Each build starts from an
// emptied area and message list, so the queries tell only of the last one.
class SectionBlock : public JointTest {
protected:
    int area = -1;
    SectionRecord rec;

    // The view areas are reset before this test's own area is defined, and the colours are set up
    // after the screen reset, because the expectations compare item colours with Screen_Colours.
    void SetUp() override {
        JointTest::SetUp();
        Screen_Reset();
        Init_Screen_Colours();
        Reset_View_Areas();
        Reset_Sheet_Field_Ids();
        Reset_Section_Page();
        Reset_Profile_Manager_Link();
        area = Define_Scrollable_View_Area(0, 0, 900, 700, 0, 1);
        Init_Section_Record(&rec);
    }
    void TearDown() override {
        Release_Section_Record(&rec);
        Reset_View_Areas();
        Reset_Section_Page();
        Reset_Profile_Manager_Link();
        JointTest::TearDown();
    }

    // Builds the block as the main-beam page does (slot 0), on a fresh area
    // content; returns the line below it.
    int Build(std::vector<int>& types, int enabled = 1, int full_set = 1, int material_mode = 0) {
        // Every block built moves the slot on by one, so it is put back to 0 here. Successive
        // builds then share one slot and one button variable, which the manager tests need: they
        // set the variable after one build and the next build reads it.
        Set_Section_Page_Slot(0);
        Build_In_Slot(types, enabled, full_set, material_mode);
        return below_;
    }
    // The y that the last build handed back, that is the line below the block.
    int below_ = 0;
    // Leaves the slot to the caller, for tests that place blocks in other slots. The block starts
    // at x 10, y 40, and y is passed by address, so Section_Page moves it down past what it adds.
    void Build_In_Slot(std::vector<int>& types, int enabled = 1, int full_set = 1, int material_mode = 0) {
        Clear_View_Area(area);
        Reset_Sheet_Field_Ids();
        messages.Clear();
        int y = 40;
        Section_Page(&rec, area, 10, &y, 22, 18, 300, enabled, types.data(), material_mode, 0, full_set, 0, 1,
                     nullptr);
        below_ = y;
    }

    // Kind 0 stands for all items. The order is that of the area's list, and tests rely on it when
    // they compare row labels in sequence or take the first or last button.
    std::vector<const AreaItem*> Items(int kind = 0) const {
        std::vector<const AreaItem*> out;
        for (const AreaItem* i = View_Area(area)->first_item; i; i = i->next)
            if (kind == 0 || i->kind == kind) out.push_back(i);
        return out;
    }
    // An item without a text counts as an empty string, since a std::string must not be made from
    // a null pointer.
    Lines Texts() const {
        Lines out;
        for (const AreaItem* i : Items(kItemText)) out.push_back(i->text ? i->text : "");
        return out;
    }
    // Compares the whole text, leading blanks included. Texts with umlauts must be passed through
    // cp850 first, or they never match.
    bool Shows(const char* text) const {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
    // The number fields, by the record field they edit.
    bool Has_Field(const double* field) const {
        // Compares addresses, not numbers: the field must edit this very member of the record. Two
        // members with equal values are therefore told apart, and a field holding 0 is still
        // found.
        for (const AreaItem* i : Items(kItemFloatField))
            if (i->value == field) return true;
        return false;
    }
    int Field_Count() const { return static_cast<int>(Items(kItemFloatField).size()); }
    // Gives null when the block has no type choice, as with an imported section or a list of one
    // type, so callers test the result before using it.
    const AreaItem* Choice() const {
        auto choices = Items(kItemChoice);
        return choices.empty() ? nullptr : choices[0];
    }
    // Runs the lines of all message windows together, while Message_Count counts windows: one
    // message of three lines gives three lines here and a count of 1.
    Lines Message_Lines() const {
        Lines out;
        for (const MessageWindow& m : messages.messages())
            for (const std::string& line : m.lines) out.push_back(line);
        return out;
    }
    int Message_Count() const { return static_cast<int>(messages.messages().size()); }

    // Sets a library section by name only. Type and dimensions keep their old values until a build
    // looks the name up, which lets a test preset them and see whether they change.
    void Library(const char* name) {
        rec.kind = 1;
        std::snprintf(rec.name, sizeof rec.name, "%s", Padded(name).c_str());
    }
    void Parametric(int type) {
        rec.kind = 0;
        rec.type = type;
    }
};

// ---------------------------------------------------------------------------
// Type rule and type message

TEST_F(SectionBlock, TypeRuleTakesTheFirstFittingAllowedType) {
    struct Case {
        const char* what;
        std::initializer_list<int> list;
        const char* name;
        int want_type;
        double want_h;  // mm, from PROFIL
    };
    const Case cases[] = {
        // HE 280 A: h = 270 mm; every I-like type fits, the first listed wins.
        {"main beam, HE280A", {4, 5, 7, 10, 13}, "HE280A", 4, 270.0},
        {"secondary beam, IPE300", {4, 5, 7, 10, 13, 1, 9, 8}, "IPE300", 4, 300.0},
        {"cleat, L100X10", {3}, "L100X10", 3, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Section_Record(&rec);
        Library(c.name);
        // Type 5 is itself in the two beam lists, yet 4 is expected: the first listed type that
        // fits wins, even over an allowed type already in the record. For the angle, 5 is not in
        // the list and becomes 3.
        rec.type = 5;
        std::vector<int> types = List(c.list);
        Build(types);
        EXPECT_EQ(rec.type, c.want_type);
        EXPECT_EQ(std::string(rec.name), Padded(c.name));
        EXPECT_NEAR(rec.h, c.want_h, 1e-3);
        EXPECT_EQ(rec.rolled, 1);
        EXPECT_EQ(Message_Count(), 0);
    }
}

// An entry 0 admits every type and takes the section's own: HE...A is an H.
TEST_F(SectionBlock, EntryZeroTakesTheSectionsOwnType) {
    Library("HE280A");
    std::vector<int> types = List({0});
    Build(types);
    // The build writes the type found into the caller's list as well as into the record, so the 0
    // is gone afterwards.
    EXPECT_EQ(types[0], 5);
    EXPECT_EQ(rec.type, 5);
}

TEST_F(SectionBlock, StoredNameOfAnotherFamilyIsReportedOnce) {
    Library("L 100 X 10");
    rec.type = 4;
    // A marker value: the library's height for this angle is 100, so a 123 that survives the build
    // shows that no dimensions were taken from the library.
    rec.h = 123.0;
    std::vector<int> types = List({4, 5, 7, 10, 13});
    Build(types);
    EXPECT_EQ(Message_Lines(), (Lines{cp850("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."),
                                      cp850("Bitte wählen Sie ein Profil des Typs"), " 'I'  'H'  'D'  'S'  'W' "}));
    EXPECT_EQ(std::string(rec.name), Padded("L100X10"));  // the name lost its blanks
    EXPECT_EQ(rec.type, 4);                               // type and dimensions stay
    EXPECT_EQ(rec.h, 123.0);
    // The unfitting name is still in the record at each of these builds. Build empties the
    // messages first, so a count of 0 means that the report was not repeated.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        Build(types);
        EXPECT_EQ(Message_Count(), 0);
    }
}

// A typed name the library does not hold leaves the section it names as it
// was, with a message naming both; the next build is quiet.
TEST_F(SectionBlock, ATypedNameThatNamesNoSectionKeepsTheSection) {
    Library("IPE300");
    std::vector<int> types = List({4, 5, 7, 10, 13, 1, 9, 8});
    Build(types);
    // This first build must succeed, because it settles the section that the failing names below
    // fall back to.
    ASSERT_NEAR(rec.h, 300.0, 1e-3);
    for (const char* typed : {"IPE999", "IPE 300x", "???"}) {
        SCOPED_TRACE(typed);
        // Written without the filling blanks, unlike Library. The message quotes the name just as
        // typed, while the name put back is filled to 39 again.
        std::snprintf(rec.name, sizeof rec.name, "%s", typed);
        Build(types);
        EXPECT_EQ(Message_Lines(), (Lines{std::string("Das Profil '") + typed + "' ist in der Bibliothek nicht vorhanden.",
                                          "Das Profil 'IPE300' bleibt eingestellt."}));
        EXPECT_EQ(std::string(rec.name), Padded("IPE300"));
        EXPECT_NEAR(rec.h, 300.0, 1e-3);
        EXPECT_EQ(rec.rolled, 1);
        // The name is IPE300 again by now, so this build finds its section and has nothing to
        // report.
        Build(types);
        EXPECT_EQ(Message_Count(), 0);
    }
    // A name that is found is taken.
    std::snprintf(rec.name, sizeof rec.name, "%s", "IPE400");
    Build(types);
    EXPECT_EQ(Message_Count(), 0);
    EXPECT_NEAR(rec.h, 400.0, 1e-3);
}

TEST_F(SectionBlock, ParametricTypeOutsideTheListIsCorrectedEveryTime) {
    struct Case {
        const char* what;
        std::initializer_list<int> list;
        Lines want;
    };
    const Case cases[] = {
        {"main beam", {4, 5, 7, 10, 13},
         {cp850("Gewählter Profiltyp kann nicht berechnet werden"), cp850("Bitte wählen Sie ein Profil des Typs"),
          " 'I'  'H'  'D'  'S'  'W' "}},
        // the parametric names stand before the list line
        {"secondary beam", {4, 5, 7, 10, 13, 1, 9, 8},
         {cp850("Gewählter Profiltyp kann nicht berechnet werden"), cp850("Bitte wählen Sie ein Profil des Typs"),
          " 'Flachstahl' ", " 'I'  'H'  'D'  'S'  'W'  'Kreisrohr'  'Rechteckrohr' "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> types = List(c.list);
        for (int build = 0; build < 2; ++build) {
            // Set anew before each build, because the build before has corrected the type to 4.
            // Without this the second build would find an allowed type and show no message.
            Parametric(3);
            Build(types);
            EXPECT_EQ(Message_Lines(), c.want);
            EXPECT_EQ(rec.type, 4);
        }
    }
}

TEST_F(SectionBlock, MessageOfEntryZeroNamesEveryFamily) {
    const int types[] = {0};
    // The title passed in becomes the first line of the message. Entry 0 then stands for every
    // family: the parametric names get a line each, and the letters and tubes share the last line.
    Show_Section_Type_Message(1, types, 0, cp850("Hauptträger"));
    EXPECT_EQ(Message_Lines(),
              (Lines{cp850("Hauptträger"), cp850("Gewählter Profiltyp kann nicht berechnet werden"),
                     cp850("Bitte wählen Sie ein Profil des Typs"), " 'Flachstahl' ", " 'Rundstahl' ",
                     " 'Hohlkasten' ", " 'Trapezprofil' ",
                     " 'I'  'H'  'D'  'S'  'W'  'L'  'U'  'C'  'T'  'I/2'  'Kreisrohr'  'Rechteckrohr'  'Z' "}));
}

// ---------------------------------------------------------------------------
// Filter letters of the profile manager

TEST_F(SectionBlock, FilterLettersFollowTheAllowedTypes) {
    struct Case {
        const char* what;
        std::initializer_list<int> list;
        const char* want;
    };
    // The letters follow the order of the list, and each appears once. For the secondary beam 4,
    // 5, 7, 10 and 13 give a single D, 1 gives nothing, and 9 and 8 add K and R. An entry 0
    // anywhere gives the full set in its fixed order, whatever else is listed.
    const Case cases[] = {
        {"secondary beam", {4, 5, 7, 10, 13, 1, 9, 8}, "DKR"},
        {"main beam", {4, 5, 7, 10, 13}, "D"},
        {"cleat", {3}, "L"},
        {"tee", {11, 15}, "T"},
        {"a list holding 0", {4, 0}, "ZKULTDR"},
        {"channels and Z", {12, 6, 14}, "UZ"},
        {"no type with a letter", {1, 2, 16, 17}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> types = List(c.list);
        // Filled beforehand so that the last case means something: for types without a letter the
        // function must write an empty string, not just leave the buffer alone.
        char letters[16] = "junk";
        Section_Filter_Letters(types.data(), letters, sizeof letters);
        EXPECT_STREQ(letters, c.want);
    }
}

// ---------------------------------------------------------------------------
// Slots, application numbers, the greyed block

TEST_F(SectionBlock, RightSidePageUsesSlotsThreeAndFour) {
    std::vector<int> beam = List({4, 5, 7, 10, 13, 1, 9, 8});
    std::vector<int> cleat = List({3});
    SectionRecord cleat_rec;
    Init_Section_Record(&cleat_rec);
    std::vector<int*> buttons;
    // Each pass builds two blocks as one page, the beam in slot 3 and the cleat in slot 4. The
    // buttons are collected as beam, cleat, beam, cleat, so entries 0 and 2 belong to one slot and
    // 1 and 3 to the other.
    for (int pass = 0; pass < 2; ++pass) {
        Set_Section_Page_Slot(3);
        Library("IPE300");
        Build_In_Slot(beam);
        buttons.push_back(Items(kItemIconButton)[0]->variable);
        cleat_rec.kind = 1;
        std::snprintf(cleat_rec.name, sizeof cleat_rec.name, "%s", Padded("L100X10").c_str());
        int y = 40;
        // Called directly, since Build_In_Slot would clear the area and the beam's block with it.
        // Both blocks are now in the area, and the cleat's button is the last one in the list.
        Section_Page(&cleat_rec, area, 10, &y, 22, 18, 300, 1, cleat.data(), 0, 2, 1, 0, 1, nullptr);
        auto icons = Items(kItemIconButton);
        buttons.push_back(icons.back()->variable);
        EXPECT_EQ(Section_Page_Slot(), 5);
    }
    EXPECT_NE(buttons[0], buttons[1]);  // two slots
    EXPECT_EQ(buttons[0], buttons[2]);  // the same two again on the next build
    EXPECT_EQ(buttons[1], buttons[3]);
    // The fixture releases only its own record, so this local one is released here.
    Release_Section_Record(&cleat_rec);
}

TEST_F(SectionBlock, TypeChoiceByApplicationNumber) {
    struct Case {
        const char* number;
        int entries;
        int colour_3_6_11_12_15;  // 0 black, 1 brown
        int colour_8_9_14;
    };
    const Case cases[] = {
        {"160", 18, 0, 1},
        {"156", 16, 0, 0},
        {"157", 16, 1, 1},
        {"180", 18, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Declared inside the loop, so that the override ends with its case and the next number
        // starts from the surroundings of the test.
        platform_test::EnvironmentOverride number("KSV_APPLICATION_NUMBER", c.number);
        Parametric(4);
        // An entry 0 admits every type, so the colours come from the application number and not
        // from the grey of types outside the list. The list is made anew for each case because a
        // build can replace the 0.
        std::vector<int> types = List({0});
        Build(types);
        const AreaItem* choice = Choice();
        ASSERT_NE(choice, nullptr);
        // For a choice item, extra holds the number of entries, and the entries are indexed by
        // type number.
        EXPECT_EQ(choice->extra, c.entries);
        const ScreenColours& sc = Screen_Colours;
        const int first = c.colour_3_6_11_12_15 ? sc.brown : sc.black;
        const int second = c.colour_8_9_14 ? sc.brown : sc.black;
        for (int t : {3, 6, 11, 12, 15}) EXPECT_EQ(choice->choices[t].colour, first) << "type " << t;
        for (int t : {8, 9, 14}) EXPECT_EQ(choice->choices[t].colour, second) << "type " << t;
        for (int t : {4, 5, 7, 10, 13}) EXPECT_EQ(choice->choices[t].colour, sc.black) << "type " << t;
        for (int t : {1, 2, 16, 17}) EXPECT_EQ(choice->choices[t].colour, sc.green) << "type " << t;
        EXPECT_EQ(choice->choices[0].colour, sc.blue);
    }
}

// Types the list does not admit stay light grey in the choice.
TEST_F(SectionBlock, TypeChoiceGreysTypesOutsideTheList) {
    Parametric(4);
    std::vector<int> types = List({4, 5, 7, 10, 13});
    Build(types);
    const AreaItem* choice = Choice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->extra, 16);
    // These ten types and the five allowed ones make up types 1 to 15, which with entry 0 are the
    // 16 entries counted above.
    for (int t : {1, 2, 3, 6, 8, 9, 11, 12, 14, 15}) EXPECT_EQ(choice->choices[t].colour, Screen_Colours.light_grey);
    EXPECT_EQ(choice->choices[4].colour, Screen_Colours.black);
}

TEST_F(SectionBlock, DisabledBlockIsAllLightGreyAndLocked) {
    struct Case {
        const char* what;
        int kind;
    };
    for (const Case& c : {Case{"parametrised", 0}, Case{"library", 1}}) {
        SCOPED_TRACE(c.what);
        Init_Section_Record(&rec);
        if (c.kind == 1) Library("HE280A");
        else Parametric(4);
        std::vector<int> types = List({4, 5, 7, 10, 13, 1, 9, 8});
        Build(types, 0);
        // Without items the loop below would check nothing and the test would pass on an empty
        // block.
        ASSERT_FALSE(Items().empty());
        for (const AreaItem* i : Items()) {
            if (i->kind == kItemText || i->kind == kItemRadio) {
                EXPECT_EQ(i->colour, Screen_Colours.light_grey) << (i->text ? i->text : "");
            }
            // The enabled state is a pointer to a flag and some items have none, so it is tested
            // before it is read.
            if (i->enabled) {
                EXPECT_EQ(*i->enabled, 0) << "item kind " << i->kind;
            }
        }
        // Whether there is a type choice depends on the kind of section, so its entries are
        // checked only where it was built.
        if (const AreaItem* choice = Choice()) {
            for (int t = 0; t < choice->extra; ++t) EXPECT_EQ(choice->choices[t].colour, Screen_Colours.light_grey);
        }
    }
}

TEST_F(SectionBlock, ImportedSectionShowsOnlyTheTwoOptions) {
    rec.kind = 2;
    std::vector<int> types = List({4, 5, 7, 10, 13});
    const int below = Build(types);
    EXPECT_EQ(Items(kItemRadio).size(), 2u);
    EXPECT_EQ(Field_Count(), 0);
    EXPECT_EQ(Choice(), nullptr);
    EXPECT_EQ(below, 40 + 18 + 22);
}

// Material mode bit 1 adds the material form below the block.
TEST_F(SectionBlock, MaterialFormFollowsWithModeOne) {
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        Init_Section_Record(&rec);
        if (kind == 1) Library("HE280A");
        else Parametric(4);
        std::vector<int> types = List({4, 5, 7, 10, 13});
        // The same record is built twice with only the material mode changed, so the extra height
        // and the extra items can come only from the material form. Comparing the two builds
        // avoids fixed numbers that would change with the layout.
        const int below_without = Build(types, 1, 1, 0);
        const size_t items_without = Items().size();
        const int below_with = Build(types, 1, 1, 1);
        EXPECT_GT(below_with, below_without);
        EXPECT_GT(Items().size(), items_without);
    }
}

// With the profile manager the name can only be chosen there; without it
// the name field is editable.
TEST_F(SectionBlock, NameFieldIsEditableOnlyWithoutTheManager) {
    Library("HE280A");
    std::vector<int> types = List({4, 5, 7, 10, 13});
    for (int manager : {0, 1}) {
        SCOPED_TRACE(manager);
        rec.profile_manager = manager;
        Build(types);
        auto fields = Items(kItemTextField);
        ASSERT_EQ(fields.size(), 1u);
        // Compares addresses, not letters: the field must edit the record's own name buffer, not a
        // copy of it.
        EXPECT_EQ(fields[0]->text, rec.name);
        EXPECT_EQ(*fields[0]->enabled, manager ? 0 : 1);
    }
}

// ---------------------------------------------------------------------------
// Parametric rows

TEST_F(SectionBlock, RowsOfEachType) {
    struct Case {
        const char* what;
        int type;
        int full_set;
        Lines labels;  // the row labels in order
    };
    const Case cases[] = {
        {"I, full set", 4, 1,
         {cp850("Profilhöhe"), "Stegdicke", "Flanschbreite oben", "Flanschdicke oben", "Flanschbreite unten",
          "Flanschdicke unten"}},
        {"I, reduced set", 4, 0, {cp850("Profilhöhe"), "Stegdicke", "Flanschbreite", "Flanschdicke"}},
        {"angle, reduced set", 3, 0, {cp850("Schenkellänge 1"), "Schenkeldicke", cp850("Schenkellänge 2")}},
        {"rectangular hollow", 8, 1, {cp850("Profilhöhe"), "Profilbreite", "Flanschdicke", "Stegdicke"}},
        {"tube", 9, 1, {"Durchmesser", "Wanddicke"}},
        {"flat", 1, 1, {cp850("Höhe"), "Dicke"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Section_Record(&rec);
        Parametric(c.type);
        rec.rolled = 0;
        std::vector<int> types = List({0});
        Build(types, 1, c.full_set);
        Lines labels;
        // Keeps only the texts that are among the wanted labels, in the order of the area. Other
        // texts are passed over, while a missing, repeated or misplaced label makes the comparison
        // fail.
        for (const AreaItem* i : Items(kItemText))
            for (const std::string& want : c.labels)
                if (want == i->text) labels.push_back(i->text);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(SectionBlock, FullSetKeepsUnequalFlangesReducedSetCopies) {
    Parametric(4);
    rec.b_fo = 200, rec.t_fo = 12, rec.b_fu = 150, rec.t_fu = 10;
    std::vector<int> types = List({4, 5, 7, 10, 13});
    // The full set has to be built first: the reduced set overwrites the lower flange with the
    // upper one, 150 x 10 becoming 200 x 12, and the unequal values are then lost.
    Build(types, 1, 1);
    EXPECT_EQ(rec.b_fu, 150.0);
    EXPECT_EQ(rec.t_fu, 10.0);
    EXPECT_TRUE(Has_Field(&rec.b_fu));
    Build(types, 1, 0);
    EXPECT_EQ(rec.b_fu, 200.0);
    EXPECT_EQ(rec.t_fu, 12.0);
    EXPECT_FALSE(Has_Field(&rec.b_fu));
}

// The rows of the radii; r_u follows r_o, and a halved I has no second
// radius. (The section check that ends every build applies its own rules on
// top: it clears r_u of a tee and r2 of an I.)
TEST_F(SectionBlock, RolledSectionRadii) {
    struct Case {
        const char* what;
        int type;
        bool second_radius_row;
    };
    const Case cases[] = {
        {"tee 11: r and r2", 11, true},
        {"halved I 15: r only", 15, false},
        {"I 4: r and r2", 4, true},
        {"angle 3: r and r2", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Section_Record(&rec);
        Parametric(c.type);
        rec.h = 300, rec.t_w = 8, rec.b_fo = rec.b_fu = 150, rec.t_fo = rec.t_fu = 12;
        rec.rolled = 1;
        // The four radii differ, so a copied or cleared value can be told from one left alone: r_u
        // going from 3 to 15 can only be the copy of r_o.
        rec.r_o = 15, rec.r_u = 3, rec.r2_o = 5, rec.r2_u = 1;
        std::vector<int> types = List({0});
        Build(types);
        EXPECT_TRUE(Has_Field(&rec.r_o));
        EXPECT_EQ(Has_Field(&rec.r2_o), c.second_radius_row);
        if (c.type == 15) {
            EXPECT_EQ(rec.r2_o, 0.0);
            EXPECT_EQ(rec.r2_u, 0.0);
        }
        if (c.type == 4) {
            EXPECT_EQ(rec.r_u, 15.0);
        }
    }
}

TEST_F(SectionBlock, WeldedIWithTopButtWeld) {
    Parametric(4);
    rec.rolled = 0;
    // Top and bottom are set differently to show that each weld is handled by itself: the butt
    // weld at the top has a text in place of its throat field, while the bottom keeps its field.
    rec.weld_o = 2;
    rec.weld_u = 0;
    std::vector<int> types = List({4, 5, 7, 10, 13});
    Build(types);
    EXPECT_TRUE(Shows(cp850(" (oben durchgeschweißt)")));
    EXPECT_FALSE(Has_Field(&rec.a_o));
    EXPECT_TRUE(Has_Field(&rec.a_u));  // the bottom weld is still offered
    EXPECT_FALSE(Shows(cp850(" (unten durchgeschweißt)")));
    // Counts the options of both welds together. The butt weld removes only the throat field, so
    // the options remain and the choice can be taken back.
    int weld_radios = 0;
    for (const AreaItem* i : Items(kItemRadio))
        if (i->variable == &rec.weld_o || i->variable == &rec.weld_u) ++weld_radios;
    EXPECT_EQ(weld_radios, 4);
}

TEST_F(SectionBlock, WeldedAngleAndChannelHaveNoWeldItems) {
    for (int type : {3, 6, 12}) {
        SCOPED_TRACE(type);
        Init_Section_Record(&rec);
        Parametric(type);
        rec.rolled = 0;
        std::vector<int> types = List({0});
        Build(types);
        // The choice between rolled and welded is still offered for these types. Only what would
        // describe the welds is left out, the fillet weld text and the throat field.
        Lines options;
        for (const AreaItem* i : Items(kItemRadio))
            if (i->variable == &rec.rolled) options.push_back(i->text);
        EXPECT_EQ(options, (Lines{"gewalztes Profil", cp850("geschweißtes Profil")}));
        EXPECT_FALSE(Shows("Kehlnaht"));
        EXPECT_FALSE(Has_Field(&rec.a_o));
    }
}

TEST_F(SectionBlock, HollowSectionsOfferColdFormedOrHotFinished) {
    Parametric(8);
    // With a single allowed type the block shows that type's name as a band instead of a choice.
    std::vector<int> types = List({8});
    Build(types);
    Lines hot;
    for (const AreaItem* i : Items(kItemRadio))
        if (i->variable == &rec.hot_finished) hot.push_back(i->text);
    EXPECT_EQ(hot, (Lines{"kaltgefertigt", "warmgefertigt"}));
    EXPECT_TRUE(Shows("Rechteckhohlprofil"));  // the band of the one allowed type
}

TEST_F(SectionBlock, FlatBarOfTheSingleAllowedType) {
    // Type 5 is not in the list, so the build must first correct it to 1. Only then do the two
    // fields of a flat bar, height and thickness, appear.
    Parametric(5);
    std::vector<int> types = List({1});
    Build(types);
    EXPECT_EQ(rec.type, 1);
    EXPECT_EQ(Choice(), nullptr);
    EXPECT_TRUE(Shows("Flachstahl"));
    EXPECT_EQ(Field_Count(), 2);
    for (const AreaItem* i : Items(kItemRadio)) EXPECT_NE(i->variable, &rec.rolled);
    // A parametric section has no library name, and the record holds 39 blanks for it, the same
    // filled form as any other name.
    EXPECT_EQ(std::string(rec.name), std::string(39, ' '));
}

// Every dimension, radius and throat field clamps a negative input to 0.
TEST_F(SectionBlock, NegativeInputBecomesZero) {
    for (int rolled : {0, 1}) {
        Parametric(4);
        rec.rolled = rolled;
        std::vector<int> types = List({4, 5, 7, 10, 13});
        Build(types);
        ASSERT_GT(Field_Count(), 0);
        for (const AreaItem* i : Items(kItemFloatField)) {
            // The test plays the part of the dialog: it writes -4 straight into the record through
            // the field's pointer, then calls the change callback, which must put the 0 in the
            // same place.
            ASSERT_NE(i->change_callback, nullptr);
            *i->value = -4.0;
            i->change_callback(0, i->value);
            EXPECT_EQ(*i->value, 0.0);
        }
    }
}

// ---------------------------------------------------------------------------
// The profile manager's answer

class SectionBlockManager : public SectionBlock {
protected:
    // The older manager (no profile database): a script answering the line.
    void Manager_Answers(const std::string& line) {
        // An empty line makes a script that ends without writing the answer file, which stands for
        // a cancelled choice. Otherwise the line is written to PROFIL in the TEMP directory. It
        // goes into a quoted printf format, so it must hold no single quote and no percent sign.
        const std::string body = line.empty() ? "exit 0\n" : "printf '" + line + "\\n' > \"$TEMP/PROFIL\"\n";
        ASSERT_TRUE(exec.write("PROFILE", "#!/bin/sh\n" + body));
        // The script must be executable, or it could not be started as a program. A failing ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_EQ(chmod(exec.file("PROFILE").c_str(), 0755), 0);
    }
    // Only records the request. The manager's answer is taken in by the next Build, so a test must
    // prepare the answer and click before building again. Exactly one block may be in the area, or
    // the button would not be clear.
    void Click_Manager_Button() {
        auto icons = Items(kItemIconButton);
        ASSERT_EQ(icons.size(), 1u);
        *icons[0]->variable = icons[0]->font;  // the button's value into its target
    }
};

TEST_F(SectionBlockManager, ChosenSectionComesIntoTheRecord) {
    Library("HE280A");
    std::vector<int> types = List({4, 5, 7, 10, 13, 1, 9, 8});
    Build(types);
    Manager_Answers("IPE300");
    Click_Manager_Button();
    Build(types);
    EXPECT_EQ(std::string(rec.name), Padded("IPE300"));
    EXPECT_EQ(rec.type, 4);
    // IPE 300: h 300, b 150, t_w 7.1, t_f 10.7 mm
    EXPECT_NEAR(rec.h, 300.0, 1e-3);
    EXPECT_NEAR(rec.b_fo, 150.0, 1e-3);
    EXPECT_NEAR(rec.t_w, 7.1, 1e-3);
    EXPECT_NEAR(rec.t_fo, 10.7, 1e-3);
    EXPECT_GT(rec.A, 0.0);  // the check brought the values up to date
    // The build sets the button's variable back to 0, so a later build does not ask the manager
    // again.
    EXPECT_EQ(*Items(kItemIconButton)[0]->variable, 0);  // the request is done
}

TEST_F(SectionBlockManager, CancelledOrUnfittingAnswerKeepsTheSection) {
    struct Case {
        const char* what;
        const char* answer;
        int messages;
    };
    const Case cases[] = {
        {"cancelled", "", 0},
        {"an angle for an I-like member", "L100X10", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Init_Section_Record(&rec);
        Library("HE280A");
        std::vector<int> types = List({4, 5, 7, 10, 13});
        Build(types);
        // Taken after the first build, when the height has come from the library, so the exact
        // comparison below shows that the answer changed nothing.
        const double h = rec.h;
        Manager_Answers(c.answer);
        Click_Manager_Button();
        Build(types);
        EXPECT_EQ(Message_Count(), c.messages);
        EXPECT_EQ(std::string(rec.name), Padded("HE280A"));
        EXPECT_EQ(rec.h, h);
        EXPECT_EQ(rec.type, 4);
    }
}

// ---------------------------------------------------------------------------
// The block on the screen

// The blocks painted on the headless screen and kept as pictures
// (build/tests/section_block_*.png): the enabled block carries black text,
// the disabled one none at all, only light grey.
TEST_F(SectionBlock, BlocksArePaintedAndKeptAsPictures) {
    struct Case {
        const char* file;
        int kind;
        int enabled;
    };
    const Case cases[] = {
        {"section_block_parametric.png", 0, 1},
        {"section_block_disabled.png", 0, 0},
        {"section_block_library.png", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Clears what the case before painted, since its black pixels would otherwise be counted
        // for the disabled block.
        Screen_Reset();
        Init_Screen_Colours();
        Init_Section_Record(&rec);
        if (c.kind == 1) {
            Library("HE280A");
        } else {
            Parametric(4);
            rec.h = 300, rec.t_w = 8, rec.b_fo = rec.b_fu = 150, rec.t_fo = rec.t_fu = 12, rec.rolled = 0;
        }
        std::vector<int> types = List({4, 5, 7, 10, 13, 1, 9, 8});
        // On a white ground the black and grey pixels counted below can come only from the block's
        // own items.
        Set_View_Area_Colour(area, Screen_Colours.white);
        Build(types, c.enabled, 1, 1);
        // The corners are inclusive: 0 to 699 and 0 to 599 are the 700 x 600 pixels that the loops
        // below visit.
        Paint_View_Area(0, 0, 0, 0, 699, 599, View_Area(area));
        int black = 0, light_grey = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 700; ++x) {
                const long p = Screen_Pixel(x, y);
                if (p == 0x000000) ++black;
                if (p == 0xC0C0C0) ++light_grey;
            }
        // The lower bound of 100 pixels only asks that something was clearly painted, so it does
        // not hang on the exact shape of the letters. The 0 for black is strict, since a single
        // item left in black would break the rule for a disabled block.
        if (c.enabled) {
            EXPECT_GT(black, 100);
        } else {
            EXPECT_GT(light_grey, 100);
            EXPECT_EQ(black, 0);
        }
        EXPECT_EQ(Screen_Write_PNG((std::string(GK_BINARY_DIR) + "/tests/" + c.file).c_str()), 0);
    }
}

}  // namespace
