// Keeping the slot numbers of the account rows distinct.
#pragma once

// Makes the slot of every one of the 50 rows distinct. The live rows (0..g_account_count-1) go first: each keeps
// a slot no earlier live row took, and a live row whose slot is taken (or lies outside 0..49) gets the highest
// slot from 49 down to 1 (slot 0 last) that no live row holds. The unused rows then keep or take what is left
// in the same way, in row order.
void repair_account_slots();
