// Numeric entry with long and byte-valued prompts, labels, messages, tag
// names and entries: everything is shown as given, the host's buffers stay
// untouched, and only a value the operator confirmed reaches the tag.
#include <gtest/gtest.h>

#include "app_directory.h"
#include "hostile_inputs.h"
#include "numeric_dialogs.h"

namespace {

// Runs numeric entry, with and without the keypad, on texts of 10000 characters and of every byte
// value, then on entries that must be refused. The export blocks while a second function drives
// its dialog, reading labels and messages back and finally pressing OK or Cancel. Afterwards the
// guarded host buffers are compared with their first state, and the TagLink store shows whether a
// value was written.
struct TextsCase {
    const char* name;
    std::string tag;
    std::vector<std::string> texts; // prompt, cur, min, max, entry label, Msg1, Msg2
};

void PrintTo(const TextsCase& c, std::ostream* os) {
    *os << c.name;
}

// Makes one text per letter, in the order of the export's arguments. As each text carries its own
// letter, two labels or messages shown in each other's place would not compare equal.
std::vector<std::string> SevenTexts(const std::function<std::string(char)>& make) {
    std::vector<std::string> texts;
    for (char tag : std::string("PCLHNRF"))
        texts.push_back(make(tag));
    return texts;
}

class NumericEntryTexts : public testing::TestWithParam<std::tuple<NumericVariant, TextsCase>> {
  protected:
    void SetUp() override { app.WriteTemplateLikeFont(); }
    AppDirectory app;
};

TEST_P(NumericEntryTexts, ShownWholeAndWrittenOnlyOnOk) {
    const NumericVariant& v = std::get<0>(GetParam());
    const TextsCase& c = std::get<1>(GetParam());
    // Both rounds end with the same valid 42 in the field, so only the button decides whether the
    // tag goes from 7 to 42.
    for (bool confirm : {false, true}) {
        TagLink::Reset();
        TagLink::AddTag(c.tag.c_str(), 1, 7.0);
        GuardedText tag(c.tag);
        // Declared outside the call, since the export gets pointers into these buffers and they
        // must stay in place until it has returned.
        std::vector<GuardedText> texts(c.texts.begin(), c.texts.end());
        int result = RunWhileDriving(
            [&] {
                // The two exports take the same arguments, so the variant picks the function and
                // one argument list serves both.
                return (v.keypad ? Tolvar().NumericEntry : Tolvar().NumericEntryNoKey)(
                    tag.c_str(), 0, 100, texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                    texts[3].c_str(), texts[4].c_str(), texts[5].c_str(), texts[6].c_str());
            },
            [&](DialogDriver& d) {
                HWND dialog = WaitForNumericDialog(d, v);
                const int labels[] = {v.prompt, v.curLabel, v.minLabel, v.maxLabel, v.newLabel};
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(DialogDriver::Text(dialog, labels[i]), c.texts[i]);
                DialogDriver::SetText(dialog, v.entry, "1000");
                EXPECT_EQ(OkAndReadMessage(d, dialog), c.texts[5]);
                // Starts with control characters and holds letters, so it is refused as no number
                // and brings Msg2, where the 1000 before it was a number out of range and brought
                // Msg1.
                DialogDriver::SetText(dialog, v.entry, EveryByte());
                EXPECT_EQ(OkAndReadMessage(d, dialog), c.texts[6]);
                DialogDriver::SetText(dialog, v.entry, "42");
                DialogDriver::Click(dialog, confirm ? IDOK : IDCANCEL);
            });
        EXPECT_TRUE(tag.Intact());
        for (const GuardedText& text : texts)
            EXPECT_TRUE(text.Intact());
        EXPECT_EQ(TagLink::OpenHandles(), 0);
        EXPECT_EQ(result, confirm ? 1 : 0);
        // Reads the tag by its index with large buffers, so the check does not depend on looking
        // up a name of 10000 characters.
        EXPECT_EQ(FirstTag().real, confirm ? 42.0 : 7.0);
        if (!confirm) {
            EXPECT_EQ(TagLink::Calls().find("Write"), std::string::npos) << TagLink::Calls();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, NumericEntryTexts,
    testing::Combine(
        testing::Values(kNoKeypad, kKeypad),
        testing::Values(TextsCase{"Long", LongText(10000, 'T'),
                                  SevenTexts([](char tag) { return LongText(10000, tag); })},
                        TextsCase{"EveryByte", EveryByte(),
                                  SevenTexts([](char tag) { return tag + EveryByte(); })})),
    [](const testing::TestParamInfo<std::tuple<NumericVariant, TextsCase>>& info) {
        // Becomes part of the test's name, so variant and case together must be unique and made of
        // characters that gtest accepts.
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// Entries that a field can hold although no operator types them: they are
// refused with the format message, and nothing is written.
class NumericEntryRefused : public testing::TestWithParam<NumericVariant> {
  protected:
    void SetUp() override {
        app.WriteTemplateLikeFont();
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 7.0);
    }
    AppDirectory app;
};

TEST_P(NumericEntryRefused, HostileEntriesGetTheFormatMessage) {
    const NumericVariant& v = GetParam();
    // The nines would also lie above the high limit, yet the format message is expected for them,
    // not the range message. The last entry puts its digit and its stray letter behind 10000
    // blanks, where a check of the beginning alone would not see them.
    const std::string entries[] = {
        EveryByte(),
        // 50 between 300 leading zeros: cut at 255 characters it would be 0.
        std::string(300, '0') + "50", std::string(10000, '9'), std::string(10000, ' ') + "5x"};
    NumericTexts texts;
    // The limits are wide so that a shortened entry would be accepted: the zeros cut down to 0 lie
    // well inside them, and the test would then miss its message.
    int result = EnterNumber(v, "Level", -1e300, 1e300, [&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, v);
        // One dialog takes all the entries in turn, which also shows that a refusal leaves it open
        // and usable.
        for (const std::string& entry : entries) {
            DialogDriver::SetText(dialog, v.entry, entry);
            EXPECT_EQ(OkAndReadMessage(d, dialog), texts.msg2) << entry.substr(0, 40);
        }
        DialogDriver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TagLink::Real("Level"), 7.0);
    EXPECT_EQ(TagLink::Calls().find("Write"), std::string::npos) << TagLink::Calls();
}

INSTANTIATE_TEST_SUITE_P(Hostile, NumericEntryRefused, testing::Values(kNoKeypad, kKeypad),
                         testing::PrintToStringParamName());

} // namespace
