// The debug trace dump.tmp: written line by line while the DUMPIT switch is given, nothing otherwise.
#pragma once

extern int g_debug_log_enabled;  // set by the DUMPIT switch

// Creates dump.tmp empty in the data folder and keeps it open (only while g_debug_log_enabled).
void open_debug_trace();
void close_debug_trace();
// 1 while the trace is open.
int debug_trace_is_open();
// Writes one printf-style entry to the open trace and flushes it; does nothing while it is closed.
void debug_trace(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
