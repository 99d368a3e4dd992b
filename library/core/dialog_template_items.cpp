#include "core/dialog_template_items.h"

namespace {

// The header's style flag for a font entry (DS_SETFONT).
constexpr unsigned kSetFontStyle = 0x40;
constexpr size_t kHeaderFixedBytes = 18;

// Reads the template's little-endian units, or notes that it ended.
class TemplateReader {
  public:
    TemplateReader(const unsigned char* bytes, size_t size) : m_bytes(bytes), m_size(size) {}

    bool Failed() const { return m_failed; }
    size_t Offset() const { return m_offset; }

    unsigned Word(size_t at) {
        if (at > m_size || m_size - at < 2) {
            m_failed = true;
            return 0;
        }
        return static_cast<unsigned>(m_bytes[at] | (m_bytes[at + 1] << 8));
    }
    unsigned long Dword(size_t at) {
        return Word(at) | (static_cast<unsigned long>(Word(at + 2)) << 16);
    }

    void Skip(size_t bytes) {
        if (m_size - m_offset < bytes)
            m_failed = true;
        else
            m_offset += bytes;
    }
    void AlignToDword() { Skip((4 - m_offset % 4) % 4); }

    // A zero-terminated UTF-16 text.
    void SkipText() {
        while (!m_failed) {
            unsigned unit = Word(m_offset);
            Skip(2);
            if (unit == 0)
                return;
        }
    }
    // A text, or 0xFFFF and an ordinal.
    void SkipTextOrOrdinal() {
        if (Word(m_offset) == 0xFFFF)
            Skip(4);
        else
            SkipText();
    }

  private:
    const unsigned char* m_bytes;
    size_t m_size;
    size_t m_offset = 0;
    bool m_failed = false;
};

// Past the header and its menu, class and caption: at the font entry, if any.
unsigned long SkipHeader(TemplateReader& reader) {
    unsigned long style = reader.Dword(0);
    reader.Skip(kHeaderFixedBytes);
    reader.SkipTextOrOrdinal(); // menu
    reader.SkipTextOrOrdinal(); // window class
    reader.SkipText();          // caption
    return style;
}

bool IsExtendedForm(TemplateReader& reader) {
    // The extended form begins with version 1 and the signature 0xFFFF.
    return reader.Word(0) == 1 && reader.Word(2) == 0xFFFF;
}

// The predefined class number of combo boxes.
constexpr unsigned kComboBoxClass = 0x0085;

} // namespace

bool FindTemplateFontEntry(const unsigned char* bytes, size_t size, TemplateFontEntry& entry) {
    TemplateReader reader(bytes, size);
    if (IsExtendedForm(reader))
        return false;
    unsigned long style = SkipHeader(reader);
    if (reader.Failed() || !(style & kSetFontStyle))
        return false;
    entry.offset = reader.Offset();
    reader.Skip(2); // point size
    reader.SkipText();
    entry.end = reader.Offset();
    reader.AlignToDword();
    entry.items = reader.Offset();
    return !reader.Failed();
}

bool IsComboBoxItem(const unsigned char* bytes, size_t size, size_t offset) {
    TemplateReader reader(bytes, size);
    size_t at = offset + kTemplateItemFixedBytes;
    if (reader.Word(at) == 0xFFFF)
        return !reader.Failed() && reader.Word(at + 2) == kComboBoxClass;
    const char name[] = "combobox";
    for (size_t i = 0; i < sizeof name; ++i) {
        unsigned unit = reader.Word(at + 2 * i);
        if (reader.Failed())
            return false;
        // ASCII letters without regard to case, as class names match.
        if (unit >= 'A' && unit <= 'Z')
            unit += 'a' - 'A';
        if (unit != static_cast<unsigned char>(name[i]))
            return false;
    }
    return true;
}

size_t FindTemplateItems(const unsigned char* bytes, size_t size, size_t* offsets,
                         size_t capacity) {
    TemplateReader reader(bytes, size);
    if (IsExtendedForm(reader))
        return 0;
    size_t count = reader.Word(8);
    if (reader.Failed() || count > capacity)
        return 0;
    unsigned long style = SkipHeader(reader);
    if (style & kSetFontStyle) {
        reader.Skip(2); // point size
        reader.SkipText();
    }
    for (size_t i = 0; i < count && !reader.Failed(); ++i) {
        reader.AlignToDword();
        offsets[i] = reader.Offset();
        reader.Skip(kTemplateItemFixedBytes);
        reader.SkipTextOrOrdinal(); // class
        reader.SkipTextOrOrdinal(); // text
        unsigned extraBytes = reader.Word(reader.Offset());
        reader.Skip(2);
        reader.Skip(extraBytes);
    }
    return reader.Failed() ? 0 : count;
}
