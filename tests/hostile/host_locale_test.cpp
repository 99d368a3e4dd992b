// A host that sets a locale of its own in the C runtime it shares with the
// library: the numbers of the entry dialogs are still shown, read and written
// in the form of the "C" locale.
#include <gtest/gtest.h>

#include <clocale>

#include "app_directory.h"
#include "numeric_dialogs.h"

namespace {

// The locale of msvcrt.dll, the C runtime of the host and the library, set
// for the life of the object and then put back to "C".
class RuntimeLocale {
  public:
    explicit RuntimeLocale(const char* name) {
        HMODULE runtime = ::GetModuleHandleA("msvcrt.dll");
        m_setLocale = reinterpret_cast<SetLocaleFn>(
            reinterpret_cast<void (*)()>(::GetProcAddress(runtime, "setlocale")));
        m_localeConv = reinterpret_cast<LocaleConvFn>(
            reinterpret_cast<void (*)()>(::GetProcAddress(runtime, "localeconv")));
        if (m_setLocale)
            m_setLocale(LC_ALL, name);
    }
    ~RuntimeLocale() {
        if (m_setLocale)
            m_setLocale(LC_ALL, "C");
    }
    RuntimeLocale(const RuntimeLocale&) = delete;
    RuntimeLocale& operator=(const RuntimeLocale&) = delete;

    std::string DecimalPoint() const {
        return m_localeConv ? m_localeConv()->decimal_point : "(no localeconv)";
    }

  private:
    using SetLocaleFn = char*(__cdecl*)(int, const char*);
    using LocaleConvFn = lconv*(__cdecl*)();
    SetLocaleFn m_setLocale = nullptr;
    LocaleConvFn m_localeConv = nullptr;
};

class HostLocale : public testing::TestWithParam<NumericVariant> {
  protected:
    void SetUp() override {
        app.WriteTemplateLikeFont();
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 12.5);
    }

    AppDirectory app;
};

TEST_P(HostLocale, GermanLocaleLeavesThePointInEveryNumber) {
    const NumericVariant& v = GetParam();
    RuntimeLocale german("German");
    ASSERT_EQ(german.DecimalPoint(), ",");
    int result = EnterNumber(v, "Level", 0.5, 99.25, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        EXPECT_EQ(DialogDriver::Text(dialog, v.curValue), "12.5");
        EXPECT_EQ(DialogDriver::Text(dialog, v.entry), "12.5");
        EXPECT_EQ(DialogDriver::Text(dialog, v.minValue), "0.5");
        EXPECT_EQ(DialogDriver::Text(dialog, v.maxValue), "99.25");
        DialogDriver::SetText(dialog, v.entry, "1,5");
        EXPECT_EQ(OkAndReadMessage(d, dialog), "Not a number");
        DialogDriver::SetText(dialog, v.entry, "12.5");
        DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Real("Level"), 12.5);
}

INSTANTIATE_TEST_SUITE_P(Variants, HostLocale, testing::Values(kKeypad, kNoKeypad),
                         [](const testing::TestParamInfo<NumericVariant>& info) {
                             return info.param.name;
                         });

} // namespace
