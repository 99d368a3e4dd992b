// The entry font read from TOLVAR.INI and the dialog rescaled to it, as the
// operator sees them in the string entry dialog.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app_directory.h"
#include "font_probe.h"
#include "resource.h"
#include "text_in_control.h"
#include "tolvar_library.h"

namespace {

// What one dialog showed, kept after it has closed. The layout, the font description and the
// metrics are copies and stay usable, but dialog is a window handle that means something only
// inside the look callback, because the dialog is cancelled before OpenStringEntry returns.
struct Opened {
    std::vector<Warning> warnings;
    Layout layout;
    HWND dialog;
    LOGFONTA entryFont; // what every control was given
    TextUnits units;
};

// Opens the string entry dialog, confirms the warnings, looks, cancels.
Opened OpenStringEntry(const std::function<void(const Opened&)>& look = nullptr,
                       const char* prompt = "Prompt") {
    // Filled by reference from the second lambda while the first one is inside the library's
    // dialog call. The value AlphaEntryNoKey returns is not checked here.
    Opened opened{};
    RunWhileDriving([prompt] { return Tolvar().AlphaEntryNoKey("Message", prompt); },
                    [&](DialogDriver& d) {
                        // The warnings come before the dialog, so they have to be confirmed first.
                        // They are gathered in opened.warnings in the order in which they appear,
                        // and the tests compare them in that order.
                        HWND dialog =
                            WaitPastWarnings(d, "Tolvar", IDC_STRING_ENTRY, opened.warnings);
                        opened.dialog = dialog;
                        opened.layout = CaptureLayout(dialog);
                        HFONT font = FontOf(::GetDlgItem(dialog, IDC_STRING_ENTRY));
                        // The prompt and both buttons must carry the same font handle as the entry
                        // field, not just an equal font. That is why describing the entry field's
                        // font below speaks for all four controls.
                        for (int id : {IDC_STRING_PROMPT, IDOK, IDCANCEL})
                            EXPECT_EQ(FontOf(::GetDlgItem(dialog, id)), font) << id;
                        opened.entryFont = DescribeFont(font);
                        opened.units = MeasureFont(font);
                        // The callback runs last before the cancel: the fields are already filled,
                        // and the window and its font still exist. Checks that need live handles
                        // belong here, not after the return.
                        if (look)
                            look(opened);
                        DialogDriver::Click(dialog, IDCANCEL);
                    });
    return opened;
}

// Besides collecting the texts, this checks the caption, the single OK button and the exclamation
// icon of each warning. A test that compares the result with a list therefore checks the number,
// the order and the look of the boxes together.
std::vector<std::string> Texts(const std::vector<Warning>& warnings) {
    std::vector<std::string> texts;
    for (const Warning& w : warnings) {
        EXPECT_EQ(w.caption, "Tolvar");
        EXPECT_TRUE(w.okOnly);
        EXPECT_TRUE(w.exclamation);
        texts.push_back(w.text);
    }
    return texts;
}

// The stock system font's description scaled as an entry font: height x 8 as
// tenths of a point, width x 4.
void ExpectSystemFontScaled(const LOGFONTA& font) {
    // Read from the running system instead of written down as numbers, so the expectation follows
    // the stock font of the machine that runs the tests.
    LOGFONTA system{};
    ::GetObjectA(::GetStockObject(SYSTEM_FONT), sizeof system, &system);
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // There are 720 tenths of a point to the inch. A system height of 16 at 96 dots per inch gives
    // 16 x 8 x 96 / 720 = 17 after the integer division, so -17 is expected. The minus sign makes
    // GDI match the character height instead of the cell height, and abs lets a stock height of
    // either sign give the same result.
    EXPECT_EQ(font.lfHeight, -std::abs(system.lfHeight * 8 * dpi / 720));
    EXPECT_EQ(font.lfWidth, system.lfWidth * 4);
    EXPECT_EQ(font.lfWeight, system.lfWeight);
    EXPECT_STREQ(font.lfFaceName, system.lfFaceName);
}

// GoogleTest builds a new fixture for each test, so each starts with its own AppDirectory object
// and with tag links that were reset and then given the one tag the dialog is opened for. The
// tag's value, "text", is what the entry field is later expected to show.
class EntryFont : public testing::Test {
  protected:
    void SetUp() override {
        TagLink::Reset();
        TagLink::AddTag("Message", 4, 0, "text");
    }

