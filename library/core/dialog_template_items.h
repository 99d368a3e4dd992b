// Where the controls of a dialog template lie in its bytes, so that a copy can
// be restyled before the dialog manager makes the dialog from it.
#pragma once

#include <cstddef>

// The template's fixed header: style, then extended style, each 32 bits,
// the number of items, then x, y, cx and cy of the dialog, 16 bits each.
constexpr size_t kTemplateExStyleOffset = 4;
constexpr size_t kTemplateXOffset = 10;
// An item's fixed part: style, extended style, x, y, cx, cy, id.
constexpr size_t kTemplateItemFixedBytes = 18;

// Fills offsets with the offset of each item's fixed part in a template of
// the DIALOG form (not the extended one), in template order, and returns how
// many there are. 0 when the template is of the extended form, when its bytes
// end before its last item does, or when it has more items than capacity.
size_t FindTemplateItems(const unsigned char* bytes, size_t size, size_t* offsets, size_t capacity);

// Where a template of the DIALOG form with a font entry has it: the point
// size at offset, then the face, whose terminator ends before end; the first
// item follows at items.
struct TemplateFontEntry {
    size_t offset;
    size_t end;
    size_t items;
};

// false when the template is not of that form, has no font entry or ends in it.
bool FindTemplateFontEntry(const unsigned char* bytes, size_t size, TemplateFontEntry& entry);

// Whether the item whose fixed part is at offset is a combo box, by its
// predefined class number or its class name.
bool IsComboBoxItem(const unsigned char* bytes, size_t size, size_t offset);
