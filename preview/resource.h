// Resource and control numbers of TolvarPreview.exe. The library's dialogs
// are known by their own control numbers: none of these may be one of them.
#pragma once

#define IDD_PREVIEW 100

#define IDC_APP 1101
#define IDC_SCREEN 1102
#define IDC_TEXTS 1103
// The texts' fields, in the order of TextField.
#define IDC_PROMPT 1110
#define IDC_CURRENT 1111
#define IDC_MINIMUM 1112
#define IDC_MAXIMUM 1113
#define IDC_ENTRY 1114
#define IDC_RANGE_MESSAGE 1115
#define IDC_FORMAT_MESSAGE 1116
#define IDC_TAG_TEXT 1117
// One button for each dialog, in the order of DialogKind.
#define IDC_SHOW_STRING 1120
#define IDC_SHOW_NUMERIC 1121
#define IDC_SHOW_KEYPAD 1122
#define IDC_SHOW_MESSAGE 1123
#define IDC_CHECK_ALL 1124
#define IDC_REPORT 1130

#define IDC_STATIC_NONE -1
