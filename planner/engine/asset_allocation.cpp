// The asset-allocation withdrawal option's marker event (kind 7).
#include "planner/engine/asset_allocation.h"

#include "planner/engine/rmd_events.h"
#include "planner/model/scenario_tables.h"

namespace {
int is_marker_event(int slot) { return g_events[slot].kind == EVENT_ASSET_ALLOCATION ? 1 : 0; }
}  // namespace

int remove_asset_allocation_events() {
    if (g_accounts_tail.aa_withdrawal_method != 0) return 0;
    return remove_matching_events(is_marker_event);
}
