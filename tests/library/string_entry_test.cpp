// Text entry through the real exports, with the dialog driven as an operator would.
#include <gtest/gtest.h>

#include "app_directory.h"
#include "dialog_driver.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

// Starts each test from the same two tags: "Message", a text tag holding "old text", and "Number",
// a numeric one that text entry refuses. Enter calls the export while a callback works the dialog
// it opens. The tests then judge the outcome by the return code and by TagLink's record of tag
// values, library calls and open handles.
class StringEntry : public testing::Test {
  protected:
    void SetUp() override {
        // TagLink is reached through static calls, so its state outlives a test. Reset has to come
        // before AddTag, because it drops tags as well as the call log.
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "old text");
        TagLink::AddTag("Number", 1, 5.0);
        app.WriteTemplateLikeFont();
    }

    // The export stays inside its call while the dialog is open, so each drive callback must close
    // the dialog by button or key before a result can come back.
    int Enter(const char* tag, const char* prompt,
              const std::function<void(DialogDriver&)>& drive) {
        return RunWhileDriving([&] { return Tolvar().AlphaEntryNoKey(tag, prompt); }, drive);
    }

    AppDirectory app;
};

TEST_F(StringEntry, OkWritesTheEditedTextAndReleasesEverything) {
    int result = Enter("Message", "New text?", [](DialogDriver& d) {
        HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_ENTRY), "old text");
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_PROMPT), "New text?");
        DialogDriver::SetText(dialog, IDC_STRING_ENTRY, "new text");
        DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Message"), "new text");
    // The log is one string in call order, so this also pins that the type is checked before the
    // text is read and that the tag is released before its session is closed.
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag GetTagType ReadTagString WriteTagString "
                                "ReleaseTag CloseTagSession");
    // Sessions and found tags both count as handles, so 0 means that both were given back.
    EXPECT_EQ(TagLink::OpenHandles(), 0);
}

TEST_F(StringEntry, CancelAndEscapeWriteNothing) {
    for (bool escape : {false, true}) {
        // Without a fresh start, the second pass would find the calls of the first one still in
        // the log.
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "keep");
        int result = Enter("Message", "Prompt", [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
            DialogDriver::SetText(dialog, IDC_STRING_ENTRY, "changed");
            if (escape)
                DialogDriver::PressKey(::GetDlgItem(dialog, IDC_STRING_ENTRY), VK_ESCAPE);
            else
                DialogDriver::Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(TagLink::Text("Message"), "keep");
        // The same calls as after OK except WriteTagString: leaving the dialog skips the write but
        // not the release.
        EXPECT_EQ(TagLink::Calls(),
                  "OpenTagSession FindTag GetTagType ReadTagString ReleaseTag CloseTagSession");
    }
}

// Each failure is met at a deeper step, and the log shows how far the call came: -1 before any
// library call, -2 at the session, -3 at the tag, -4 at its type. The exports are called directly
// because there is no dialog to drive.
TEST_F(StringEntry, FailuresReturnTheirCodesWithoutADialog) {
    EXPECT_EQ(Tolvar().AlphaEntryNoKey(nullptr, "Prompt"), -1);
    // The empty log also lets the next check compare a full log without a Reset in between.
    EXPECT_EQ(TagLink::Calls(), "");

    EXPECT_EQ(Tolvar().AlphaEntryNoKey("Unknown", "Prompt"), -3);
    // A tag that was not found has no handle to release, but the session is still closed.
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag CloseTagSession");

    TagLink::Reset();
    TagLink::AddTag("Number", 1, 5.0);
    EXPECT_EQ(Tolvar().AlphaEntryNoKey("Number", "Prompt"), -4);
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag GetTagType ReleaseTag CloseTagSession");

    TagLink::Reset();
    TagLink::FailSessions(true);
    EXPECT_EQ(Tolvar().AlphaEntryNoKey("Message", "Prompt"), -2);
    // No CloseTagSession follows, as no session was opened.
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession");
    EXPECT_EQ(TagLink::OpenHandles(), 0);
}

// The write is tried, fails with -5 and leaves the old text, yet the tag and session are still
// given back.
TEST_F(StringEntry, RefusedWriteReturnsMinusFive) {
    TagLink::RefuseWrites("Message", true);
    int result = Enter("Message", "Prompt", [](DialogDriver& d) {
        DialogDriver::Click(d.WaitForDialog("Tolvar", IDC_STRING_ENTRY), IDOK);
    });
    EXPECT_EQ(result, -5);
    EXPECT_EQ(TagLink::Text("Message"), "old text");
    EXPECT_EQ(TagLink::Calls(), "OpenTagSession FindTag GetTagType ReadTagString WriteTagString "
                                "ReleaseTag CloseTagSession");
}

// Percent signs must pass through tag text and prompt unchanged, which they would not if either
// were used as a format string. An emptied field confirmed with OK is a real value: it returns 1
// and is written, unlike a cancel.
TEST_F(StringEntry, TextsAreShownLiterallyAndEmptyTextIsWritten) {
    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, "100% %s %d");
    int result = Enter("Message", "Rate in %s?", [](DialogDriver& d) {
        HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_ENTRY), "100% %s %d");
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_PROMPT), "Rate in %s?");
        DialogDriver::SetText(dialog, IDC_STRING_ENTRY, "");
        DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Message"), "");
}

