// Text entry with long and byte-valued tag names, prompts, tag texts and
// entries: the host's buffers stay untouched, a tag gets at most 255
// characters, and only what the operator confirmed.
#include <gtest/gtest.h>

#include "app_directory.h"
#include "hostile_inputs.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

struct TextCase {
    const char* name;
    std::string tag, prompt, current;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class StringEntryTexts : public testing::TestWithParam<TextCase> {
  protected:
    void SetUp() override { app.WriteTemplateLikeFont(); }

    AppDirectory app;
};

TEST_P(StringEntryTexts, ShownAsGivenAndWrittenOnlyOnOk) {
    const TextCase& c = GetParam();
    // The stand-in hands over at most 255 characters, as the buffer holds.
    const std::string shownCurrent = c.current.substr(0, 255);
    for (bool confirm : {false, true}) {
        TagLink::Reset();
        TagLink::AddTag(c.tag.c_str(), 4, 0, c.current.c_str());
        GuardedText tag(c.tag), prompt(c.prompt);
        std::string confirmed;
        int result = RunWhileDriving(
            [&] { return Tolvar().AlphaEntryNoKeyEx(tag.c_str(), prompt.c_str(), 0, 0); },
            [&](DialogDriver& d) {
                HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_PROMPT), c.prompt);
                confirmed = DialogDriver::Text(dialog, IDC_STRING_ENTRY);
                EXPECT_EQ(confirmed, shownCurrent);
                DialogDriver::Click(dialog, confirm ? IDOK : IDCANCEL);
            });
        EXPECT_TRUE(tag.Intact());
        EXPECT_TRUE(prompt.Intact());
        EXPECT_EQ(TagLink::OpenHandles(), 0);
        if (confirm) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(FirstTag().text, confirmed);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(FirstTag().text, c.current);
            EXPECT_EQ(TagLink::Calls().find("Write"), std::string::npos) << TagLink::Calls();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, StringEntryTexts,
    testing::Values(TextCase{"LongPrompt", "Note", LongText(10000), "old"},
                    TextCase{"LongTagName", LongText(10000, 'T'), "Prompt", "old"},
                    TextCase{"EveryByteEverywhere", EveryByte(), EveryByte(), EveryByte()},
                    TextCase{"LongCurrentText", "Note", "Prompt", LongText(10000, 'C')}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

class StringEntryTyped : public testing::Test {
  protected:
    void SetUp() override {
        app.WriteTemplateLikeFont();
        TagLink::Reset();
        TagLink::AddTag("Note", 4, 0, "old");
    }

    // Runs a text entry in which put fills the entry field, then OK; returns
    // what the field held when OK was pressed.
    std::string EnterAndConfirm(const std::function<void(HWND field)>& put) {
        std::string shown;
        int result = RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Note", "Type"); },
                                     [&](DialogDriver& d) {
                                         HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
                                         put(::GetDlgItem(dialog, IDC_STRING_ENTRY));
                                         shown = DialogDriver::Text(dialog, IDC_STRING_ENTRY);
                                         DialogDriver::Click(dialog, IDOK);
                                     });
        EXPECT_EQ(result, 1);
        return shown;
    }

    AppDirectory app;
};

TEST_F(StringEntryTyped, TypedOrPastedTextStopsAt255Characters) {
    const std::string bytes = EveryByte();
    const std::string input = bytes + bytes + bytes + bytes;
    std::string shown = EnterAndConfirm([&](HWND field) {
        ::SendMessageA(field, EM_SETSEL, 0, -1);
        ::SendMessageA(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(input.c_str()));
    });
    EXPECT_EQ(shown, input.substr(0, 255));
    EXPECT_EQ(TagLink::Text("Note"), shown);
}

// OK on a text longer than the buffer keeps the dialog open and writes
// nothing; once the text fits, OK writes it whole.
void RefusedUntilItFits(const std::function<void(HWND field)>& putLong, const std::string& fits) {
    int result = RunWhileDriving(
        [] { return Tolvar().AlphaEntryNoKey("Note", "Type"); },
        [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
            putLong(::GetDlgItem(dialog, IDC_STRING_ENTRY));
            EXPECT_GT(DialogDriver::Text(dialog, IDC_STRING_ENTRY).size(), 255u);
            // Sent, not posted: OK has run when the call returns.
            DWORD_PTR ignored;
            ::SendMessageTimeoutA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)), SMTO_NORMAL,
                                  5000, &ignored);
            EXPECT_TRUE(::IsWindowVisible(dialog));
            EXPECT_EQ(TagLink::Calls().find("Write"), std::string::npos) << TagLink::Calls();
            DialogDriver::SetText(dialog, IDC_STRING_ENTRY, fits);
            DialogDriver::Click(dialog, IDOK);
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Note"), fits);
}

TEST_F(StringEntryTyped, TextSetPastTheFieldLimitIsRefusedUntilItFits) {
    // WM_SETTEXT bypasses the field's limit, as another program could.
    const std::string input = LongText(10000);
    RefusedUntilItFits(
        [&](HWND field) {
            ::SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(input.c_str()));
        },
        LongText(255));
}

// Run in a double-byte code page (932) by its own test entry.
TEST_F(StringEntryTyped, DoubleByteTextPastTheBufferIsRefusedUntilItFits) {
    CPINFO info{};
    ::GetCPInfo(CP_ACP, &info);
    if (info.MaxCharSize != 2)
        GTEST_SKIP() << "code page " << ::GetACP() << " is not double-byte";
    // The field stops at 255 characters, here 510 bytes: twice the buffer.
    std::string typed;
    for (int i = 0; i < 300; ++i)
        typed += "\x82\xa0";
    RefusedUntilItFits(
        [&](HWND field) {
            ::SendMessageA(field, EM_SETSEL, 0, -1);
            ::SendMessageA(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
        },
        typed.substr(0, 254) + "a");
}

} // namespace
