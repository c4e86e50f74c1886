/*
 * Builds key and button events and passes them to SimInput with the source User.
 */
#include "platform/sim/sim_hand.h"

namespace zephyrin {

void SimHand::Key(uint16_t virtualKey, bool down) {
  input_.Key({virtualKey, down ? 0u : keys::kKeyUp}, SimInputSource::User);
}

void SimHand::Primary(bool down) {
  using namespace mouse_flags;
  // SimInput::Button swaps the physical button back, so the window sees Left either way.
  const bool swapped = input_.ButtonsSwapped();
  const uint32_t flags = down ? (swapped ? kRightDown : kLeftDown) : (swapped ? kRightUp : kLeftUp);
  input_.Mouse({0, 0, flags}, SimInputSource::User);
}

}  // namespace zephyrin
