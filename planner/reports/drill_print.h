// Printing a list of "description<tab>amount" lines, as the drill-down shows them, on the default printer.
#pragma once

// Prints count lines under the page header named by document_name. Without a default printer, or when the
// document or a page cannot be started, a box says so and nothing more is printed. Returns the pages printed.
int print_list_box(const char (*lines)[120], int count, const char* document_name);
