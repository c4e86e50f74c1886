#pragma once
// The numbers of play: how balloons grow, how long animations run, how often surprises come.
#include <cstdint>

namespace zephyrin {

enum class Pace { kFast, kHuman };

struct GameRules {
  int roundsPerGame = 3;
  int shotsPerRound = 3;

  // A balloon starts at kStartRadius and grows while the button is held, faster with the turbo
  // pump; it bursts by itself at kBurstRadius.
  double startRadius = 3.0;
  double inflateRate = 0.04;  // pixels per millisecond
  double turboRate = 0.05;
  double burstRadius = 90.0;
  // In a crosswind a balloon released this close to a thorn ball is blown onto it.
  double windReach = 250.0;
  // A point of the aim band is a safe spot when a balloon pumped there this long floats away.
  uint32_t safeHoldMs = 1500;

  // Percent chances.
  int popupChance = 20;       // after a shot
  int displacedChance = 35;   // "Play Again" under the panel
  int bagChance = 35;         // per round, corner 13
  int bellChance = 30;        // corner 14
  int giftChance = 25;        // corner 15
  int turboChance = 35;       // indicator 16
  int windChance = 20;        // indicator 20
  int lampChance = 35;        // indicator 22
  int decorationChance = 60;  // each of 17, 18, 19, 21, per game

  int bellTokens = 25;
  int giftTokens = 50;
  int bagTokens = 40;

  // Animations, milliseconds.
  uint32_t introMs = 1400;
  uint32_t flightMs = 1500;
  uint32_t popMs = 700;
  // On crowded boards the extra thorn balls fly off one at a time, this long apart.
  uint32_t crowdThinMs = 5000;

  static GameRules For(Pace pace) {
    GameRules rules;
    if (pace == Pace::kFast) {
      rules.introMs = 250;
      rules.flightMs = 300;
      rules.popMs = 150;
      rules.crowdThinMs = 2000;
    }
    return rules;
  }
};

// Tokens for a balloon that floats away with radius r.
inline int64_t TokensForRadius(double radius) { return static_cast<int64_t>(radius * radius / 16.0); }

}  // namespace zephyrin
