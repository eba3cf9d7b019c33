// The graph prints of the main window: the Summary Graph document page by page, the Summary view's first page,
// the current graph's one-page documents, the preview pages of both, and what a failed or cancelled print
// leaves behind.
#include "planner/model/run_state.h"
#include "planner/engine/year_tables.h"
#include "planner/reports/page_header.h"
#include "planner/reports/print_dialog_steps.h"
#include "planner/reports/print_document.h"
#include "planner/reports/print_preview_paint.h"
#include "planner/reports/print_state.h"
#include "planner/model/report_ids.h"
#include "planner/model/report_state.h"
#include "planner/host/command_dispatcher.h"
#include "planner/graphs/graph_panels.h"
#include "planner/model/command_line_switches.h"
#include "common/helpers/folders.h"
#include "planner/model/graph_tab_state.h"
#include "planner/host/main_window_state.h"
#include "planner/model/open_dialogs.h"
#include "planner/model/scenario_tables.h"
#include "common/helpers/text_copy.h"
#include "platform/headless/drawing_recording.h"
#include "platform/headless/message_box_log.h"
#include "platform/headless/printing_log.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

char g_window_tag;

bool has(const std::string& page, const char* text) { return page.find(text) != std::string::npos; }

class GraphPrints : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = make_temp_folder();
        copy_text(g_data_folder, folder_.c_str());
        copy_text(g_base_folder, folder_.c_str());
        g_main_window = &g_window_tag;
        g_no_recalc = 1;
        g_report_viewer_open = 0;
        kept_.keep(g_account_count);
        kept_.keep(g_scenario_options);
        kept_.keep(g_report_header);
        kept_.keep(g_pane_graph_kind);
        kept_.keep(g_current_report_id);
        kept_.keep(g_pane_graph_title);
        kept_.keep(g_year_row);
        kept_.keep(g_lines_per_page);
        g_account_count = 1;
        g_lines_per_page = 40;
        // Four years of a small run for the page writers.
        g_year_row = 3;
        for (int r = 0; r <= 3; ++r) {
            g_year_summary[r] = YearSummaryRecord{};
            g_year_summary[r].age = 60.0f + static_cast<float>(r);
            g_year_summary[r].net_worth = 1000.0f * static_cast<float>(r + 1);
            g_year_summary[r].total_incoming = 100.0f;
            g_year_summary[r].total_outgoing = 50.0f;
        }
        set_headless_default_printer(HeadlessPrinter{1, "Laser", 300, 300, 2400, 3300, 50});
        clear_printed_documents();
        clear_print_dialogs();
        clear_recorded_boxes();
        clear_print_flags();
        g_panel_selector = 0;
    }
    void TearDown() override {
        g_no_recalc = 0;
        g_main_window = nullptr;
        kept_.put_back();
        g_panel_selector = 0;
        remove_headless_default_printer();
        clear_print_dialogs();
        clear_print_flags();
    }
    void answer_print(int copies) {
        PrintDialogResult r{};
        r.to_page = 1;
        r.copies = copies;
        queue_print_dialog_answer(r);
    }
    void expect_flags_clear() {
        EXPECT_EQ(g_print_busy, 0);
        EXPECT_EQ(g_print_summary_graph, 0);
        EXPECT_EQ(g_summary_graph_part, 0);
        EXPECT_EQ(g_graph_print_job, 0);
        EXPECT_EQ(g_print_current_graph, 0);
    }
    std::string folder_;
    KeptGlobals kept_;
};

TEST_F(GraphPrints, TheSummaryDocumentPutsThreePairsOnAPageAndEndsWithAHeaderOnlyPage) {
    answer_print(2);
    dispatch_main_command(918);
    ASSERT_EQ(printed_documents().size(), 2u) << "every copy is a document of its own";
    for (const PrintedDocument& doc : printed_documents()) {
        EXPECT_EQ(doc.name, "Summary Graph");
        EXPECT_EQ(doc.outcome, PrintOutcome::printed);
        ASSERT_EQ(doc.pages.size(), 3u);
        for (const char* title : {"\"Net Worth\"", "\"Incoming\"", "\"Outgoing\""}) EXPECT_TRUE(has(doc.pages[0], title));
        EXPECT_FALSE(has(doc.pages[0], "\"Groups\""));
        for (const char* title : {"\"Groups\"", "\"Accounts By Asset Allocation\"", "\"Accounts\""})
            EXPECT_TRUE(has(doc.pages[1], title)) << title;
        EXPECT_FALSE(has(doc.pages[2], "\"Accounts\"")) << "the last page holds only its header";
        EXPECT_TRUE(has(doc.pages[2], "Page 3"));
    }
    ASSERT_EQ(recorded_print_dialogs().size(), 1u);
    EXPECT_EQ(recorded_print_dialogs()[0].no_page_numbers, 1) << "a graph print offers no page range";
    expect_flags_clear();
}

