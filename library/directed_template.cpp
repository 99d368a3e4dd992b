/*
 * Copies a dialog template out of the module's resources and edits the copy in place for the
 * direction of its texts. Make finds the resource, replaces any earlier copy, locates the items,
 * then goes over them twice: once to measure the keypad, once to restyle and write back. The
 * object owns the copy, so pointers from Get and Bytes last only until the next Make or its
 * destruction.
 */
#include "directed_template.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/dialog_template_items.h"
#include "memory.h"
#include "module_state.h"

namespace {

// More than any template of the library holds.
constexpr size_t kMostItems = 40;

TextAlign AlignOf(DWORD style) {
    // ES_LEFT is zero and has no bit to test, so left is the default; a style with both other bits
    // set counts as left too.
    switch (style & (ES_CENTER | ES_RIGHT)) {
    case ES_CENTER:
        return TextAlign::kCenter;
    case ES_RIGHT:
        return TextAlign::kRight;
    default:
        return TextAlign::kLeft;
    }
}

DWORD AlignStyle(TextAlign align) {
    switch (align) {
    case TextAlign::kCenter:
        return ES_CENTER;
    case TextAlign::kRight:
        return ES_RIGHT;
    case TextAlign::kLeft:
        break;
    }
    return ES_LEFT;
}

// The items are read and written through copies: the bytes are only bytes.
DLGITEMTEMPLATE ReadItem(const unsigned char* bytes, size_t offset) {
    DLGITEMTEMPLATE item;
    std::memcpy(&item, bytes + offset, kTemplateItemFixedBytes);
    return item;
}

void WriteItem(unsigned char* bytes, size_t offset, const DLGITEMTEMPLATE& item) {
    std::memcpy(bytes + offset, &item, kTemplateItemFixedBytes);
}

} // namespace

bool FindTemplateResource(UINT templateId, const unsigned char*& bytes, size_t& size) {
    HMODULE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), RT_DIALOG);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    bytes = loaded ? static_cast<const unsigned char*>(::LockResource(loaded)) : nullptr;
    // A resource that was found but could not be loaded still gives a size, so callers go by the
    // result, which needs both bytes and size.
    size = found ? ::SizeofResource(module, found) : 0;
    return bytes && size;
}

CDirectedTemplate::~CDirectedTemplate() {
    AfxFree(m_bytes);
}

bool CDirectedTemplate::Make(UINT templateId, const TextDirection& direction,
                             const ControlRoles& roles) {
    const unsigned char* source;
    size_t size;
    if (!FindTemplateResource(templateId, source, size))
        return false;
    // The old copy is freed only once the new resource is found: when the lookup fails, an earlier
    // copy stays as it was.
    AfxFree(m_bytes);
    m_bytes = AfxAllocate(size);
    // Keeps the size at 0 whenever there are no bytes.
    m_size = m_bytes ? size : 0;
    if (!m_bytes)
        return false;
    auto* bytes = static_cast<unsigned char*>(m_bytes);
    std::memcpy(bytes, source, size);
    size_t offsets[kMostItems];
    size_t count = FindTemplateItems(bytes, size, offsets, kMostItems);
    if (!count)
        return false;

    if (direction.mirrored) {
        DWORD exStyle;
        std::memcpy(&exStyle, bytes + kTemplateExStyleOffset, sizeof exStyle);
        // The controls are not mirrored themselves: their styles say left and
        // right as on the screen, and the button images stay as drawn.
        exStyle |= WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;
        std::memcpy(bytes + kTemplateExStyleOffset, &exStyle, sizeof exStyle);
    }
    // The span of all keypad keys has to be known before the first one moves. Keys 20 wide at x 10
    // and 40 give 10 to 60. Without keys the extreme values remain, but then nothing below reads
    // them.
    int keysLeft = INT_MAX, keysRight = INT_MIN;
    for (size_t i = 0; i < count; ++i) {
        DLGITEMTEMPLATE item = ReadItem(bytes, offsets[i]);
        if (roles.RoleOf(item.id) == ControlRole::kKeypadKey) {
            keysLeft = std::min(keysLeft, static_cast<int>(item.x));
            keysRight = std::max(keysRight, item.x + item.cx);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        DLGITEMTEMPLATE item = ReadItem(bytes, offsets[i]);
        ControlRole role = roles.RoleOf(item.id);
        if (role == ControlRole::kScriptText && direction.rightToLeft)
            item.dwExtendedStyle |= WS_EX_RTLREADING;
        // Both alignment bits are cleared first, since centre and right left together would name
        // neither. AlignOf still sees the old style, because the assignment comes last.
        if (role == ControlRole::kScriptText || role == ControlRole::kNumber)
            item.style = (item.style & ~static_cast<DWORD>(ES_CENTER | ES_RIGHT)) |
                         AlignStyle(DirectedAlign(AlignOf(item.style), role, direction));
        if (role == ControlRole::kKeypadKey && direction.mirrored)
            item.x = static_cast<short>(KeyLeftKeepingOrder(item.x, item.cx, keysLeft, keysRight));
        // Only fields of fixed size change, so no item grows and the offsets found before stay
        // valid.
        WriteItem(bytes, offsets[i], item);
    }
    return true;
}
