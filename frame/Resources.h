// The IDs in Frame.rc. They are macros, since the resource compiler reads them too.
#pragma once

#define IDD_FRAME 104
#define IDC_SPLASH_NOTICE 6010
#define IDC_SPLASH_IMAGE 6011
#define IDC_SPLASH_LOADING 6012
#define IDC_SPLASH_PROGRESS 6013
#define IDC_SPLASH_BORDER 6014

#define IDD_HEADER_HOST 114
#define IDD_NAVIGATION_HOST 115
#define IDD_DISPLAY_HOST 116
#define IDD_TOOLBAR_HOST 117
#define IDD_MENUBAR_HOST 120

#define IDD_NAVBAR_HOST 118
#define IDC_NAVBAR_CLOSE 1223
#define IDC_NAVBAR_LABEL 6001
#define IDC_NAVBAR_LOGO 6017

#define IDB_NAVBAR 203
#define IDB_MODULE_TOOLBAR 204
#define IDB_TOOLBAR 205
#define IDB_TREE 254
#define IDC_SPLITTER 249

// The transparent colour of the four bitmaps, and of the tree bitmaps that devices bring.
#define BITMAP_KEY_COLOR 0x808000
