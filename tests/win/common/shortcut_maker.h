#pragma once
// Makes real shortcut (.lnk) files with the shell link object, for tests.
#include <string>

namespace qf::test {

// COM must be initialised on the calling thread. Failures are test failures.
void MakeShortcut(const std::wstring& linkPath, const std::wstring& target, const std::wstring& arguments = L"",
                  const std::wstring& workingFolder = L"");

} // namespace qf::test
