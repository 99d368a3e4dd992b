/*
 * Supplies the control numbers and the message map for the numeric dialog without keypad; the base
 * class does the rest.
 */
#include "numeric_entry_dialog.h"

#include "resource.h"

namespace {

// Filled by position, so the order must follow NumericEntryControls: template, entry, prompt, then
// label before value for current, minimum and maximum.
constexpr NumericEntryControls kNumericEntryControls = {
    IDD_NUMERIC_ENTRY, IDC_NUM_ENTRY,     IDC_NUM_PROMPT,    IDC_NUM_CUR_LABEL, IDC_NUM_CUR_VALUE,
    IDC_NUM_MIN_LABEL, IDC_NUM_MIN_VALUE, IDC_NUM_MAX_LABEL, IDC_NUM_MAX_VALUE, IDC_NUM_NEW_LABEL,
};

} // namespace

CNumericEntryDlg::CNumericEntryDlg(const NumericEntryRequest& request, double value,
                                   const EntryCall& call, CWnd* parent)
    : CNumericEntryBase(kNumericEntryControls, request, value, call, parent) {}

const MessageMap* CNumericEntryDlg::GetMessageMap() const {
    static const auto entries = ReadOnlyFocusRows<CNumericEntryDlg>(kNumericEntryControls);
    static const MessageMap map{CDialog::GetThisMessageMap(), entries.data(), entries.size()};
    return &map;
}
