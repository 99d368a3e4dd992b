/*
 * Pins down the text that is pasted for a script function and the number returned with it.
 * PasteArgsTemplate gets a name and a caller's buffer, writes the name and an argument list into
 * it, and returns two packed offsets, or 0 for a name it does not know. The table compares both
 * results for each name, and two further tests measure the longest known text and names of great
 * length.
 */
#include "core/paste_args.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::string kTen =
    "(txtTag,lLimit,hLimit,txtUserPrompt,txtCur,txtMin,txtMax,txtNew,Msg1,Msg2);";
const std::string kTwelve =
    "(txtTag,lLimit,hLimit,txtUserPrompt,txtCur,txtMin,txtMax,txtNew,Msg1,Msg2,X,Y);";
const std::string kTwo = "(MessageTag_Text, UserPrompt_Text);";

struct PasteCase {
    std::string name;
    std::string text;
    uint32_t result;
};

class PasteArgsTable : public testing::TestWithParam<PasteCase> {};

// The low 16 bits of the result are the start of the first argument, the high 16 bits its end,
// exclusive. For MLDialogValueEntry the start is 19, after 18 letters and the bracket, and txtTag
// ends at 25: 25 * 65536 + 19 = 1638419.
TEST_P(PasteArgsTable, WritesNameTemplateAndOffsets) {
    const PasteCase& c = GetParam();
    char text[400];
    // With no zero byte in the buffer beforehand, the comparison below passes only if the call
    // writes its own terminator.
    std::fill(std::begin(text), std::end(text), 'x');
    EXPECT_EQ(PasteArgsTemplate(c.name.c_str(), text), c.result);
    EXPECT_EQ(std::string(text), c.text);
    if (c.result) {
        // The offsets frame the first argument name in the returned text.
        std::string first(text + (c.result & 0xFFFF), text + (c.result >> 16));
        EXPECT_TRUE(first == "txtTag" || first == "MessageTag_Text") << first;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScriptFunctions, PasteArgsTable,
    testing::Values(
        PasteCase{"MLDialogValueEntry", "MLDialogValueEntry" + kTen, 1638419},
        PasteCase{"MLNoKeyDialogStringEntry", "MLNoKeyDialogStringEntry" + kTwo, 2621465},
        PasteCase{"MLNoKeyDialogValueEntry", "MLNoKeyDialogValueEntry" + kTen, 1966104},
        PasteCase{"MLDialogValueEntryEx", "MLDialogValueEntryEx" + kTwelve, 1769493},
        PasteCase{"MLNoKeyDialogStringEntryEx", "MLNoKeyDialogStringEntryEx" + kTwo, 2752539},
        PasteCase{"MLNoKeyDialogValueEntryEx", "MLNoKeyDialogValueEntryEx" + kTen, 2097178},
        // Case of the letters is ignored, and the caller's spelling is kept.
        PasteCase{"mldialogvalueentry", "mldialogvalueentry" + kTen, 1638419},
        PasteCase{"MLNOKEYDIALOGSTRINGENTRY", "MLNOKEYDIALOGSTRINGENTRY" + kTwo, 2621465},
        // Whole names only.
        PasteCase{"MLDialogValueEntryX", "MLDialogValueEntryX(", 0},
        PasteCase{"MLDialogValue", "MLDialogValue(", 0}, PasteCase{"", "(", 0}));

// The 25 letters of the name and the 75 characters of kTen make 100, one more than the 20 and 79
// of MLDialogValueEntryEx. A longer name or template changes the space a caller must provide,
// terminator included.
TEST(PasteArgs, LongestKnownTextIsOneHundredCharacters) {
    char text[200];
    PasteArgsTemplate("MLNoKeyDialogValueEntryEx", text);
    EXPECT_EQ(std::strlen(text), 100u);
}

TEST(PasteArgs, NameLongerThanScratchBufferMatchesNothingAndOverflowsNothing) {
    // 103 characters still fit the scratch buffer; 104 and far more do not.
    for (size_t length : {103u, 104u, 5000u}) {
        std::string name = "MLDialogValueEntry" + std::string(length - 18, 'y');
        // Room for exactly the name, the bracket and the terminator, which is all that an unknown
        // name may write.
        std::string text(length + 2, '\0');
        EXPECT_EQ(PasteArgsTemplate(name.c_str(), &text[0]), 0u);
        EXPECT_EQ(std::string(text.c_str()), name + "(");
    }
}

} // namespace