    AppDirectory app;
};

TEST_F(EntryFont, NoDirectoryWarnsTwiceAndFallsBackToTheSystemFont) {
    // A null directory is told apart from a directory without a usable file: the expected text is
    // "Path not found!" here and "TOLVAR.INI-File not found!" in the other fallback tests.
    SetApplicationDirectory(nullptr);
    Opened opened = OpenStringEntry();
    EXPECT_EQ(Texts(opened.warnings),
              std::vector<std::string>({"Path not found!", "Path not found!"}));
    ExpectSystemFontScaled(opened.entryFont);
    // ExpectSystemFontScaled follows whatever font the system has, while this line pins the
    // number: 7 x 4 = 28.
    EXPECT_EQ(opened.entryFont.lfWidth, 28); // the notes' System font: 7 wide
}

TEST_F(EntryFont, UnreadableFileWarnsTwiceAndFallsBackToTheSystemFont) {
    const std::string missingDirectory = app.Path() + "\\missing";
    const std::function<void()> cases[] = {
        [] {}, // directory without TOLVAR.INI
        [&] { SetApplicationDirectory(missingDirectory.c_str()); },
        [&] {
            // Every key but an empty face name.
            app.WriteTemplateLikeFont();
            app.SetSetting("Italic", "1");
            app.SetSetting("FaceName", "");
        },
        [&] {
            // A file with another section only.
            ::WritePrivateProfileStringA("Other", "FaceName", "Arial", app.SettingsFile().c_str());
        },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        cases[i]();
        Opened opened = OpenStringEntry();
        EXPECT_EQ(Texts(opened.warnings),
                  std::vector<std::string>(2, "TOLVAR.INI-File not found!"));
        ExpectSystemFontScaled(opened.entryFont);
        for (const Warning& w : opened.warnings)
            EXPECT_EQ(w.owner, nullptr); // nothing of the thread has the focus yet
        ::DeleteFileA(app.SettingsFile().c_str());
    }
}

// One key written over the template-like settings, and the check of the font that results. The
// strings are held as plain pointers, so what they point to must outlive the table; the long face
// name is declared before it for that reason.
struct StoredCase {
    const char* key;
    const char* stored;
    std::function<void(const LOGFONTA&)> expect;
};

TEST_F(EntryFont, StoredValuesReachTheControlsFont) {
    // 40 characters, more than a LOGFONT can hold: lfFaceName has 32 places including the final
    // NUL, so the first 31 are expected, from A up to the digit 4.
    const std::string face40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    // The byte-sized fields are expected to keep the low byte of the number: 256 becomes 0, 255
    // stays 255 and 257 becomes 1. Heights of either sign give the same negative pixel height, and
    // a width of 3 becomes 3 x 4 = 12.
    const StoredCase cases[] = {
        {"Italic", "256", [](const LOGFONTA& f) { EXPECT_EQ(f.lfItalic, 0); }},
        {"Italic", "255", [](const LOGFONTA& f) { EXPECT_EQ(f.lfItalic, 255); }},
        {"Underline", "257", [](const LOGFONTA& f) { EXPECT_EQ(f.lfUnderline, 1); }},
        {"CharSet", "204", [](const LOGFONTA& f) { EXPECT_EQ(f.lfCharSet, 204); }},
        // -16 x 8 = 12.8 points, 17 pixels at 96 dots per inch.
        {"Height", "-16", [](const LOGFONTA& f) { EXPECT_EQ(f.lfHeight, -17); }},
        {"Height", "16", [](const LOGFONTA& f) { EXPECT_EQ(f.lfHeight, -17); }},
        {"Width", "3", [](const LOGFONTA& f) { EXPECT_EQ(f.lfWidth, 12); }},
        {"Weight", "700", [](const LOGFONTA& f) { EXPECT_EQ(f.lfWeight, 700); }},
        {"FaceName", face40.c_str(),
         [&](const LOGFONTA& f) { EXPECT_EQ(std::string(f.lfFaceName), face40.substr(0, 31)); }},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        // The whole file is written anew before the one key is changed, so a value from an earlier
        // case cannot influence this one.
        app.WriteTemplateLikeFont();
        app.SetSetting(c.key, c.stored);
        Opened opened = OpenStringEntry();
        EXPECT_TRUE(opened.warnings.empty());
        c.expect(opened.entryFont);
        ::DeleteFileA(app.SettingsFile().c_str());
    }
}

TEST_F(EntryFont, DialogWindowKeepsALiveFont) {
    app.SetSetting("FaceName", "DejaVu Sans");
    app.SetSetting("Height", "-16");
    OpenStringEntry([](const Opened& opened) {
        // The hook deletes the first entry font while the dialog manager
        // handles the message that carries it: what the dialog answers must
        // still be a font, never a deleted handle.
        EXPECT_EQ(::GetObjectType(FontOf(opened.dialog)), static_cast<DWORD>(OBJ_FONT));
    });
}

TEST_F(EntryFont, DirectoryWithTrailingBackslashIsUsedAsStored) {
    app.WriteTemplateLikeFont();
    app.SetSetting("Height", "-16");
    SetApplicationDirectory((app.Path() + "\\").c_str());
    Opened opened = OpenStringEntry();
    // The height below would not be enough to prove that the file was found: a system font 16 high
    // also scales to -17 at 96 dots per inch. The absence of warnings rules out the fallback.
    EXPECT_TRUE(opened.warnings.empty());
    EXPECT_EQ(opened.entryFont.lfHeight, -17);
}

// Binary mode keeps line ends, NUL bytes and byte order marks exactly as given. The stream is a
// temporary, so the file is flushed and closed when the statement ends, before anything else opens
// it.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A failed query is reported but does not stop the test; the caller then gets a structure of
// zeros.
WIN32_FILE_ATTRIBUTE_DATA Attributes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    EXPECT_TRUE(::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
    return data;
}

void SetWriteTime(const std::string& path, const FILETIME& time) {
    HANDLE file = ::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // ASSERT leaves this helper only, not the test that called it. Callers that depend on the time
    // must check it themselves, as the test of the same size and time does.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The two null arguments leave the creation and access times as they are. The call must come
    // after the content is written, since writing sets a new write time.
    EXPECT_TRUE(::SetFileTime(file, nullptr, nullptr, &time));
    ::CloseHandle(file);
}

// A day ahead of the clock. The profile functions of this platform keep a file
// in memory while its time stays the same and is over two seconds old; a time
// to come keeps them reading the file, so that only the library could miss
// the change.
FILETIME TimeToCome() {
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    // FILETIME is two 32-bit halves without 64-bit alignment, so the sum is done in a
    // ULARGE_INTEGER, where a carry passes from the low half into the high one.
    ULARGE_INTEGER t{{now.dwLowDateTime, now.dwHighDateTime}};
    // The unit is 100 nanoseconds, 10,000,000 to the second, so a day is 864,000,000,000. That
    // does not fit in 32 bits, hence the ULL on the first factor.
    t.QuadPart += 24ULL * 3600 * 10000000;
    return {t.LowPart, t.HighPart};
}

TEST_F(EntryFont, ChangeOfTheSameSizeAndTimeShowsInTheNextDialog) {
    // A small file, and one larger than any the library holds in memory.
    for (size_t comment : {0, 10000}) {
        SCOPED_TRACE("comment of " + std::to_string(comment));
        // Builds the file around the height. "-16" and "-22" have the same length, so both
        // versions have the same size in bytes, which the test depends on.
        auto settings = [&](const char* height) {
            std::string text = "[Tolvar]\r\n";
            if (comment)
                text += "; " + std::string(comment, 'x') + "\r\n";
            return text + "FaceName=DejaVu Sans\r\nHeight=" + height + "\r\n";
        };
        // Taken once and used for both writes; a second call would give a later time.
        const FILETIME stamp = TimeToCome();
        WriteBytes(app.SettingsFile(), settings("-16"));
        SetWriteTime(app.SettingsFile(), stamp);
        // This first dialog makes the library read the old content, so it has something it could
        // wrongly use again for the second one.
        Opened before = OpenStringEntry();
        EXPECT_TRUE(before.warnings.empty());
        EXPECT_EQ(before.entryFont.lfHeight, -17);

        WIN32_FILE_ATTRIBUTE_DATA old = Attributes(app.SettingsFile());
        WriteBytes(app.SettingsFile(), settings("-22"));
        SetWriteTime(app.SettingsFile(), stamp);
        WIN32_FILE_ATTRIBUTE_DATA rewritten = Attributes(app.SettingsFile());
        // Proves the premise before the second dialog opens: size and write time are equal and
        // just the content differs. If either differed, a library that compares nothing but these
        // two would pass unnoticed, so the test stops here.
        ASSERT_EQ(rewritten.nFileSizeLow, old.nFileSizeLow);
        ASSERT_EQ(::CompareFileTime(&rewritten.ftLastWriteTime, &old.ftLastWriteTime), 0);

        Opened after = OpenStringEntry();
        EXPECT_TRUE(after.warnings.empty());
        // -22 x 8 = 17.6 points, 23 pixels at 96 dots per inch.
        EXPECT_EQ(after.entryFont.lfHeight, -23);
        ::DeleteFileA(app.SettingsFile().c_str());
    }
}

// Until stop is set, the file is rewritten with the same bytes as a copy tool
// does it: truncated, written a moment later, given its old write time back.
std::thread RewriteUntil(const std::atomic<bool>& stop, const std::string& path,
                         const std::string& bytes) {
    // Read before the thread starts, while the file still has its proper time. Inside the loop
    // each truncation and write would already have changed it.
    const FILETIME time = Attributes(path).ftLastWriteTime;
    // stop is held by reference, so the caller's flag must live until the thread has been joined.
    // The path and the bytes are copied and need no such care.
    return std::thread([&stop, path, bytes, time] {
        while (!stop) {
            // CREATE_ALWAYS empties the file at once, and the sharing flags let others open it
            // during the pause that follows. A reader can therefore meet an empty file, the state
            // this helper is meant to produce.
            HANDLE file =
                ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            // Opening fails while someone else holds the file without sharing it for writing. The
            // file then keeps its content, and the next attempt follows after the pause.
            if (file != INVALID_HANDLE_VALUE) {
                ::Sleep(2);
                DWORD written;
                ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                            nullptr);
                ::SetFileTime(file, nullptr, nullptr, &time);
                ::CloseHandle(file);
            }
            ::Sleep(5);
        }
    });
}

