/*
 * Builds dialog templates byte by byte in memory and checks what FindTemplateItems,
 * FindTemplateFontEntry and IsComboBoxItem find in them. TemplateBytes only appends, so a test has
 * to call it in template order: header, menu, class, caption, font entry, then the items. The
 * offsets that Item returns while building serve as the expected values. Templates cut short are
 * copied into vectors of exactly their size and have to be refused.
 */
#include "core/dialog_template_items.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A template of the DIALOG form, built as the resource compiler lays it out.
class TemplateBytes {
  public:
    // Writes the fixed header of 18 bytes. The item count is written as given and not compared
    // with the later calls of Item, so the two have to be kept equal by hand.
    TemplateBytes(uint32_t style, uint16_t items) {
        Dword(style);
        Dword(0);
        Word(items);
        for (int i = 0; i < 4; ++i)
            Word(10);
    }
    void Ordinal(uint16_t value) {
        Word(0xFFFF);
        Word(value);
    }
    void Text(const std::u16string& text) {
        for (char16_t unit : text)
            Word(unit);
        Word(0);
    }
    // Starts an item: its fixed part on a 32-bit boundary; returns its offset.
    size_t Item(uint16_t id) {
        // Counts from the start of the template, not from a memory address: a font entry that ends
        // at 66 is followed by two zero bytes and the item starts at 68.
        while (bytes.size() % 4)
            bytes.push_back(0);
        size_t at = bytes.size();
        Dword(0x50000000);
        Dword(0);
        for (int i = 0; i < 4; ++i)
            Word(5);
        Word(id);
        return at;
    }
    void Word(uint16_t value) {
        bytes.push_back(static_cast<unsigned char>(value));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
    }
    // Low word first, so 0xFFFF0001 lies in memory as 01 00 FF FF.
    void Dword(uint32_t value) {
        Word(static_cast<uint16_t>(value));
        Word(static_cast<uint16_t>(value >> 16));
    }

    std::vector<unsigned char> bytes;
};

const uint32_t kSetFont = 0x40;

// A dialog like the library's: caption, font, an edit with an empty text, a
// button with a title, a static with an ordinal title and creation data.
TemplateBytes LibraryLikeTemplate(std::vector<size_t>& expected) {
    TemplateBytes t(0x80C800C0 | kSetFont, 3);
    t.Word(0);         // no menu
    t.Word(0);         // the dialog class
    t.Text(u"Tolvar"); // caption
    t.Word(8);         // point size
    t.Text(u"MS Sans Serif");
    // The items start at 68, 96 and 128, and the template ends at 169, after three bytes of
    // creation data.
    expected.push_back(t.Item(2093));
    t.Ordinal(0x81);
    t.Text(u"");
    t.Word(0);
    expected.push_back(t.Item(1));
    t.Ordinal(0x80);
    t.Text(u"OK");
    t.Word(0);
    expected.push_back(t.Item(0xFFFF));
    t.Text(u"Static");
    t.Ordinal(7);
    t.Word(3);
    t.bytes.insert(t.bytes.end(), {1, 2, 3});
    return t;
}

TEST(DialogTemplateItems, FindsEveryItemOnItsBoundary) {
    std::vector<size_t> expected;
    TemplateBytes t = LibraryLikeTemplate(expected);
    size_t offsets[8] = {};
    ASSERT_EQ(FindTemplateItems(t.bytes.data(), t.bytes.size(), offsets, 8), 3u);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(offsets[i], expected[i]) << i;
}

