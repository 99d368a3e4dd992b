// The numeric entry dialog without keypad.
#pragma once

#include "numeric_entry_base.h"

// Adds only a constructor and a message map to CNumericEntryBase, which does the exchange,
// checking and closing.
class CNumericEntryDlg : public CNumericEntryBase {
  public:
    CNumericEntryDlg(const NumericEntryRequest& request, double value, const EntryCall& call,
                     CWnd* parent);

  protected:
    const MessageMap* GetMessageMap() const override;
};
