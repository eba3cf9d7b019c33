// The printer pages of the scenario-group comparison table: one column group per measure, each holding that
// measure for every compared group.
#pragma once

// Reads the comparison table "spage1", writes "atemp.txt" and "rpage%d" (every measure from a new page, one
// row fewer than the page's lines a page). The target is not read: the table is the screen page. Returns the
// pages written (also in g_report_page_count), 0 after the box.
int write_compare_groups_pages(int target);
