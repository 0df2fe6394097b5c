#pragma once
// Explorer's per-user view settings in the registry. The commands open the key through
// this interface, so tests can make it unopenable or watch what is written.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace qf {

inline constexpr const wchar_t* kExplorerAdvancedKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Advanced";

// An open registry key; closed when the object goes.
class RegistryKey {
  public:
    virtual ~RegistryKey() = default;
    // The value when it exists and is a 32-bit integer (REG_DWORD); nothing otherwise.
    virtual std::optional<DWORD> ReadDword(const wchar_t* name) = 0;
    // Writes a REG_DWORD; throws tk::Error with the system's text when that fails.
    virtual void WriteDword(const wchar_t* name, DWORD value) = 0;
};

class ExplorerRegistry {
  public:
    virtual ~ExplorerRegistry() = default;
    // Opens Explorer's "Advanced" key without creating it; null when it cannot be opened.
    virtual std::unique_ptr<RegistryKey> OpenAdvanced(REGSAM access) = 0;
};

// The real registry: the key under HKEY_CURRENT_USER (tests may name another one).
class SystemExplorerRegistry : public ExplorerRegistry {
  public:
    static SystemExplorerRegistry& Instance();
    explicit SystemExplorerRegistry(HKEY root = HKEY_CURRENT_USER,
                                    std::wstring path = kExplorerAdvancedKey);
    std::unique_ptr<RegistryKey> OpenAdvanced(REGSAM access) override;

  private:
    HKEY root_;
    std::wstring path_;
};

} // namespace qf
