#include "chrome/win32/tessel_display.h"

#include "chrome/win32/buffer_dc.h"
#include "chrome/win32/dib_bitmap.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {

namespace {

// The preview sits here on the dialog; the background continues the skin from the same point.
constexpr POINT kOrigin{8, 11};

}  // namespace

TesselDisplay::TesselDisplay(const PreviewSource& source) : source_(source) {
  background_.Load(resource::kSkin);
  gem_.Load(resource::kPreviewGem);
  ring_.Load(resource::kPreviewRing);
}

void TesselDisplay::SetSignature(const ScreenSignature& signature) {
  model_.SetSignature(signature);
  Invalidate(true);
}

void TesselDisplay::SetTargets(const TargetList& targets) {
  model_.SetTargets(targets, source_.AimBoardPoint());
  Invalidate(true);
}

void TesselDisplay::OnPaint() {
  CBufferDC dc(hwnd_);
  const HDC target = dc.GetSafeHdc();
  const RECT& client = dc.ClientRect();
  {
    MemoryDc memory(target);
    SelectedObject selected(memory.get(), background_.GetSafeHandle());
    if (background_) {
      BitBlt(target, 0, 0, client.right - client.left, client.bottom - client.top, memory.get(), kOrigin.x,
             kOrigin.y, SRCCOPY);
    }
  }

  const PreviewFrame frame = model_.Paint(source_.AlwaysHint());
  for (const PreviewPicture& picture : frame.pictures) {
    const Bitmap* snapshot = source_.RegionSnapshot(picture.position);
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
