#include "chrome/win32/buffer_dc.h"

namespace zephyrin {

CBufferDC::CBufferDC(HWND window) : CPaintDC(window), real_(dc_) {
  GetClientRect(window, &client_);
  memory_ = CreateCompatibleDC(real_);
  bitmap_ = CreateCompatibleBitmap(real_, client_.right - client_.left, client_.bottom - client_.top);
  if (memory_ && bitmap_) {
    previous_ = SelectObject(memory_, bitmap_);
    dc_ = memory_;
  }
}

CBufferDC::~CBufferDC() {
  if (dc_ == memory_ && memory_) {
    BitBlt(real_, client_.left, client_.top, client_.right - client_.left, client_.bottom - client_.top,
           memory_, 0, 0, SRCCOPY);
    SelectObject(memory_, previous_);
  }
  dc_ = real_;
  if (bitmap_) DeleteObject(bitmap_);
  if (memory_) DeleteDC(memory_);
}

}  // namespace zephyrin
