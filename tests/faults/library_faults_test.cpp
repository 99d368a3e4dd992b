// The test build of the library failing at each occurrence of a fault point
// in turn, along whole entry calls as an operator makes them. A failure ends
// the call cleanly: cancelled, nothing written, every handle released, no
// window, font or bitmap left behind; and the next call works. A font that
// cannot be made costs only the entry font.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app_directory.h"
#include "dialog_driver.h"
#include "fault_build.h"
#include "process_resources.h"
#include "resource.h"
#include "tolvar_library.h"

namespace {

using Clock = std::chrono::steady_clock;

const char kEntryFace[] = "DejaVu Sans";
const char kTemplateFace[] = "MS Sans Serif";

// The operator's side of a call that can end at any moment: each wait gives
// up, without a failure, once the call has returned.
class Operator {
  public:
    Operator(const DialogDriver& driver, const std::atomic<bool>& ended)
        : m_driver(driver), m_ended(ended) {}

    // The dialog once it is shown and its thread idle; null when the call
    // ended first.
    HWND Dialog(const char* title, int controlId) const {
        HWND dialog = nullptr;
        if (!Await([&] { return (dialog = m_driver.FindDialog(title, controlId)) != nullptr; }))
            return nullptr;
        m_driver.WaitForIdle();
        return dialog;
    }

    // Whether the window closed while the call went on.
    bool Closed(HWND window) const {
        if (!Await([&] { return !::IsWindow(window) || !::IsWindowVisible(window); }))
            return false;
        m_driver.WaitForIdle();
        return true;
    }

    // Notes the face of the font that a control of a dialog shows.
    void NoteFace(HWND dialog, int controlId) const {
        DWORD_PTR font = 0;
        ::SendMessageTimeoutA(::GetDlgItem(dialog, controlId), WM_GETFONT, 0, 0, SMTO_NORMAL, 2000,
                              &font);
        LOGFONTA face{};
        if (!font || !::GetObjectA(reinterpret_cast<HFONT>(font), sizeof face, &face))
            std::strcpy(face.lfFaceName, "(no font)");
        m_faces.push_back(face.lfFaceName);
    }

    const std::vector<std::string>& Faces() const { return m_faces; }

