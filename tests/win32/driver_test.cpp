// zdriver.exe (beside this executable) run against windows of this process: the driver looks at
// them from another process, as the end-to-end scripts look at the program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/module_path.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"
#include "tests/win32/test_resources.h"
#include "tests/win32/test_window.h"

namespace zephyrin {
namespace {

using testing::PumpUntil;
using testing::TestWindow;
using testing::WindowSpec;

// What one run of the driver gave. exitCode stays at 999 when a pipe or the process can't be
// created, so a run that never started can't match the 0, 1 or 2 the tests expect. lines holds
// standard output only, since standard error goes to that of the tests.
struct DriverRun {
  DWORD exitCode = 999;
  std::vector<std::string> lines;
};

// Writes a handle as 0x and lower-case digits without leading zeros. The tests pass this text as
// an argument and also compare it with what the driver prints, so both sides must keep the same
// form.
std::string Hex(HWND window) {
  char text[32];
  std::snprintf(text, sizeof(text), "0x%llx",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)));
  return text;
}

using Handle = OwnedHandle<HANDLE, CloseHandle>;

// Runs the driver with these arguments (and this standard input), pumping our messages meanwhile
// so that our windows answer it.
DriverRun RunDriver(const std::vector<std::string>& arguments, const std::string& input = "") {
  // Keeps the path up to and including its last backslash: C:\t\tests.exe becomes
  // C:\t\zdriver.exe. With no backslash, rfind gives npos, the +1 wraps to 0 and only the bare
  // file name is left.
  const std::string self = ModulePath();
  std::wstring commandLine =
      L"\"" + WideFromUtf8(self.substr(0, self.rfind('\\') + 1) + "zdriver.exe") + L"\"";
  // The quotes keep an argument with spaces, such as a window title, in one piece.
  for (const std::string& argument : arguments) commandLine += L" \"" + WideFromUtf8(argument) + L"\"";

  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  Handle outRead, outWrite, inRead, inWrite;
  DriverRun run;
  if (!CreatePipe(outRead.Out(), outWrite.Out(), &inherit, 0) ||
      !CreatePipe(inRead.Out(), inWrite.Out(), &inherit, 0)) {
    return run;
  }
  // The pipes were created inheritable for the driver's ends. Our ends must not go along: a driver
  // holding a copy of inWrite would never see the end of its own standard input.
  SetHandleInformation(outRead.get(), HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(inWrite.get(), HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inRead.get();
  startup.hStdOutput = outWrite.get();
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return run;
  }
  CloseHandle(process.hThread);
  // The driver has its own copies by now. Dropping ours leaves it the only holder of its ends, so
  // that the pipes break when it exits.
  outWrite.Reset();
  inRead.Reset();
  DWORD written = 0;
  // This write comes before any pumping, so the input has to be short enough for the pipe to take
  // it while our windows answer nothing.
  if (!input.empty()) {
    WriteFile(inWrite.get(), input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
  }
  // Closing the last write end lets a driver that reads commands from standard input reach end of
  // file.
  inWrite.Reset();

  std::string output;
  // ReadFile on an empty pipe would block, and our windows would stop answering. So each read asks
  // just for the bytes that PeekNamedPipe has reported.
  auto drain = [&] {
    DWORD available = 0;
    while (PeekNamedPipe(outRead.get(), nullptr, 0, nullptr, &available, nullptr) && available > 0) {
      std::string chunk(available, '\0');
      DWORD read = 0;
      if (!ReadFile(outRead.get(), chunk.data(), available, &read, nullptr)) break;
      output.append(chunk, 0, read);
    }
  };
  // Output is drained at each check because a full pipe would block the driver in its write and it
  // would never exit. The wait has a zero timeout: it only polls, and pumping goes on in between.
  PumpUntil(
      [&] {
        drain();
        return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
      },
      60000);
  // The last check drained before it looked at the process, so output written between those two
  // steps is still in the pipe.
  drain();
  // If the pumping gave up first, this gives STILL_ACTIVE (259), which no test expects either.
  GetExitCodeProcess(process.hProcess, &run.exitCode);
  CloseHandle(process.hProcess);
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  return run;
}

TEST(Driver, FindsAWindowAndReadsItsRectanglesStateAndTitle) {
  TestWindow window(WindowSpec{{210, 220, 330, 300}, L"driver target \u00e9"});
  // The state line below expects foreground=1.
  SetForegroundWindow(window.get());
  // The handle that wait-title prints is what @ stands for in the commands after it. The title
  // goes out as UTF-8 and must find a window whose title was set as UTF-16. Both rectangles are
  // expected to be equal because the test window has no frame.
  const DriverRun run =
      RunDriver({"wait-title", "driver target \xc3\xa9", "5", ";", "rect", "@", ";", "client-rect", "@", ";",
                 "state", "@", ";", "title", "@", ";", "class", Hex(window.get())});
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(run.lines, (std::vector<std::string>{Hex(window.get()), "210 220 330 300", "210 220 330 300",
                                                 "visible=1 minimized=0 foreground=1 enabled=1 topmost=1",
                                                 "driver target \xc3\xa9", "ZephyrinTestWindow"}));
}

TEST(Driver, ReadsAndPressesDialogControlsFromStandardInput) {
  HWND dialog = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TEST_DIALOG), nullptr,
                                   testing::CountOkDialog, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOW);
  SetDlgItemTextW(dialog, TEST_DIALOG_EDIT, L"Z\u00f6ve \"quoted\"");
  const std::string window = Hex(dialog);
  // The script mixes in a comment, an empty line and an indented command. Four commands give three
  // lines of output, as click prints nothing.
  const DriverRun run =
      RunDriver({"-"}, "# the dialog\nitem-text " + window + " 2002\n\n   item-state " + window +
                           " 2003\nitem-state " + window + " 1\nclick " + window + " 1\n");
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(run.lines, (std::vector<std::string>{"Z\xc3\xb6ve \"quoted\"", "enabled=0 visible=1 checked=0",
                                                 "enabled=1 visible=1 checked=0"}));
  // The press may still be waiting in our queue when the driver exits, so the count is pumped for
  // and not read at once.
  EXPECT_TRUE(PumpUntil([&] { return testing::OkCount(dialog) == 1; }));
  DestroyWindow(dialog);
}

