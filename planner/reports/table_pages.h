// The printed tables of the budget and itemized-list editors and of the mortgage and refinance schedules:
// their exchange files turned into printer pages, then printed.
#pragma once
// The generators are declared with the other print services.
#include "planner/model/print_services.h"
