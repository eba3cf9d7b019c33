// The graph viewer's tab strip.
#include "plotters/graph_tabs.h"

#include <cstdio>

namespace {

const char* const NORMAL_TABS[] = {"Net Worth", "Incoming / Outgoing", "Incoming", "Outgoing"};

// The caption of the tab for accounts 10d + 1 to n: "%s Account 21" for one account, else "%s Accounts 21-23".
void account_caption(char (&caption)[GRAPH_TAB_CAPTION_SIZE], const char* prefix, int decade, int n) {
    const int first = decade * 10 + 1;
    if (n == first) std::snprintf(caption, sizeof caption, "%s Account %d", prefix, first);
    else std::snprintf(caption, sizeof caption, "%s Accounts %d-%d", prefix, first, n);
}

GraphTabView accounts_of_decade(const GraphData& data, int decade) {
    GraphTabView view{GRAPH_ACCOUNTS, decade * 10, 0, 0};
    if (data.account_count > decade * 10 + 10) {
        view.last_account = decade * 10 + 10;
        view.series_count = 10;
    } else {
        view.last_account = data.account_count;
        view.series_count = data.account_count - decade * 10;
        if (view.series_count < 0) view.series_count = 0;
    }
    return view;
}

}  // namespace

void build_graph_tabs(const GraphData& data, int general, GraphTabs& tabs) {
    tabs.count = 0;
    if (!general) {
        for (const char* caption : NORMAL_TABS) std::snprintf(tabs.captions[tabs.count++], GRAPH_TAB_CAPTION_SIZE, "%s", caption);
        std::snprintf(tabs.captions[tabs.count++], GRAPH_TAB_CAPTION_SIZE, "%s", data.title[0] ? data.title : "Groups");
        if (data.has_allocations) std::snprintf(tabs.captions[tabs.count++], GRAPH_TAB_CAPTION_SIZE, "Asset Allocations");
    }
    add_account_tabs(data, general, tabs);
}

void add_account_tabs(const GraphData& data, int general, GraphTabs& tabs) {
    char prefix[GRAPH_TITLE_SIZE + 4];
    if (general) std::snprintf(prefix, sizeof prefix, "%s -", data.title);
    else std::snprintf(prefix, sizeof prefix, " ");
    const int accounts = data.account_count < GRAPH_ACCOUNTS_MAX ? data.account_count : 50;
    for (int decade = 0; decade * 10 < accounts && decade < 5 && tabs.count < GRAPH_TAB_MOST; ++decade) {
        const int n = accounts >= decade * 10 + 10 ? decade * 10 + 10 : accounts;
        account_caption(tabs.captions[tabs.count++], prefix, decade, n);
    }
}

GraphTabView graph_tab_view(const GraphData& data, int general, int tab) {
    if (general) return accounts_of_decade(data, tab < 0 ? 0 : tab > 4 ? 4 : tab);
    static const int32_t FIRST_KINDS[] = {GRAPH_NET_WORTH, GRAPH_INCOMING_OUTGOING, GRAPH_INCOMING, GRAPH_OUTGOING,
                                          GRAPH_GROUPS};
    if (tab >= 0 && tab < 5) return GraphTabView{FIRST_KINDS[tab], 0, 0, 0};
    if (data.has_allocations && tab == 5) return GraphTabView{GRAPH_ALLOCATIONS, 0, 0, 0};
    int decade = tab - (data.has_allocations ? 6 : 5);
    return accounts_of_decade(data, decade < 0 ? 0 : decade > 4 ? 4 : decade);
}

namespace graph_viewer {
int32_t g_graph_kind = GRAPH_NET_WORTH;
int32_t g_tab_graph_kind = GRAPH_NET_WORTH;
int32_t g_first_account = 0;
int32_t g_last_account = 0;
int32_t g_account_series_count = 0;
}  // namespace graph_viewer

void choose_graph_tab(const GraphData& data, int general, int tab) {
    using namespace graph_viewer;
    const GraphTabView view = graph_tab_view(data, general, tab);
    g_graph_kind = g_tab_graph_kind = view.kind;
    g_first_account = view.first_account;
    g_last_account = view.last_account;
    g_account_series_count = view.series_count;
}

GraphTabView chosen_graph_tab_view() {
    using namespace graph_viewer;
    return GraphTabView{g_tab_graph_kind, g_first_account, g_last_account, g_account_series_count};
}

const char* graph_kind_heading(int32_t kind) {
    switch (kind) {
    case GRAPH_NET_WORTH: return "NET WORTH";
    case GRAPH_INCOMING_OUTGOING: return "INCOMING / OUTGOING";
    case GRAPH_INCOMING: return "INCOMING";
    case GRAPH_OUTGOING: return "OUTGOING";
    case GRAPH_ACCOUNTS: return "ACCOUNTS";
    case GRAPH_GROUPS: return "GROUPS";
    case GRAPH_ALLOCATIONS: return "ASSET ALLOCATIONS";
    default: return "";
    }
}
