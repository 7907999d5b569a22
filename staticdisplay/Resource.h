// The items of the control's dialog.
#pragma once

#define IDC_LABEL 201
#define IDC_VALUE 202
#define IDC_STATUS_ICON 203
#define IDC_UNIT 204
#define IDC_HEADER_VALUE 206
