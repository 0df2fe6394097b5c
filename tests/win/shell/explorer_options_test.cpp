// Explorer's view switches and their reading at start, in Wine's real registry (the
// current user's Explorer "Advanced" key) and with a registry that refuses to open.
#include "shell/explorer_options.h"
#include "toolkit/errors.h"

#include <gtest/gtest.h>

#include <map>

namespace qf {
namespace {

// Explorer's own key, its three values saved before and put back after each test.
class ExplorerKeyTest : public ::testing::Test {
  protected:
    static constexpr const wchar_t* kNames[] = {L"HideFileExt", L"Hidden", L"ShowSuperHidden"};

    void SetUp() override {
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kExplorerAdvancedKey, 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key_, nullptr),
                  ERROR_SUCCESS);
        for (const wchar_t* name : kNames) {
            DWORD value = 0, size = sizeof(value), type = 0;
            if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value),
                                 &size) == ERROR_SUCCESS &&
                type == REG_DWORD)
                saved_[name] = value;
        }
    }
    void TearDown() override {
        for (const wchar_t* name : kNames) {
            auto it = saved_.find(name);
            if (it == saved_.end())
                RegDeleteValueW(key_, name);
            else
                Set(name, it->second);
        }
        RegCloseKey(key_);
    }

    void Set(const wchar_t* name, DWORD value) {
        RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof(value));
    }
    std::optional<DWORD> Get(const wchar_t* name) {
        DWORD value = 0, size = sizeof(value), type = 0;
        if (RegQueryValueExW(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
                ERROR_SUCCESS ||
            type != REG_DWORD)
            return std::nullopt;
        return value;
    }

    HKEY key_ = nullptr;
    std::map<std::wstring, DWORD> saved_;
    SystemExplorerRegistry registry_;
};

TEST_F(ExplorerKeyTest, SwitchesWriteExplorersValues) {
    ExplorerSwitchResult r = SwitchShowExtensions(registry_, true);
    EXPECT_TRUE(r.keyOpened);
    EXPECT_TRUE(r.failureText.empty());
    EXPECT_EQ(Get(L"HideFileExt"), 0u);
    SwitchShowExtensions(registry_, false);
    EXPECT_EQ(Get(L"HideFileExt"), 1u);

    EXPECT_TRUE(SwitchShowHidden(registry_, false).keyOpened);
    EXPECT_EQ(Get(L"Hidden"), 2u);
    EXPECT_EQ(Get(L"ShowSuperHidden"), 0u);
    SwitchShowHidden(registry_, true);
    EXPECT_EQ(Get(L"Hidden"), 1u);
    EXPECT_EQ(Get(L"ShowSuperHidden"), 1u);
}

TEST_F(ExplorerKeyTest, StartMarksFollowHideFileExtAndShowSuperHidden) {
    struct Case {
        DWORD hideFileExt, showSuperHidden;
        bool extensions, hidden;
    } cases[] = {
        {1, 1, false, true}, {0, 0, true, false}, {0, 5, true, true}, {7, 0, false, false}};
    for (const Case& c : cases) {
        Set(L"HideFileExt", c.hideFileExt);
        Set(L"ShowSuperHidden", c.showSuperHidden);
        Set(L"Hidden", 2); // read only when the key opens only read-only
        ExplorerStartRead r = ReadExplorerMarks(registry_, {});
        EXPECT_TRUE(r.keyOpened);
        EXPECT_EQ(r.marks, (ExplorerMarks{c.extensions, c.extensions, c.hidden, c.hidden}))
            << c.hideFileExt << " " << c.showSuperHidden;
    }
}

TEST_F(ExplorerKeyTest, MissingOrForeignValuesLeaveTheMarksAlone) {
    const ExplorerMarks before{true, true, false, false};
    Set(L"HideFileExt", 1);
    RegDeleteValueW(key_, L"ShowSuperHidden");
    ExplorerStartRead r = ReadExplorerMarks(registry_, before);
    EXPECT_TRUE(r.keyOpened) << "no sound for a missing value";
    EXPECT_EQ(r.marks, before);

    const wchar_t text[] = L"1";
    RegSetValueExW(key_, L"ShowSuperHidden", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                   sizeof(text));
    EXPECT_EQ(ReadExplorerMarks(registry_, before).marks, before);
    EXPECT_EQ(ReadExplorerMarks(registry_, {}).marks, ExplorerMarks{});
}

