// The account combo as Windows shows it: a real combo box filled by fill_account_combo.
#include "planner/model/account_combo.h"
#include "tests/account_test_support.h"

#include <windows.h>
#include <gtest/gtest.h>

namespace {

constexpr int COMBO_ID = 301;

std::vector<std::string> combo_texts(HWND combo) {
    std::vector<std::string> texts;
    int n = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char buf[128] = {};
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
        texts.push_back(buf);
    }
    return texts;
}

}  // namespace

TEST(Win32AccountCombo, FillsARealComboInNameOrder) {
    HWND parent = CreateWindowExA(0, "STATIC", "Accounts", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10,
                                 200, 150, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(COMBO_ID)),
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(combo, nullptr);

    make_accounts({{"Savings", 2, 1000, 2}, {"Brokerage", 2, 5000, 6}, {"IRA", 3, 20000, 5}});
    fill_account_combo(parent, COMBO_ID, ACCOUNT_COMBO_NO_SELECTION);
    std::vector<std::string> texts = combo_texts(combo);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "No Selection");
    EXPECT_EQ(texts[1], "Brokerage");
    EXPECT_EQ(texts[2], "IRA");
    EXPECT_EQ(texts[3], "Savings");
    // The entry index is the row (plus the "No Selection" entry), so a pick turns into the right account.
    EXPECT_STREQ(g_accounts[2 - 1].name, "IRA");

    fill_account_combo(parent, COMBO_ID, ACCOUNT_COMBO_ACCOUNTS);
    EXPECT_EQ(combo_texts(combo).size(), 3u) << "a refill starts from an empty combo";
    DestroyWindow(parent);
}
