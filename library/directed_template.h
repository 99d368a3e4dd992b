// A copy of a library dialog's template, restyled for right-to-left texts and
// a mirrored layout: an edit control's alignment and reading order are fixed
// when it is made, so the dialog manager has to make it so.
#pragma once

#include <windows.h>

#include <cstddef>

#include "core/text_direction.h"

// What a dialog tells of each of its controls.
class ControlRoles {
  public:
    virtual ControlRole RoleOf(int controlId) const = 0;

  protected:
    ~ControlRoles() = default;
};

// The bytes of a dialog template of the resource module; false when it has
// none of that number.
bool FindTemplateResource(UINT templateId, const unsigned char*& bytes, size_t& size);

class CDirectedTemplate {
  public:
    CDirectedTemplate() = default;
    ~CDirectedTemplate();
    CDirectedTemplate(const CDirectedTemplate&) = delete;
    CDirectedTemplate& operator=(const CDirectedTemplate&) = delete;

    // Copies the template from the resource module and restyles it: script
    // texts read from the right and align for it, numbers keep reading from
    // the left; mirrored, the dialog is laid out from the right, its controls
    // keep their own layout, and the keypad keys their order. False when the
    // template cannot be had or memory ran out.
    bool Make(UINT templateId, const TextDirection& direction, const ControlRoles& roles);
    // Null until made.
    const DLGTEMPLATE* Get() const { return static_cast<const DLGTEMPLATE*>(m_bytes); }
    const unsigned char* Bytes() const { return static_cast<const unsigned char*>(m_bytes); }
    size_t Size() const { return m_size; }

  private:
    void* m_bytes = nullptr;
    size_t m_size = 0;
};