  private:
    // True once done, false once the call has ended.
    template <class Done> bool Await(Done done) const {
        auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!m_ended) {
            if (done())
                return true;
            if (Clock::now() > deadline)
                throw DriveTimeout("neither the window nor the end of the call came");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    const DialogDriver& m_driver;
    const std::atomic<bool>& m_ended;
    mutable std::vector<std::string> m_faces;
};

const std::string kPrompt = [] {
    std::string prompt;
    while (prompt.size() < 600)
        prompt += "Batch label of the next run, as printed on the lot card. ";
    return prompt;
}();
const std::string kOldText(255, 'o');
const std::string kTypedText = "Lot " + std::string(251, 't');

int TextEntry() {
    return Tolvar().AlphaEntryNoKey("Message", kPrompt.c_str());
}
int TextEntryEx() {
    return Tolvar().AlphaEntryNoKeyEx("Message", kPrompt.c_str(), 10, 20);
}
int KeypadEntry() {
    return Tolvar().NumericEntry("Level", 0, 100, "Level?", "Now", "Min", "Max", "New",
                                 "Out of range", "Not a number");
}
int KeypadEntryEx() {
    return Tolvar().NumericEntryEx("Level", 0, 100, "Level?", "Now", "Min", "Max", "New",
                                   "Out of range", "Not a number", 10, 20);
}
int NumericEntry() {
    return Tolvar().NumericEntryNoKey("Level", 0, 100, "Level?", "Now", "Min", "Max", "New",
                                      "Out of range", "Not a number");
}
int NumericEntryEx() {
    return Tolvar().NumericEntryNoKeyEx("Level", 0, 100, "Level?", "Now", "Min", "Max", "New",
                                        "Out of range", "Not a number", 10, 20);
}

void ConfirmText(const Operator& op) {
    HWND dialog = op.Dialog("Tolvar", IDC_STRING_ENTRY);
    if (!dialog)
        return;
    op.NoteFace(dialog, IDC_STRING_ENTRY);
    DialogDriver::SetText(dialog, IDC_STRING_ENTRY, kTypedText);
    DialogDriver::Click(dialog, IDOK);
}

// A refused entry, its message read and closed, then a value confirmed.
void RefuseThenConfirmOnKeypad(const Operator& op) {
    HWND dialog = op.Dialog(nullptr, IDC_KEY_ENTRY);
    if (!dialog)
        return;
    op.NoteFace(dialog, IDC_KEY_ENTRY);
    DialogDriver::SetText(dialog, IDC_KEY_ENTRY, "abc");
    DialogDriver::Click(dialog, IDOK);
    HWND box = op.Dialog("TolvarEntry", IDC_MESSAGE_TEXT);
    if (!box)
        return;
    op.NoteFace(box, IDC_MESSAGE_TEXT);
    DialogDriver::Click(box, IDOK);
    if (!op.Closed(box))
        return;
    DialogDriver::SetText(dialog, IDC_KEY_ENTRY, "42.5");
    DialogDriver::Click(dialog, IDOK);
}

void ConfirmNumber(const Operator& op) {
    HWND dialog = op.Dialog(nullptr, IDC_NUM_ENTRY);
    if (!dialog)
        return;
    op.NoteFace(dialog, IDC_NUM_ENTRY);
    DialogDriver::SetText(dialog, IDC_NUM_ENTRY, "7.25");
    DialogDriver::Click(dialog, IDOK);
}

bool TextWritten() {
    return TagLink::Text("Message") == kTypedText;
}
bool KeypadValueWritten() {
    return TagLink::Real("Level") == 42.5;
}
bool NumberWritten() {
    return TagLink::Real("Level") == 7.25;
}

const char kTextRead[] =
    "OpenTagSession FindTag GetTagType ReadTagString ReleaseTag CloseTagSession";
const char kRealRead[] = "OpenTagSession FindTag GetTagType ReadTagReal ReleaseTag CloseTagSession";

// One entry call as the operator makes it.
struct EntryCall {
    int (*run)();
    void (*drive)(const Operator&);
    bool (*written)();   // whether the tag holds what the operator confirmed
    const char* readLog; // the call log of a call that wrote nothing
};

const EntryCall kTextEntry = {&TextEntry, &ConfirmText, &TextWritten, kTextRead};
const EntryCall kTextEntryEx = {&TextEntryEx, &ConfirmText, &TextWritten, kTextRead};
const EntryCall kKeypadEntry = {&KeypadEntry, &RefuseThenConfirmOnKeypad, &KeypadValueWritten,
                                kRealRead};
const EntryCall kKeypadEntryEx = {&KeypadEntryEx, &RefuseThenConfirmOnKeypad, &KeypadValueWritten,
                                  kRealRead};
const EntryCall kNumericEntry = {&NumericEntry, &ConfirmNumber, &NumberWritten, kRealRead};
const EntryCall kNumericEntryEx = {&NumericEntryEx, &ConfirmNumber, &NumberWritten, kRealRead};

struct Outcome {
    int result;
    std::string log;
    int openHandles;
    std::vector<std::string> faces; // of each dialog's entry or message field, in order
};

Outcome MakeCall(const EntryCall& call) {
    TagLink::Reset();
    TagLink::AddTag("Message", 4, 0, kOldText.c_str());
    TagLink::AddTag("Level", 1, 12.0);
    std::atomic<bool> ended{false};
    std::vector<std::string> faces;
    int result = RunWhileDriving(
        [&] {
            int called = call.run();
            ended = true;
            return called;
        },
        [&](DialogDriver& d) {
            Operator op(d, ended);
            call.drive(op);
            faces = op.Faces();
        });
    return {result, TagLink::Calls(), TagLink::OpenHandles(), faces};
}

void ExpectWorked(const EntryCall& call, const Outcome& out) {
    EXPECT_EQ(out.result, 1);
    EXPECT_TRUE(call.written()) << out.log;
    EXPECT_EQ(out.openHandles, 0);
}

void ExpectEndedCleanly(const EntryCall& call, const Outcome& out) {
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(out.log, call.readLog);
    EXPECT_EQ(out.openHandles, 0);
}

// What the host's process holds that a dialog makes.
struct Held {
    int fonts = CountGdiObjects(OBJ_FONT);
    int bitmaps = CountGdiObjects(OBJ_BITMAP);
    int windows = CountThreadWindows();
};

void ExpectHeldAsBefore(const Held& before) {
    Held now;
    EXPECT_EQ(now.fonts, before.fonts);
    EXPECT_EQ(now.bitmaps, before.bitmaps);
    EXPECT_EQ(now.windows, before.windows);
}

struct FaultCase {
    const char* name;
    FaultPoint point;
    const EntryCall* call;
    // With FitToScreen and a font too large for the screen, so that each
    // dialog tries smaller fonts until one fits.
    bool fitToScreen = false;
    // Hebrew settings with a mirrored layout: the dialogs are made from
    // copies of their templates.
    bool mirroredHebrew = false;
    // With FitTexts, so that each dialog reads its texts to measure them.
    bool fitTexts = false;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// No call comes near this many occurrences of a point.
const int kMostOccurrences = 1000;

class FaultAlongCall : public testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        app.SetSetting("FaceName", kEntryFace);
        app.SetSetting("Height", GetParam().fitToScreen ? "-40" : "-16");
        app.SetSetting("Weight", "400");
        if (GetParam().fitToScreen)
            app.SetSetting("FitToScreen", "1");
        if (GetParam().mirroredHebrew) {
            app.SetSetting("CharSet", "177");
            app.SetSetting("MirrorLayout", "1");
        }
        if (GetParam().fitTexts)
            app.SetSetting("FitTexts", "1");
    }

