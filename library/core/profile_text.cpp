#include "core/profile_text.h"

namespace {

using Text = std::u16string_view;

// A part of a text, as substr gives it but without its exception (the library
// is built without them): from at most the end, count at most the rest.
Text Part(Text text, size_t from, size_t count = Text::npos) {
    from = from < text.size() ? from : text.size();
    size_t rest = text.size() - from;
    return Text(text.data() + from, count < rest ? count : rest);
}

// Tab to carriage return, the blank and ^Z, the end of file of old editors.
bool IsBlank(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == 0x20;
}

Text TrimBlanks(Text text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Names and values end at a NUL, as the strings the functions keep them in.
Text UpToNul(Text text) {
    return Part(text, 0, text.find(u'\0'));
}

char16_t FoldCase(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c + (u'a' - u'A'));
    return c;
}

bool SameName(Text stored, std::string_view name) {
    stored = UpToNul(stored);
    if (stored.size() != name.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (FoldCase(stored[i]) != FoldCase(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// The lines of a text: each up to a carriage return or line feed, blanks at
// both ends dropped.
class Lines {
  public:
    explicit Lines(Text text) : m_rest(text) {}
    bool Next(Text& line) {
        if (m_rest.empty())
            return false;
        size_t end = m_rest.find_first_of(u"\r\n");
        line = TrimBlanks(Part(m_rest, 0, end));
        m_rest.remove_prefix(end == Text::npos ? m_rest.size() : end + 1);
        return true;
    }

  private:
    Text m_rest;
};

// A line that opens a section: '[' first and a ']' after it; the name is all
// between the '[' and the last ']', without blanks at its ends.
bool SectionName(Text line, Text& name) {
    if (line.empty() || line.front() != u'[')
        return false;
    size_t close = line.rfind(u']');
    if (close == Text::npos || close == 0)
        return false;
    name = TrimBlanks(Part(line, 1, close - 1));
    return true;
}

} // namespace

ProfileMark ProfileEncodingOf(const unsigned char* bytes, size_t size) {
    if (size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return {ProfileEncoding::kUtf8, 3};
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        return {ProfileEncoding::kUtf16LittleEndian, 2};
    if (size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        return {ProfileEncoding::kUtf16BigEndian, 2};
    return {ProfileEncoding::kAnsi, 0};
}

void DecodeLittleEndianUnits(const unsigned char* bytes, size_t size, char16_t* units) {
    for (size_t i = 0; i < size / 2; ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
}

std::optional<Text> FindProfileValue(Text text, std::string_view section, std::string_view key) {
    Lines lines(text);
    Text line;
    // Lines before the first section belong to none. Only the first section
    // of the name is searched: the keys of a later one are never found.
    bool inSection = false;
    while (lines.Next(line)) {
        if (line.empty())
            continue;
        Text name;
        if (SectionName(line, name)) {
            if (inSection)
                return std::nullopt;
            inSection = SameName(name, section);
            continue;
        }
        if (!inSection)
            continue;
        size_t equals = line.find(u'=');
        if (!SameName(TrimBlanks(Part(line, 0, equals)), key))
            continue;
        if (equals == Text::npos)
            return std::nullopt;
        return TrimBlanks(Part(line, equals + 1));
    }
    return std::nullopt;
}

size_t CopyProfileValue(Text value, char16_t* buffer, size_t units) {
    value = UpToNul(value);
    bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                  value.back() == value.front();
    if (quoted)
        value.remove_prefix(1);
    size_t copied = value.size() < units ? value.size() : units - 1;
    for (size_t i = 0; i < copied; ++i)
        buffer[i] = value[i];
    buffer[copied] = u'\0';
    // The closing quote goes, or the last character when the buffer held less
    // than the value and its closing quote.
    if (quoted && units >= value.size() && copied > 0)
        buffer[--copied] = u'\0';
    return copied;
}

uint32_t ProfileInteger(Text copied) {
    copied = UpToNul(copied);
    size_t i = 0;
    while (i < copied.size() && copied[i] <= u' ')
        ++i;
    bool negative = false;
    if (i < copied.size() && (copied[i] == u'+' || copied[i] == u'-'))
        negative = copied[i++] == u'-';
    uint32_t base = 10;
    if (copied.size() - i >= 2 && copied[i] == u'0') {
        const char16_t prefix = copied[i + 1];
        base = prefix == u'x' ? 16 : prefix == u'o' ? 8 : prefix == u'b' ? 2 : 10;
        if (base != 10)
            i += 2;
    }
    uint32_t total = 0;
    for (; i < copied.size(); ++i) {
        const char16_t c = copied[i];
        uint32_t digit = c >= u'0' && c <= u'9'   ? c - u'0'
                         : c >= u'A' && c <= u'Z' ? c - u'A' + 10
                         : c >= u'a' && c <= u'z' ? c - u'a' + 10
                                                  : base;
        if (digit >= base)
            break;
        total = total * base + digit;
    }
    return negative ? 0u - total : total;
}
