// The one-account reports of the Accounts tab: a single account's balance with its incoming, outgoing and
// transfers, or its gains, interest, dividends and taxes, by year from the run's "accfile.tmp".
#pragma once

// Kind 1 Incoming/Outgoing, 2 Gains/Taxes. Writes the screen file "spage" and the printer files "apage%d",
// sets the report title and g_print_subject to "Incoming/Outgoing - NAME" or "Gains/Taxes - NAME". Returns
// the "apage" files written, 0 after the box when a file cannot be opened.
int write_account_report(const char* account_name, int kind);
