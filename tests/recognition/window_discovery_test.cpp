/*
 * Checks the search for the game window against simulated windows: which top-level windows count
 * as candidates, how a child is found by its title, which windows get the browser zoom reset, and
 * when a found window is confirmed as the game's or given up. WindowDiscoveryTest gives each test
 * a fresh simulated desktop, and GameWindowFinderTest adds a finder and the program's own window
 * to it. Stacking order carries much of the meaning, since new windows land on top, so the order
 * in which a test creates its windows is part of its setup. RecordingDesktop wraps the simulated
 * windows where a test must see which properties were read, not only the result.
 */
#include "recognition/window_discovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "recognition/game_window_finder.h"
#include "tests/recognition/game_fixture.h"

namespace zephyrin {
namespace {

// Passes every query to the simulated windows and notes which property of which window was read.
class RecordingDesktop : public Desktop {
 public:
  // Keeps a reference, so the wrapped desktop must outlive this object.
  explicit RecordingDesktop(const Desktop& inner) : inner_(inner) {}

  std::vector<WindowHandle> TopLevelWindows() const override { return inner_.TopLevelWindows(); }
  std::vector<WindowHandle> Descendants(WindowHandle w) const override { return inner_.Descendants(w); }
  bool IsWindow(WindowHandle w) const override { return inner_.IsWindow(w); }
  // The comma operator notes the read first and then yields the inner desktop's answer, which
  // keeps each noted query a single expression. Five properties are noted this way: visible,
  // minimized, class, title and rect.
  bool IsVisible(WindowHandle w) const override { return Note(w, "visible"), inner_.IsVisible(w); }
  bool IsMinimized(WindowHandle w) const override { return Note(w, "minimized"), inner_.IsMinimized(w); }
  std::string ClassName(WindowHandle w) const override { return Note(w, "class"), inner_.ClassName(w); }
  std::string Title(WindowHandle w) const override { return Note(w, "title"), inner_.Title(w); }
  Rect WindowRect(WindowHandle w) const override { return Note(w, "rect"), inner_.WindowRect(w); }
  // Forwarded without a note, as are Parent and the window lists, so reading the DPI would not
  // show up in ReadsOf.
  int32_t WindowDpi(WindowHandle w) const override { return inner_.WindowDpi(w); }
  WindowHandle Parent(WindowHandle w) const override { return inner_.Parent(w); }
  WindowHandle WindowFromPoint(Point p) const override { return inner_.WindowFromPoint(p); }
  WindowHandle ForegroundWindow() const override { return inner_.ForegroundWindow(); }
  // The wrapped desktop is const, so the two calls that would change it cannot be forwarded: this
  // one reports failure and MoveWindow does nothing.
  bool SetForegroundWindow(WindowHandle) override { return false; }
  WindowHandle DesktopWindow() const override { return inner_.DesktopWindow(); }
  void MoveWindow(WindowHandle, const Rect&) override {}
  std::vector<MonitorArea> Monitors() const override { return inner_.Monitors(); }
  WindowHandle FindTopLevelWindow(const std::string& c, const std::string& t) const override {
    return inner_.FindTopLevelWindow(c, t);
  }
  Bitmap CaptureScreen(int32_t l, int32_t t, int32_t w, int32_t h) const override {
    return inner_.CaptureScreen(l, t, w, h);
  }

  // Keeps the order of the reads and any repeats, so a comparison with an expected list also fails
  // when a property is read twice or out of turn.
  std::vector<std::string> ReadsOf(WindowHandle window) const {
    std::vector<std::string> reads;
    for (const auto& [w, what] : reads_) {
      if (w == window) reads.push_back(what);
    }
    return reads;
  }

 private:
  void Note(WindowHandle w, const char* what) const { reads_.emplace_back(w, what); }

