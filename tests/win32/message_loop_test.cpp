#include "platform/win32/win32_message_loop.h"

#include <gtest/gtest.h>

#include "tests/win32/test_resources.h"
#include "tests/win32/test_window.h"

namespace zephyrin {
namespace {

using testing::PumpUntil;
using testing::TestWindow;
using testing::WindowSpec;

constexpr uint32_t kTimer = 104;
constexpr uint32_t kOtherTimer = 105;

// The handlers kill their timer when the event arrives (as the program's do), so a second event
// could only come from the queue having held two.
TEST(Win32MessageLoop, AnExpiredTimerDeliversOneEventHoweverLongItWaits) {
  Win32MessageLoop loop;
  WindowSpec spec{{300, 300, 340, 340}};
  spec.oneShotTimers = true;
  TestWindow window(spec);
  loop.SetTimer(window.handle(), kTimer, 10);
  loop.SetTimer(window.handle(), kOtherTimer, 10);
  Sleep(200);  // twenty periods
  loop.PumpMessages();
  EXPECT_EQ(window.Count(WM_TIMER, kTimer), 1u);
  EXPECT_EQ(window.Count(WM_TIMER, kOtherTimer), 1u);
}

TEST(Win32MessageLoop, SettingARunningTimerRestartsItAndKillingStopsIt) {
  Win32MessageLoop loop;
  WindowSpec spec{{300, 300, 340, 340}};
  spec.oneShotTimers = true;
  TestWindow window(spec);
  loop.SetTimer(window.handle(), kTimer, 50);
  loop.SetTimer(window.handle(), kOtherTimer, 50);
  loop.SetTimer(window.handle(), kTimer, 60000);
  loop.KillTimer(window.handle(), kOtherTimer);
  Sleep(200);  // both first periods are long over
  loop.PumpMessages();
  EXPECT_EQ(window.Count(WM_TIMER), 0u);

  loop.SetTimer(window.handle(), kTimer, 10);
  EXPECT_TRUE(PumpUntil([&] { return window.Count(WM_TIMER, kTimer) == 1; }));

  loop.SetTimer(kNoWindow, kTimer, 10);  // would be a thread timer that nobody can kill
  Sleep(50);
  MSG message;
  EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST(Win32MessageLoop, PumpDispatchesEverythingWaitingAndKeepsAQuitForTheOwner) {
  Win32MessageLoop loop;
  TestWindow window(WindowSpec{{300, 300, 340, 340}});
  for (WPARAM i = 1; i <= 3; ++i) PostMessageW(window.get(), WM_APP, i, 0);
  PostQuitMessage(7);
  loop.PumpMessages();
  ASSERT_EQ(window.Count(WM_APP), 3u);
  EXPECT_EQ(window.received()[0].wParam, 1u);
  EXPECT_EQ(window.received()[2].wParam, 3u);

  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 7u);
  EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST(Win32MessageLoop, DialogKeysWorkDuringNestedPumpingOnceTheDialogIsSet) {
  HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TEST_DIALOG), nullptr,
                                   testing::CountOkDialog, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOW);
  HWND edit = GetDlgItem(dialog, TEST_DIALOG_EDIT);
  auto okCount = [&] { return testing::OkCount(dialog); };

  Win32MessageLoop loop;
  PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 1);
  loop.PumpMessages();
  EXPECT_EQ(okCount(), 0);  // dispatched straight to the edit box, which ignores Enter

  loop.SetDialogWindow(reinterpret_cast<WindowHandle>(dialog));
  PostMessageW(edit, WM_KEYDOWN, VK_RETURN, 1);
  loop.PumpMessages();
  EXPECT_EQ(okCount(), 1);  // the dialog manager turned Enter into the default button

  DestroyWindow(dialog);
  PostMessageW(edit, WM_APP, 0, 0);
  loop.PumpMessages();  // a dialog that is gone is not consulted
}

}  // namespace
}  // namespace zephyrin
