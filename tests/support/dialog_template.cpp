/*
 * Decodes a dialog template resource into plain structs and compares its items with an expected
 * list. ReadDialogTemplate moves a Reader through the bytes strictly in order, since strings and
 * extra data have variable length and a field's position depends on what was read before it. Both
 * the classic and the extended layout end up in the same DialogTemplate, so ExpectItems need not
 * know which one it was given.
 */
#include "dialog_template.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A cursor over unaligned little-endian data. It knows no end of the data, so the caller must read
// exactly the fields that the template format prescribes.
class Reader {
  public:
    explicit Reader(const BYTE* data) : m_p(data) {}
    WORD Word() {
        WORD w;
        std::memcpy(&w, m_p, 2);
        m_p += 2;
        return w;
    }
    DWORD Dword() {
        DWORD d;
        std::memcpy(&d, m_p, 4);
        m_p += 4;
        return d;
    }
    short Short() { return static_cast<short>(Word()); }
    // A string, or an ordinal (0xFFFF then a number) shown as "#N".
    std::string SzOrOrd() {
        WORD first = Word();
        if (first == 0xFFFF)
            return "#" + std::to_string(Word());
        std::string s;
        for (WORD c = first; c; c = Word())
            s += static_cast<char>(c < 0x80 ? c : '?');
        return s;
    }
    // Alignment is counted from the start of the template: at offset 22 the cursor moves on to 24,
    // at 24 it stays.
    void AlignDword(const BYTE* base) {
        while ((m_p - base) % 4)
            ++m_p;
    }
    const BYTE* Where() const { return m_p; }
    void Skip(size_t n) { m_p += n; }

  private:
    const BYTE* m_p;
};

// Turns the predefined class atoms into names, so that "#128" (0x80) gives "Button" and "#133"
// gives "ComboBox". Another atom or an unknown class name comes back unchanged.
std::string ClassName(const std::string& raw) {
    static const char* atoms[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
    if (raw.size() > 1 && raw[0] == '#') {
        int atom = std::stoi(raw.substr(1));
        if (atom >= 0x80 && atom <= 0x85)
            return atoms[atom - 0x80];
    }
    // Class names match without regard to case, as the window manager matches them.
    for (const char* name : atoms)
        if (::lstrcmpiA(name, raw.c_str()) == 0)
            return name;
    return raw;
}

} // namespace

DialogTemplate ReadDialogTemplate(HMODULE module, int id) {
    DialogTemplate t{};
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));
    if (!found) {
        ADD_FAILURE() << "no dialog template " << id;
        return t;
    }
    const BYTE* base = static_cast<const BYTE*>(::LockResource(::LoadResource(module, found)));
    Reader r(base);
    // An extended template starts with the words 1 and 0xFFFF. In a classic one these bytes belong
    // to the style, which is why the reader is set back to the base below.
    t.extended = r.Word() == 1 && r.Word() == 0xFFFF;
    if (t.extended) {
        r.Dword(); // help id
        t.exStyle = r.Dword();
        t.style = r.Dword();
    } else {
        r = Reader(base);
        t.style = r.Dword();
        t.exStyle = r.Dword();
    }
    WORD count = r.Word();
    // Commas between the assignments fix the order of the reads, which must follow the resource.
    t.x = r.Short(), t.y = r.Short(), t.cx = r.Short(), t.cy = r.Short();
    r.SzOrOrd(); // menu
    r.SzOrOrd(); // class
    t.caption = r.SzOrOrd();
    // Point size and face name are present in the resource only with this style bit; reading them
    // without it would eat into the items.
    if (t.style & DS_SETFONT) {
        t.pointSize = r.Word();
        if (t.extended)
            r.Skip(4); // weight, italic, charset
        t.faceName = r.SzOrOrd();
    }
    for (WORD i = 0; i < count; ++i) {
        // Items start on a 4-byte boundary, and the padding after the previous one is not part of
        // its extra data.
        r.AlignDword(base);
        TemplateItem item{};
        if (t.extended) {
            r.Dword(); // help id
            r.Dword(); // ex style
            item.style = r.Dword();
        } else {
            item.style = r.Dword();
            r.Dword(); // ex style
        }
        item.x = r.Short(), item.y = r.Short(), item.cx = r.Short(), item.cy = r.Short();
        // The classic id is a 16-bit word; going through short makes 0xFFFF into -1, the same
        // value the extended form gives for 0xFFFFFFFF.
        item.id = t.extended ? static_cast<int>(r.Dword()) : static_cast<short>(r.Word());
        item.className = ClassName(r.SzOrOrd());
        item.text = r.SzOrOrd();
        WORD extra = r.Word();
        r.Skip(extra);
        t.items.push_back(item);
    }
    return t;
}

void ExpectItems(const DialogTemplate& t, const std::vector<TemplateItem>& expected) {
    // Stops here on a count mismatch, as the loop indexes both lists by the same i.
    ASSERT_EQ(t.items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const TemplateItem &a = t.items[i], &e = expected[i];
        SCOPED_TRACE("item " + std::to_string(i + 1) + " id " + std::to_string(e.id));
        EXPECT_EQ(a.className, e.className);
        EXPECT_EQ(a.text, e.text);
        EXPECT_EQ(a.id, e.id);
        EXPECT_EQ(a.style, e.style);
        EXPECT_EQ(a.x, e.x);
        EXPECT_EQ(a.y, e.y);
        EXPECT_EQ(a.cx, e.cx);
        EXPECT_EQ(a.cy, e.cy);
    }
}
