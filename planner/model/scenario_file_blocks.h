// Reading and writing the stored blocks of the scenario and accounts files, with the defaults of a short block.
#pragma once
#include <cstddef>
#include <cstdint>

// Block sizes of the files.
constexpr std::size_t SCENARIO_FILE_FIXED_SIZE = 249926;  // every block of a scenario without events
constexpr std::size_t SCENARIO_FILE_EVENT_SIZE = 10224;   // an EventRecord and an EventExtension
constexpr std::size_t SCENARIO_FILE_SIZE_MAX = SCENARIO_FILE_FIXED_SIZE + 150 * SCENARIO_FILE_EVENT_SIZE;
constexpr std::size_t ACCOUNTS_FILE_SIZE = 14408;         // blocks 3, 6, 12, 13, 14 and 19

// The bytes of a file being read, and how far reading has come.
struct BlockSource {
    const unsigned char* data;
    std::size_t size;
    std::size_t position;
};

// Copies up to n of the bytes left into destination; returns how many were copied.
std::size_t take_bytes(BlockSource& source, void* destination, std::size_t n);

// The bytes of a file being written.
struct BlockSink {
    unsigned char* data;
    std::size_t capacity;
    std::size_t size;
};

// Appends n bytes; returns 0 (and appends nothing) when they do not fit.
int put_bytes(BlockSink& sink, const void* bytes, std::size_t n);

// Block 3 as it comes: the bytes read replace the start of the stored accounts block and the rest keeps what the
// tables held. An account count outside 0..50 leaves the tables unchanged and returns -1; otherwise returns 1
// when the block was complete, else 0.
int read_accounts_block(BlockSource& source);

// Each reads one block into the tables; the bytes of a short block replace the start of the block and then the
// block's defaults apply. Each returns 1 when the block was complete.
int read_account_rules_block(BlockSource& source);      // short: the account row defaults
int read_account_dividends_block(BlockSource& source);  // short: rate 0, taxable 100 %, deposit account -1
int read_asset_classes_block(BlockSource& source);      // short: all zero; byte 307 is always cleared
int read_account_allocations_block(BlockSource& source);  // short: all zero
// short: alerts off, level, state and age 0; with zero_all_when_short the whole block is zero.
int read_account_alerts_block(BlockSource& source, int zero_all_when_short);

// Every account row i gets slot i, and slot i penalty rate 10, penalty age 59 and no asset-allocation flag.
void apply_account_row_defaults();

// The accounts blocks of both files, packed from the tables.
int put_accounts_block(BlockSink& sink);
int put_account_rules_block(BlockSink& sink);
int put_account_dividends_block(BlockSink& sink);
int put_asset_classes_block(BlockSink& sink);
int put_account_allocations_block(BlockSink& sink);
int put_account_alerts_block(BlockSink& sink);

// Makes every text field of the accounts, groups and asset classes a terminated text.
void terminate_account_texts();

// A whole number from a stored age or amount, 0 when it is no number or lies beyond an int.
int whole_number(float value);
