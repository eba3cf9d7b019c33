// Finding an account by the id other records keep.
#pragma once
#include <cstddef>

// The first row 0..g_account_count-1 whose account_id equals id, or -1. Ids compare as 16-bit unsigned
// values, and a negative id (none, or the line-of-credit key) finds nothing.
int find_account_by_id(int id);

// While the rows and their ids stay as they are (a run), an index makes the lookup a table read. It is used
// only while g_account_count is the count it was made from and the row it names still holds the id; otherwise
// the rows are searched. Whoever changes the rows under an index drops it (or makes it again).
void index_accounts_by_id();
void drop_account_index();

// Appends the name of the account with that id to text (never passing size); nothing when no account has it.
void append_account_name(int id, char* text, std::size_t size);