TEST(Driver, ListsAMenuWithItsIdsStatesAndSeparators) {
  TestWindow window(WindowSpec{{210, 220, 330, 300}, L"menu owner"});
  HMENU menu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(TEST_MENU));
  ASSERT_NE(menu, nullptr);
  // Windows destroys an attached menu together with its window, so the test doesn't destroy it.
  SetMenu(window.get(), menu);
  // Each level is indented by two more spaces, and a popup's line comes before its items. A dash
  // stands where an entry is neither checked nor disabled.
  const std::vector<std::string> expected{
      "popup - &Game",  "  item 3002 checked &First", "  separator",
      "  popup - More", "    item 3004 - Nested",     "item 3003 disabled Second"};
  const DriverRun resource = RunDriver({"menu-resource", Hex(window.get()), std::to_string(TEST_MENU)});
  EXPECT_EQ(resource.exitCode, 0u);
  EXPECT_EQ(resource.lines, expected);
  // The live menu of another process: readable on Windows, refused by Wine.
  const DriverRun live = RunDriver({"menu", Hex(window.get())});
  if (live.exitCode == 0) {
    EXPECT_EQ(live.lines, expected);
  } else {
    EXPECT_EQ(live.exitCode, 1u);
  }
  const DriverRun missing = RunDriver({"menu-resource", Hex(window.get()), "4242"});
  EXPECT_EQ(missing.exitCode, 1u);
}

