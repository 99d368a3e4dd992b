// The numeric entry dialog without keypad.
#pragma once

#include "numeric_entry_base.h"

class CNumericEntryDlg : public CNumericEntryBase {
  public:
    CNumericEntryDlg(double lowLimit, double highLimit, double value, const char* prompt,
                     const char* curLabel, const char* minLabel, const char* maxLabel,
                     const char* newLabel, const char* rangeMsg, const char* formatMsg,
                     CWnd* parent);

  protected:
    const MessageMap* GetMessageMap() const override;
};
