// The monthly payment of a mortgage or loan event.
#pragma once

// Stores in the event's monthly_payment what its terms pay each month: interest only, (amount - down payment)
// x rate / 12, or the level payment over loan_years x 12 months (term_years x 12 when loan_years is below 1).
// A slot outside the event table is left alone.
void compute_event_loan_payment(int slot);
