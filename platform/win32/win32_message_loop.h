#pragma once
// The messages port: window timers and the calling thread's message pump.
#include "platform/message_loop.h"

namespace zephyrin {

class Win32MessageLoop : public MessageLoop {
 public:
  // SetTimer/KillTimer on the window, which must belong to the calling thread (no window: no
  // timer). The system coalesces: a timer posts at most one WM_TIMER until that one has been
  // taken from the queue.
  void SetTimer(WindowHandle window, uint32_t id, uint32_t milliseconds) override;
  void KillTimer(WindowHandle window, uint32_t id) override;

  // PeekMessage(PM_REMOVE) until the queue is empty, translating and dispatching each message.
  // A WM_QUIT ends the pump and is posted again, so the loop that owns the thread still sees it.
  void PumpMessages() override;

  // Nested pumps run inside the modal loop of the main dialog, which would otherwise be the one
  // to give keyboard messages to IsDialogMessage. With a dialog set here, messages go through
  // IsDialogMessage for it first, so Tab, Enter and Escape keep working while a play sequence
  // waits. kNoWindow (the default) dispatches everything directly.
  void SetDialogWindow(WindowHandle dialog) { dialog_ = dialog; }

 private:
  WindowHandle dialog_ = kNoWindow;
};

}  // namespace zephyrin
