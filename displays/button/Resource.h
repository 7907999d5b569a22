// The items of the control's dialog.
#pragma once

#define IDC_LABEL 201
#define IDC_BUTTON 202
#define IDC_STATUS 204