    AppDirectory app;
};

TEST_P(FaultAlongCall, EachOccurrenceEndsTheCallCleanlyAndTheNextCallWorks) {
    const FaultCase& c = GetParam();
    // The first call brings the system's own first-use objects.
    ExpectWorked(*c.call, MakeCall(*c.call));
    Held before;
    int nth = 1;
    for (; nth < kMostOccurrences; ++nth) {
        SCOPED_TRACE(testing::Message() << "occurrence " << nth);
        InjectLibraryFault(c.point, nth);
        Outcome out = MakeCall(*c.call);
        bool reached = LibraryFaultOccurrences(c.point) >= nth;
        InjectLibraryFault(c.point, 0);
        if (!reached) {
            ExpectWorked(*c.call, out);
            break;
        }
        if (c.point == FaultPoint::kFont) {
            // The dialog whose font could not be made keeps its template
            // font; the others show the entry font. A smaller font tried for
            // the screen that cannot be made only leaves a smaller one.
            ExpectWorked(*c.call, out);
            std::string faces;
            for (const std::string& face : out.faces)
                faces += "[" + face + "]";
            auto count = [&](const char* face) {
                return std::count(out.faces.begin(), out.faces.end(), face);
            };
            if (c.fitToScreen)
                EXPECT_LE(count(kTemplateFace), 1) << faces;
            else
                EXPECT_EQ(count(kTemplateFace), 1) << faces;
            EXPECT_EQ(count(kEntryFace) + count(kTemplateFace), static_cast<long>(out.faces.size()))
                << faces;
        } else {
            ExpectEndedCleanly(*c.call, out);
        }
        ExpectHeldAsBefore(before);
        ExpectWorked(*c.call, MakeCall(*c.call));
    }
    EXPECT_LT(nth, kMostOccurrences);
    EXPECT_GT(nth, 1) << "the call never came to the fault point";
    std::printf("%s: %d occurrences along the call\n", c.name, nth - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultAlongCall,
    testing::Values(FaultCase{"AllocationTextEntry", FaultPoint::kAllocation, &kTextEntry},
                    FaultCase{"AllocationKeypadEntry", FaultPoint::kAllocation, &kKeypadEntry},
                    FaultCase{"AllocationNumericEntry", FaultPoint::kAllocation, &kNumericEntry},
                    FaultCase{"AllocationMirroredHebrewTextEntry", FaultPoint::kAllocation,
                              &kTextEntry, false, true},
                    // The texts read for the fonts tried, then for the layout.
                    FaultCase{"AllocationKeypadEntryFitTexts", FaultPoint::kAllocation,
                              &kKeypadEntry, true, false, true},
                    FaultCase{"BitmapTextEntry", FaultPoint::kBitmap, &kTextEntry},
                    // The keypad's images, then those of the message dialog.
                    FaultCase{"BitmapKeypadEntry", FaultPoint::kBitmap, &kKeypadEntry},
                    FaultCase{"BitmapNumericEntry", FaultPoint::kBitmap, &kNumericEntry},
                    FaultCase{"DialogTextEntry", FaultPoint::kDialog, &kTextEntry},
                    FaultCase{"DialogTextEntryEx", FaultPoint::kDialog, &kTextEntryEx},
                    // The keypad dialog, then the message dialog.
                    FaultCase{"DialogKeypadEntry", FaultPoint::kDialog, &kKeypadEntry},
                    FaultCase{"DialogKeypadEntryEx", FaultPoint::kDialog, &kKeypadEntryEx},
                    FaultCase{"DialogNumericEntry", FaultPoint::kDialog, &kNumericEntry},
                    FaultCase{"DialogNumericEntryEx", FaultPoint::kDialog, &kNumericEntryEx},
                    FaultCase{"FontTextEntry", FaultPoint::kFont, &kTextEntry},
                    FaultCase{"FontKeypadEntry", FaultPoint::kFont, &kKeypadEntry},
                    FaultCase{"FontNumericEntry", FaultPoint::kFont, &kNumericEntry},
                    // The keypad dialog and its message, each made smaller.
                    FaultCase{"FontKeypadEntryFitToScreen", FaultPoint::kFont, &kKeypadEntry,
                              true}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

} // namespace