  const Desktop& inner_;
  // Mutable because the queries that add to it are const overrides.
  mutable std::vector<std::pair<WindowHandle, std::string>> reads_;
};

// Well above the size limits of 450 by 400, so a window with this rectangle is never turned down
// for its size.
constexpr Rect kBig{0, 0, 800, 600};

class WindowDiscoveryTest : public ::testing::Test {
 protected:
  // Takes the spec by value, so switching activation off does not touch the caller's copy; the
  // case tables rely on that when they pass their own specs. No window added here asks for the
  // foreground.
  WindowHandle Add(SimWindowSpec spec) {
    spec.activate = false;
    return sim.windows.Create(spec);
  }

  SimDesktop sim;
};

TEST_F(WindowDiscoveryTest, CandidatesPassEveryFilterAndKeepTheZOrder) {
  struct Case {
    std::string name;
    SimWindowSpec spec;
    bool candidate;
  };
  // With 99 characters in front, "Button" starts at character 100, beyond the part of the class
  // name that the filter is expected to see. The window therefore stays a candidate.
  const std::string longClass(99, 'x');
  // The same for titles: after 249 characters "Microsoft Store" starts at character 250 and must
  // go unnoticed.
  const std::string longTitle(249, 't');
  // Both size limits are strict. The plain window measures 461 - 10 = 451 by 421 - 20 = 401 and
  // passes, while taking one pixel off either side gives 450 or 400 and fails.
  const std::vector<Case> cases = {
      {"plain", {.className = "Plain", .title = "A page", .rect = {10, 20, 461, 421}}, true},
      {"450 wide", {.className = "Plain", .title = "A page", .rect = {10, 20, 460, 421}}, false},
      {"400 high", {.className = "Plain", .title = "A page", .rect = {10, 20, 461, 420}}, false},
      {"hidden", {.className = "Plain", .title = "A page", .rect = kBig, .visible = false}, false},
      {"minimised", {.className = "Plain", .title = "A page", .rect = kBig, .minimized = true}, false},
      {"untitled", {.className = "Plain", .title = "", .rect = kBig}, false},
      {"excluded class inside a longer name",
       {.className = "MyButtonHost", .title = "A page", .rect = kBig},
       false},
      {"last excluded class", {.className = "Qt5QWindowIcon", .title = "A page", .rect = kBig}, false},
      {"excluded class is case-sensitive", {.className = "button", .title = "A page", .rect = kBig}, true},
      {"store", {.className = "Chrome_WidgetWin_1", .title = "Apps - Microsoft Store", .rect = kBig}, false},
      {"excluded class past the class buffer",
       {.className = longClass + "Button", .title = "A", .rect = kBig},
       true},
      {"store past the title buffer",
       {.className = "Plain", .title = longTitle + "Microsoft Store", .rect = kBig},
       true},
  };
  std::vector<WindowHandle> expected;
  // Each window goes on top of those before it, and its handle goes to the front of the expected
  // list, so that list runs from the uppermost window down. "plain" is created last and must be
  // reported first.
  for (auto it = cases.rbegin(); it != cases.rend(); ++it) {
    const WindowHandle window = Add(it->spec);  // created bottom-up: the first case ends on top
    if (it->candidate) expected.insert(expected.begin(), window);
  }
  EXPECT_EQ(ListCandidateWindows(sim.windows), expected);
}

TEST_F(WindowDiscoveryTest, FiltersStopAtTheFirstThatFails) {
  // Six windows, each meant to fail at a different filter, so the length of each read list shows
  // how far the checks went.
  const WindowHandle hidden = Add({.className = "Plain", .title = "A", .rect = kBig, .visible = false});
  const WindowHandle minimised = Add({.className = "Plain", .title = "A", .rect = kBig, .minimized = true});
  const WindowHandle untitled = Add({.className = "Plain", .title = "", .rect = kBig});
  const WindowHandle excluded = Add({.className = "WorkerW", .title = "A", .rect = kBig});
  const WindowHandle store = Add({.className = "Plain", .title = "Microsoft Store", .rect = kBig});
  const WindowHandle small = Add({.className = "Plain", .title = "A", .rect = {0, 0, 100, 100}});
  const RecordingDesktop desktop(sim.windows);
  EXPECT_TRUE(ListCandidateWindows(desktop).empty());
  using Reads = std::vector<std::string>;
  EXPECT_EQ(desktop.ReadsOf(hidden), (Reads{"visible"}));
  EXPECT_EQ(desktop.ReadsOf(minimised), (Reads{"visible", "minimized"}));
  EXPECT_EQ(desktop.ReadsOf(untitled), (Reads{"visible", "minimized", "title"}));
  EXPECT_EQ(desktop.ReadsOf(excluded), (Reads{"visible", "minimized", "title", "class"}));
  // The store window is turned down for its title, yet its class has been read too: the title is
  // fetched for the empty check, and the store check comes only after the class has been fetched.
  // Its reads are thus the same as those of the excluded class.
  EXPECT_EQ(desktop.ReadsOf(store), (Reads{"visible", "minimized", "title", "class"}));
  EXPECT_EQ(desktop.ReadsOf(small), (Reads{"visible", "minimized", "title", "class", "rect"}));
}

TEST_F(WindowDiscoveryTest, ChildTitleSearchIsDepthFirstWithIncludesAndExcludes) {
  // The tree is frame over pane and `later`, with `deep` inside pane. `deep` can only be reached
  // through an untitled window, so skipping a window without a title must not skip its children.
  const WindowHandle frame = Add({.className = "ApplicationFrameWindow", .title = "Page", .rect = kBig});
  const WindowHandle pane = Add({.className = "Pane", .title = "", .rect = kBig, .parent = frame});
  const WindowHandle deep =
      Add({.className = "Tab", .title = "News - MICROSOFT edge", .rect = kBig, .parent = pane});
  const WindowHandle later =
      Add({.className = "Tab", .title = "Game - Microsoft Edge", .rect = kBig, .parent = frame});
  // Children are created on top of their siblings, so `later` is visited first.
  struct Case {
    std::vector<std::string> includes;
    std::vector<std::string> excludes;
    bool caseSensitive;
    WindowHandle expected;
  };
  // Every include must occur in the title and no exclude may: "Edge" with "News" passes over
  // `later` and finds `deep`. The case flag governs excludes as well, so "game" rules out "Game -
  // Microsoft Edge" only when case is ignored. Empty lists accept the first titled window.
  for (const Case& c : {Case{{"microsoft edge"}, {}, false, later}, Case{{"Microsoft Edge"}, {}, true, later},
                        Case{{"MICROSOFT edge"}, {}, true, deep}, Case{{"Edge"}, {"game"}, false, deep},
                        Case{{"Edge"}, {"game"}, true, later}, Case{{"Edge", "News"}, {}, false, deep},
                        Case{{"Firefox"}, {}, false, kNoWindow}, Case{{}, {}, false, later}}) {
    EXPECT_EQ(FindChildWindowByTitle(sim.windows, frame, c.includes, c.excludes, c.caseSensitive),
              c.expected);
  }
  // Past `later`, the untitled pane would pass empty tests; untitled windows are skipped.
  EXPECT_EQ(FindChildWindowByTitle(sim.windows, frame, {}, {"Game"}, true), deep);
}

TEST_F(WindowDiscoveryTest, ZoomResetGoesOnlyToRecognisedBrowsers) {
  // Puts the titled tab two levels below the frame, under an untitled window, so the search has to
  // go deeper than direct children. The frame's own title is "Page" and gives nothing away.
  const auto frameWith = [&](const std::string& childTitle) {
    const WindowHandle frame = Add({.className = "ApplicationFrameWindow", .title = "Page", .rect = kBig});
    const WindowHandle core = Add({.className = "Core", .title = "", .rect = kBig, .parent = frame});
    Add({.className = "Tab", .title = childTitle, .rect = kBig, .parent = core});
    return frame;
  };
  struct Case {
    std::string name;
    WindowHandle window;
    bool browser;
  };
  // The class decides first, and a known class inside a longer name is enough. A title naming the
  // browser does not help a window of another class, as the editor shows; only an
  // ApplicationFrameWindow is judged by the titles beneath it.
  const std::vector<Case> cases = {
      {"old frame", Add({.className = "IEFrame", .title = "P", .rect = kBig}), true},
      {"chromium", Add({.className = "Chrome_WidgetWin_1", .title = "P", .rect = kBig}), true},
      {"gecko", Add({.className = "MozillaWindowClass", .title = "P", .rect = kBig}), true},
      {"class inside a longer name", Add({.className = "xMozillaWindowClassx", .title = "P", .rect = kBig}),
       true},
      {"other chromium host", Add({.className = "Chrome_WidgetWin_0", .title = "P", .rect = kBig}), false},
      {"frame hosting the browser", frameWith("Start - mIcRoSoFt EdGe"), true},
      {"frame hosting something else", frameWith("Settings"), false},
      {"editor", Add({.className = "Notepad", .title = "Microsoft Edge", .rect = kBig}), false},
  };
  // A second value of 0 is a press. Ctrl goes down first and comes up last, so the zero is struck
  // while it is held.
  const std::vector<KeyEvent> chord = {
      {keys::kControl, 0}, {keys::kZero, 0}, {keys::kZero, keys::kKeyUp}, {keys::kControl, keys::kKeyUp}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsBrowserWindow(sim.windows, c.window), c.browser);
    // All cases share one input log, so it is emptied here to keep an earlier chord out of this
    // case's count.
    sim.input.ClearLog();
    ResetBrowserZoom(sim.windows, sim.input, c.window);
    EXPECT_EQ(sim.input.KeyLog(), c.browser ? chord : std::vector<KeyEvent>{});
    EXPECT_EQ(sim.input.Log().size(), c.browser ? 4u : 0u);  // four separate events
  }
}

TEST_F(WindowDiscoveryTest, ZoomResetStopsAtAKeyTheSystemRefuses) {
  const WindowHandle browser = Add({.className = "Chrome_WidgetWin_1", .title = "P", .rect = kBig});
  sim.input.SetProgramInput(SimProgramInput::Refused);
  ResetBrowserZoom(sim.windows, sim.input, browser);
  EXPECT_EQ(sim.input.RefusedCount(), 1u) << "keys sent after the refused Ctrl";
  // The refused Ctrl press never arrived, so no key is left down and no release is owed.
  EXPECT_TRUE(sim.input.Log().empty());
}

class GameWindowFinderTest : public WindowDiscoveryTest {
 protected:
  // The default member initialisers run before this body, so `own` is already a real window here
  // although it is declared last.
  GameWindowFinderTest() { finder.SetMainWindow(own); }

