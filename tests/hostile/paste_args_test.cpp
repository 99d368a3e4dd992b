// PasteArgs with long and byte-valued names writes exactly the text it
// returns, with its terminator, and not one byte more.
#include <gtest/gtest.h>

#include "hostile_inputs.h"
#include "tolvar_library.h"

namespace {

struct PasteCase {
    std::string name;
    std::string text; // what the editor gets
    DWORD result;
};

TEST(PasteArgsHostile, WritesTheTextAndNothingPastIt) {
    const std::string numeric =
        "(txtTag,lLimit,hLimit,txtUserPrompt,txtCur,txtMin,txtMax,txtNew,Msg1,Msg2);";
    std::string longest = "MLNoKeyDialogValueEntryEx";
    const PasteCase cases[] = {
        {LongText(10000), LongText(10000) + "(", 0},
        {EveryByte(), EveryByte() + "(", 0},
        {std::string(103, 'M'), std::string(103, 'M') + "(", 0},
        {std::string(104, 'M'), std::string(104, 'M') + "(", 0},
        {"MLDialogValueEntry" + std::string(200, ' '),
         "MLDialogValueEntry" + std::string(200, ' ') + "(", 0},
        {longest, longest + numeric, 0x0020001A},
        {"mldialogvalueentry", "mldialogvalueentry" + numeric, 0x00190013},
    };
    const char kUnwritten = static_cast<char>(0xA5);
    for (const PasteCase& c : cases) {
        GuardedText name(c.name);
        // Room for the text and its terminator, as the editor gives, and guards.
        const size_t guard = 64;
        std::vector<char> buffer(guard + c.text.size() + 1 + guard, kUnwritten);
        DWORD result = Tolvar().PasteArgs(name.c_str(), buffer.data() + guard);
        EXPECT_EQ(result, c.result) << c.name.substr(0, 30);
        EXPECT_EQ(std::string(buffer.data() + guard), c.text);
        EXPECT_TRUE(name.Intact());
        for (size_t i = 0; i < guard; ++i) {
            EXPECT_EQ(buffer[i], kUnwritten) << "before the text, at " << i;
            EXPECT_EQ(buffer[buffer.size() - 1 - i], kUnwritten) << "after the text, at " << i;
        }
    }
}

} // namespace
