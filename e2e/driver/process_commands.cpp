// Commands about the process behind a window, and pacing.
#include <windows.h>
#include <psapi.h>
#include <winver.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/driver/commands.h"
#include "e2e/driver/process_image.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

bool Process(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  // Stays 0 when the window has gone and no id is written; OpenProcess refuses id 0, so the
  // command then fails just below.
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  const OwnedHandle<HANDLE, CloseHandle> process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
  if (!process.get()) return session.Fail("cannot open process " + std::to_string(id));
  // PrivateUsage is documented as equal to PagefileUsage; Wine fills only the latter.
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof(memory);
  // The function is declared for the shorter structure; the size passed tells it that the longer
  // one, with PrivateUsage, is to be filled.
  if (!GetProcessMemoryInfo(process.get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                            sizeof(memory))) {
    return session.Fail("GetProcessMemoryInfo failed");
  }
  // Taking the larger of the two fields gives the right number whichever is filled: PrivateUsage 0
  // and PagefileUsage 5000000 print 5000000.
  session.Print("pid=" + std::to_string(id) +
                " gdi=" + std::to_string(GetGuiResources(process.get(), GR_GDIOBJECTS)) +
                " user=" + std::to_string(GetGuiResources(process.get(), GR_USEROBJECTS)) +
                " private_bytes=" + std::to_string(std::max(memory.PrivateUsage, memory.PagefileUsage)));
  return true;
}

// The full path of the program the window's process runs.
bool ProcessImage(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  // Empty when the path could not be had, which is reported as a failure rather than printed as a
  // blank line.
  const std::optional<std::wstring> path = ProcessImagePath(window);
  if (!path) return session.Fail("cannot ask the window's process for its program");
  session.Print(Utf8FromWide(*path));
  return true;
}

// A file's version resource: its fixed file version, then its FileVersion and ProductVersion texts.
bool FileVersion(Session& session, const Command& command) {
  const std::wstring path = WideFromUtf8(command[1]);
  DWORD ignored = 0;
  // A size of 0 is how the call reports failure, so a file that does not exist ends here too, with
  // the same message as one without a version resource.
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return session.Fail("no version resource in " + command[1]);
  std::vector<unsigned char> data(size);
  if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return session.Fail("GetFileVersionInfoW failed");
  // VerQueryValueW hands out pointers into data instead of copies, so data has to live until the
  // line is printed.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT fixedSize = 0;
  if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) || !fixed) {
    return session.Fail("no fixed version in " + command[1]);
  }
  // Looks only in the string table 040904B0. A file that keeps its texts under another language or
  // code page, or lacks the name, gives "-", so the output line still has something in that place.
  const auto text = [&](const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return std::string("-");
    return Utf8FromWide(value);
  };
  // Each 32-bit half holds two 16-bit parts, the high word first: MS 0x00010002 and LS 0x00030004
  // print 1.2.3.4.
  session.Print(std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)) +
                "." + std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                std::to_string(LOWORD(fixed->dwFileVersionLS)) + " " + text(L"FileVersion") + " " +
                text(L"ProductVersion"));
  return true;
}

bool Pause(Session& session, const Command& command) {
  int64_t milliseconds = 0;
  if (!session.ParseInt(command[1], milliseconds)) return false;
  // Checked before the cast to DWORD, where a negative number would turn into a wait of weeks: -1
  // would become INFINITE.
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
    // Share mode 0 makes other opens of the file fail while this handle lives, and makes this open
    // fail if another program already has the file open. OPEN_EXISTING means that a missing file
    // is an error and is not created.
    const HANDLE opened = CreateFileW(WideFromUtf8(command[1]).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null; it is turned into
    // null so that the test of file.get() below catches it.
    return opened == INVALID_HANDLE_VALUE ? nullptr : opened;
  }());
  if (!file.get()) return session.Fail("cannot open " + command[1] + " (error " + std::to_string(GetLastError()) + ")");
  // Comes before the wait, so a script that reads this word knows that the hold has begun and not
  // ended.
  session.Print("held");
  // The handle is still owned by file during the sleep and is closed when the function returns.
  Sleep(static_cast<DWORD>(seconds * 1000));
  return true;
}

bool CodePage(Session& session, const Command&) {
  session.Print(std::to_string(GetACP()));
  return true;
}

// Holds FILE open as a virus scanner or an indexer reads it (others may read it, not change or
// delete it) until a file named FILE.~* appears beside it (a replacement of FILE has begun), or
// for SECONDS; then lets it go.
bool HoldFileUntilBeside(Session& session, const Command& command) {
  int64_t seconds = 0;
  if (!session.ParseSeconds(command, 2, seconds)) return false;
  const std::wstring path = WideFromUtf8(command[1]);
  // Not const, unlike the handle in HoldFile, because it is let go by hand before the last line is
  // printed.
  OwnedHandle<HANDLE, CloseHandle> file([&] {
    const HANDLE opened =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return opened == INVALID_HANDLE_VALUE ? nullptr : opened;
  }());
  if (!file.get()) return session.Fail("cannot open " + command[1] + " (error " + std::to_string(GetLastError()) + ")");
  session.Print("held");
  // The pattern extends the whole file name: for notes.txt it is notes.txt.~*, which notes.txt.~1
  // matches and notes.~1 does not.
  const std::wstring beside = path + L".~*";
  // Widened before the multiplication, and counted with the 64-bit tick, which does not wrap after
  // 49 days as GetTickCount does.
  const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
  bool seen = false;
  // The time is checked before each search, so 0 seconds would release the file without looking. A
  // matching file that was there before the hold counts as seen on the first pass.
  while (!seen && GetTickCount64() < deadline) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(beside.c_str(), &found);
    seen = search != INVALID_HANDLE_VALUE;
    if (seen) {
      // A search handle is closed with FindClose, not CloseHandle, and only exists when something
      // was found.
      FindClose(search);
    } else {
      // Short, so that the file is released soon after the other one appears; one that comes and
      // goes between two searches is not noticed.
      Sleep(5);
    }
  }
  // Closed before the message, so that whoever reads "released" can already replace or delete the
  // file as far as this handle is concerned.
  file.Reset();
  session.Print(seen ? "released when a file appeared beside it" : "released after the time");
  return true;
}

}  // namespace

void AddProcessCommands(std::vector<CommandSpec>& commands) {
  // The two numbers are the least and most arguments, without the name. RunCommand enforces them,
  // which is why the functions above read command[1] without checking; both hold commands demand
  // exactly 2, so SECONDS cannot be left out there.
  commands.insert(
      commands.end(),
      {
          {"process", "WINDOW", "pid= gdi= user= (GetGuiResources) private_bytes= of the window's process", 1,
           1, Process},
          {"process-image", "WINDOW", "the full path of the program the window's process runs", 1, 1,
           ProcessImage},
          {"file-version", "FILE", "the version resource: fixed file version, FileVersion, ProductVersion", 1, 1,
           FileVersion},
          {"sleep", "MILLISECONDS", "waits", 1, 1, Pause},
          {"hold-file", "FILE SECONDS", "holds the file open without sharing it for the time; prints \"held\"", 2,
           2, HoldFile},
          {"code-page", "", "the system's ANSI code page (GetACP)", 0, 0, CodePage},
          {"hold-file-until-beside", "FILE SECONDS",
           "holds the file open for reading, sharing only reading, until a file FILE.~* appears beside it (or for "
           "the time); "
           "prints \"held\", then how it was released",
           2, 2, HoldFileUntilBeside},
      });
}

}  // namespace zephyrin::driver
