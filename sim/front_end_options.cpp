/*
 * Turns a command line into FrontEndOptions and supplies the matching help text. The parser takes
 * the arguments as pairs of name and value, checks a value against its range or list of words, and
 * writes it straight into the caller's options. Whatever is not named keeps the value the caller
 * passed in, and a repeated option takes its last value. Parsing stops at the first problem with a
 * message in `error`, and options handled before that point stay changed.
 */
#include "sim/front_end_options.h"

#include <charconv>

namespace zephyrin {
namespace {

// The whole text must be the number: from_chars accepts no leading space or plus sign, and the end
// check refuses a tail. For "12x" the result is false, though value already holds 12.
template <typename Number>
bool ToNumber(const std::string& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

bool ParseFrontEndOptions(const std::vector<std::string>& args, bool offersOut, FrontEndOptions& options,
                          std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Help takes no value, so it is handled before the check that one follows. Parsing goes on
    // after it, and a later bad option still fails.
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      // rfind from position 0 is a prefix test. Names are compared only further down, so a last
      // argument "--foo" is reported as missing its value and "foo" as unknown.
      error = name.rfind("--", 0) == 0 ? "missing value for " + name : "unknown option " + name;
      return false;
    }
    // Whatever follows the name is its value, even with leading dashes: "--x -5" works, and
    // "--title --help" sets the title to "--help".
    const std::string& value = args[++i];
    // The number lands in `into` before the range check, so "--width 0" fails with the width
    // already 0. One too large for the target's type fails in ToNumber.
    const auto number = [&](auto& into, auto low, auto high) {
      if (ToNumber(value, into) && into >= low && into <= high) return true;
      error = "bad value for " + name + ": " + value;
      return false;
    };
    // Unlike `number`, this leaves the target untouched when the word is not recognised.
    const auto choice = [&](auto parse, auto& into, std::string_view choices) {
      const auto parsed = parse(value);
      if (!parsed) {
        error = "bad value for " + name + ": " + value + " (" + std::string(choices) + ")";
        return false;
      }
      into = *parsed;
      return true;
    };
    // Stays true for options that take free text, such as --log and --title.
    bool ok = true;
    if (name == "--seed")
      ok = number(options.setup.seed, uint64_t{0}, UINT64_MAX);
    else if (name == "--log")
      options.logFile = value;
    else if (name == "--x")
      ok = number(options.position.x, -32000, 32000);
    else if (name == "--y")
      ok = number(options.position.y, -32000, 32000);
    else if (name == "--width")
      ok = number(options.look.width, 1, 16000);
    else if (name == "--height")
      ok = number(options.look.height, 1, 16000);
    else if (name == "--class")
      options.className = value;
    else if (name == "--title")
      options.look.title = value;
    else if (name == "--frame-x")
      ok = number(options.look.frame.x, -16000, 16000);
    else if (name == "--frame-y")
      ok = number(options.look.frame.y, -16000, 16000);
    else if (name == "--page-zoom")
      ok = number(options.pageZoom.emplace(), kLeastPageZoom, kMostPageZoom);
    else if (name == "--out" && offersOut)
      options.outFile = value;
    else if (name == "--start") {
      const auto start = ParseStartScreen(value);
      if (!start) {
        error = "unknown screen for --start: " + value;
        return false;
      }
      options.setup.start = *start;
    } else if (name == "--pace") {
      if (value == "FAST" || value == "fast")
        options.setup.pace = Pace::kFast;
      else if (value == "HUMAN" || value == "human")
        options.setup.pace = Pace::kHuman;
      else {
        error = "bad value for --pace: " + value + " (FAST or HUMAN)";
        return false;
      }
    } else if (name == "--boards") {
      ok = choice(ParseBoards, options.setup.boards, "ordinary, crowded or empty");
    } else if (name == "--presses") {
      if (value == "take")
        options.setup.ignorePresses = false;
      else if (value == "ignore")
        options.setup.ignorePresses = true;
      else {
        error = "bad value for --presses: " + value + " (take or ignore)";
        return false;
      }
    } else if (name == "--art") {
      ok = choice(ParseArtSet, options.setup.art, "builtin or alt");
    } else {
      // --out ends up here too when offersOut is false.
      error = "unknown option " + name;
      return false;
    }
    if (!ok) return false;
  }
  return true;
}

// The defaults are written out as text, so one changed in FrontEndOptions or BrowserLook has to be
// changed here by hand.
std::string FrontEndUsage(std::string_view program, bool offersOut) {
  std::string text = "Usage: " + std::string(program) + " [options]\n";
  text +=
      "  --seed N                 the game's seed (default 1)\n"
      "  --log FILE               write the ground-truth log, one JSON object per line\n"
      "  --x X --y Y              the window's outer top-left corner (default 40 40)\n"
      "  --width W --height H     the window's outer size (default 1024 768)\n"
      "  --class NAME             window class (default Chrome_WidgetWin_1)\n"
      "  --title TEXT             window title (default \"Balloon Sky - Zove Games\")\n"
      "  --frame-x DX --frame-y DY  the game frame inside the window (default 192 140)\n"
      "  --start SCREEN           start, board, board-empty, popup-N (1-3, 5-10), corner-N (13-15),\n"
      "                           roundend-N, gameover-N, gameover-displaced-N (N: tokens shown)\n"
      "  --pace FAST|HUMAN        animation speed (default HUMAN)\n"
      "  --boards ordinary|crowded|empty  crowded: extra thorn balls that may leave no safe spot,\n"
      "                           flying off one at a time; empty: nothing in the sky, every round\n"
      "                           (default ordinary)\n"
      "  --art builtin|alt        the art of the button, the lettering and the sky (default builtin;\n"
      "                           alt: pictures the assistant has never seen)\n"
      "  --page-zoom PERCENT      the page's zoom, 25-500 (default: the display's scale, dpi / 96,\n"
      "                           as a browser draws on a scaled display; 100: an unscaled one)\n"
      "  --presses take|ignore    ignore: the mouse is logged as received and the game never reacts\n"
      "                           to it (default take)\n";
  if (offersOut) text += "  --out FILE               the 24-bit BMP file to write\n";
  text += "  --help                   this text\n";
  return text;
}

}  // namespace zephyrin
