// A year's growth of an amount at a rate in percent, as the loan calculators grow property values, transfers
// and amounts in today's dollars.
#pragma once

// amount + amount x percent x 0.01, kept as a float: only the grown amount is rounded, not the growth added to
// it, so 150,000 at 3 % for five years is 173,891.11, as 150,000 x 1.03^5 is.
float grown_by_percent(float amount, double percent);
