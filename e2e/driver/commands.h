#pragma once
// The driver's commands: each looks at or pokes the desktop and prints its result.
#include <string>
#include <vector>

#include "e2e/driver/command_line.h"
#include "e2e/driver/session.h"

namespace zephyrin::driver {

struct CommandSpec {
  const char* name;
  const char* arguments;  // for the help text
  const char* help;
  size_t minArguments;
  size_t maxArguments;
  bool (*run)(Session& session, const Command& command);  // command[0] is the name
};

void AddWindowCommands(std::vector<CommandSpec>& commands);
void AddControlCommands(std::vector<CommandSpec>& commands);
void AddMenuCommands(std::vector<CommandSpec>& commands);
void AddCaptureCommands(std::vector<CommandSpec>& commands);
void AddProcessCommands(std::vector<CommandSpec>& commands);
void AddMessageCommands(std::vector<CommandSpec>& commands);
void AddStatusCommands(std::vector<CommandSpec>& commands);
void AddPressCommands(std::vector<CommandSpec>& commands);
void AddCertificateCommands(std::vector<CommandSpec>& commands);
void AddFitCommands(std::vector<CommandSpec>& commands);
void AddKeyCommands(std::vector<CommandSpec>& commands);
void AddMonitorCommands(std::vector<CommandSpec>& commands);

const std::vector<CommandSpec>& AllCommands();

enum class Outcome { kDone, kFailed, kMisused };

// Runs one command; session.Error() says why when it failed or is unknown or misused.
Outcome RunCommand(Session& session, const Command& command);

std::string HelpText();

}  // namespace zephyrin::driver