  // The order of these members matters: the mouse driver takes `random` and the finder takes
  // `mouse`, so each must be declared after what it uses. `sim` belongs to the base class and is
  // built before them all.
  Random random;
  MouseDriver mouse{sim.windows, sim.input, sim.clock, sim.messages, random};
  GameWindowFinder finder{sim.windows, mouse};
  // At 600 by 500 it is large enough to pass the size filter, so its size alone would not keep the
  // finder from choosing it.
  WindowHandle own = Add({.className = "#32771", .title = "Assistant", .rect = {0, 0, 600, 500}});
};

TEST_F(GameWindowFinderTest, UnlocatedGameTakesTheUppermostCandidateButOurOwn) {
  // An anchor of {0, 0} stands for a game not located yet. Only the program's own window exists at
  // this point, and it must not be offered.
  EXPECT_EQ(finder.FindGameWindow({0, 0}), kNoWindow);
  const WindowHandle lower = Add({.className = "Plain", .title = "Lower", .rect = {100, 100, 900, 700}});
  const WindowHandle upper = Add({.className = "Plain", .title = "Upper", .rect = {200, 100, 900, 700}});
  sim.windows.Raise(own);
  EXPECT_EQ(finder.FindGameWindow({0, 0}), upper);
  EXPECT_EQ(finder.ConfirmedGameWindow(), kNoWindow);
  // Nothing was confirmed by the previous call, so the choice is made afresh and follows the new
  // stacking order.
  sim.windows.Raise(lower);
  EXPECT_EQ(finder.FindGameWindow({0, 0}), lower);
}

TEST_F(GameWindowFinderTest, LocatedGameIsConfirmedOnlyWhereItsAnchorIsUncovered) {
  const WindowHandle game = Add({.className = "Plain", .title = "Game", .rect = {100, 100, 900, 700}});
  const Point anchor{400, 300};  // screen (500, 400)
  // Covers screen point (500, 400), where the anchor falls. Being untitled and only 100 by 100, it
  // is no candidate itself, so the game is still the window picked and only the test at the anchor
  // fails.
  const WindowHandle cover = Add({.className = "Popup", .title = "", .rect = {450, 350, 550, 450}});
  EXPECT_EQ(finder.FindGameWindow(anchor), kNoWindow);  // covered: the location is given up
  EXPECT_EQ(finder.ConfirmedGameWindow(), kNoWindow);

  sim.windows.Move(cover, {0, 0, 50, 50});
  const WindowHandle child =
      Add({.className = "Render", .title = "", .rect = {100, 100, 900, 700}, .parent = game});
  ASSERT_EQ(sim.windows.WindowFromPoint({500, 400}), child);  // a child of the game is no cover
  EXPECT_EQ(finder.FindGameWindow(anchor), game);
  EXPECT_EQ(finder.ConfirmedGameWindow(), game);

  // Once confirmed, the window stays the game's even under another candidate.
  const WindowHandle other = Add({.className = "Plain", .title = "Other", .rect = {100, 100, 900, 700}});
  EXPECT_EQ(finder.FindGameWindow(anchor), game);

  // Minimised, it is given up once; the call after that offers the uppermost candidate again.
  sim.windows.SetMinimized(game, true);
  EXPECT_EQ(finder.FindGameWindow(anchor), kNoWindow);
  EXPECT_EQ(finder.ConfirmedGameWindow(), kNoWindow);
  EXPECT_EQ(finder.FindGameWindow({0, 0}), other);
}

TEST_F(GameWindowFinderTest, ConfirmedWindowIsDroppedWhenClosedOrHidden) {
  const WindowHandle other = Add({.className = "Plain", .title = "Other", .rect = {100, 100, 900, 700}});
  // Puts `other` at the bottom, where it stays while each pass creates its game window on top as
  // the uppermost candidate.
  sim.windows.Lower(other);
  for (const bool close : {true, false}) {
    const WindowHandle game = Add({.className = "Plain", .title = "Game", .rect = {100, 100, 900, 700}});
    ASSERT_EQ(finder.FindGameWindow({10, 10}), game);
    ASSERT_EQ(finder.ConfirmedGameWindow(), game);
    // A destroyed window no longer exists, while a hidden one still does and has only lost its
    // visibility, so the finder has to notice both.
    if (close) {
      sim.windows.Destroy(game);
    } else {
      sim.windows.SetVisible(game, false);
    }
    // `other` is available already, but losing the confirmed window is reported as no window
    // first. Only the next call, with the location reset to {0, 0}, offers `other`, and without
    // confirming it, which lets the second pass start clean.
    EXPECT_EQ(finder.FindGameWindow({10, 10}), kNoWindow);
    EXPECT_EQ(finder.ConfirmedGameWindow(), kNoWindow);
    EXPECT_EQ(finder.FindGameWindow({0, 0}), other);
  }
}

}  // namespace
}  // namespace zephyrin
