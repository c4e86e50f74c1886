// Keys typed into the foreground window through SendInput, as a user's keyboard types them: the
// zoom keys of a browser (ctrl+plus, ctrl+0) and its scroll keys (down, pagedown, home).
#include <windows.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/driver/commands.h"

namespace zephyrin::driver {
namespace {

// Between two chords, so that the receiver sees each one whole before the next.
constexpr DWORD kChordGapMilliseconds = 50;

struct KeyName {
  std::string_view name;
  WORD virtualKey;
};

constexpr std::array<KeyName, 16> kKeyNames{{{"ctrl", VK_CONTROL},
                                             {"shift", VK_SHIFT},
                                             {"alt", VK_MENU},
                                             {"plus", VK_OEM_PLUS},
                                             {"minus", VK_OEM_MINUS},
                                             {"up", VK_UP},
                                             {"down", VK_DOWN},
                                             {"left", VK_LEFT},
                                             {"right", VK_RIGHT},
                                             {"pageup", VK_PRIOR},
                                             {"pagedown", VK_NEXT},
                                             {"home", VK_HOME},
                                             {"end", VK_END},
                                             {"space", VK_SPACE},
                                             {"escape", VK_ESCAPE},
                                             {"return", VK_RETURN}}};

// A key's name, a digit or letter, or its virtual-key code as 0x...
std::optional<WORD> VirtualKeyOf(std::string_view name) {
  for (const KeyName& key : kKeyNames) {
    if (key.name == name) return key.virtualKey;
  }
  if (name.size() == 1 && ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'a' && name[0] <= 'z'))) {
    return static_cast<WORD>(name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]);
  }
  if (name.size() > 2 && name.substr(0, 2) == "0x") {
    const std::string digits(name.substr(2));
    char* end = nullptr;
    const unsigned long code = std::strtoul(digits.c_str(), &end, 16);
    if (*end == '\0' && code > 0 && code < 0xFF) return static_cast<WORD>(code);
  }
  return std::nullopt;
}

void SendKey(WORD virtualKey, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof(INPUT));
}

// Each argument a chord of keys joined by "+": pressed in order, let go in reverse.
bool TypeKeys(Session& session, const Command& command) {
  std::vector<std::vector<WORD>> chords;
  for (size_t i = 1; i < command.size(); ++i) {
    std::vector<WORD> chord;
    std::string_view rest = command[i];
    while (!rest.empty()) {
      const size_t plus = rest.find('+', 1);  // "+" alone is not a key name; "plus" is
      const std::string_view name = rest.substr(0, plus);
      const std::optional<WORD> key = VirtualKeyOf(name);
      if (!key) return session.Fail("unknown key \"" + std::string(name) + "\"");
      chord.push_back(*key);
      rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
    }
    chords.push_back(std::move(chord));
  }
  for (size_t i = 0; i < chords.size(); ++i) {
    if (i > 0) Sleep(kChordGapMilliseconds);
    for (const WORD key : chords[i]) SendKey(key, true);
    for (auto key = chords[i].rbegin(); key != chords[i].rend(); ++key) SendKey(*key, false);
  }
  return true;
}

}  // namespace

void AddKeyCommands(std::vector<CommandSpec>& commands) {
  commands.push_back({"keys", "CHORD...",
                      "types each chord (key names joined by +: ctrl+plus, ctrl+0, down, pagedown, home, 0x..) "
                      "into the foreground window through SendInput",
                      1, 32, TypeKeys});
}

}  // namespace zephyrin::driver
