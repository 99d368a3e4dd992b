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
#define IDC_FIT_TO_SCREEN 1010
#define IDC_FIT_TEXTS 1011
#define IDC_CODE_PAGE 1012
#define IDC_DIRECTION 1013
#define IDC_MIRROR_LAYOUT 1014
#define IDC_IGNORED_NOTE 1015
#define IDC_APPLY 1016
#define IDC_BROWSE 1017
#define IDC_PREVIEW 1018

// The About item of the system menu; the system uses the low four bits itself.
#define IDM_ABOUTBOX 0x0010

#define IDC_STATIC_NONE -1
