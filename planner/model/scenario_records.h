// Every stored record of a scenario, in the byte layout the scenario and settings files use.
#pragma once
#include "planner/model/account_records.h"
#include "planner/model/event_records.h"
#include "planner/model/settings_records.h"
