// Commands that list a window's menu: the live one, or the resource it was made from.
#include <windows.h>

#include "e2e/driver/commands.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/wide_text.h"

namespace zephyrin::driver {
namespace {

// Prints a line per item and calls itself for each submenu with two more blanks of indent. A menu
// that cannot be read has a count of -1, so the loop does not run and nothing is printed.
void PrintMenu(const Session& session, HMENU menu, const std::string& indent) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    // The first of two calls: with no text buffer set, it yields the type, state and id, and in
    // cch the length of the text.
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    // Separators carry no text, so they are done before the second call.
    if (info.fType & MFT_SEPARATOR) {
      session.Print(indent + "separator");
      continue;
    }
    // The length leaves out the terminating null but the buffer size passed in must include it:
    // for "Open" cch is 4, goes in as 5 and comes back as 4.
    std::wstring text(info.cch + 1, L'\0');
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    text.resize(info.cch);
    std::string flags;
    if (info.fState & MFS_CHECKED) flags += ",checked";
    if (info.fState & MFS_DISABLED) flags += ",disabled";
    // Each flag was added with a comma before it, so the first character goes: ",checked,disabled"
    // becomes "checked,disabled".
    flags = flags.empty() ? "-" : flags.substr(1);
    if (info.hSubMenu) {
      session.Print(indent + "popup " + flags + " " + Utf8FromWide(text));
      PrintMenu(session, info.hSubMenu, indent + "  ");
    } else {
      session.Print(indent + "item " + std::to_string(info.wID) + " " + flags + " " + Utf8FromWide(text));
    }
  }
}

bool LiveMenu(Session& session, const Command& command) {
  HWND window = nullptr;
  if (!session.ParseWindow(command[1], window)) return false;
  // This handle belongs to the window and must not be destroyed here, unlike the one that
  // ResourceMenu loads.
  const HMENU menu = GetMenu(window);
  if (!menu) return session.Fail("the window has no menu bar");
  // Wine keeps menus inside their process; Windows shares them.
  if (!IsMenu(menu)) {
    return session.Fail("the menu of another process cannot be read here (try menu-resource)");
  }
  PrintMenu(session, menu, "");
  return true;
}

// Finds the executable through the process that owns the window. An empty result stands for every
// failure, such as a window that is gone or a process that may not be opened.
std::wstring ProcessImagePath(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  // The limited right is enough for the image path and is granted for more processes than the full
  // query right.
  const OwnedHandle<HANDLE, CloseHandle> process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
  if (!process) return {};
  // Room for the longest path Windows allows. The call takes the capacity in size and replaces it
  // with the length without the null.
  std::wstring path(32768, L'\0');
  DWORD size = static_cast<DWORD>(path.size());
  const bool found = QueryFullProcessImageNameW(process.get(), 0, path.data(), &size);
  path.resize(found ? size : 0);
  return path;
}

bool ResourceMenu(Session& session, const Command& command) {
  HWND window = nullptr;
  int64_t id = 0;
  if (!session.ParseWindow(command[1], window) || !session.ParseInt(command[2], id)) return false;
  // MAKEINTRESOURCE keeps only 16 bits, so without this check 65537 would quietly load menu 1.
  if (id <= 0 || id > 0xFFFF) return session.Fail("ID must be 1 to 65535");
  const std::wstring path = ProcessImagePath(window);
  if (path.empty()) return session.Fail("cannot tell the window's executable");
  // Mapped as data, the executable runs none of its code in the driver, and it need not be built
  // for the same processor type.
  const OwnedHandle<HMODULE, FreeLibrary> module(
      LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!module.get()) return session.Fail("cannot open " + Utf8FromWide(path));
  // A loaded menu that is attached to no window is not freed by the system, hence the owning
  // handle. Being declared after the module, it is destroyed before the module is released.
  const OwnedHandle<HMENU, DestroyMenu> menu(LoadMenuW(module.get(), MAKEINTRESOURCEW(static_cast<int>(id))));
  if (!menu.get()) return session.Fail("no menu resource " + command[2] + " in " + Utf8FromWide(path));
  PrintMenu(session, menu.get(), "");
  return true;
}

}  // namespace

void AddMenuCommands(std::vector<CommandSpec>& commands) {
  commands.insert(commands.end(),
                  {
                      {"menu", "WINDOW",
                       "the live menu bar, a line per item: \"item ID FLAGS TEXT\", \"popup FLAGS TEXT\" "
                       "(its items indented below) or \"separator\"; FLAGS is - or checked,disabled. "
                       "Under Wine only for windows of the driver's own process",
                       1, 1, LiveMenu},
                      {"menu-resource", "WINDOW ID",
                       "the same for menu resource ID of the window's executable (the items as "
                       "built, before the program changes them)",
                       2, 2, ResourceMenu},
                  });
}

}  // namespace zephyrin::driver