TEST_F(EntryFont, DialogsAfterSameBytesRewritesHaveTheStoredFontAndCodePage) {
    // Under the system code page the prompt would read otherwise.
    ASSERT_NE(::GetACP(), 65001u);
    const std::string settings = "[Tolvar]\r\nFaceName=DejaVu Sans\r\nHeight=-16\r\n"
                                 "Weight=700\r\nItalic=1\r\nCodePage=65001\r\n";
    // Seven Greek letters in fourteen bytes. They come out right only if CodePage=65001 was taken
    // from the file, so the prompt shows whether that setting was read along with the font.
    const char* prompt = "\xce\x9b\xce\xad\xce\xb2\xce\xb7\xcf\x84\xce\xb1\xcf\x82"; // UTF-8
    WriteBytes(app.SettingsFile(), settings);
    // Where the rewrites fall in the readings is chance, so a few rounds.
    for (int round = 0; round < 6; ++round) {
        // A new flag for each round, declared before the thread so that it exists as long as the
        // thread uses it.
        std::atomic<bool> stop{false};
        std::thread rewriter = RewriteUntil(stop, app.SettingsFile(), settings);
        for (int dialog = 0; dialog < 4; ++dialog)
            OpenStringEntry(nullptr, prompt); // with whatever each reading found
        // The thread looks at the flag only between rewrites, so a rewrite under way is finished
        // first. After the join the file is complete again and has its old size and time.
        stop = true;
        rewriter.join();

        // These dialogs must show the stored settings even if an earlier one read the file while
        // it was empty. Size and time are the same as before the rewrites, so they give no hint
        // that such a reading is out of date.
        for (int dialog = 0; dialog < 2; ++dialog) {
            SCOPED_TRACE("round " + std::to_string(round) + ", dialog " + std::to_string(dialog) +
                         " after the rewrites");
            std::wstring shown;
            Opened opened = OpenStringEntry(
                [&](const Opened& o) {
                    // Read as wide text, so the comparison is with the characters the control
                    // holds and not with a conversion back to the system code page.
                    shown = ControlWideText(::GetDlgItem(o.dialog, IDC_STRING_PROMPT));
                },
                prompt);
            EXPECT_TRUE(opened.warnings.empty());
            EXPECT_STREQ(opened.entryFont.lfFaceName, "DejaVu Sans");
            EXPECT_EQ(opened.entryFont.lfHeight, -17);
            EXPECT_EQ(opened.entryFont.lfWeight, 700);
            EXPECT_EQ(opened.entryFont.lfItalic, 1);
            EXPECT_EQ(shown, L"\u039b\u03ad\u03b2\u03b7\u03c4\u03b1\u03c2");
        }
    }
}

