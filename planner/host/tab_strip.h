// The tab strip of the main window: its fixed tabs and one tab per started ten accounts.
#pragma once

// Deletes every tab and inserts them again: Summary (or the start pane's " Tolvern Software " until it was
// shown), Accounts, Scenario, Results, the five graph tabs, then the account tabs; while a run is blocked the
// graph code's extra tab index becomes g_next_tab_index + 1. Repaints the main window.
void rebuild_tab_strip();
// For k = 1 .. count / 10 inserts the tab of 10 k accounts, then the tab of count when it is no multiple of 10.
void insert_account_tabs(int count);
// Sets the graph to the accounts kind; for n of 1..50 inserts the tab of the ten that holds account n at
// g_next_tab_index and keeps its caption; the index grows by one for every n above 0.
void insert_account_tab(int n);
// The tab text and plain caption of the account tab ending at account n (1..50); returns 0 for other n.
int account_tab_texts(int n, char* text, int text_size, char* caption, int caption_size);