TEST_F(GraphPrints, TheSummaryViewPrintsPageOneAndASingleGraphOnePagePerCopy) {
    struct Case {
        int command;
        int panel;
        const char* document;
    } cases[] = {{404, 1, "Summary Graph"}, {403, 0, "Net Worth Graph"}, {896, 0, "Net Worth Graph"}};
    for (const Case& c : cases) {
        clear_printed_documents();
        g_panel_selector = c.panel;
        g_pane_graph_kind = 1;
        copy_text(g_pane_graph_title, "Net Worth Graph");
        answer_print(3);
        dispatch_main_command(static_cast<std::uintptr_t>(c.command));
        ASSERT_EQ(printed_documents().size(), 3u) << c.command;
        EXPECT_STREQ(g_print_docinfo.document_name, c.document) << c.command;
        for (const PrintedDocument& doc : printed_documents()) {
            EXPECT_EQ(doc.name, c.document);
            EXPECT_EQ(doc.pages.size(), 1u);
            EXPECT_EQ(doc.outcome, PrintOutcome::printed);
        }
        expect_flags_clear();
    }
}

// The pane's own paint tells the print command which view is shown: no one sets the panel by hand here.
TEST_F(GraphPrints, PrintCurrentGraphPrintsTheViewThePaneLastPainted) {
    struct Case {
        int tab;
        const char* document;
    } cases[] = {{0, "Summary Graph"}, {4, "Net Worth Graph"}, {0, "Summary Graph"}};
    for (const Case& c : cases) {
        clear_printed_documents();
        g_pane_graph_kind = 1;
        copy_text(g_pane_graph_title, "Net Worth Graph");
        DrawSurface* pane = make_recording_surface(800, 600, 96);
        paint_graph_pane(pane, 800, 600, c.tab);
        free_draw_surface(pane);
        answer_print(1);
        dispatch_main_command(404);
        ASSERT_EQ(printed_documents().size(), 1u) << c.tab;
        EXPECT_EQ(printed_documents()[0].name, c.document) << c.tab;
        expect_flags_clear();
    }
}

TEST_F(GraphPrints, AFirstPageThatCannotBeWrittenDiscardsTheCopyAndSaysSo) {
    copy_text(g_data_folder, (folder_ + "missing" PATH_SEP).c_str());
    answer_print(2);
    dispatch_main_command(918);
    ASSERT_EQ(printed_documents().size(), 1u) << "no further copy is started";
    EXPECT_EQ(printed_documents()[0].outcome, PrintOutcome::cancelled);
    ASSERT_FALSE(recorded_boxes().empty());
    EXPECT_EQ(recorded_boxes().back().text, "Cannot print page!");
    expect_flags_clear();
}

TEST_F(GraphPrints, ACancelledGraphPrintPrintsNothingAndTheNextCommandRuns) {
    for (int command : {918, 404, 403}) {
        g_panel_selector = command == 404 ? 1 : 0;
        dispatch_main_command(static_cast<std::uintptr_t>(command));
        EXPECT_TRUE(printed_documents().empty()) << command;
        expect_flags_clear();
    }
    EXPECT_EQ(recorded_print_dialogs().size(), 3u) << "each command reached its dialog";
}

TEST_F(GraphPrints, ThePreviewDrawsTheFirstSummaryPageOrTheCurrentGraph) {
    DrawSurface* page = make_recording_surface(800, 1056, 96);
    g_preview_open = 1;
    g_print_summary_graph = 1;
    g_summary_graph_part = 1;
    char failed[32];
    EXPECT_EQ(draw_preview_page(page, 0, failed, sizeof failed), 1);
    std::string summary = recording_text(page);
    EXPECT_TRUE(has(summary, "\"Outgoing\""));
    EXPECT_FALSE(has(summary, "\"Groups\"")) << "the preview shows page 1 only";
    free_draw_surface(page);

    page = make_recording_surface(800, 1056, 96);
    g_print_summary_graph = 0;
    g_print_current_graph = 1;
    g_pane_graph_kind = 1;
    copy_text(g_pane_graph_title, "Net Worth Graph");
    EXPECT_EQ(draw_preview_page(page, 0, failed, sizeof failed), 1);
    std::string graph = recording_text(page);
    EXPECT_NE(graph, summary);
    EXPECT_TRUE(has(graph, "line ")) << graph.substr(0, 400);
    free_draw_surface(page);
    g_preview_open = 0;
}

TEST_F(GraphPrints, PreviewPrintForTheOutsideViewerWritesTheReportOfTheGraphShown) {
    g_scenario_options.external_report_viewer = 1;
    g_graph_print_job = 1;
    struct Case {
        int kind;
        std::int32_t report;
        const char* header;  // what the screen page file's column titles start with
    } cases[] = {{1, 891, "Net Worth\t"}, {2, 0, "Incoming\tOutgoing"}, {3, 892, "Total Incoming\t"},
                 {4, 893, "Total Outgoing\t"}};
    for (const Case& c : cases) {
        std::remove((folder_ + "spage1").c_str());
        g_pane_graph_kind = c.kind;
        print_dialog_preview(nullptr);
        EXPECT_EQ(g_current_report_id, c.report) << c.kind;
        EXPECT_TRUE(has(read_file_text(folder_ + "spage1"), c.header)) << c.kind;
    }
    EXPECT_EQ(g_results_to_print_file, 0);
    g_scenario_options.external_report_viewer = 0;
}

}  // namespace
