// The graph viewer's tab strip: the tabs a graph file gives, their captions, and the graph kind and account
// range each tab shows.
#pragma once
#include "plotters/graph_file.h"

#include <cstddef>
#include <cstdint>

enum GraphKind : int32_t {
    GRAPH_NET_WORTH = 1,
    GRAPH_INCOMING_OUTGOING = 2,
    GRAPH_INCOMING = 3,
    GRAPH_OUTGOING = 4,
    GRAPH_ACCOUNTS = 5,
    GRAPH_YEAR_PIE = 6,
    GRAPH_GROUPS = 10,
    GRAPH_ALLOCATIONS = 11,
};

constexpr int GRAPH_TAB_MOST = 11;
constexpr std::size_t GRAPH_TAB_CAPTION_SIZE = 64;

struct GraphTabs {
    int count;
    char captions[GRAPH_TAB_MOST][GRAPH_TAB_CAPTION_SIZE];
};

// What the pane shows for a tab: the kind, and for an accounts graph the account rows first .. last - 1.
struct GraphTabView {
    int32_t kind;
    int32_t first_account;
    int32_t last_account;
    int32_t series_count;
};

// The tabs of data: in normal mode "Net Worth", "Incoming / Outgoing", "Incoming", "Outgoing", the file's title
// (or "Groups"), "Asset Allocations" while the file held allocations, then one tab per ten accounts; in general
// mode only the account tabs, their captions led by the title.
void build_graph_tabs(const GraphData& data, int general, GraphTabs& tabs);
// Adds the account tabs after those there are: one per full ten accounts, one for the rest, none past 50; each
// caption starts with the title and " -" in general mode, else with a blank.
void add_account_tabs(const GraphData& data, int general, GraphTabs& tabs);
// The kind and range of tab index `tab`.
GraphTabView graph_tab_view(const GraphData& data, int general, int tab);
// The chosen tab: its kind and account rows, and what the pane draws now. The planner has globals of some of
// these names, so the viewer's stand in a namespace of their own.
namespace graph_viewer {
extern int32_t g_graph_kind;             // what the pane draws now: the tab's kind or the year pie
extern int32_t g_tab_graph_kind;         // the chosen tab's kind, which the pane returns to from a pie
extern int32_t g_first_account;          // an accounts graph shows rows g_first_account .. g_last_account - 1
extern int32_t g_last_account;
extern int32_t g_account_series_count;   // g_last_account - g_first_account, at most 10
}  // namespace graph_viewer

// Makes tab `tab` of data the chosen one: its kind becomes the tab's kind and the one drawn, its account range
// the range shown.
void choose_graph_tab(const GraphData& data, int general, int tab);
// The chosen tab as the painters take it.
GraphTabView chosen_graph_tab_view();
// The heading a graph kind carries ("NET WORTH", ...; "" for the pie).
const char* graph_kind_heading(int32_t kind);
