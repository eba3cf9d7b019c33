// Keeping the slot numbers of the account rows distinct.
#pragma once

// Makes the slot of every one of the 50 rows distinct: a row keeps a slot no earlier row took; a row whose slot
// is taken (or lies outside 0..49) gets the highest free slot from 49 down to 1, or slot 0 when it is the only
// one left. Two passes.
void repair_account_slots();
