// The IDs of Navigation.rc.
#pragma once

#define IDS_PROJECT_NAME 100
#define IDD_NAVIGATION 103
#define IDB_EXPAND_STATES 129
#define IDB_DEFAULT_TAB 202
#define IDC_MODULE_TABS 201
#define IDC_SPARE_LIST 204
