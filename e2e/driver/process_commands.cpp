// Commands about the process behind a window, and pacing.
#include <windows.h>
#include <psapi.h>

#include <algorithm>

#include "e2e/driver/commands.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

bool Process(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  const OwnedHandle<HANDLE, CloseHandle> process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
  if (!process.get()) return session.Fail("cannot open process " + std::to_string(id));
  // PrivateUsage is documented as equal to PagefileUsage; Wine fills only the latter.
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof(memory);
  if (!GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                            sizeof(memory))) {
    return session.Fail("GetProcessMemoryInfo failed");
  }
  session.Print("pid=" + std::to_string(id) +
                " gdi=" + std::to_string(GetGuiResources(process.get(), GR_GDIOBJECTS)) +
                " user=" + std::to_string(GetGuiResources(process.get(), GR_USEROBJECTS)) +
                " private_bytes=" + std::to_string(std::max(memory.PrivateUsage, memory.PagefileUsage)));
  return true;
}

bool Pause(Session& session, const Command& command) {
  int64_t milliseconds = 0;
  if (!session.ParseInt(command[1], milliseconds)) return false;
  if (milliseconds < 0 || milliseconds > 600000) return session.Fail("MILLISECONDS must be 0 to 600000");
  Sleep(static_cast<DWORD>(milliseconds));
  return true;
}

// Holds a file open without sharing it, as another program may, for the given time; "held" is
// printed once it is held.
bool HoldFile(Session& session, const Command& command) {
  int64_t seconds = 0;
  if (!session.ParseSeconds(command, 2, seconds)) return false;
  const OwnedHandle<HANDLE, CloseHandle> file([&] {
    const HANDLE opened = CreateFileW(WideFromUtf8(command[1]).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return opened == INVALID_HANDLE_VALUE ? nullptr : opened;
  }());
  if (!file.get()) return session.Fail("cannot open " + command[1] + " (error " + std::to_string(GetLastError()) + ")");
  session.Print("held");
  Sleep(static_cast<DWORD>(seconds * 1000));
  return true;
}

}  // namespace

void AddProcessCommands(std::vector<CommandSpec>& commands) {
  commands.insert(
      commands.end(),
      {
          {"process", "WINDOW", "pid= gdi= user= (GetGuiResources) private_bytes= of the window's process", 1,
           1, Process},
          {"sleep", "MILLISECONDS", "waits", 1, 1, Pause},
          {"hold-file", "FILE SECONDS", "holds the file open without sharing it for the time; prints \"held\"", 2,
           2, HoldFile},
      });
}

}  // namespace zephyrin::driver
