// The check every event editor applies to an account the user chose.
#include "planner/model/account_check.h"

#include "common/helpers/message_box.h"
#include "planner/model/scenario_tables.h"

namespace {

void warn(WindowHandle owner, const char* text) {
    show_message_box(owner, text, "Account Warning", " ", BOX_ICONERROR | BOX_SYSTEMMODAL);
}

const char* const ASSET_REFUSED = "You cannot select an account that is an Asset Type!";
const char* const EQUITY_REFUSED = "You cannot select an account that is an Equity Type!";

}  // namespace

int check_event_account(WindowHandle owner, int row, int usage) {
    if (row < 0 || row >= ACCOUNT_COUNT_MAX) return 1;
    const AccountRecord& account = g_accounts[row];
    if (usage == ACCOUNT_USE_NOT_EQUITY && account.account_type == ACCOUNT_EQUITY) {
        warn(owner, EQUITY_REFUSED);
        return 0;
    }
    if (usage == ACCOUNT_USE_GENERAL || usage == ACCOUNT_USE_MORTGAGE_PAIR) {
        if (account.account_type == ACCOUNT_ASSET) {
            warn(owner, ASSET_REFUSED);
            return 0;
        }
        if (account.account_type == ACCOUNT_EQUITY) {
            warn(owner, EQUITY_REFUSED);
            return 0;
        }
    }
    bool in_allocation_group =
        account.slot >= 0 && account.slot < ACCOUNT_COUNT_MAX && g_account_aa_withdrawal[account.slot] == 1;
    if (usage != ACCOUNT_USE_MORTGAGE_PAIR && in_allocation_group)
        warn(owner,
             "You have selected an account that is part of an Asset Allocation Withdrawal Group!\n"
             "Portions of this withdrawal may be withdrawn from other accounts.");
    return 1;
}
