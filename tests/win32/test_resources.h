#pragma once
// Ids of the resources compiled into win32_tests.exe (test_resources.rc).
#define TEST_BITMAP_24 1001
#define TEST_BITMAP_8 1002
#define TEST_DIALOG 2001
#define TEST_DIALOG_EDIT 2002
#define TEST_DIALOG_APPLY 2003
#define TEST_MENU 3001
#define TEST_MENU_FIRST 3002
#define TEST_MENU_SECOND 3003
#define TEST_MENU_NESTED 3004
