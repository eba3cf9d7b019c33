// The account pages the Accounts list writes: the id list accinf.tmp, the screen page spage1 and the four
// printer pages apage1..apage4 of the detail accounts report, all in the data folder.
#pragma once
#include <cstddef>

// The texts of the pane's count (108), total (110) and portfolio rate (113) fields after a fill. has_rate is 0 (and rate the template text "0.00%")
// when the entered amounts do not sum above 0 (the rate field keeps its text).
struct AccountListFields {
    char count[8];
    char total[40];
    char rate[40];
    int has_rate;
};

// A whole build of the list: writes the six files of the current account table (in its present order) and
// fills the field texts. Returns the number of accounts written.
int write_account_pages(const char* folder, AccountListFields& fields);

// A refill: writes accinf.tmp with the count found on entry, the row lines and the count at the end. The
// page files are left as the last build wrote them.
void write_account_id_list(const char* folder, int count_on_entry);

// The count and total field texts of the current table.
void account_list_field_texts(AccountListFields& fields);
