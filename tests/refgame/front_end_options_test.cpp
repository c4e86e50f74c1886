/*
 * Checks the command-line parser of a front end from three sides: a full argument list that fills
 * every field, the values left when almost nothing is given, and the exact message for each
 * refused input. The parser writes into a caller-owned options object and error string and reports
 * success by its return value. A boolean passed to both the parser and the usage text decides
 * whether the output-file option exists, so the two have to agree.
 */
#include "sim/front_end_options.h"

#include <gtest/gtest.h>

namespace zephyrin {
namespace {

TEST(FrontEndOptions, ReadEveryOption) {
  FrontEndOptions options;
  std::string error;
  // The third argument is true here because the list ends with --out, which is refused as an
  // unknown option when it is false.
  ASSERT_TRUE(ParseFrontEndOptions({"--seed",    "42",
                                    "--log",     "game.log",
                                    "--x",       "-10",
                                    "--y",       "20",
                                    "--width",   "900",
                                    "--height",  "700",
                                    "--class",   "MozillaWindowClass",
                                    "--title",   "Sky - Browser",
                                    "--frame-x", "5",
                                    "--frame-y", "90",
                                    "--start",   "gameover-displaced-125",
                                    "--pace",    "FAST",
                                    "--art",     "alt",
                                    "--boards",  "crowded",
                                    "--page-zoom", "125",
                                    "--presses", "ignore",
                                    "--out",     "w.bmp"},
                                   true, options, error))
      << error;
  EXPECT_EQ(options.setup.seed, 42u);
  EXPECT_EQ(options.logFile, "game.log");
  // The value after --x starts with a dash, so it has to be taken as a number and not as the next
  // option.
  EXPECT_EQ(options.position, (Point{-10, 20}));
  EXPECT_EQ(options.look.width, 900);
  EXPECT_EQ(options.look.height, 700);
  EXPECT_EQ(options.className, "MozillaWindowClass");
  EXPECT_EQ(options.look.title, "Sky - Browser");
  EXPECT_EQ(options.look.frame, (Point{5, 90}));
  // One argument fills two fields: "gameover-displaced-125" gives the displaced screen and the
  // number 125. The screen's own name holds a dash, so splitting at the first one would be wrong.
  EXPECT_EQ(options.setup.start.kind, StartKind::kGameOverDisplaced);
  EXPECT_EQ(options.setup.start.number, 125);
  EXPECT_EQ(options.setup.pace, Pace::kFast);
  EXPECT_EQ(options.setup.art, ArtSet::kAlt);
  EXPECT_EQ(options.setup.boards, Boards::kCrowded);
  EXPECT_EQ(options.pageZoom, 125);
  EXPECT_TRUE(options.setup.ignorePresses);
  EXPECT_EQ(options.outFile, "w.bmp");
  EXPECT_FALSE(options.help);
}

TEST(FrontEndOptions, DefaultsAndHelp) {
  FrontEndOptions options;
  std::string error;
  // Asking for help counts as a successful parse, so a caller has to look at the help flag itself
  // before going on.
  ASSERT_TRUE(ParseFrontEndOptions({"--help"}, false, options, error));
  EXPECT_TRUE(options.help);
  EXPECT_EQ(options.className, "Chrome_WidgetWin_1");
  EXPECT_EQ(options.setup.pace, Pace::kHuman);
  EXPECT_EQ(options.setup.start.kind, StartKind::kStart);
  EXPECT_EQ(options.setup.art, ArtSet::kBuiltin);
  EXPECT_EQ(options.setup.boards, Boards::kOrdinary);
  EXPECT_FALSE(options.setup.ignorePresses);
  EXPECT_EQ(options.pageZoom, std::nullopt) << "the display's scale decides";
  EXPECT_NE(FrontEndUsage("refgame", false).find("--page-zoom PERCENT"), std::string::npos);
  EXPECT_NE(FrontEndUsage("refgame", false).find("--frame-x DX --frame-y DY"), std::string::npos);
  EXPECT_NE(FrontEndUsage("refgame", false).find("--art builtin|alt"), std::string::npos);
  // With false the usage text leaves out --out, in step with the parser's refusal of it below.
  EXPECT_EQ(FrontEndUsage("refgame", false).find("--out"), std::string::npos);
}

TEST(FrontEndOptions, RefuseWhatTheyCannotUse) {
  // Near misses matter most here: 0 is a number but no usable width, "12a" and "150%" start with
  // digits but carry a tail, and "ALT" fails where "alt" is accepted.
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--seed"}, "missing value for --seed"},
      {{"--width", "0"}, "bad value for --width: 0"},
      {{"--x", "12a"}, "bad value for --x: 12a"},
      {{"--pace", "SLOW"}, "bad value for --pace: SLOW (FAST or HUMAN)"},
      {{"--start", "popup-4"}, "unknown screen for --start: popup-4"},
      {{"--art", "ALT"}, "bad value for --art: ALT (builtin or alt)"},
      {{"--boards", "full"}, "bad value for --boards: full (ordinary, crowded or empty)"},
      {{"--page-zoom", "24"}, "bad value for --page-zoom: 24"},
      {{"--presses", "drop"}, "bad value for --presses: drop (take or ignore)"},
      {{"--page-zoom", "150%"}, "bad value for --page-zoom: 150%"},
      {{"--out", "x.bmp"}, "unknown option --out"},
      {{"--colour", "red"}, "unknown option --colour"},
      {{"stray"}, "unknown option stray"},
  };
  for (const auto& c : cases) {
    // Fresh objects for each case keep one refusal's leftovers from reaching the next.
    FrontEndOptions options;
    std::string error;
    EXPECT_FALSE(ParseFrontEndOptions(c.args, false, options, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace zephyrin
