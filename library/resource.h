// Resource and control numbers of Tolvar.dll.
#pragma once

#define IDD_STRING_ENTRY 129
#define IDD_KEYPAD_ENTRY 133
#define IDD_MESSAGE 135
#define IDD_NUMERIC_ENTRY 136

// String entry dialog
#define IDC_STRING_PROMPT 1003
#define IDC_STRING_ENTRY 2093

// Message dialog
#define IDC_MESSAGE_TEXT 1012

// Numeric entry dialog without keypad
#define IDC_NUM_ENTRY 150
#define IDC_NUM_PROMPT 151
#define IDC_NUM_CUR_LABEL 152
#define IDC_NUM_CUR_VALUE 153
#define IDC_NUM_MIN_LABEL 154
#define IDC_NUM_MIN_VALUE 155
#define IDC_NUM_MAX_LABEL 156
#define IDC_NUM_MAX_VALUE 157
#define IDC_NUM_NEW_LABEL 158

// Keypad entry dialog
#define IDC_KEY_PROMPT 101
#define IDC_KEY_CUR_LABEL 103
#define IDC_KEY_CUR_VALUE 104
#define IDC_KEY_ENTRY 105
#define IDC_KEY_MIN_LABEL 107
#define IDC_KEY_MAX_LABEL 108
#define IDC_KEY_NEW_LABEL 109
#define IDC_KEY_DIGIT_0 111 // digits 0 to 9 are 111 to 120
#define IDC_KEY_POINT 121
#define IDC_KEY_MINUS 122
#define IDC_KEY_BACKSPACE 125
#define IDC_KEY_MIN_VALUE 126
#define IDC_KEY_MAX_VALUE 127

#define IDC_STATIC_NONE -1
