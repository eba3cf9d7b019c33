// The main window's tab control: its tabs, their texts, the selection and the highlight.
#pragma once
#include "platform/window_handle.h"

void platform_tab_delete_all(WindowHandle tabs);
// Inserts a tab with the text at index (at the end when index is past the last tab).
void platform_tab_insert(WindowHandle tabs, int index, const char* text);
int platform_tab_count(WindowHandle tabs);
// Rows of tab headers (at least 1).
int platform_tab_row_count(WindowHandle tabs);
int platform_tab_selection(WindowHandle tabs);  // -1 when none is selected
void platform_tab_select(WindowHandle tabs, int index);
void platform_tab_highlight(WindowHandle tabs, int index, int on);
