// The group filter of the Scenario pane: events outside the scenario group shown are hidden by a start-age
// offset of 2000 while "Show included group only." is on.
#pragma once

// Removes every +2000 offset and, with the filter on, gives it again to each event outside the current group;
// reruns the projection and refills the Scenario pane's list when the pane is there.
void apply_scenario_group_filter();
// The offsets alone, without the run or the list (the filter's first steps).
void set_scenario_group_offsets();
