// Every stored record of a scenario, in the byte layout the scenario and settings files use.
#pragma once
#include "planner/shell/account_records.h"
#include "planner/shell/event_records.h"
#include "planner/shell/settings_records.h"
