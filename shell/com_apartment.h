#pragma once
// COM for the user-interface thread: initialised once at program start (before any shell
// link is resolved) and released at exit. One object, on the stack of main().
#include <windows.h>
#include <objbase.h>

namespace qf {

class ComApartment {
  public:
    ComApartment()
        : hr_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    // Every successful initialisation (S_FALSE included) is paired with one release.
    ~ComApartment() {
        if (SUCCEEDED(hr_)) CoUninitialize();
    }
    HRESULT Result() const { return hr_; }

  private:
    HRESULT hr_;
};

} // namespace qf