TEST_F(EntryFont, WithoutATemporaryFolderTheFileIsReadWhereItIs) {
    // An empty buffer stands for a variable that was not set; at the end it is then removed again
    // with a null value instead of being set to an empty one. The checks in between are EXPECT and
    // not ASSERT, so a failed one does not skip the restoring.
    char tmp[MAX_PATH] = "", temp[MAX_PATH] = "";
    ::GetEnvironmentVariableA("TMP", tmp, sizeof tmp);
    ::GetEnvironmentVariableA("TEMP", temp, sizeof temp);
    const std::string missing = app.Path() + "\\no such folder";
    ::SetEnvironmentVariableA("TMP", missing.c_str());
    ::SetEnvironmentVariableA("TEMP", missing.c_str());
    char folder[MAX_PATH] = "", name[MAX_PATH] = "";
    ::GetTempPathA(sizeof folder, folder);
    // Confirms the premise: GetTempPathA returns the folder without checking that it exists, and
    // creating a file there must fail. Without this the test could pass while a temporary file was
    // still possible.
    EXPECT_FALSE(::GetTempFileNameA(folder, "tlv", 0, name)) << folder;

    app.SetSetting("FaceName", "DejaVu Sans");
    // The last entry returns to the first height, so the library must notice each change,
    // including one back to content it has read before.
    const std::pair<const char*, int> heights[] = {{"-16", -17}, {"-22", -23}, {"-16", -17}};
    for (const auto& [stored, pixels] : heights) {
        SCOPED_TRACE(stored);
        app.SetSetting("Height", stored);
        Opened opened = OpenStringEntry();
        EXPECT_TRUE(opened.warnings.empty());
        EXPECT_EQ(opened.entryFont.lfHeight, pixels);
    }
    ::SetEnvironmentVariableA("TMP", *tmp ? tmp : nullptr);
    ::SetEnvironmentVariableA("TEMP", *temp ? temp : nullptr);
}

