// Win32 local clock: GetLocalTime.
#include "platform/local_clock.h"

#include <windows.h>

LocalTime platform_local_time() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}
