// The keys of the keypad entry dialog, pressed as an operator presses them:
// each takes the focus from the entry field and hands it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_directory.h"
#include "numeric_dialogs.h"

namespace {

class KeypadEntry : public testing::Test {
  protected:
    void SetUp() override {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 12.0);
        app.WriteTemplateLikeFont();
    }

    int Enter(const std::function<void(DialogDriver&)>& drive) {
        return EnterNumber(kKeypad, "Level", 0, 100, drive);
    }

    AppDirectory app;
};

int KeyId(char key) {
    switch (key) {
    case '.':
        return IDC_KEY_POINT;
    case '-':
        return IDC_KEY_MINUS;
    case '<':
        return IDC_KEY_BACKSPACE;
    default:
        return IDC_KEY_DIGIT_0 + (key - '0');
    }
}

// Clicks the key with the mouse's messages, so that it takes the focus; the
// handler has run when this returns.
void Press(HWND dialog, char key) {
    HWND button = ::GetDlgItem(dialog, KeyId(key));
    ASSERT_NE(button, nullptr) << key;
    DWORD_PTR ignored;
    ASSERT_TRUE(::SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &ignored)) << key;
}

struct KeyCase {
    const char* before;
    int selStart, selEnd; // what the operator left selected
    const char* keys;     // '<' is backspace
    const char* after;
    int caretStart, caretEnd;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << '"' << c.before << "\" [" << c.selStart << ',' << c.selEnd << "] keys " << c.keys;
}

TEST_F(KeypadEntry, KeysEditTheSelectionAndHandTheFocusBack) {
    const KeyCase cases[] = {
        // The whole text selected: digit, point and minus replace it.
        {"12.5", 0, 4, "7", "7", 1, 1},
        {"12.5", 0, 4, ".", ".", 1, 1},
        {"12.5", 0, 4, "-", "-", 1, 1},
        {"", 0, 0, ".", ".", 1, 1},
        {"", 0, 0, "-", "-", 1, 1},
        // A second point is never inserted.
        {"12", 2, 2, ".", "12.", 3, 3},
        {"12", 2, 2, "..", "12.", 3, 3},
        {"1.5", 1, 3, ".", "1.5", 1, 3},
        // The minus goes in front, the caret to the start; never twice.
        {"12", 2, 2, "-", "-12", 0, 0},
        {"12", 2, 2, "-3", "3-12", 1, 1},
        {"-12", 3, 3, "-", "-12", 3, 3},
        {" 5", 2, 2, "-", "- 5", 0, 0},
        {"1.5", 1, 3, "-", "-1.5", 0, 0},
        // Digits and backspace act as typed ones.
        {"12345", 1, 3, "9", "1945", 2, 2},
        {"12", 1, 1, "0", "102", 2, 2},
        {"", 0, 0, "<", "", 0, 0},
        {"12345", 1, 3, "<", "145", 1, 1},
        {"12", 2, 2, "<<<", "", 0, 0},
    };
    Enter([&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, kKeypad);
        HWND entry = ::GetDlgItem(dialog, IDC_KEY_ENTRY);
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c));
            DialogDriver::SetText(dialog, IDC_KEY_ENTRY, c.before);
            ::SendMessageA(entry, EM_SETSEL, c.selStart, c.selEnd);
            for (const char* key = c.keys; *key; ++key) {
                Press(dialog, *key);
                EXPECT_EQ(FocusOf(dialog), entry) << *key;
            }
            EXPECT_EQ(DialogDriver::Text(dialog, IDC_KEY_ENTRY), c.after);
            EXPECT_EQ(Selection(entry), std::make_pair(c.caretStart, c.caretEnd));
        }
        DialogDriver::Click(dialog, IDCANCEL);
    });
}

TEST_F(KeypadEntry, FirstKeyReplacesThePrefilledValue) {
    for (char key : {'4', '.', '-'}) {
        int result = Enter([&](DialogDriver& d) {
            HWND dialog = WaitForNumericDialog(d, kKeypad);
            EXPECT_EQ(DialogDriver::Text(dialog, IDC_KEY_ENTRY), "12");
            Press(dialog, key);
            EXPECT_EQ(DialogDriver::Text(dialog, IDC_KEY_ENTRY), std::string(1, key));
            DialogDriver::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(result, 0);
    }
}

// A digit after the prefixed minus makes "3-12", which used to be written as 3;
// it is no number, so OK refuses it, and the operator's correction is taken.
TEST_F(KeypadEntry, DigitAfterThePrefixedMinusGetsTheFormatMessage) {
    int result = Enter([&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, kKeypad);
        HWND entry = ::GetDlgItem(dialog, IDC_KEY_ENTRY);
        ::SendMessageA(entry, EM_SETSEL, 2, 2);
        Press(dialog, '-');
        Press(dialog, '3');
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_KEY_ENTRY), "3-12");
        EXPECT_EQ(OkAndReadMessage(d, dialog), "Not a number");
        EXPECT_EQ(Selection(entry), std::make_pair(0, 4));
        EXPECT_EQ(FocusOf(dialog), entry);
        ::SendMessageA(entry, EM_SETSEL, 0, 2);
        Press(dialog, '<');
        ::SendMessageA(entry, EM_SETSEL, 2, 2);
        Press(dialog, '.');
        Press(dialog, '5');
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_KEY_ENTRY), "12.5");
        // The keyboard's Enter still acts as OK after the keys.
        DialogDriver::PressKey(entry, VK_RETURN);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Real("Level"), 12.5);
}

TEST_F(KeypadEntry, MinusBeforeABlankGetsTheFormatMessage) {
    int result = Enter([&](DialogDriver& d) {
        HWND dialog = WaitForNumericDialog(d, kKeypad);
        HWND entry = ::GetDlgItem(dialog, IDC_KEY_ENTRY);
        DialogDriver::SetText(dialog, IDC_KEY_ENTRY, " 5");
        ::SendMessageA(entry, EM_SETSEL, 2, 2);
        Press(dialog, '-');
        EXPECT_EQ(OkAndReadMessage(d, dialog), "Not a number");
        EXPECT_EQ(Selection(entry), std::make_pair(0, 3));
        DialogDriver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(TagLink::Real("Level"), 12.0);
}

} // namespace
