// The numeric entry dialog with an on-screen keypad, for entry by pointing alone.
#pragma once

#include "numeric_entry_base.h"

class CKeypadEntryDlg : public CNumericEntryBase {
  public:
    CKeypadEntryDlg(const NumericEntryRequest& request, double value, const EntryCall& call,
                    CWnd* parent);

  protected:
    const MessageMap* GetMessageMap() const override;
    ControlRole RoleOf(int controlId) const override;

  private:
    void OnDigitKey(UINT controlId);
    void OnBackspaceKey();
    void OnPointKey();
    void OnMinusKey();

    // Whether the entry field's selection runs from its start to its end, in
    // the field's own units.
    bool IsWholeTextSelected() const;
};
