#include "shell/shortcut_link.h"

#include "toolkit/errors.h"

#include <objidl.h>
#include <shlobj.h>

namespace qf {
namespace {

// Releases one interface pointer at the end of the scope.
template <typename T> class ComRef {
  public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() {
        if (p_) p_->Release();
    }
    T* operator->() const { return p_; }
    T** Out() { return &p_; }

  private:
    T* p_ = nullptr;
};

[[noreturn]] void ThrowComError(HRESULT hr) {
    throw tk::Error(tk::SystemErrorText(static_cast<unsigned long>(hr)));
}

} // namespace

std::wstring ResolveShortcut(const std::wstring& linkPath, HWND owner) {
    ComRef<IShellLinkW> link;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(link.Out()));
    if (FAILED(hr)) ThrowComError(hr);
    ComRef<IPersistFile> file;
    hr = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Out()));
    if (FAILED(hr)) ThrowComError(hr);

    std::wstring result = kUnresolvedLink;
    if (FAILED(file->Load(linkPath.c_str(), STGM_READ))) return result;
    if (FAILED(link->Resolve(owner, SLR_NOUPDATE))) return result;
    wchar_t target[MAX_PATH + 1] = {};
    if (link->GetPath(target, MAX_PATH + 1, nullptr, SLGP_UNCPRIORITY) == S_OK) result = target;
    return result;
}

} // namespace qf
