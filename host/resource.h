// Resource and control numbers of TolvarHost.exe.
#pragma once

#define IDD_HOST 100

// Tags of the stand-in
#define IDC_TAGS 1000
#define IDC_NO_SESSION 1001

// Arguments
#define IDC_ARG_TAG 1010
#define IDC_ARG_PROMPT 1011
#define IDC_ARG_CUR 1012
#define IDC_ARG_MIN 1013
#define IDC_ARG_MAX 1014
#define IDC_ARG_NEW 1015
#define IDC_ARG_MSG1 1016
#define IDC_ARG_MSG2 1017
#define IDC_ARG_LOW 1018
#define IDC_ARG_HIGH 1019
#define IDC_ARG_X 1020
#define IDC_ARG_Y 1021
#define IDC_ARG_FUNCTION 1022

// One button per export
#define IDC_RUN_NUMERIC 1030
#define IDC_RUN_NUMERIC_EX 1031
#define IDC_RUN_NUMERIC_NOKEY 1032
#define IDC_RUN_NUMERIC_NOKEY_EX 1033
#define IDC_RUN_ALPHA 1034
#define IDC_RUN_ALPHA_EX 1035
#define IDC_RUN_PASTE_ARGS 1036

// What the last call did
#define IDC_RESULT 1040
#define IDC_CALL_LOG 1041
