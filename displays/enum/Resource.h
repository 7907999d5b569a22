// The items of the control's dialog.
#pragma once

#define IDC_LABEL 201
#define IDC_UNIT 202
#define IDC_COMBO 203
#define IDC_STATUS 204
#define IDC_LIST 205
