/*
 * Swaps the inherited dc_ for a memory context while the object lives, so callers draw through the
 * same handle either way.
 */
#include "chrome/win32/buffer_dc.h"

namespace zephyrin {
namespace {

RECT ClientOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client;
}

}  // namespace

CBufferDC::CBufferDC(HWND window)
    : CPaintDC(window),
      real_(dc_),
      client_(ClientOf(window)),
      memory_(real_),
      bitmap_(CreateCompatibleBitmap(real_, client_.right - client_.left, client_.bottom - client_.top)) {
  // Without a buffer everything is drawn straight to the window.
  if (!memory_ || !bitmap_) return;
  selected_.emplace(memory_.get(), bitmap_.get());
  // Switched only once the bitmap is selected; the destructor compares the handles to know whether
  // there is anything to copy.
  if (*selected_) dc_ = memory_.get();
}

CBufferDC::~CBufferDC() {
  if (memory_ && dc_ == memory_.get()) {
    BitBlt(real_, client_.left, client_.top, client_.right - client_.left, client_.bottom - client_.top,
           memory_.get(), 0, 0, SRCCOPY);
  }
  // The base class destructor runs after this body and must find the window's own context again.
  dc_ = real_;
}

}  // namespace zephyrin
