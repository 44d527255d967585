// The fixture of the annex print and page tests that choose what is offered:
// the annex fixture with the list library reset after each test, an
// application entry (number 150) whose annex item strings the test gives,
// a print captured after a "#CONTENTS" line (so that the layout lines are
// written, not held), and look-ups in the items of a page.

#ifndef GK_TESTS_ANNEX_NAD_OFFER_FIXTURE_H
#define GK_TESTS_ANNEX_NAD_OFFER_FIXTURE_H

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "annex/app_registry.h"
#include "annex_fixture.h"
#include "platform/listlib/listlib.h"

// The item's corners (for a text or a control: x1, y1 its place).
inline void Expect_Corners(const PageItem& item, int x1, int y1, int x2, int y2) {
    EXPECT_EQ(item.x1, x1);
    EXPECT_EQ(item.y1, y1);
    EXPECT_EQ(item.x2, x2);
    EXPECT_EQ(item.y2, y2);
}

class NadOfferTest : public AnnexTest {
protected:
    void TearDown() override {
        Listlib_Reset();
        AnnexTest::TearDown();
    }
    // Registers application 150 with the registry's annex line (the item
    // strings of the Eurocodes in their order, "1" for each one not chosen)
    // and makes it current; the registry is read again at its next use.
    void Offer_Line(const std::string& items) {
        Reset_App_Registry();
        ASSERT_TRUE(exec.write("Q8/APP0150.DEF", "#NADS -1\n" + items + "\n"));
        app_.reset();
        app_ = std::make_unique<platform_test::EnvironmentOverride>("KSV_APPLICATION_NUMBER", "150");
    }
    // What the print writes after a "#CONTENTS" line.
    static std::string Printed(void (*print)(FILE* list)) {
        return Written_By([print](FILE* f) {
            std::fputs("#CONTENTS\n", f);
            print(f);
        });
    }

    // Writes the list file <name> into the test temporary folder: "#CONTENTS",
    // the heading line, then the print; returns what the file holds.
    static std::string List_File(const std::string& name, const std::string& heading, void (*print)(FILE* list)) {
        const std::string path = ::testing::TempDir() + name;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return {};
        std::fputs(("#CONTENTS\n" + heading + "\n").c_str(), f);
        print(f);
        std::fclose(f);
        return Read_File_Bytes(path);
    }
    // How often what stands in the text.
    static int Count(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // The items of one kind ("field", "check", ...), in page order.
    static std::vector<PageItem> Of_Kind(const std::vector<PageItem>& items, const std::string& kind) {
        std::vector<PageItem> out;
        for (const PageItem& item : items)
            if (item.kind == kind) out.push_back(item);
        return out;
    }
    // The field, check box or radio button bound to the value; null when none.
    static const PageItem* Control_Of(const std::vector<PageItem>& items, const void* value) {
        for (const PageItem& item : items)
            if ((item.kind == "field" && item.number == value) ||
                ((item.kind == "check" || item.kind == "radio") && item.value == value))
                return &item;
        return nullptr;
    }

private:
    std::unique_ptr<platform_test::EnvironmentOverride> app_;
};

#endif
