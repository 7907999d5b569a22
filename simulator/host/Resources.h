// The IDs in the host program's resources.
#pragma once

#define IDD_SWITCHES 110
#define IDC_CONNECTED 201
#define IDC_LOCKED 202
#define IDC_USER_LEVEL 203
