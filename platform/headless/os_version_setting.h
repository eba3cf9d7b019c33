// Test hooks of the headless version record: what each call answers.
#pragma once
#include "platform/os_version.h"

// The record both calls return; extended_ok / plain_ok 0 make that call fail. Default: NT 6.1 workstation.
void set_os_version(const OsVersionRecord& record, int extended_ok, int plain_ok);
void set_module_loads(int loads);
