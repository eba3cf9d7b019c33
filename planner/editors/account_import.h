// Accounts made or updated from a normalised statement (tabout.tmp or csvout.tmp): every line is checked before
// anything changes, then each new account goes through the Account Information dialog, pre-filled.
#pragma once

constexpr int STATEMENT_TAB = 0;
constexpr int STATEMENT_COMMA = 1;

// Creates one account per usable line of the statement at path (kind STATEMENT_TAB or STATEMENT_COMMA).
void import_accounts_from_file(const char* path, int kind);
// Sets the amounts of the accounts named in the statement and offers to add the others. Returns the number of
// accounts updated.
int import_account_balances(const char* path, int kind);
