/*
 * Keeps one tally of button clicks for an unchanged screen; a different screen drops it, and the
 * next click starts another.
 */
#include "app/reaction_watch.h"

namespace zephyrin {

void ReactionWatch::Saw(const ScreenSignature& screen) {
  if (clickedOn_ && clickedOn_->screen != screen) clickedOn_.reset();
}

void ReactionWatch::Clicked(const ScreenSignature& screen, int32_t clicks, uint32_t now) {
  if (clicks <= 0) return;
  if (!clickedOn_ || clickedOn_->screen != screen) clickedOn_ = Unanswered{screen, 0, now};
  clickedOn_->clicks += clicks;
}

bool ReactionWatch::GameIgnoresClicks(uint32_t now) const {
  // Unsigned subtraction keeps the span right across the tick's wrap.
  return clickedOn_ && clickedOn_->clicks >= kUnansweredClicks && now - clickedOn_->since >= kUnansweredSpan;
}

}  // namespace zephyrin
