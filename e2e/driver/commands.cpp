/*
 * Gathers the commands of the Add...Commands functions into one table, which both running a
 * command and printing the help read, so a new group takes effect in both once it is added here. A
 * command is found by its name, its argument count is checked against the table, and only then
 * does its function run, reporting through the session.
 */
#include "e2e/driver/commands.h"

namespace zephyrin::driver {

const std::vector<CommandSpec>& AllCommands() {
  // Built on the first call and kept for the run; the order of the Add calls is the order of the
  // help text.
  static const std::vector<CommandSpec> commands = [] {
    std::vector<CommandSpec> all;
    AddWindowCommands(all);
    AddControlCommands(all);
    AddMenuCommands(all);
    AddCaptureCommands(all);
    AddProcessCommands(all);
    AddMessageCommands(all);
    AddStatusCommands(all);
    AddPressCommands(all);
    AddCertificateCommands(all);
    AddFitCommands(all);
    AddKeyCommands(all);
    AddMonitorCommands(all);
    return all;
  }();
  return commands;
}

Outcome RunCommand(Session& session, const Command& command) {
  for (const CommandSpec& spec : AllCommands()) {
    // The first entry with the name wins, and command[0] is read unchecked, so an empty Command
    // must not get here.
    if (command[0] != spec.name) continue;
    // The name is not counted: "set-cursor 10 20" has size 3 and count 2. Checking here lets a
    // command index its required arguments without looking at the size.
    const size_t count = command.size() - 1;
    if (count < spec.minArguments || count > spec.maxArguments) {
      session.Fail(std::string("usage: ") + spec.name + " " + spec.arguments);
      return Outcome::kMisused;
    }
    return spec.run(session, command) ? Outcome::kDone : Outcome::kFailed;
  }
  session.Fail("unknown command (see --help)");
  return Outcome::kMisused;
}

std::string HelpText() {
  std::string text =
      "zdriver: looks at and pokes the Windows desktop for test scripts.\n"
      "\n"
      "  zdriver COMMAND [ARGS] [ ; COMMAND [ARGS] ... ]   commands from the command line\n"
      "  zdriver -                                         one command per line from standard input\n"
      "                                                    (\"double quotes\" keep blanks; # starts a "
      "comment)\n"
      "\n"
      "Commands run in order and the first one that fails ends the run with exit code 1 and a\n"
      "message on standard error (2 for a usage error). Each prints its result on standard output.\n"
      "WINDOW is a handle as printed (0x...), or @ for the window that the last find or wait\n"
      "command found. Rectangles are left top right bottom in screen pixels, right and bottom\n"
      "exclusive. SECONDS bounds a wait (default 30, at most 600).\n"
      "\n";
  for (const CommandSpec& spec : AllCommands()) {
    std::string usage = std::string("  ") + spec.name + " " + spec.arguments;
    // Pads short usages so that the help texts line up: "  process WINDOW" has 16 characters and
    // gets 18 blanks. A longer usage is left whole and pushes its help to the right.
    if (usage.size() < 34) usage.resize(34, ' ');
    text += usage + " " + spec.help + "\n";
  }
  return text;
}

}  // namespace zephyrin::driver
