#pragma once
// Splitting the driver's input into commands.
#include <string>
#include <vector>

namespace zephyrin::driver {

using Command = std::vector<std::string>;  // the name, then the arguments

// Command-line arguments, with a lone ";" between two commands.
std::vector<Command> SplitArguments(const std::vector<std::string>& arguments);

// One line of a script read from standard input: words separated by blanks; "double quotes"
// keep blanks, and inside them \" and \\ stand for " and \. Empty for a blank line or a
// comment (#). False when a quote is left open.
bool ParseLine(const std::string& line, Command& command);

}  // namespace zephyrin::driver
