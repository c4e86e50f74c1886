/*
 * Turns game events into one-line JSON objects and passes each finished line to the sink. Head
 * opens the object with time and event, the small helpers append one field each with its leading
 * comma, and the event method adds the closing brace. Fields appear in the order they are
 * concatenated. Nothing is buffered, and without a sink the built line is dropped.
 */
#include "sim/game_log.h"

#include <cstdio>

namespace zephyrin {
namespace {

// Names written here are the game's own words: letters, digits and '-', nothing to escape.
std::string Head(uint64_t t, std::string_view event) {
  // Leaves the object open, so each caller has to append the closing brace.
  return "{\"t\":" + std::to_string(t) + ",\"event\":\"" + std::string(event) + "\"";
}

std::string Text(std::string_view key, std::string_view value) {
  return ",\"" + std::string(key) + "\":\"" + std::string(value) + "\"";
}

std::string Number(std::string_view key, int64_t value) {
  return ",\"" + std::string(key) + "\":" + std::to_string(value);
}

std::string Flag(std::string_view key, bool value) {
  return ",\"" + std::string(key) + "\":" + (value ? "true" : "false");
}

std::string Where(Point p) { return Number("x", p.x) + Number("y", p.y); }

}  // namespace

std::string_view ShotResultName(ShotResult result) {
  switch (result) {
    case ShotResult::kFloated: return "floated";
    case ShotResult::kPopped: return "popped";
    case ShotResult::kBlown: return "blown";
    case ShotResult::kBurst: return "burst";
  }
  // Reached only by a value that no case names, so every path still returns a name.
  return "floated";
}

void GameLog::Page(uint64_t t, int32_t zoom, int32_t dpi) {
  Write(Head(t, "page") + Number("zoom", zoom) + Number("dpi", dpi) + "}");
}

void GameLog::Screen(uint64_t t, std::string_view view, std::string_view signature) {
  Write(Head(t, "screen") + Text("screen", view) + Text("signature", signature) + "}");
}

void GameLog::Mouse(uint64_t t, std::string_view kind, Point window, std::string_view button, int64_t held) {
  std::string line = Head(t, "mouse") + Text("kind", kind) + Where(window);
  // An empty button and a negative held, the default, leave their fields out; a held of 0 is still
  // written.
  if (!button.empty()) line += Text("button", button);
  if (held >= 0) line += Number("held", held);
  Write(line + "}");
}

void GameLog::Key(uint64_t t, uint16_t virtualKey, bool down) {
  Write(Head(t, "key") + Number("vk", virtualKey) + Flag("down", down) + "}");
}

void GameLog::Click(uint64_t t, std::string_view element) {
  Write(Head(t, "click") + Text("element", element) + "}");
}

void GameLog::Sky(uint64_t t, int thorns, int things, double room, bool safe) {
  // The cast drops the fraction, so a room of 37.9 is logged as 37.
  Write(Head(t, "sky") + Number("thorns", thorns) + Number("things", things) +
        Number("room", static_cast<int64_t>(room)) + Flag("safe", safe) + "}");
}

void GameLog::Shot(uint64_t t, Point frame, uint64_t held, double radius, ShotResult result, int64_t tokens) {
  char radiusText[32];
  std::snprintf(radiusText, sizeof radiusText, "%.1f", radius);
  // The origin turns the frame point into a window point: (10, 20) with origin (100, 50) is logged
  // as 110, 70. Until SetFrameOrigin is called the origin is (0, 0).
  Write(Head(t, "shot") + Where({frame.x + origin_.x, frame.y + origin_.y}) +
        Number("held", static_cast<int64_t>(held)) + ",\"radius\":" + radiusText +
        Text("result", ShotResultName(result)) + Number("tokens", tokens) + "}");
}

void GameLog::Round(uint64_t t, int game, int round, int64_t tokens, int64_t shown) {
  Write(Head(t, "round") + Number("game", game) + Number("round", round) + Number("tokens", tokens) +
        Number("shown", shown) + "}");
}

void GameLog::GameOver(uint64_t t, int game, int64_t shown, int64_t won, bool displaced, int gamesCompleted) {
  Write(Head(t, "gameover") + Number("game", game) + Number("shown", shown) + Number("tokens", won) +
        Flag("displaced", displaced) + Number("games", gamesCompleted) + "}");
}

}  // namespace zephyrin
