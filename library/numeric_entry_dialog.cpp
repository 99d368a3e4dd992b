#include "numeric_entry_dialog.h"

#include <iterator>

#include "resource.h"

namespace {

const NumericEntryControls kNumericEntryControls = {
    IDD_NUMERIC_ENTRY, IDC_NUM_ENTRY,     IDC_NUM_PROMPT,    IDC_NUM_CUR_LABEL, IDC_NUM_CUR_VALUE,
    IDC_NUM_MIN_LABEL, IDC_NUM_MIN_VALUE, IDC_NUM_MAX_LABEL, IDC_NUM_MAX_VALUE, IDC_NUM_NEW_LABEL,
};

} // namespace

CNumericEntryDlg::CNumericEntryDlg(double lowLimit, double highLimit, double value,
                                   const char* prompt, const char* curLabel, const char* minLabel,
                                   const char* maxLabel, const char* newLabel, const char* rangeMsg,
                                   const char* formatMsg, CWnd* parent)
    : CNumericEntryBase(kNumericEntryControls, lowLimit, highLimit, value, prompt, curLabel,
                        minLabel, maxLabel, newLabel, rangeMsg, formatMsg, parent) {}

const MessageMap* CNumericEntryDlg::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        OnNotify(EN_SETFOCUS, IDC_NUM_PROMPT, &CNumericEntryDlg::OnSetFocusReadOnly),
        OnNotify(EN_SETFOCUS, IDC_NUM_CUR_LABEL, &CNumericEntryDlg::OnSetFocusReadOnly),
        OnNotify(EN_SETFOCUS, IDC_NUM_CUR_VALUE, &CNumericEntryDlg::OnSetFocusReadOnly),
        OnNotify(EN_SETFOCUS, IDC_NUM_MIN_LABEL, &CNumericEntryDlg::OnSetFocusReadOnly),
        OnNotify(EN_SETFOCUS, IDC_NUM_MIN_VALUE, &CNumericEntryDlg::OnSetFocusReadOnly),
        OnNotify(EN_SETFOCUS, IDC_NUM_MAX_LABEL, &CNumericEntryDlg::OnSetFocusReadOnly),
        OnNotify(EN_SETFOCUS, IDC_NUM_MAX_VALUE, &CNumericEntryDlg::OnSetFocusReadOnly),
        OnNotify(EN_SETFOCUS, IDC_NUM_NEW_LABEL, &CNumericEntryDlg::OnSetFocusReadOnly),
    };
    static const MessageMap map{CDialog::GetThisMessageMap(), entries, std::size(entries)};
    return &map;
}
