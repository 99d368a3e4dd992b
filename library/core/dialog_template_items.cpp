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

} // namespace

size_t FindTemplateItems(const unsigned char* bytes, size_t size, size_t* offsets,
                         size_t capacity) {
    TemplateReader reader(bytes, size);
    // The extended form begins with version 1 and the signature 0xFFFF.
    if (reader.Word(0) == 1 && reader.Word(2) == 0xFFFF)
        return 0;
    unsigned long style = reader.Dword(0);
    size_t count = reader.Word(8);
    if (reader.Failed() || count > capacity)
        return 0;
    reader.Skip(kHeaderFixedBytes);
    reader.SkipTextOrOrdinal(); // menu
    reader.SkipTextOrOrdinal(); // window class
    reader.SkipText();          // caption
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
