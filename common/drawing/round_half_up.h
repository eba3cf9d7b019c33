// Rounding a float amount to a whole number for money texts and labels.
#pragma once

// The whole number nearest to x, halves up (for the non-negative amounts it serves; a negative x is truncated
// toward zero).
float round_half_up(float x);
