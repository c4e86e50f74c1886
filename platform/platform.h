#pragma once
// The ports the portable core sees the machine through, handed around as one bundle.
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/input.h"
#include "platform/message_loop.h"
#include "platform/resources.h"
#include "platform/shell.h"

namespace zephyrin {

struct Platform {
  Desktop& desktop;
  Input& input;
  Clock& clock;
  MessageLoop& messages;
  Shell& shell;
  Resources& resources;
};

}  // namespace zephyrin
