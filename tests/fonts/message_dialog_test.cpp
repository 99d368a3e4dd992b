// The message dialog as the numeric entry dialog shows a script's error text.
#include <gtest/gtest.h>

#include <functional>

#include "app_directory.h"
#include "font_probe.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

// The positions come back through the two pointers, because the message's return value has only 16
// bits for each. Without an answer in 2 seconds both stay 0, which cannot pass for the whole of a
// text that is not empty.
std::pair<int, int> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    ::SendMessageTimeoutA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                          reinterpret_cast<LPARAM>(&end), SMTO_NORMAL, 2000, nullptr);
    return {static_cast<int>(start), static_cast<int>(end)};
}

// Asks about the thread that owns the window, since GetFocus knows only the focus of the calling
// thread's queue.
HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    // The call fails unless the size is filled in, and hwndFocus would then stay null.
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// GW_HWNDNEXT steps down the z-order, so lower is found only if it is a sibling further down. The
// same window given twice yields false.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND w = ::GetWindow(upper, GW_HWNDNEXT); w; w = ::GetWindow(w, GW_HWNDNEXT))
        if (w == lower)
            return true;
    return false;
}

class MessageDialog : public testing::Test {
  protected:
    void SetUp() override {
        TagLink::Reset();
        TagLink::AddTag("Level", 1, 5.0);
        app.WriteTemplateLikeFont();
    }

    // Opens the numeric dialog without keypad, types entry, presses OK, lets
    // look at the message dialog and close it, then lets after look at the
    // numeric dialog and cancels it.
    void ShowMessage(const char* message, const std::string& entry,
                     const std::function<void(DialogDriver&, HWND box)>& look,
                     const std::function<void(DialogDriver&, HWND dialog)>& after = nullptr) {
        int result = RunWhileDriving(
            [&] {
                return Tolvar().NumericEntryNoKey("Level", 0, 10, "Level?", "Now", "Min", "Max",
                                                  "New", "Out of range", message);
            },
            [&](DialogDriver& d) {
                HWND dialog = WaitPastWarnings(d, nullptr, IDC_NUM_ENTRY, warnings);
                DialogDriver::SetText(dialog, IDC_NUM_ENTRY, entry);
                DialogDriver::Click(dialog, IDOK);
                // This second wait adds the warnings of the message dialog to the same list,
                // behind those of the entry dialog.
                HWND box = WaitPastWarnings(d, "TolvarEntry", IDC_MESSAGE_TEXT, warnings);
                // look must close the box itself; the next line waits for that.
                look(d, box);
                d.WaitUntilClosed(box);
                // The box is gone before the entry dialog has finished taking back focus and
                // selection, so after would otherwise look too early.
                d.WaitForIdle();
                if (after)
                    after(d, dialog);
                DialogDriver::Click(dialog, IDCANCEL);
            });
        // Each run ends with Cancel on the entry dialog, for which the export returns 0 whatever
        // happened to the message before.
        EXPECT_EQ(result, 0);
    }

    AppDirectory app;
    // Collects over all waits of one test, in the order the boxes came.
    std::vector<Warning> warnings;
};

TEST_F(MessageDialog, ShowsTheTextLiterallyAndEveryWayOfClosingReturnsToTheEntry) {
    enum Close { kOkButton, kEnter, kEscape };
    // Texts with percent signs would come out changed if they were used as a format anywhere on
    // their way to the control. The empty text must still open a dialog.
    const struct {
        const char* message;
        Close close;
    } cases[] = {
        {"Not a number: 100% %s %d", kOkButton}, {"", kOkButton}, {"%s", kEnter}, {"%n", kEscape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.message + "\" close " + std::to_string(c.close));
        const std::string typed = "abc";
        ShowMessage(
            c.message, typed,
            [&](DialogDriver&, HWND box) {
                EXPECT_EQ(DialogDriver::WindowText(box), "TolvarEntry");
                EXPECT_EQ(DialogDriver::Text(box, IDC_MESSAGE_TEXT), c.message);
                EXPECT_EQ(FocusOf(box), ::GetDlgItem(box, IDOK));
                // Owned by the entry dialog: above it, and the entry takes no
                // input until the message is closed.
                HWND owner = ::GetWindow(box, GW_OWNER);
                // Identifies the owner by its control: another window would have no such child,
                // and the id of a null handle is 0.
                EXPECT_EQ(::GetDlgCtrlID(::GetDlgItem(owner, IDC_NUM_ENTRY)), IDC_NUM_ENTRY);
                EXPECT_FALSE(::IsWindowEnabled(owner));
                EXPECT_TRUE(IsAbove(box, owner));
                // The keys go to the OK button, which has the focus; the dialog manager turns
                // Enter and Escape there into the dialog's commands.
                if (c.close == kOkButton)
                    DialogDriver::Click(box, IDOK);
                else
                    DialogDriver::PressKey(::GetDlgItem(box, IDOK),
                                           c.close == kEnter ? VK_RETURN : VK_ESCAPE);
            },
            [&](DialogDriver&, HWND dialog) {
                HWND field = ::GetDlgItem(dialog, IDC_NUM_ENTRY);
                // The whole entry is selected, 0 to 3 for "abc", so the next key typed replaces
                // it.
                EXPECT_EQ(Selection(field), std::make_pair(0, static_cast<int>(typed.size())));
                EXPECT_EQ(FocusOf(dialog), field);
                EXPECT_EQ(DialogDriver::Text(dialog, IDC_NUM_ENTRY), typed);
            });
    }
}