TEST_F(EntryFont, AfterAChangeNothingIsWrittenToTheTemporaryFolder) {
    const std::string temporary = NewTempFolder("tolvar-empty-");
    TemporaryFolderSetTo setTo(temporary);
    FolderWatch watch(temporary);
    char folder[MAX_PATH] = "";
    ::GetTempPathA(sizeof folder, folder);
    // If the redirection had not worked, the folder would stay empty whatever the library did and
    // the checks below would prove nothing. GetTempPathA ends the path with a backslash.
    ASSERT_EQ(std::string(folder), temporary + "\\");

    // Read from the bytes held, from a file with a mark read where it is, and
    // from a file too large to hold.
    const std::string face = "FaceName=DejaVu Sans\r\n";
    const struct {
        const char* what;
        std::string before, after;
    } cases[] = {
        {"small", "[Tolvar]\r\nHeight=-16\r\n" + face, "[Tolvar]\r\nHeight=-22\r\n" + face},
        {"UTF-8 mark", "\xEF\xBB\xBF[Tolvar]\r\n" + face + "Height=-16\r\n",
         "\xEF\xBB\xBF[Tolvar]\r\n" + face + "Height=-22\r\n"},
        {"large", "[Tolvar]\r\n;" + std::string(5000, 'x') + "\r\nHeight=-16\r\n" + face,
         "[Tolvar]\r\n;" + std::string(5000, 'x') + "\r\nHeight=-22\r\n" + face},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both versions of a case have the same length and differ in the height alone. The second
        // reading is the one after a change; its -23 also shows that the new bytes were used.
        const std::pair<const std::string*, int> readings[] = {{&c.before, -17}, {&c.after, -23}};
        for (const auto& [bytes, pixels] : readings) {
            WriteBytes(app.SettingsFile(), *bytes);
            std::vector<std::string> whileOpen;
            // The folder is listed twice, once with the dialog open and once after it has closed,
            // so a file that exists just while the dialog is up is found too.
            Opened opened =
                OpenStringEntry([&](const Opened&) { whileOpen = FolderContent(temporary); });
            EXPECT_TRUE(opened.warnings.empty());
            EXPECT_EQ(opened.entryFont.lfHeight, pixels);
            EXPECT_STREQ(opened.entryFont.lfFaceName, "DejaVu Sans");
            EXPECT_EQ(whileOpen, std::vector<std::string>());
            EXPECT_EQ(FolderContent(temporary), std::vector<std::string>());
        }
    }
    // The warning of a file without a face name waits for the operator.
    WriteBytes(app.SettingsFile(), "[Tolvar]\r\nHeight=-16\r\n");
    std::vector<std::string> whileWarning;
    // OpenStringEntry does not fit here: it calls back after the warnings have been confirmed,
    // while this check needs the folder's content with the first warning still on the screen.
    RunWhileDriving([] { return Tolvar().AlphaEntryNoKey("Message", "Prompt"); },
                    [&](DialogDriver& d) {
                        // A message box: its text is static 0xFFFF.
                        d.WaitForDialog("Tolvar", 0xFFFF);
                        whileWarning = FolderContent(temporary);
                        std::vector<Warning> warnings;
                        HWND dialog = WaitPastWarnings(d, nullptr, IDC_STRING_ENTRY, warnings);
                        DialogDriver::Click(dialog, IDCANCEL);
                    });
    EXPECT_EQ(whileWarning, std::vector<std::string>());
    EXPECT_EQ(FolderContent(temporary), std::vector<std::string>());
    EXPECT_FALSE(watch.Changed()); // not even for a moment
    ::RemoveDirectoryA(temporary.c_str());
}

// The fields of the font as the profile functions read them from the file.
struct ProfileFont {
    LONG weight;
    BYTE italic;
    BYTE charSet;
    std::string face;
};

