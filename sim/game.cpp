/*
 * Runs the balloon game as a state machine driven by the times its caller passes in; it reads no
 * clock itself. Press, Release and Hover first call AdvanceTo, which fires the deadlines that have
 * come due, so input meets the state as it stands at that moment. A shot goes from ready through
 * inflating to flight or popped, and AfterShot then returns to ready or ends the round. Changes to
 * the state are announced through Changed, which raises the revision and logs a new view. The
 * random draws share one generator, so their order decides how a seed plays out.
 */
#include "sim/game.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sim/game_layout.h"
#include "sim/intended_signature.h"
#include "sim/sky_objects.h"

namespace zephyrin {
namespace {

constexpr int kBalloonColours = 6;
constexpr int kPopupMessages = 6;

BoardPoint ToBoard(Point frame) {
  return {static_cast<double>(frame.x - layout::kBoard.left),
          static_cast<double>(frame.y - layout::kBoard.top)};
}

// Rounds to whole pixels, so a board x of 10.5 becomes 11 before the board's left edge is added.
Point ToFrame(BoardPoint board) {
  return {static_cast<int32_t>(std::lround(board.x)) + layout::kBoard.left,
          static_cast<int32_t>(std::lround(board.y)) + layout::kBoard.top};
}

// Rounds up, so that a deadline never comes before its event: a wait of 12.3 ms ends after 13. A
// negative wait, as for a press on a thorn ball, counts as none.
uint64_t AfterMs(uint64_t from, double ms) {
  return from + static_cast<uint64_t>(std::ceil(std::max(ms, 0.0)));
}

}  // namespace

Game::Game(const GameSetup& setup, GameLog& log, uint64_t now)
    : setup_(setup), rules_(GameRules::For(setup.pace)), log_(log), random_(setup.seed), now_(now) {
  // Entering the first screen logs through log_ and stamps now_, so both must be set by this
  // point.
  Begin(setup.start);
}

// ---- time ----

std::optional<uint64_t> Game::NextDeadline() const {
  switch (state_.screen) {
    case Screen::kRoundIntro: return state_.screenSince + rules_.introMs;
    case Screen::kBoard: break;
    default: return std::nullopt;
  }
  switch (state_.phase) {
    case BoardPhase::kReady:
      // Thinning depends on the phase and not on the overlay, so extra thorn balls go on leaving
      // behind a popup.
      if (state_.round.crowd == 0) return std::nullopt;
      return state_.skySince + rules_.crowdThinMs;
    case BoardPhase::kFlight: return state_.phaseSince + rules_.flightMs;
    case BoardPhase::kPopped: return state_.phaseSince + rules_.popMs;
    case BoardPhase::kInflating: break;
  }
  const double rate = InflateRate();
  const double touch = ThornClearance(state_.round.objects, state_.balloon.at);
  // The balloon ends at the nearer of two limits, touching a thorn ball or its own burst radius.
  // With a start radius of 5, a rate of 0.05 per ms and a limit of 25, the deadline falls 400 ms
  // after the press.
  const double limit = std::min(touch, rules_.burstRadius);
  return AfterMs(state_.balloon.pressed, (limit - rules_.startRadius) / rate);
}

bool Game::Animating() const { return state_.screen == Screen::kBoard && state_.phase != BoardPhase::kReady; }

double Game::InflateRate() const { return state_.round.turbo ? rules_.turboRate : rules_.inflateRate; }

double Game::BalloonRadius(uint64_t t) const {
  if (state_.phase != BoardPhase::kInflating) return state_.balloon.radius;
  // The times are unsigned, so without this test a t before the press would wrap round to an
  // enormous hold.
  const uint64_t held = t > state_.balloon.pressed ? t - state_.balloon.pressed : 0;
  return rules_.startRadius + InflateRate() * static_cast<double>(held);
}

void Game::AdvanceTo(uint64_t now) {
  // The deadline is worked out afresh after each Fire, because firing changes the phase or the
  // time it counts from. One long step can therefore remove several crowd balls, each at its own
  // time. The max keeps an overdue deadline from turning the clock back.
  for (std::optional<uint64_t> deadline = NextDeadline(); deadline && *deadline <= now;
       deadline = NextDeadline())
    Fire(std::max(*deadline, now_));
  now_ = std::max(now_, now);
}

void Game::Fire(uint64_t deadline) {
  now_ = deadline;
  if (state_.screen == Screen::kRoundIntro) {
    Enter(Screen::kBoard);
    return;
  }
  switch (state_.phase) {
    case BoardPhase::kInflating: {
      // The sky does not change while a balloon inflates, so this repeats the comparison behind
      // the deadline and tells which limit was reached. A tie counts as touching.
      const bool touched = ThornClearance(state_.round.objects, state_.balloon.at) <= rules_.burstRadius;
      BurstBalloon(touched ? ShotResult::kPopped : ShotResult::kBurst);
      break;
    }
    case BoardPhase::kFlight:
    case BoardPhase::kPopped: AfterShot(); break;
    case BoardPhase::kReady: ThinCrowd(); break;
  }
}

// ---- input ----

void Game::Press(Point frame, uint64_t now) {
  AdvanceTo(now);
  // Buttons act on release, and only if it finds the same element; the sky acts at once, since
  // holding is what inflates the balloon.
  pressed_ = HitTest(frame);
  if (pressed_ == Element::kSky) StartInflating(frame);
}

void Game::Release(Point frame, uint64_t now) {
  AdvanceTo(now);
  // Taking the element out means that a second release does nothing. If AdvanceTo has just burst
  // the balloon, the element is still kSky, which the second branch turns away.
  const Element pressed = std::exchange(pressed_, Element::kNone);
  if (state_.screen == Screen::kBoard && state_.phase == BoardPhase::kInflating) {
    ReleaseBalloon();
  } else if (pressed != Element::kNone && pressed != Element::kSky && HitTest(frame) == pressed) {
    Activate(pressed);
  }
}

void Game::Hover(Point frame, uint64_t now) {
  AdvanceTo(now);
  const bool hover = (state_.screen == Screen::kStart && layout::Inside(layout::kStartButton, frame)) ||
                     (state_.screen == Screen::kGameOver && state_.displaced &&
                      layout::Inside(layout::kDisplacedPlayAgain, frame));
  // Only crossing the button's edge counts as a change, so ordinary mouse moves do not raise the
  // revision.
  if (hover != state_.hover) {
    state_.hover = hover;
    Changed();
  }
}

// The order of the tests is the order of precedence: an overlay hides the board beneath it, and a
// corner object takes the press before the sky can start a balloon there.
Game::Element Game::HitTest(Point p) const {
  using layout::Inside;
  switch (state_.screen) {
    case Screen::kStart:
      // The button takes clicks a little beyond its left edge too, over all of its picture's probe.
      return Inside(layout::kStartButton, p) || Inside(layout::kProbeSpots[0].region, p)
                 ? Element::kStartButton
                 : Element::kNone;
    case Screen::kRoundEnd: return Inside(layout::kNextRoundButton, p) ? Element::kNextRound : Element::kNone;
    case Screen::kGameOver: {
      const Rect& button = state_.displaced ? layout::kDisplacedPlayAgain : layout::kPlayAgainButton;
      return Inside(button, p) ? Element::kPlayAgain : Element::kNone;
    }
    case Screen::kRoundIntro: return Element::kNone;
    case Screen::kBoard: break;
  }
  if (state_.overlay == Overlay::kPopup) {
    const Rect& button = layout::kProbeSpots[static_cast<size_t>(state_.popupPosition)].region;
    return Inside(button, p) ? Element::kPopupButton : Element::kNone;
  }
  if (state_.overlay == Overlay::kConfirm) {
    if (Inside(layout::kConfirmButton, p)) return Element::kOpenGift;
    return Inside(layout::kConfirmClose, p) ? Element::kCloseGift : Element::kNone;
  }
  // Nothing can be pressed during inflation. In flight or after a pop the corner objects still
  // take clicks, but the sky waits for the ready phase.
  if (state_.phase == BoardPhase::kInflating) return Element::kNone;
  if (state_.round.bag && Inside(layout::kProbeSpots[13].region, p)) return Element::kBag;
  if (state_.round.bell && Inside(layout::kProbeSpots[14].region, p)) return Element::kBell;
  if (state_.round.gift && Inside(layout::kProbeSpots[15].region, p)) return Element::kGift;
  if (state_.phase == BoardPhase::kReady && Inside(layout::kBoard, p)) return Element::kSky;
  return Element::kNone;
}

std::string Game::ElementName(Element element) {
  switch (element) {
    case Element::kStartButton: return "start";
    case Element::kNextRound: return "next-round";
    case Element::kPlayAgain: return "play-again";
    case Element::kPopupButton: return "popup-ok";
    case Element::kOpenGift: return "gift-open";
    case Element::kCloseGift: return "gift-close";
    case Element::kBag: return "bag";
    case Element::kBell: return "bell";
    case Element::kGift: return "gift";
    case Element::kSky: return "sky";
    case Element::kNone: break;
  }
  return "none";
}

void Game::Activate(Element element) {
  // Logged before acting, so the click stands ahead of the lines it causes; a click on a bag that
  // stays shut is logged as well.
  log_.Click(now_, ElementName(element));
  RoundSetup& round = state_.round;
  switch (element) {
    // The cases that start a game or a round return, because Enter has already called Changed for
    // them.
    case Element::kStartButton:
    case Element::kPlayAgain: NewGame(); return;
    case Element::kNextRound: StartRound(round.number + 1); return;
    case Element::kPopupButton: state_.overlay = Overlay::kNone; break;
    case Element::kGift: state_.overlay = Overlay::kConfirm; break;
    case Element::kOpenGift:
      round.gift = false;
      state_.roundTokens += rules_.giftTokens;
      state_.overlay = Overlay::kNone;
      break;
    case Element::kCloseGift: state_.overlay = Overlay::kNone; break;
    case Element::kBell:
      round.bell = false;
      state_.roundTokens += rules_.bellTokens;
      break;
    case Element::kBag:
      if (!round.turbo && !round.lamp) return;  // the bag opens only with the turbo pump or the lamp
      round.bag = false;
      state_.roundTokens += rules_.bagTokens;
      break;
    case Element::kSky:
    case Element::kNone: return;
  }
  Changed();
}

// ---- the sky ----

// How far a safe spot keeps from every thorn ball: room for a balloon pumped for safeHoldMs and,
// in a crosswind, beyond the wind's reach.
double Game::SafeRoom() const {
  const double balloon = rules_.startRadius + InflateRate() * rules_.safeHoldMs;
  return state_.round.windy ? std::max(balloon, rules_.windReach) : balloon;
}

void Game::SkyChanged() {
  // Restarts the wait for the next crowd ball, which NextDeadline counts from here.
  state_.skySince = now_;
  const std::vector<BoardObject>& objects = state_.round.objects;
  const auto thorns = std::count_if(objects.begin(), objects.end(), [](const BoardObject& o) { return o.Dark(); });
  const double room = AimBandRoom(objects);
  log_.Sky(now_, static_cast<int>(thorns), static_cast<int>(objects.size() - thorns), room, room >= SafeRoom());
}

// One of a crowded board's extra thorn balls flies off.
void Game::ThinCrowd() {
  RoundSetup& round = state_.round;
  // The extra balls are the last round.crowd entries, where SetUpRound appended them: with 20
  // objects and a crowd of 4, first is index 16. The erase and the decrement belong together to
  // keep that true. The crowd must not be 0, which NextDeadline ensures.
  const auto first = round.objects.end() - round.crowd;
  round.objects.erase(first + random_.Below(round.crowd));
  --round.crowd;
  SkyChanged();
  Changed();
}

// ---- shots ----

void Game::StartInflating(Point frame) {
  state_.phase = BoardPhase::kInflating;
  state_.phaseSince = now_;
  // A fresh Balloon drops the radius, release time and result of the last shot.
  state_.balloon = Balloon{};
  state_.balloon.at = ToBoard(frame);
  state_.balloon.pressed = now_;
  state_.balloon.colour = random_.Below(kBalloonColours);
  Changed();
  AdvanceTo(now_);  // pressed onto a thorn ball: it pops at once
}

void Game::ReleaseBalloon() {
  Balloon& balloon = state_.balloon;
  // Must come before the phase changes: outside kInflating, BalloonRadius returns the stored
  // radius instead of working it out from the hold.
  balloon.radius = BalloonRadius(now_);
  balloon.released = now_;
  // Wind is judged only here, on release, and by the thorn clearance at the balloon's centre,
  // whatever its size. A blown balloon earns nothing.
  const bool blown =
      state_.round.windy && ThornClearance(state_.round.objects, balloon.at) < rules_.windReach;
  balloon.result = blown ? ShotResult::kBlown : ShotResult::kFloated;
  const int64_t tokens = blown ? 0 : TokensForRadius(balloon.radius);
  state_.roundTokens += tokens;
  ++state_.shotsTaken;
  --state_.shotsLeft;
  log_.Shot(now_, ToFrame(balloon.at), now_ - balloon.pressed, balloon.radius, balloon.result, tokens);
  state_.phase = blown ? BoardPhase::kPopped : BoardPhase::kFlight;
  state_.phaseSince = now_;
  Changed();
}

void Game::BurstBalloon(ShotResult result) {
  Balloon& balloon = state_.balloon;
  // Fire has set now_ to the deadline, so this is the radius at which the balloon ended, however
  // late the caller advanced the clock.
  balloon.radius = BalloonRadius(now_);
  balloon.released = now_;
  balloon.result = result;
  ++state_.shotsTaken;
  --state_.shotsLeft;
  log_.Shot(now_, ToFrame(balloon.at), now_ - balloon.pressed, balloon.radius, result, 0);
  state_.phase = BoardPhase::kPopped;
  state_.phaseSince = now_;
  Changed();
}

void Game::AfterShot() {
  // The count fell when the shot ended, but the round waits until now so that the last balloon's
  // flight or pop is seen out.
  if (state_.shotsLeft <= 0) {
    EndRound();
    return;
  }
  state_.phase = BoardPhase::kReady;
  state_.phaseSince = now_;
  if (random_.Percent(rules_.popupChance)) {
    state_.overlay = Overlay::kPopup;
    // Drawn only when a popup does appear, so its coming or not shifts the later random draws.
    state_.popupPosition = layout::kPopupPositions[static_cast<size_t>(random_.Below(9))];
    state_.popupMessage = random_.Below(kPopupMessages);
  }
  Changed();
}

// ---- rounds and games ----

int64_t Game::Shown(int64_t earned) {
  // Round-end and game-over screens use up the overrides from one list, in order. With {0, 500}
  // the first score screen shows 0, the second 500, and later ones what was earned; the token
  // totals are unaffected.
  if (overridesUsed_ < setup_.scoreOverrides.size()) return setup_.scoreOverrides[overridesUsed_++];
  return earned;
}

void Game::EndRound() {
  state_.gameTokens += state_.roundTokens;
  ++state_.roundsCompleted;
  if (state_.round.number < rules_.roundsPerGame) {
    state_.shownScore = Shown(state_.roundTokens);
    log_.Round(now_, state_.gameNumber, state_.round.number, state_.roundTokens, state_.shownScore);
    Enter(Screen::kRoundEnd);
    return;
  }
  // The last round has no score screen of its own, so its shown score is logged as -1 and the
  // game's total is shown instead.
  log_.Round(now_, state_.gameNumber, state_.round.number, state_.roundTokens, -1);
  state_.shownScore = Shown(state_.gameTokens);
  state_.displaced = random_.Percent(rules_.displacedChance);
  ++state_.gamesCompleted;
  log_.GameOver(now_, state_.gameNumber, state_.shownScore, state_.gameTokens, state_.displaced,
                state_.gamesCompleted);
  Enter(Screen::kGameOver);
}

void Game::NewGame() {
  SetUpGame();
  SetUpRound(1);
  // Comes last because it logs the view, which has to see the new round complete.
  Enter(Screen::kRoundIntro);
}

void Game::StartRound(int number) {
  SetUpRound(number);
  Enter(Screen::kRoundIntro);
}

void Game::SetUpGame() {
  ++state_.gameNumber;
  state_.gameTokens = 0;
  for (bool& shown : state_.decorations) shown = random_.Percent(rules_.decorationChance);
}

// The order of the draws is part of what a seed means, and lampLook is drawn even without a lamp.
// Adding, dropping or moving one changes what follows for the same seed.
void Game::SetUpRound(int number) {
  RoundSetup round;
  round.number = number;
  round.turbo = random_.Percent(rules_.turboChance);
  round.windy = random_.Percent(rules_.windChance);
  round.lamp = random_.Percent(rules_.lampChance);
  round.lampLook = static_cast<LampLook>(random_.Below(3));
  round.bag = random_.Percent(rules_.bagChance);
  round.bell = random_.Percent(rules_.bellChance);
  round.gift = random_.Percent(rules_.giftChance);
  round.objects = PlaceSkyObjects(random_, round.windy);
  // Placed and then taken away, so that the rest of the game goes as on ordinary boards.
  if (setup_.boards == Boards::kEmpty) round.objects.clear();
  if (setup_.boards == Boards::kCrowded) {
    const std::vector<BoardObject> crowd = PlaceCrowd(random_, round.objects);
    round.objects.insert(round.objects.end(), crowd.begin(), crowd.end());
    round.crowd = static_cast<int>(crowd.size());
  }
  state_.round = std::move(round);
  state_.shotsLeft = rules_.shotsPerRound;
  state_.roundTokens = 0;
}

// Resets phase, overlay and hover, so a caller that wants an overlay has to set it afterwards.
// `displaced` survives only into game over and is set before the call. The sky is logged after the
// screen it belongs to.
void Game::Enter(Screen screen) {
  state_.screen = screen;
  state_.screenSince = now_;
  state_.phase = BoardPhase::kReady;
  state_.phaseSince = now_;
  state_.overlay = Overlay::kNone;
  state_.hover = false;
  if (screen != Screen::kGameOver) state_.displaced = false;
  Changed();
  if (screen == Screen::kBoard) SkyChanged();
}

void Game::Begin(const StartScreen& start) {
  if (start.kind == StartKind::kStart) {
    // No game is set up yet: NewGame does that when the start button is clicked, and draws the
    // decorations again.
    for (bool& shown : state_.decorations) shown = random_.Percent(rules_.decorationChance);
    Enter(Screen::kStart);
    return;
  }
  SetUpGame();
  SetUpRound(1);
  RoundSetup& round = state_.round;
  switch (start.kind) {
    case StartKind::kRoundEnd:
    case StartKind::kGameOver:
    case StartKind::kGameOverDisplaced:
      state_.displaced = start.kind == StartKind::kGameOverDisplaced;
      // One number stands for the round's, the game's and the shown score. EndRound is bypassed,
      // so no round or game-over line is logged, no override is used and the completed counts stay
      // as they were.
      state_.roundTokens = start.number;
      state_.gameTokens = start.number;
      state_.shownScore = start.number;
      Enter(start.kind == StartKind::kRoundEnd ? Screen::kRoundEnd : Screen::kGameOver);
      return;
    case StartKind::kBoardEmpty:
      round.objects.clear();
      // Must go to 0 with the objects, or ThinCrowd would later erase from an empty list.
      round.crowd = 0;
      break;
    case StartKind::kPopup:
      round.bag = round.bell = round.gift = false;
      state_.overlay = Overlay::kPopup;
      state_.popupPosition = static_cast<int>(start.number);
      state_.popupMessage = random_.Below(kPopupMessages);
      break;
    case StartKind::kCorner:
      // The numbers are the probe spots at which HitTest looks for the bag, bell and gift.
      round.bag = start.number == 13;
      round.bell = start.number == 14;
      round.gift = start.number == 15;
      if (round.bag) round.turbo = true;  // so that the bag can be opened
      break;
    case StartKind::kStart:
    case StartKind::kBoard: break;
  }
  // Enter clears the overlay, so it is kept aside and put back. The board is therefore announced
  // once without the popup and then again with it.
  const Overlay overlay = state_.overlay;
  Enter(Screen::kBoard);
  if (overlay != Overlay::kNone) {
    state_.overlay = overlay;
    Changed();
  }
}

// ---- bookkeeping ----

void Game::Changed() {
  // Counts every call, while the log gets a line only when the view's name or the signature
  // differs from the last one logged.
  ++revision_;
  std::string view = ViewName(state_);
  std::string signature = IntendedSignature(state_);
  if (view != loggedView_ || signature != loggedSignature_) {
    log_.Screen(now_, view, signature);
    loggedView_ = std::move(view);
    loggedSignature_ = std::move(signature);
  }
}

}  // namespace zephyrin
