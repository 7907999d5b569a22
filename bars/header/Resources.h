// The numbers of Header.rc.
#pragma once

#define IDD_HEADER 103
#define IDC_LEFT_PICTURE 207
#define IDC_RIGHT_PICTURE 228
#define IDB_BUILT_IN_LOGO 231

// The names by which a description maps its variables, and the device picture, to the header.
#define IDS_DEVICENAME 1001
#define IDS_DEVICETYPE 1002
#define IDS_DEVICETAG1 1003
#define IDS_DEVICETAG2 1004
#define IDS_DEVICEMEASUREDVALUE1 1005
#define IDS_DEVICEMEASUREDVALUE2 1006
#define IDS_DEVICESAVEDDATE 1007
#define IDS_DEVICESAVEDTIME 1008
#define IDS_DEVICESTATUS 1009
#define IDS_LEFT 1013
