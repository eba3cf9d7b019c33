// The asset-allocation withdrawal option's marker event (kind 7), which the Scenario pane shows while the option
// is on; the option itself works through AccountsTail alone.
#pragma once

constexpr const char* ASSET_ALLOCATION_EVENT_NAME = "Asset allocation withdrawal option in effect.";

// While AccountsTail.aa_withdrawal_method is 0: removes every kind-7 event, however many stand next to each
// other. Returns the number removed.
int remove_asset_allocation_events();