TEST_F(MessageDialog, SelectionOfALongEntryIsScrolledIntoView) {
    // Set without typing, the caret stays at the start until the message ends.
    const std::string typed = std::string(80, '1') + "x";
    ShowMessage(
        "Not a number", typed, [](DialogDriver&, HWND box) { DialogDriver::Click(box, IDOK); },
        [&](DialogDriver&, HWND dialog) {
            HWND field = ::GetDlgItem(dialog, IDC_NUM_ENTRY);
            EXPECT_EQ(Selection(field), std::make_pair(0, static_cast<int>(typed.size())));
            // The low word is the x position as a signed 16-bit number, negative for a character
            // scrolled out to the left, hence the cast to short below. Index 80 is the closing "x"
            // of the 81 characters.
            LRESULT last = ::SendMessageA(field, EM_POSFROMCHAR, typed.size() - 1, 0);
            RECT client;
            ::GetClientRect(field, &client);
            EXPECT_GE(static_cast<short>(LOWORD(last)), 0);
            EXPECT_LT(static_cast<short>(LOWORD(last)), client.right);
        });
}

TEST_F(MessageDialog, ClickIntoTheTextHandsTheFocusBackToOk) {
    ShowMessage("Not a number", "abc", [](DialogDriver& d, HWND box) {
        HWND text = ::GetDlgItem(box, IDC_MESSAGE_TEXT);
        ::PostMessageA(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        ::PostMessageA(text, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        // Posted messages return at once, so the focus may be read only after the dialog has
        // worked through both of them.
        d.WaitForIdle();
        EXPECT_EQ(FocusOf(box), ::GetDlgItem(box, IDOK));
        DialogDriver::Click(box, IDOK);
    });
}

// The template puts it at 0, 0 of its owner's client area, the entry dialog's.
TEST_F(MessageDialog, IsRescaledAboutItsTemplatePositionToTheEntryFont) {
    const BareDialog bare = OpenBareDialog(IDD_MESSAGE);
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("Height", "-20");
    ShowMessage("Not a number", "abc", [&](DialogDriver&, HWND box) {
        HFONT font = FontOf(::GetDlgItem(box, IDC_MESSAGE_TEXT));
        EXPECT_EQ(FontOf(::GetDlgItem(box, IDOK)), font);
        EXPECT_EQ(DescribeFont(font).lfHeight, -21);
        const TextUnits &o = bare.units, n = MeasureFont(font);
        const Layout to = CaptureLayout(box);
        // A client rectangle starts at 0, 0, so its right and bottom are its width and height.
        int cw = bare.layout.client.right, ch = bare.layout.client.bottom;
        // Multiplied before dividing, and the division truncates: a client 200 wide whose
        // character width goes from 6 to 7 becomes 1400 / 6 = 233.
        int ncw = cw * n.charWidth / o.charWidth, nch = ch * n.lineHeight / o.lineHeight;
        EXPECT_EQ(to.client.right, ncw);
        EXPECT_EQ(to.client.bottom, nch);
        // Its client area opened at the owner's client origin, framed around it.
        POINT origin{0, 0};
        ::ClientToScreen(::GetWindow(box, GW_OWNER), &origin);
        // Adjusting an empty rectangle leaves the frame's thickness alone, with left and top zero
        // or negative, which leads from the client origin to the window's corner.
        RECT frame{0, 0, 0, 0};
        ::AdjustWindowRectEx(&frame, ::GetWindowLongA(box, GWL_STYLE), FALSE,
                             ::GetWindowLongA(box, GWL_EXSTYLE));
        // Growth is shared between both sides: from 200 to 233 the window moves 33 / 2 = 16 to the
        // left.
        EXPECT_EQ(to.window.left, origin.x + frame.left - (ncw - cw) / 2);
        EXPECT_EQ(to.window.top, origin.y + frame.top - (nch - ch) / 2);
        // Children are in window order, here the text first and the OK button second.
        RECT text = bare.layout.children[0].rect;
        EXPECT_EQ(to.children[0].rect.left, text.left * n.charWidth / o.charWidth);
        EXPECT_EQ(to.children[0].rect.bottom, text.bottom * n.lineHeight / o.lineHeight);
        RECT ok = bare.layout.children[1].rect;
        // The button counts as 64 by 40 before scaling, and its far edges are scaled as
        // coordinates. With left at 10 and 6 going to 7 the right edge is 74 * 7 / 6 = 86; scaling
        // left and width apart would give 11 + 74 = 85.
        EXPECT_EQ(to.children[1].rect.right, (ok.left + 64) * n.charWidth / o.charWidth);
        EXPECT_EQ(to.children[1].rect.bottom, (ok.top + 40) * n.lineHeight / o.lineHeight);
        DialogDriver::Click(box, IDOK);
    });
}

TEST_F(MessageDialog, UnreadableSettingsWarnTwiceOwnedByTheEntryDialog) {
    SetApplicationDirectory(nullptr);
    HWND numeric = nullptr;
    ShowMessage("Not a number", "abc", [&](DialogDriver& d, HWND box) {
        // Both dialogs are open now, so this is the moment to keep the entry dialog's handle.
        // Later it serves for comparison only.
        numeric = d.WaitForDialog(nullptr, IDC_NUM_ENTRY);
        DialogDriver::Click(box, IDOK);
    });
    // Two readings for the numeric dialog, two for the message dialog.
    ASSERT_EQ(warnings.size(), 4u);
    for (size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_EQ(warnings[i].caption, "Tolvar");
        EXPECT_EQ(warnings[i].text, "Path not found!");
    }
    // The last two came while the entry dialog was open, so it has to own them. The owners of the
    // first two are not checked.
    EXPECT_EQ(warnings[2].owner, numeric);
    EXPECT_EQ(warnings[3].owner, numeric);
}

} // namespace
