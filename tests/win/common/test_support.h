#pragma once
// Helpers shared by the Windows test programs.
#include <windows.h>

#include <string>
#include <vector>

namespace qf::test {

// A fresh folder under the temporary folder (its name holds Chinese
// characters, as users' folders do), removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::wstring& Path() const { return path_; }
    // Writes a file below the folder; returns its full path.
    std::wstring Write(const std::wstring& relative, const std::string& bytes = {}) const;
    // Makes a folder below the folder; returns its full path.
    std::wstring MakeFolder(const std::wstring& relative) const;

  private:
    std::wstring path_;
};

// Runs the messages of this thread for `milliseconds` (0: those waiting now).
void PumpMessages(int milliseconds = 0);

// The visible popup menu windows ("#32768") of this thread, in the order the system lists
// them.
std::vector<HWND> OpenMenuWindows();

// Makes a real shortcut (.lnk) with the shell link object. COM must be
// initialised on the calling thread; failures are test failures.
void MakeShortcut(const std::wstring& linkPath, const std::wstring& target,
                  const std::wstring& arguments = L"", const std::wstring& workingFolder = L"");

} // namespace qf::test
