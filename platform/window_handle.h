// An opaque window handle as the portable code passes it around (an HWND on Windows).
#pragma once

using WindowHandle = void*;
