// Run state of the projection that the weighted rates read: this year's drawn rates and the random-run switches.
#include "planner/editors/run_rate_inputs.h"

float g_account_year_rate[ACCOUNT_COUNT_MAX];
int32_t g_random_account_rates;
int32_t g_random_group_rates;
