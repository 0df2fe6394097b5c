#pragma once
// One running copy of the program per user session, so that two copies
// never write the same list file and settings file. A second start brings
// the running copy up, as a click on its tray icon does, and ends.
//
//   SingleInstance instance;
//   if (!instance.IsFirst()) {
//       SingleInstance::BringUpRunningCopy(TForm1::kClassName, TForm1::kTitle);
//       return 0;
//   }
//
// The main window answers ShowRunningMessage() by showing itself.
#include "toolkit/handles.h"

namespace qf {

class SingleInstance {
  public:
    static constexpr const wchar_t* kMutexName = L"Local\\LanzhouQuickFolder2.1";

    // Takes the named mutex; the first copy holds it until it ends.
    explicit SingleInstance(const wchar_t* mutexName = kMutexName);
    bool IsFirst() const { return first_; }

    // Registered message that asks the running copy to come up.
    static UINT ShowRunningMessage();

    // Finds the running copy's main window, waiting up to `waitMs` while it
    // is still starting, lets it take the foreground and asks it to come up.
    // False when no such window appeared.
    static bool BringUpRunningCopy(const wchar_t* className, const wchar_t* title,
                                   DWORD waitMs = 5000);

  private:
    tk::UniqueHandle<tk::KernelTraits> mutex_;
    bool first_ = true;
};

} // namespace qf
