// The check every event editor applies to an account the user chose.
#pragma once
#include "platform/window_handle.h"

// What the account is chosen for.
constexpr int ACCOUNT_USE_GENERAL = 0;        // budget, list picker, credit card, reverse mortgage, HELOC, 72(t)
constexpr int ACCOUNT_USE_LOAN = 1;           // one account choice of the mortgage and loan editors
constexpr int ACCOUNT_USE_MORTGAGE_PAIR = 3;  // the two account choices of the mortgage editor
constexpr int ACCOUNT_USE_NOT_EQUITY = 4;     // any type but Equity

// Returns 1 when the account in `row` may be used, 0 when refused. Usage 0 and 3 refuse Asset and Equity
// accounts, usage 4 refuses Equity; except with usage 3, an account in the asset-allocation withdrawal group is
// accepted with a warning. Every box has the caption "Account Warning" and is owned by `owner`.
// A row outside the account table has nothing to refuse and is accepted without a box.
int check_event_account(WindowHandle owner, int row, int usage);
