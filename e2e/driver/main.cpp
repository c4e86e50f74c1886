// zdriver.exe: runs the commands given on the command line or on standard input (see --help).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "e2e/driver/command_line.h"
#include "e2e/driver/commands.h"
#include "platform/win32/wide_text.h"

namespace {

using zephyrin::driver::Command;

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Returns the process's exit code: 0 lets the callers go on to the next command, anything else
// ends the run. The command must not be empty, since its name goes into the error message.
int Run(zephyrin::driver::Session& session, const Command& command) {
  using zephyrin::driver::Outcome;
  const Outcome outcome = zephyrin::driver::RunCommand(session, command);
  if (outcome == Outcome::kDone) return 0;
  std::fprintf(stderr, "zdriver: %s: %s\n", command[0].c_str(), session.Error().c_str());
  return outcome == Outcome::kMisused ? kUsage : kFailed;
}

// Each line runs before the next is read, so an unclosed quote further down stops the script only
// after the earlier commands have taken effect.
int RunStandardInput(zephyrin::driver::Session& session) {
  std::string line;
  while (std::getline(std::cin, line)) {
    Command command;
    if (!zephyrin::driver::ParseLine(line, command)) {
      std::fprintf(stderr, "zdriver: unclosed quote in: %s\n", line.c_str());
      return kUsage;
    }
    // Blank lines and comments parse to no words, and RunCommand needs a name.
    if (command.empty()) continue;
    if (const int status = Run(session, command)) return status;
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Plain \n line ends for the scripts that read our output.
  _setmode(_fileno(stdout), _O_BINARY);
  // Rectangles and captures in physical pixels, whatever the display scaling.
  SetProcessDPIAware();

  // Converted to UTF-8 once, here; the commands turn text back into UTF-16 where they call
  // Windows.
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(zephyrin::Utf8FromWide(argv[i]));
  if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h" || arguments[0] == "/?") {
    const std::string help = zephyrin::driver::HelpText();
    std::fwrite(help.data(), 1, help.size(), stdout);
    // The same text is a success when asked for, but a usage error when no command was given.
    return arguments.empty() ? kUsage : 0;
  }
  // One session serves the whole run, so that @ in a later command can mean the window an earlier
  // one found.
  zephyrin::driver::Session session;
  // The dash means standard input only when it stands alone; with more arguments it is looked up
  // as a command name.
  if (arguments.size() == 1 && arguments[0] == "-") return RunStandardInput(session);
  for (const Command& command : zephyrin::driver::SplitArguments(arguments)) {
    if (const int status = Run(session, command)) return status;
  }
  return 0;
}