TEST(ExplorerOptions, AKeyThatCannotBeOpenedIsReportedNotWritten) {
    SystemExplorerRegistry missing(HKEY_CURRENT_USER, L"Software\\QuickFolderTests\\NoSuchKey");
    ExplorerSwitchResult ext = SwitchShowExtensions(missing, true);
    EXPECT_FALSE(ext.keyOpened);
    EXPECT_EQ(ext.failureText, L"打开显示扩展名项失败,请检查项是否存在");
    ExplorerSwitchResult hidden = SwitchShowHidden(missing, true);
    EXPECT_FALSE(hidden.keyOpened);
    EXPECT_EQ(hidden.failureText, L"打开显示系统隐藏文件项失败,请检查项是否存在");
    EXPECT_STREQ(kExplorerErrorCaption, L"出错");
    HKEY probe = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QuickFolderTests\\NoSuchKey", 0,
                            KEY_READ, &probe),
              ERROR_SUCCESS)
        << "the key is never created";

    ExplorerStartRead start = ReadExplorerMarks(missing, {true, true, true, true});
    EXPECT_FALSE(start.keyOpened);
    EXPECT_EQ(start.marks, (ExplorerMarks{true, true, true, true}));
}

// A registry whose opening fails a given number of times, then hands out one key.
class FlakyRegistry : public ExplorerRegistry {
  public:
    struct Key : RegistryKey {
        std::map<std::wstring, DWORD>* values;
        std::optional<DWORD> ReadDword(const wchar_t* name) override {
            auto it = values->find(name);
            return it == values->end() ? std::nullopt : std::optional<DWORD>(it->second);
        }
        void WriteDword(const wchar_t* name, DWORD value) override {
            if (failWrites) throw tk::Error(L"denied");
            (*values)[name] = value;
        }
        bool failWrites = false;
    };
    int failures = 0;
    bool failWrites = false;
    std::vector<REGSAM> requests;
    std::map<std::wstring, DWORD> values;

    std::unique_ptr<RegistryKey> OpenAdvanced(REGSAM access) override {
        requests.push_back(access);
        if (failures > 0) {
            --failures;
            return nullptr;
        }
        auto key = std::make_unique<Key>();
        key->values = &values;
        key->failWrites = failWrites;
        return key;
    }
};

TEST(ExplorerOptions, SwitchesTryTwiceWithFullAccess) {
    FlakyRegistry once;
    once.failures = 1;
    EXPECT_TRUE(SwitchShowHidden(once, false).keyOpened);
    EXPECT_EQ(once.requests, (std::vector<REGSAM>{KEY_ALL_ACCESS, KEY_ALL_ACCESS}));
    EXPECT_EQ(once.values[L"Hidden"], 2u);
    EXPECT_EQ(once.values[L"ShowSuperHidden"], 0u);

    FlakyRegistry twice;
    twice.failures = 2;
    EXPECT_FALSE(SwitchShowExtensions(twice, true).keyOpened);
    EXPECT_EQ(twice.requests.size(), 2u);
    EXPECT_TRUE(twice.values.empty());

    FlakyRegistry denied;
    denied.failWrites = true;
    EXPECT_THROW(SwitchShowExtensions(denied, true), tk::Error);
}

TEST(ExplorerOptions, SecondReadingOpensReadOnlyAndUsesHidden) {
    struct Case {
        DWORD hidden;
        bool marked;
    } cases[] = {{2, false}, {1, true}, {0, true}};
    for (const Case& c : cases) {
        FlakyRegistry registry;
        registry.failures = 1;
        registry.values = {{L"HideFileExt", 0}, {L"Hidden", c.hidden}, {L"ShowSuperHidden", 0}};
        ExplorerStartRead r = ReadExplorerMarks(registry, {});
        EXPECT_TRUE(r.keyOpened);
        EXPECT_EQ(registry.requests, (std::vector<REGSAM>{KEY_ALL_ACCESS, KEY_READ}));
        EXPECT_EQ(r.marks, (ExplorerMarks{true, true, c.marked, c.marked})) << c.hidden;
    }
}

} // namespace
} // namespace qf
