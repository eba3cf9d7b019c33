// The main window's services the model asks for: the banding brush from the lightened banding colour, the
// system's scroll-bar colour, the toolbar shown and the copying notice drawn in the dialog.
#include "planner/model/scenario_tables.h"
#include "planner/model/shell_hooks.h"
#include "platform/headless/dialog_text_setting.h"
#include "platform/headless/toolbar_state.h"

#include <gtest/gtest.h>

namespace {
uint32_t g_made_colour = 0;
int g_makes = 0;
void record_brush(uint32_t colour) {
    g_made_colour = colour;
    ++g_makes;
}
}  // namespace

TEST(MainWindowServices, BandingBrushToolbarScrollBarColourAndNotice) {
    uint32_t saved = g_graph_colours[15];
    g_graph_colours[15] = 0x00C8C8C8;  // (200, 200, 200) lightens to (218, 218, 218)
    g_makes = 0;
    set_banding_brush_maker(record_brush);
    rebuild_banding_brush();
    EXPECT_EQ(g_makes, 1);
    EXPECT_EQ(g_made_colour, 0x00DADADAu);
    set_banding_brush_maker(nullptr);
    rebuild_banding_brush();  // without a maker nothing is made
    EXPECT_EQ(g_makes, 1);
    g_graph_colours[15] = saved;

    EXPECT_EQ(system_scroll_bar_colour(), 0x00C8C8C8u);

    int shows = headless_toolbar_shows();
    show_toolbar();
    EXPECT_EQ(headless_toolbar_shows(), shows + 1);

    int dialog = 0;
    recorded_dialog_notices().clear();
    draw_copying_notice(&dialog);
    ASSERT_EQ(recorded_dialog_notices().size(), 1u);
    EXPECT_EQ(recorded_dialog_notices()[0].first, &dialog);
    // A boxed two-line tip in Arial, the shorter line centred under the longer.
    const std::string& notice = recorded_dialog_notices()[0].second;
    EXPECT_NE(notice.find("font \"Arial\""), std::string::npos) << notice;
    EXPECT_NE(notice.find("\"        Copying files.        \""), std::string::npos) << notice;
    EXPECT_NE(notice.find("fill 88,86 312,114"), std::string::npos) << "the box is centred in the dialog";
    EXPECT_NE(notice.find("\" This may take a few seconds. \""), std::string::npos);
}
