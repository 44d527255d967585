// The EC2 item choice (see nad_ec2_items.h).

#include "annex/nad_ec2_items.h"

#include <initializer_list>

#include "annex/app_registry.h"

namespace {

int g_items[kNadEc2ItemCount] = {};

void On(std::initializer_list<int> positions) {
    for (int p : positions) g_items[p] = 1;
}

void By_Application_Number(int number) {
    switch (number) {
    case 32: On({1, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29}); break;
    case 33:
    case 84: On({1, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28}); break;
    case 50:
    case 54: On({1, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 31}); break;
    case 56: On({1, 3, 4, 10, 14, 18, 24, 26}); break;
    case 58: On({3, 4, 6, 10, 14, 18, 21, 24}); break;
    case 94: On({1, 3, 4, 8, 18, 25, 26}); break;
    case 103: On({1, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26}); break;
    case 104: On({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24}); break;
    case 105: On({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26}); break;
    case 114:
        On({1, 3, 10, 11, 17, 18, 21, 24, 31});
        g_items[30] = 0;
        break;
    case 115:
        On({1, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31});
        g_items[30] = 0;
        break;
    case 121: On({1, 3, 4, 10, 14, 17, 18, 21, 24}); break;
    case 220: On({1, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25}); break;
    case 242: On({1, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25}); break;
    default: break;
    }
}

}  // namespace

void NAD_EC2_Select_Items() {
    Load_App_Registry();
    for (int& item : g_items) item = 0;
    if (App_Has_NAD_Lists()) {
        for (int i = 0; i < kNadEc2ItemCount; ++i) g_items[i] = App_NAD_Item_Enabled(2, i) ? 1 : 0;
        if (!g_items[30] && !g_items[31]) {
            const int number = Current_App_Number();
            g_items[number == 114 || number == 115 ? 31 : 30] = 1;
        }
        return;
    }
    On({0, 2, 30});
    By_Application_Number(Current_App_Number());
    if (NAD_Show_All_Rules()) {
        for (int& item : g_items) item = 1;
    }
}

int NAD_EC2_Item(int position) {
    return position >= 0 && position < kNadEc2ItemCount ? g_items[position] : 0;
}
