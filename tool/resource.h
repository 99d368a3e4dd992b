// Resource and control numbers of Varnel.exe.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_VARNEL_DIALOG 102
#define IDR_MAINFRAME 128

#define IDC_FONT_NAME 1000
#define IDC_SELECT_FONT 1002
#define IDC_FONT_STYLE 1004
#define IDC_FONT_SIZE 1005
#define IDC_APP_LIST 1008

// The About item of the system menu; the system uses the low four bits itself.
#define IDM_ABOUTBOX 0x0010

#define IDC_STATIC_NONE -1