// A null prompt is no error, unlike a null tag name, which returns -1 without a dialog.
TEST_F(StringEntry, NullPromptShowsEmptyPrompt) {
    int result = Enter("Message", nullptr, [](DialogDriver& d) {
        HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_PROMPT), "");
        DialogDriver::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, 0);
}

TEST_F(StringEntry, TextsUpTo255CharactersAreWrittenWholeAndNoLonger) {
    const std::string longest(255, 'a');
    int result = Enter("Message", "Prompt", [&](DialogDriver& d) {
        HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
        HWND entry = ::GetDlgItem(dialog, IDC_STRING_ENTRY);
        // Typing or pasting past the limit is cut at 255 characters.
        ::SendMessageA(entry, EM_SETSEL, 0, -1);
        // 255 + 5 = 260 characters replace the selected old text, and the last five must be
        // dropped. EM_REPLACESEL obeys the field's text limit, whereas WM_SETTEXT would bypass it.
        const std::string typed = longest + "bcdef";
        ::SendMessageA(entry, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(typed.c_str()));
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_STRING_ENTRY), longest);
        DialogDriver::Click(dialog, IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TagLink::Text("Message"), longest);
}

TEST_F(StringEntry, ClickIntoPromptLeavesFocusInEntryField) {
    Enter("Message", "Prompt", [](DialogDriver& d) {
        HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
        HWND prompt = ::GetDlgItem(dialog, IDC_STRING_PROMPT);
        // The focus moves within the UI thread: ask it to, then look.
        ::PostMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(prompt), TRUE);
        // PostMessage returns at once, so the focus may be looked at only after the dialog's
        // thread has handled the message.
        d.WaitForIdle();
        GUITHREADINFO info{};
        // GetGUIThreadInfo fails unless the structure's size is filled in first.
        info.cbSize = sizeof info;
        ::GetGUIThreadInfo(::GetWindowThreadProcessId(dialog, nullptr), &info);
        EXPECT_EQ(info.hwndFocus, ::GetDlgItem(dialog, IDC_STRING_ENTRY));
        DialogDriver::Click(dialog, IDCANCEL);
    });
}

// The coordinates matter only when centred is false; the centred case goes through the export that
// takes no position.
struct PlacementCase {
    bool centred;
    int x, y;
};

TEST_F(StringEntry, DialogIsCentredOrAtXYAndTopmost) {
    // Position 0, 0 must be taken literally and not as a request to centre, and -40 must stay as
    // given although it lies left of the primary screen's edge.
    const PlacementCase cases[] = {
        {false, 0, 0}, {false, 100, 50}, {false, -40, 700}, {true, 0, 0}};
    for (const PlacementCase& c : cases) {
        RECT placed{};
        LONG exStyle = 0;
        auto drive = [&](DialogDriver& d) {
            HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
            ::GetWindowRect(dialog, &placed);
            exStyle = ::GetWindowLongA(dialog, GWL_EXSTYLE);
            DialogDriver::Click(dialog, IDCANCEL);
        };
        if (c.centred)
            RunWhileDriving([&] { return Tolvar().AlphaEntryNoKey("Message", "P"); }, drive);
        else
            RunWhileDriving([&] { return Tolvar().AlphaEntryNoKeyEx("Message", "P", c.x, c.y); },
                            drive);
        EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
        if (c.centred) {
            // A window 600 pixels wide on a screen 1920 wide belongs at (1920 - 600) / 2 = 660.
            // The measured size is used, since the template gives its size in dialog units.
            int width = placed.right - placed.left, height = placed.bottom - placed.top;
            EXPECT_EQ(placed.left, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
            EXPECT_EQ(placed.top, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
        } else {
            EXPECT_EQ(placed.left, c.x);
            EXPECT_EQ(placed.top, c.y);
        }
    }
}

// The template makes the buttons 40 by 20 dialog units, which turn into pixels according to the
// font, so the size on screen has to be checked against the images separately.
TEST_F(StringEntry, ButtonsShowTheirSixtyFourByFortyImages) {
    Enter("Message", "Prompt", [](DialogDriver& d) {
        HWND dialog = d.WaitForDialog("Tolvar", IDC_STRING_ENTRY);
        for (int id : {IDOK, IDCANCEL})
            EXPECT_EQ(DialogDriver::ControlSize(dialog, id), std::make_pair(64, 40)) << id;
        DialogDriver::Click(dialog, IDCANCEL);
    });
}

} // namespace
