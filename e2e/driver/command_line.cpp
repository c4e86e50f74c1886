/*
 * Cuts the driver's raw input into commands: an argument list at each lone semicolon, or a single
 * script line at its blanks. Either way a command's first word is its name, and words are passed
 * on as text with no check of their meaning.
 */
#include "e2e/driver/command_line.h"

namespace zephyrin::driver {

std::vector<Command> SplitArguments(const std::vector<std::string>& arguments) {
  std::vector<Command> commands(1);
  for (const std::string& argument : arguments) {
    if (argument == ";") {
      commands.emplace_back();
    } else {
      commands.back().push_back(argument);
    }
  }
  // A leading, trailing or doubled ";" leaves an empty command here, and RunCommand reads
  // command[0] without looking at the size.
  std::erase_if(commands, [](const Command& command) { return command.empty(); });
  return commands;
}

bool ParseLine(const std::string& line, Command& command) {
  command.clear();
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    // A # starts a comment only before the first word; after that, as in `set-text @ 5 #1`, it is
    // ordinary text.
    if (c == '#' && command.empty()) break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        // Steps over the backslash so that the next line appends the escaped character, even a
        // quote. Before any other character, as in C:\temp, the backslash is kept.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        word += line[i++];
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n') {
        word += line[i++];
      }
    }
    command.push_back(word);
  }
  return true;
}

}  // namespace zephyrin::driver
