// Helpers of the form tests: a clean kit with one view area on a sheet over
// the screen, and look-ups over the items a form appended to it.

#ifndef GK_TESTS_MATERIAL_FORM_ITEMS_H
#define GK_TESTS_MATERIAL_FORM_ITEMS_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/screen_colours.h"
#include "dialog/view_area.h"
#include "dialog/view_area_paint.h"
#include "dialog/widget_kit.h"
#include "platform/window/colours.h"
#include "platform/window/fonts.h"
#include "platform/window/prop_sheets.h"
#include "platform/window/screen.h"

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("KSV_APPLICATION_NUMBER");
        Reset_View_Areas();
        Reset_View_Area_Paint();
        Reset_Widget_Kit();
        Screen_Reset();
        Reset_Palette();
        Init_RFont();
        Init_Screen_Colours();
        Reset_Sheet_Field_Ids();
        Define_Prop_Sheet(0, 0, NPIXEL_X() - 1, NPIXEL_Y() - 1, 0, 0, "Test", 64, 0);
        area = Define_Scrollable_View_Area(0, 0, 900, 900, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        unsetenv("KSV_APPLICATION_NUMBER");
        Reset_View_Areas();
    }

    std::vector<const AreaItem*> Items(int kind = 0) const {
        std::vector<const AreaItem*> out;
        for (const AreaItem* i = View_Area(area)->first_item; i != nullptr; i = i->next)
            if (kind == 0 || i->kind == kind) out.push_back(i);
        return out;
    }
    // The first text-like item (text, check box, radio button) with the text, or null.
    const AreaItem* Find(const std::string& text) const {
        for (const AreaItem* i : Items())
            if ((i->kind == kItemText || i->kind == kItemCheckbox || i->kind == kItemRadio) && i->text != nullptr &&
                text == i->text)
                return i;
        return nullptr;
    }
    // The number field bound to the value, or null.
    const AreaItem* Field_Of(const void* value) const {
        for (const AreaItem* i : Items(kItemFloatField))
            if (i->value == value) return i;
        return nullptr;
    }
    // The texts of the items of a kind, in their order.
    std::vector<std::string> Texts(int kind) const {
        std::vector<std::string> out;
        for (const AreaItem* i : Items(kind)) out.push_back(i->text != nullptr ? i->text : "");
        return out;
    }
    // What a number field shows.
    static std::string Shown(const AreaItem* field) {
        char buffer[128];
        Format_Field_Value(buffer, field->text, *field->value);
        return buffer;
    }

    int area = -1;
};

#endif
