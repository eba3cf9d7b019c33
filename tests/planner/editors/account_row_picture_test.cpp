// Painting an Accounts list row: the banding and the red and green colour rules.
#include "planner/editors/account_row_picture.h"

#include "platform/headless/drawing_recording.h"
#include "tests/account_test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// How often `what` appears in the recording.
int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(AccountRowPicture, ColourRulesFollowTheCells) {
    make_accounts({{"Brokerage", 2, 100.0f, 4.0f}});
    const int s = g_accounts[0].slot;
    g_account_rate_components_on[s] = 1;
    g_account_aa_withdrawal[s] = 1;
    g_accounts_tail.aa_withdrawal_method = 0;
    char cells[ACCOUNT_LIST_COLUMNS][ACCOUNT_CELL_SIZE];
    account_row_cells(0, cells);
    int widths[ACCOUNT_LIST_COLUMNS];
    for (int& w : widths) w = 40;
    const AccountRowLook plain{0, 1, rgb(200, 200, 255), rgb(0, 0, 128), rgb(200, 200, 255)};
    struct Case {
        AccountRowLook look;
        int row;
        int red, green;
        const char* fill;
    } cases[] = {
        {plain, 0, 1, 7, "fill 0,0 960,18 #FFFFFF"},
        {plain, 1, 1, 7, "fill 0,0 960,18 #C8C8FF"},  // odd row: the band
        {{0, 0, plain.band, plain.selection, plain.separator}, 0, 1, 0, "fill 0,0 960,18 #FFFFFF"},  // lost the selection
        {{1, 1, plain.band, plain.selection, plain.separator}, 0, 0, 0, "fill 0,0 960,18 #000080"},  // selected
    };
    for (const Case& c : cases) {
        DrawSurface* surface = make_recording_surface(1000, 20, 96);
        paint_account_row(surface, DrawRect{0, 0, 960, 18}, c.row, widths, cells, c.look);
        const std::string text = recording_text(surface);
        EXPECT_EQ(count_of(text, "text_colour #FF0000"), c.red) << text;
        EXPECT_EQ(count_of(text, "text_colour #03AD0C"), c.green) << text;
        EXPECT_NE(text.find(c.fill), std::string::npos) << text;
        EXPECT_NE(text.find("Brokerage"), std::string::npos);
        free_draw_surface(surface);
    }
    g_accounts_tail.aa_withdrawal_method = 1;
    DrawSurface* surface = make_recording_surface(1000, 20, 96);
    paint_account_row(surface, DrawRect{0, 0, 960, 18}, 0, widths, cells, plain);
    EXPECT_EQ(count_of(recording_text(surface), "text_colour #FF0000"), 0) << "a chosen method clears the red";
    free_draw_surface(surface);
}

}  // namespace
