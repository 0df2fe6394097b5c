#pragma once
// The OS version text: "win" and a suffix for the Windows version the
// system's version query reports ("winXP", "win7", ...). The Explorer
// refresh tells Windows 7 from the others by it.
#include <string>

namespace qf {

// `platformId` as the version query reports it: 0 Win32s, 1 the Windows 9x
// family, 2 the NT family. The version is compared as the decimal number
// "major.minor" reads as, so 4.10 is 4.1 and 6.1 is 6.1.
std::string OsVersionText(unsigned platformId, unsigned major, unsigned minor);

} // namespace qf