TEST(DialogTemplateItems, HeaderWithoutFontOrWithOrdinalsAndNoItems) {
    const struct {
        const char* name;
        uint32_t style;
        bool ordinals;
    } cases[] = {{"no font", 0x80C80000, false}, {"ordinals", 0x80C80000 | kSetFont, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateBytes t(c.style, 1);
        // As numbers, menu and class take two words each, otherwise one zero word each. The first
        // item so starts at 28 in the case without a font, after two bytes of padding, and at 36
        // in the other, with none.
        if (c.ordinals) {
            t.Ordinal(5);
            t.Ordinal(6);
        } else {
            t.Word(0);
            t.Word(0);
        }
        t.Text(u"x");
        if (c.style & kSetFont) {
            t.Word(8);
            t.Text(u"F");
        }
        size_t item = t.Item(7);
        t.Ordinal(0x81);
        t.Word(0);
        t.Word(0);
        size_t offsets[1] = {};
        ASSERT_EQ(FindTemplateItems(t.bytes.data(), t.bytes.size(), offsets, 1), 1u);
        EXPECT_EQ(offsets[0], item);
    }
    // A complete template without items also gives 0, so the count alone does not tell it from a
    // refused one.
    TemplateBytes empty(0x80C80000, 0);
    empty.Word(0);
    empty.Word(0);
    empty.Word(0);
    size_t none[1];
    EXPECT_EQ(FindTemplateItems(empty.bytes.data(), empty.bytes.size(), none, 1), 0u);
}

TEST(DialogTemplateItems, EveryShortenedTemplateIsRefused) {
    std::vector<size_t> expected;
    TemplateBytes t = LibraryLikeTemplate(expected);
    // Goes up to 168 of 169 bytes, so a cut in the creation data of the last item is refused too,
    // although all three items have already begun.
    for (size_t size = 0; size < t.bytes.size(); ++size) {
        // A copy of exactly this size, so that the sanitizer sees any read past it.
        std::vector<unsigned char> shortened(t.bytes.begin(), t.bytes.begin() + size);
        size_t offsets[8];
        EXPECT_EQ(FindTemplateItems(shortened.data(), shortened.size(), offsets, 8), 0u) << size;
    }
}

TEST(DialogTemplateItems, ExtendedFormAndTooManyItemsAreRefused) {
    std::vector<size_t> expected;
    TemplateBytes t = LibraryLikeTemplate(expected);
    size_t offsets[8];
    EXPECT_EQ(FindTemplateItems(t.bytes.data(), t.bytes.size(), offsets, 2), 0u);
    TemplateBytes extended(0xFFFF0001, 0);
    extended.Word(0);
    EXPECT_EQ(FindTemplateItems(extended.bytes.data(), extended.bytes.size(), offsets, 8), 0u);
}

TEST(DialogTemplateItems, FontEntryLiesBetweenCaptionAndFirstItem) {
    std::vector<size_t> expected;
    TemplateBytes t = LibraryLikeTemplate(expected);
    TemplateFontEntry entry{};
    ASSERT_TRUE(FindTemplateFontEntry(t.bytes.data(), t.bytes.size(), entry));
    // Header, two empty words, "Tolvar" and its terminator.
    EXPECT_EQ(entry.offset, 18u + 4u + 14u);
    // Two bytes of point size, then 13 letters and a terminator of two bytes each. The entry ends
    // at 66, the first item starts at 68.
    EXPECT_EQ(entry.end, entry.offset + 2u + 28u);
    EXPECT_EQ(entry.items, expected[0]);
    for (size_t size = 0; size < entry.end; ++size) {
        std::vector<unsigned char> shortened(t.bytes.begin(), t.bytes.begin() + size);
        EXPECT_FALSE(FindTemplateFontEntry(shortened.data(), shortened.size(), entry)) << size;
    }
    TemplateBytes noFont(0x80C80000, 0);
    noFont.Word(0);
    noFont.Word(0);
    noFont.Word(0);
    EXPECT_FALSE(FindTemplateFontEntry(noFont.bytes.data(), noFont.bytes.size(), entry));
}

// The name has to match over its whole length: neither a longer name that begins with ComboBox nor
// its beginning alone counts.
TEST(DialogTemplateItems, ComboBoxByClassNumberOrNameInAnyCase) {
    const struct {
        const char* name;
        bool ordinal;
        uint16_t number;
        std::u16string className;
        bool combo;
    } cases[] = {
        {"class number", true, 0x85, u"", true},
        {"edit number", true, 0x81, u"", false},
        {"name", false, 0, u"ComboBox", true},
        {"upper case name", false, 0, u"COMBOBOX", true},
        {"longer name", false, 0, u"ComboBoxEx32", false},
        {"shorter name", false, 0, u"Combo", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateBytes t(0x80C80000, 1);
        t.Word(0);
        t.Word(0);
        t.Word(0);
        size_t item = t.Item(3);
        if (c.ordinal)
            t.Ordinal(c.number);
        else
            t.Text(c.className);
        t.Word(0);
        t.Word(0);
        EXPECT_EQ(IsComboBoxItem(t.bytes.data(), t.bytes.size(), item), c.combo);
        // Cut inside the class: never read past the end, never a combo box.
        std::vector<unsigned char> cut(t.bytes.begin(), t.bytes.begin() + item + 20);
        // The fixed part of an item takes 18 bytes, so 20 leave two bytes of the class: 0xFFFF
        // without its number, or the first letter of a name.
        EXPECT_FALSE(IsComboBoxItem(cut.data(), cut.size(), item));
    }
}

} // namespace
