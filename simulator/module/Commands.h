// The IDs in the extern module's resource libraries. The resource compiler reads this too.
#pragma once

// Menu, accelerators, toolbar and the toolbar's bitmap.
#define IDR_MODULE 100

// Each also has a string, its tooltip.
#define ID_MODULE_START 40001
#define ID_MODULE_STOP 40002
#define ID_MODULE_GRID 40003

#define IDS_TREND 1
#define IDS_ECHO_CURVE 2
#define IDS_EVENT_LOG 3
#define IDS_NOT_CONNECTED 4
#define IDS_STOPPED 5
#define IDS_LINK 6
#define IDS_EVENTS 7
