// Without the event description, the Scenario pane's list and the scenario text get no event lines.
#include "planner/engine/run_services.h"

void describe_scenario_events(WindowHandle, std::FILE*) {}