TEST(Driver, CapturesAWindowToABmpFile) {
  const COLORREF left = RGB(0x12, 0x34, 0x56);
  const COLORREF right = RGB(0xFE, 0xDC, 0x0A);
  // The rectangle runs from 100,120 to 110,125, hence the "10 5" below. Pixel 101,121 lies in the
  // left colour and 108,124 in the right one, on the last row.
  TestWindow window(WindowSpec{{100, 120, 110, 125}, L"captured", left, right});
  // Gives the window time to paint its colours before another process captures the screen.
  testing::PumpFor(200);
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::string path = Utf8FromWide(folder) + "zdriver_capture_test.bmp";
  const DriverRun run = RunDriver(
      {"capture-window", Hex(window.get()), path, ";", "pixel", "101", "121", ";", "pixel", "108", "124"});
  EXPECT_EQ(run.exitCode, 0u);
  EXPECT_EQ(run.lines, (std::vector<std::string>{"10 5", "123456", "FEDC0A"}));

  std::FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"rb");
  ASSERT_NE(file, nullptr);
  // Larger than the 214 bytes expected, so that a file that is too long fails the size check too.
  std::vector<uint8_t> bytes(1000);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  DeleteFileW(WideFromUtf8(path).c_str());
  ASSERT_EQ(bytes.size(), 54u + 32u * 5u);  // headers, then five rows of 30 bytes padded to 32
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // Puts a little-endian header field together byte by byte, as the fields are not aligned in the
  // buffer. The bytes are promoted to int, so the result is signed.
  const auto le32 = [&](size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
  };
  EXPECT_EQ(le32(2), static_cast<int>(bytes.size()));
  EXPECT_EQ(le32(10), 54);
  EXPECT_EQ(le32(18), 10);
  // A positive height means that the rows are stored from the bottom up.
  EXPECT_EQ(le32(22), 5);
  EXPECT_EQ(bytes[28], 24);
  // Bottom row first: pixel 0 is the left colour, pixel 9 the right one, as blue, green, red.
  EXPECT_EQ((std::vector<uint8_t>{bytes[54], bytes[55], bytes[56]}),
            (std::vector<uint8_t>{0x56, 0x34, 0x12}));
  // Pixel 9 begins at 54 + 9 * 3 = 81.
  EXPECT_EQ((std::vector<uint8_t>{bytes[81], bytes[82], bytes[83]}),
            (std::vector<uint8_t>{0x0A, 0xDC, 0xFE}));
}

TEST(Driver, StopsAtTheFirstFailingCommand) {
  struct Case {
    std::vector<std::string> arguments;
    DWORD exitCode;
    size_t lines;
  };
  // Exit code 2 is for a command that is unknown or lacks an argument, 1 for one that was
  // understood but failed. In the first case list would print lines if it ran, so zero lines show
  // that the run stopped. @ fails when no earlier command has found a window, and waiting for a
  // window that doesn't exist succeeds.
  const Case cases[] = {
      {{"find-title", "no such window at all", ";", "list"}, 1, 0},
      {{"wait-title", "no such window at all", "0"}, 1, 0},
      {{"rect", "@"}, 1, 0},
      {{"rect", "0x7fff0000"}, 1, 0},
      {{"sleep", "1", ";", "frobnicate"}, 2, 0},
      {{"sleep"}, 2, 0},
      {{"sleep", "soon"}, 1, 0},
      {{"wait-gone", "0x7fff0000", "1", ";", "sleep", "0"}, 0, 0},
  };
  for (const Case& c : cases) {
    const DriverRun run = RunDriver(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[0];
    EXPECT_EQ(run.lines.size(), c.lines) << c.arguments[0];
  }
  const DriverRun help = RunDriver({"--help"});
  EXPECT_EQ(help.exitCode, 0u);
  EXPECT_GT(help.lines.size(), 20u);
}

TEST(Driver, ReportsTheResourcesOfAWindowsProcess) {
  TestWindow window(WindowSpec{{210, 220, 330, 300}, L"counted"});
  const DriverRun run = RunDriver({"process", Hex(window.get())});
  EXPECT_EQ(run.exitCode, 0u);
  ASSERT_EQ(run.lines.size(), 1u);
  // All four fields must parse, but gdi and user are not compared with anything. The pid must be
  // ours because the window belongs to this process, not to the driver.
  unsigned long pid = 0, gdi = 0, user = 0;
  unsigned long long privateBytes = 0;
  ASSERT_EQ(std::sscanf(run.lines[0].c_str(), "pid=%lu gdi=%lu user=%lu private_bytes=%llu", &pid, &gdi,
                        &user, &privateBytes),
            4);
  EXPECT_EQ(pid, GetCurrentProcessId());
  EXPECT_GT(privateBytes, 0u);
}

}  // namespace
}  // namespace zephyrin