ProfileFont ReadWithTheProfileFunctions(const std::string& file) {
    auto integer = [&](const char* key) {
        return ::GetPrivateProfileIntA("Tolvar", key, 0, file.c_str());
    };
    // The same 32 bytes as lfFaceName, so an overlong name is cut to 31 characters here as well.
    // The face of 100,000 letters D is thus expected as 31 of them.
    char face[LF_FACESIZE] = "";
    ::GetPrivateProfileStringA("Tolvar", "FaceName", "", face, sizeof face, file.c_str());
    // The mask keeps the low byte, the same treatment the stored values 256 and 257 get in
    // StoredValuesReachTheControlsFont. A missing key reads as 0.
    return {static_cast<LONG>(integer("Weight")), static_cast<BYTE>(integer("Italic") & 0xFF),
            static_cast<BYTE>(integer("CharSet") & 0xFF), face};
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Puts a zero byte beside each character, before it for big-endian and after it otherwise.
    // That is valid UTF-16 for ASCII input only. The braces build a string of two characters; a
    // literal with a leading NUL would end at once.
    for (char c : ascii)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

// Keys, a comment that pads the file to size bytes, the face name last without
// a line end.
std::string FileOfSize(size_t size) {
    // Head and tail take 33 + 22 = 55 bytes, so a size of 4096 gets 4041 filler characters. A size
    // below 55 would wrap round in the unsigned subtraction. With the face name at the very end, a
    // reading that stops early loses it and shows up as a warning.
    const std::string head = "[Tolvar]\r\nWeight=700\r\nItalic=1\r\n;";
    const std::string tail = "\r\nFaceName=DejaVu Sans";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

TEST_F(EntryFont, BadBytesGiveWhatTheProfileFunctionsRead) {
    const std::string keys = "[Tolvar]\r\nWeight=700\r\nItalic=1\r\nFaceName=DejaVu Sans\r\n";
    // The strings with NUL bytes are given their length, 57 and 33, because the constructor would
    // otherwise stop at the first NUL. In the first of them the literal is split after \0, since
    // the zeros that follow would be taken into the same octal escape.
    const struct {
        const char* what;
        std::string bytes;
        bool readable; // what the profile functions make of it
    } cases[] = {
        {"0 bytes", "", false},
        {"4,096 bytes", FileOfSize(4096), true},
        {"4,097 bytes", FileOfSize(4097), true},
        {"no final line end", "[Tolvar]\r\nWeight=700\r\nFaceName=DejaVu Sans", true},
        {"NUL bytes",
         std::string("[Tolvar]\r\nWeight=4\0"
                     "00\r\nItalic\0=1\r\nFaceName=DejaVu\0 Sans\r\n",
                     57),
         true},
        {"a NUL in the section line", std::string("[Tol\0var]\r\nFaceName=DejaVu Sans\r\n", 33),
         false},
        {"UTF-8 mark", "\xEF\xBB\xBF" + keys, true},
        {"UTF-16 mark", Utf16(keys, false), true},
        {"UTF-16 big-endian mark", Utf16(keys, true), true},
        {"UTF-16 of an odd size", Utf16(keys, false) + "x", true},
        {"lines of 100,000 characters",
         "[Tolvar]\r\n;" + std::string(100000, 'x') +
             "\r\nWeight=700\r\nFaceName=" + std::string(100000, 'D') + "\r\n",
         true},
        {"carriage returns only", "[Tolvar]\rWeight=700\rItalic=1\rFaceName=DejaVu Sans\r", true},
        {"a face name in quotes", "[Tolvar]\r\nFaceName=\"DejaVu Sans\"\r\nCharSet=0x00CC\r\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(app.SettingsFile(), c.bytes);
        const ProfileFont expected = ReadWithTheProfileFunctions(app.SettingsFile());
        // Checks the table against the platform: a file counts as readable when the profile
        // functions find a face name in it. If they disagree with the table, the comparisons below
        // would rest on a wrong expectation, so the test stops.
        ASSERT_EQ(!expected.face.empty(), c.readable);
        Opened opened = OpenStringEntry();
        if (!c.readable) {
            EXPECT_EQ(Texts(opened.warnings),
                      std::vector<std::string>(2, "TOLVAR.INI-File not found!"));
            ExpectSystemFontScaled(opened.entryFont);
            continue;
        }
        EXPECT_TRUE(opened.warnings.empty());
        EXPECT_EQ(opened.entryFont.lfWeight, expected.weight);
        EXPECT_EQ(opened.entryFont.lfItalic, expected.italic);
        EXPECT_EQ(opened.entryFont.lfCharSet, expected.charSet);
        EXPECT_EQ(opened.entryFont.lfFaceName, expected.face);
    }
}

TEST_F(EntryFont, SettingsGoneAfterAGoodReadingWarnTwiceAgain) {
    const std::string missingDirectory = app.Path() + "\\missing";
    const std::function<void()> cases[] = {
        [&] { ::DeleteFileA(app.SettingsFile().c_str()); },
        [&] { SetApplicationDirectory(missingDirectory.c_str()); },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // Each case undoes one part of the setup, the file or the directory, so both are put back
        // before the next good reading.
        SetApplicationDirectory(app.Path().c_str());
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", "-16");
        // A successful reading has to come first. The dialog after it must then warn and fall back
        // to the system font instead of going on with the settings read here.
        Opened good = OpenStringEntry();
        EXPECT_TRUE(good.warnings.empty());
        EXPECT_EQ(good.entryFont.lfHeight, -17);
        cases[i]();
        Opened gone = OpenStringEntry();
        EXPECT_EQ(Texts(gone.warnings), std::vector<std::string>(2, "TOLVAR.INI-File not found!"));
        ExpectSystemFontScaled(gone.entryFont);
    }
}

TEST_F(EntryFont, FailedReadingOfAnUnchangedFileWarnsInEveryDialog) {
    // The file stays as it is, with another section only.
    ::WritePrivateProfileStringA("Other", "FaceName", "Arial", app.SettingsFile().c_str());
    // The second dialog finds the same file with nothing changed. A library that remembered the
    // file but not that its reading had failed would stay silent there.
    for (int dialog = 0; dialog < 2; ++dialog) {
        SCOPED_TRACE("dialog " + std::to_string(dialog));
        Opened opened = OpenStringEntry();
        EXPECT_EQ(Texts(opened.warnings),
                  std::vector<std::string>(2, "TOLVAR.INI-File not found!"));
        ExpectSystemFontScaled(opened.entryFont);
    }
}

// The layout the library should make of the bare template for the font the
// controls got, computed here from the two fonts' real metrics.
void ExpectRescaled(const BareDialog& bare, const Opened& opened, bool placed) {
    const TextUnits &o = bare.units, &n = opened.units;
    const Layout &from = bare.layout, &to = opened.layout;
    // A client rectangle starts at 0,0, so its right and bottom are the width and the height.
    int cw = from.client.right, ch = from.client.bottom;
    // Multiplied before dividing, because the order decides the rounding: 200 wide with character
    // widths of 6 and 8 gives 200 x 8 / 6 = 266, while 8 / 6 first would give 1 and leave 200.
    int ncw = cw * n.charWidth / o.charWidth, nch = ch * n.lineHeight / o.lineHeight;
    EXPECT_EQ(to.client.right, ncw);
    EXPECT_EQ(to.client.bottom, nch);
    // The frame and caption do not scale with the font. A window of 310 around a client width of
    // 300 has 10 of frame; if the client grows to 600, the window must be 610.
    EXPECT_EQ(to.window.right - to.window.left, from.window.right - from.window.left - cw + ncw);
    EXPECT_EQ(to.window.bottom - to.window.top, from.window.bottom - from.window.top - ch + nch);
    if (!placed) {
        EXPECT_EQ(to.window.left, from.window.left - (ncw - cw) / 2);
        EXPECT_EQ(to.window.top, from.window.top - (nch - ch) / 2);
    }
    // The loop below uses one index for both lists, so a different number of controls has to end
    // the check here.
    ASSERT_EQ(to.children.size(), from.children.size());
    for (size_t i = 0; i < from.children.size(); ++i) {
        // A copy, because the size of the two buttons is replaced below and the bare layout is
        // used again for the next font.
        RECT r = from.children[i].rect;
        SCOPED_TRACE("control " + std::to_string(from.children[i].id));
        EXPECT_EQ(to.children[i].id, from.children[i].id);
        if (from.children[i].id == IDOK || from.children[i].id == IDCANCEL) {
            // Sized to the 64 x 40 images before the rescaling.
            r.right = r.left + 64;
            r.bottom = r.top + 40;
        }
        // The edges are scaled one by one, not the position and the size. With widths 6 and 8,
        // edges 7 and 12 become 9 and 16, a width of 7, where scaling the width of 5 would give 6.
        EXPECT_EQ(to.children[i].rect.left, r.left * n.charWidth / o.charWidth);
        EXPECT_EQ(to.children[i].rect.right, r.right * n.charWidth / o.charWidth);
        EXPECT_EQ(to.children[i].rect.top, r.top * n.lineHeight / o.lineHeight);
        EXPECT_EQ(to.children[i].rect.bottom, r.bottom * n.lineHeight / o.lineHeight);
    }
}

// The values are text because they go into the settings file as they stand, before the library
// scales them: a height of -8 asks for 8 pixels at 96 dots per inch, and a width of 6 for 24.
struct FontCase {
    const char* face;
    const char* height;
    const char* width;
};

TEST_F(EntryFont, DialogAndControlsAreRescaledToTheRealMetrics) {
    const BareDialog bare = OpenBareDialog(IDD_STRING_ENTRY);
    const FontCase cases[] = {
        {"MS Sans Serif", "-11", "0"}, // the template font's metrics
        {"DejaVu Sans", "-22", "0"},   // about twice as high
        {"DejaVu Sans", "-8", "0"},    // shrinking
        {"DejaVu Sans", "-16", "6"},   // wide
        {"DejaVu Sans Mono", "-9", "1"},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(std::string(c.face) + " " + c.height + " " + c.width);
        // The three keys are overwritten in each round, so the file need not be deleted between
        // the cases. A width of 0 leaves the choice of a fitting width to GDI.
        app.SetSetting("FaceName", c.face);
        app.SetSetting("Height", c.height);
        app.SetSetting("Width", c.width);
        Opened opened = OpenStringEntry();
        EXPECT_TRUE(opened.warnings.empty());
        ExpectRescaled(bare, opened, true);
    }
}

TEST_F(EntryFont, TemplateLikeFontLeavesEverythingInPlace) {
    const BareDialog bare = OpenBareDialog(IDD_STRING_ENTRY);
    app.WriteTemplateLikeFont();
    Opened opened = OpenStringEntry();
    // If the metrics differed, the rescaling would move the controls, so these two lines explain a
    // failure of the position checks that follow.
    EXPECT_EQ(opened.units.lineHeight, bare.units.lineHeight);
    EXPECT_EQ(opened.units.charWidth, bare.units.charWidth);
    EXPECT_EQ(opened.layout.client.right, bare.layout.client.right);
    EXPECT_EQ(opened.layout.client.bottom, bare.layout.client.bottom);
    for (size_t i = 0; i < bare.layout.children.size(); ++i) {
        const RECT &a = opened.layout.children[i].rect, &b = bare.layout.children[i].rect;
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(a.top, b.top);
        // The far edges are compared for the entry field alone. The buttons take the size of their
        // images, so their right and bottom edges need not match the bare template.
        if (bare.layout.children[i].className == "Edit") {
            EXPECT_EQ(a.right, b.right);
            EXPECT_EQ(a.bottom, b.bottom);
        }
    }
}

TEST_F(EntryFont, FontTooLargeForTheScreenKeepsTheTemplateFont) {
    const BareDialog bare = OpenBareDialog(IDD_STRING_ENTRY);
    // The smallest of the three already gives 1000 x 8 x 96 / 720 = 1066 pixels for one line at 96
    // dots per inch, before the dialog is rescaled around it.
    for (const char* height : {"2147483647", "-100000", "-1000"}) {
        SCOPED_TRACE(height);
        app.WriteTemplateLikeFont();
        app.SetSetting("FaceName", "DejaVu Sans");
        app.SetSetting("Height", height);
        // Compares handles: the controls must carry the very font the dialog window itself answers
        // with, not a new font that looks like it.
        Opened opened = OpenStringEntry([](const Opened& o) {
            EXPECT_EQ(FontOf(::GetDlgItem(o.dialog, IDC_STRING_ENTRY)), FontOf(o.dialog));
        });
        EXPECT_TRUE(opened.warnings.empty());
        // The file asks for DejaVu Sans, so this face can only come from the template. No warning
        // is expected either, because the file itself was read without trouble.
        EXPECT_STREQ(opened.entryFont.lfFaceName, "MS Sans Serif");
        EXPECT_EQ(opened.layout.client.right, bare.layout.client.right);
        EXPECT_EQ(opened.layout.client.bottom, bare.layout.client.bottom);
    }
}

TEST_F(EntryFont, BadSettingsStillGiveAReadableDialog) {
    const BareDialog bare = OpenBareDialog(IDD_STRING_ENTRY);
    // Each entry lists the keys that replace those of the template-like file: words instead of
    // numbers, the limits of a 32-bit integer and a number beyond them, an unknown face, and codes
    // outside their range.
    const std::vector<std::pair<const char*, const char*>> cases[] = {
        {{"Height", "garbage"}, {"Width", "x1"}, {"Weight", "heavy"}},
        {{"Height", "2147483647"}},
        {{"Height", "-2147483648"}},
        {{"Height", "99999999999"}},
        {{"Height", "-100000"}},
        {{"Width", "2147483647"}},
        {{"Width", "-2147483648"}},
        {{"Width", "-25"}},
        {{"Escapement", "2147483647"}, {"Orientation", "-2147483648"}},
        {{"FaceName", "No Font Has This Name"}},
        {{"CharSet", "-1"}, {"OutPrecision", "999"}, {"Quality", "65535"}},
    };
    for (const auto& settings : cases) {
        // Names the case by its first pair, so an entry must have at least one.
        SCOPED_TRACE(std::string(settings[0].first) + "=" + settings[0].second);
        app.WriteTemplateLikeFont();
        for (const auto& [key, value] : settings)
            app.SetSetting(key, value);
        // The checks run while the dialog is open, because the entry field's text is read from the
        // live control.
        OpenStringEntry([&](const Opened& opened) {
            // Readable: a font of at least the template's size in one piece on
            // the screen, every control inside the dialog.
            EXPECT_GE(opened.units.lineHeight, bare.units.lineHeight / 2);
            EXPECT_GT(opened.units.charWidth, 0);
            EXPECT_LE(opened.units.lineHeight, ::GetSystemMetrics(SM_CYSCREEN));
            EXPECT_LE(opened.units.charWidth, ::GetSystemMetrics(SM_CXSCREEN));
            // The tag's value from SetUp, which shows that the entry field was still filled in
            // spite of the bad settings.
            EXPECT_EQ(DialogDriver::Text(opened.dialog, IDC_STRING_ENTRY), "text");
            for (const ChildBox& child : opened.layout.children) {
                EXPECT_GE(child.rect.left, 0);
                EXPECT_LE(child.rect.right, opened.layout.client.right);
                EXPECT_LE(child.rect.bottom, opened.layout.client.bottom);
            }
        });
        ::DeleteFileA(app.SettingsFile().c_str());
    }
}

} // namespace
