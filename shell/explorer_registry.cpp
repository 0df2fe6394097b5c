#include "shell/explorer_registry.h"

#include "toolkit/errors.h"

namespace qf {
namespace {

class SystemKey : public RegistryKey {
  public:
    explicit SystemKey(HKEY key) : key_(key) {}
    SystemKey(const SystemKey&) = delete;
    SystemKey& operator=(const SystemKey&) = delete;
    ~SystemKey() override { RegCloseKey(key_); }

    std::optional<DWORD> ReadDword(const wchar_t* name) override {
        DWORD type = 0, value = 0, size = sizeof(value);
        LONG rc =
            RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
        if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(value)) return std::nullopt;
        return value;
    }

    void WriteDword(const wchar_t* name, DWORD value) override {
        LONG rc = RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                 sizeof(value));
        if (rc != ERROR_SUCCESS)
            throw tk::Error(L"无法写入注册表值 " + std::wstring(name) + L"：" +
                            tk::SystemErrorText(static_cast<unsigned long>(rc)));
    }

  private:
    HKEY key_;
};

} // namespace

SystemExplorerRegistry& SystemExplorerRegistry::Instance() {
    static SystemExplorerRegistry registry;
    return registry;
}

SystemExplorerRegistry::SystemExplorerRegistry(HKEY root, std::wstring path)
    : root_(root), path_(std::move(path)) {}

std::unique_ptr<RegistryKey> SystemExplorerRegistry::OpenAdvanced(REGSAM access) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root_, path_.c_str(), 0, access, &key) != ERROR_SUCCESS) return nullptr;
    return std::make_unique<SystemKey>(key);
}

} // namespace qf
