#pragma once
// 32-bit DIB sections whose rows run top-down, as the program's pixel buffers do.
#include <windows.h>

namespace tk {

// The description of a 32-bit top-down bitmap of `width` x `height` (for GetDIBits too).
BITMAPINFO TopDownInfo32(int width, int height);

// A new 32-bit top-down DIB section of `width` x `height`; `bits` receives its pixels.
// Null (and `bits` null) when it cannot be made. The caller owns the bitmap.
HBITMAP CreateTopDownDib32(int width, int height, void** bits);

} // namespace tk
