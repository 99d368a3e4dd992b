/*
 * Moves the call arguments between the dialog's edit fields, an EntryArguments value and the
 * Arguments section of an ini file. Loading and saving walk one table that ties each control to
 * its key and example, while reading and filling name the controls themselves. A new argument
 * therefore needs a table row and a line in both of those functions.
 */
#include "argument_fields.h"

#include <cstdio>
#include <cstdlib>

#include "resource.h"

namespace {

struct Field {
    int id;
    const char* key;
    // Used only when the key is absent; a field that was saved empty comes back empty.
    const char* example;
};

const Field kFields[] = {
    {IDC_ARG_TAG, "Tag", "Setpoint"},
    {IDC_ARG_PROMPT, "Prompt", "New setpoint for boiler 3:"},
    {IDC_ARG_CUR, "Cur", "Current:"},
    {IDC_ARG_MIN, "Min", "Minimum:"},
    {IDC_ARG_MAX, "Max", "Maximum:"},
    {IDC_ARG_NEW, "New", "New:"},
    {IDC_ARG_MSG1, "Msg1", "Value out of range!"},
    {IDC_ARG_MSG2, "Msg2", "Not a number!"},
    {IDC_ARG_LOW, "Low", "0"},
    {IDC_ARG_HIGH, "High", "100"},
    {IDC_ARG_X, "X", "40"},
    {IDC_ARG_Y, "Y", "40"},
    {IDC_ARG_FUNCTION, "Function", "MLDialogValueEntry"},
};

std::string FieldText(HWND dialog, int id) {
    HWND field = ::GetDlgItem(dialog, id);
    // The reported length can exceed what is copied, so the text is cut afterwards to the count
    // GetWindowTextA returns. The extra character holds the terminator; an empty field gives a
    // buffer of one and a result of none.
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(field)) + 1, '\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextA(field, &text[0], static_cast<int>(text.size()))));
    return text;
}

std::string Number(double value) {
    char text[64];
    // Fifteen digits show 0.1 as "0.1" and not as 0.10000000000000001. A limit that needs 17
    // digits can differ slightly once it is read back from its field.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

} // namespace

EntryArguments ReadArguments(HWND dialog) {
    EntryArguments a;
    a.tag = FieldText(dialog, IDC_ARG_TAG);
    a.prompt = FieldText(dialog, IDC_ARG_PROMPT);
    a.cur = FieldText(dialog, IDC_ARG_CUR);
    a.min = FieldText(dialog, IDC_ARG_MIN);
    a.max = FieldText(dialog, IDC_ARG_MAX);
    a.entry = FieldText(dialog, IDC_ARG_NEW);
    a.msg1 = FieldText(dialog, IDC_ARG_MSG1);
    a.msg2 = FieldText(dialog, IDC_ARG_MSG2);
    a.function = FieldText(dialog, IDC_ARG_FUNCTION);
    // strtod takes "inf" and "nan" too, so that odd limits can be tried.
    a.low = std::strtod(FieldText(dialog, IDC_ARG_LOW).c_str(), nullptr);
    a.high = std::strtod(FieldText(dialog, IDC_ARG_HIGH).c_str(), nullptr);
    // atoi stops at the first character that is no digit and gives 0 when there is no number:
    // "12.7" becomes 12, an empty field 0.
    a.x = std::atoi(FieldText(dialog, IDC_ARG_X).c_str());
    a.y = std::atoi(FieldText(dialog, IDC_ARG_Y).c_str());
    return a;
}

void FillArguments(HWND dialog, const EntryArguments& a) {
    ::SetDlgItemTextA(dialog, IDC_ARG_TAG, a.tag.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_PROMPT, a.prompt.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_CUR, a.cur.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_MIN, a.min.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_MAX, a.max.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_NEW, a.entry.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_MSG1, a.msg1.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_MSG2, a.msg2.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_FUNCTION, a.function.c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_LOW, Number(a.low).c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_HIGH, Number(a.high).c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_X, std::to_string(a.x).c_str());
    ::SetDlgItemTextA(dialog, IDC_ARG_Y, std::to_string(a.y).c_str());
}

void LoadArguments(HWND dialog, const std::string& iniPath) {
    for (const Field& field : kFields) {
        // Holds 4095 bytes and the terminator; a longer stored value is cut. The profile function
        // takes off the quotes that SaveArguments puts around each value.
        char text[4096] = "";
        ::GetPrivateProfileStringA("Arguments", field.key, field.example, text, sizeof text,
                                   iniPath.c_str());
        ::SetDlgItemTextA(dialog, field.id, text);
    }
}

void SaveArguments(HWND dialog, const std::string& iniPath) {
    for (const Field& field : kFields) {
        // Quoted, so that leading and trailing blanks survive the profile functions.
        std::string value = "\"" + FieldText(dialog, field.id) + "\"";
        ::WritePrivateProfileStringA("Arguments", field.key, value.c_str(), iniPath.c_str());
    }
}
