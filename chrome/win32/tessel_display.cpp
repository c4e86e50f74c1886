#include "chrome/win32/tessel_display.h"

#include "chrome/main_window_layout.h"
#include "chrome/win32/buffer_dc.h"
#include "chrome/win32/dib_bitmap.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {

TesselDisplay::TesselDisplay(const CBitmap& skin) : background_(skin) {
  gem_.Load(resource::kPreviewGem);
  ring_.Load(resource::kPreviewRing);
}

void TesselDisplay::SetLook(const GameLook& look, bool alwaysHint) {
  content_.SetLook(look, alwaysHint);
  Invalidate(true);
}

void TesselDisplay::SetTargets(const TargetList& targets) {
  content_.SetTargets(targets);
  Invalidate(true);
}

void TesselDisplay::OnPaint() {
  CBufferDC dc(hwnd_);
  const HDC target = dc.GetSafeHdc();
  const RECT& client = dc.ClientRect();
  {
    MemoryDc memory(target);
    SelectedObject selected(memory.get(), background_.GetSafeHandle());
    // The preview lies over the skin at its placement's corner: the background continues it.
    if (background_) {
      BitBlt(target, 0, 0, client.right - client.left, client.bottom - client.top, memory.get(), kPreviewPlacement.x,
             kPreviewPlacement.y, SRCCOPY);
    }
  }

  const PreviewFrame frame = content_.Paint();
  for (const PreviewPicture& picture : frame.pictures) {
    const std::shared_ptr<const Bitmap>& snapshot = content_.Picture(picture.position);
    if (!snapshot || !*snapshot) continue;
    CTransBmp drawn;
    drawn.Attach(CreateDibSection(*snapshot));
    drawn.Draw(target, picture.topLeft.x, picture.topLeft.y);
  }
  if (frame.marker) {
    const CTransBmp& marker = frame.marker->picture == MarkerPicture::kRing ? ring_ : gem_;
    marker.Draw(target, frame.marker->topLeft.x, frame.marker->topLeft.y);
  }
}

}  // namespace zephyrin
