/*
 * Composes the board preview off-screen in layers: the matching part of the skin, the region
 * pictures, then the marker on top. SetLook and SetTargets pass the game's state to content_ and
 * invalidate; OnPaint asks content_ for the frame and draws it. Positions in the frame are
 * unscaled, so they are scaled while drawing, whereas the marker pictures are already loaded at
 * the current scale.
 */
#include "chrome/win32/tessel_display.h"

#include "chrome/main_window_layout.h"
#include "chrome/win32/buffer_dc.h"
#include "chrome/win32/dib_bitmap.h"
#include "chrome/win32/scaled_picture.h"
#include "platform/dpi.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {
namespace {

// A copy of a picture at another size, each pixel repeated (never blended, so its pure white, the
// transparent colour, stays pure white).
HBITMAP StretchedCopy(HDC like, const CBitmap& picture, int width, int height) {
  const SIZE size = picture.GetSize();
  const HBITMAP copy = CreateCompatibleBitmap(like, width, height);
  if (!copy) return nullptr;
  MemoryDc from(like);
  MemoryDc to(like);
  SelectedObject source(from.get(), picture.GetSafeHandle());
  SelectedObject destination(to.get(), copy);
  SetStretchBltMode(to.get(), COLORONCOLOR);
  // Going from 40 to 60 columns, for instance, 20 of the columns appear twice and the rest once.
  StretchBlt(to.get(), 0, 0, width, height, from.get(), 0, 0, size.cx, size.cy, SRCCOPY);
  // The selections are undone as the function returns, which leaves the copy free for the caller
  // to select; GDI allows a bitmap in only one context at a time.
  return copy;
}

}  // namespace

TesselDisplay::TesselDisplay(const CBitmap& skin) : background_(skin) {
  gem_.Load(resource::kPreviewGem);
  ring_.Load(resource::kPreviewRing);
}

void TesselDisplay::SetDpi(int32_t dpi) {
  if (dpi == dpi_) return;
  dpi_ = dpi;
  LoadScaledPicture(gem_, resource::kPreviewGem, dpi);
  LoadScaledPicture(ring_, resource::kPreviewRing, dpi);
  Invalidate(true);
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
    const Placement place = PreviewPlacement(dpi_);
    if (background_) {
      // Client pixel (0, 0) takes the skin pixel at (place.x, place.y), so the skin must be at the
      // same scale as the preview for the edges to meet.
      BitBlt(target, 0, 0, client.right - client.left, client.bottom - client.top, memory.get(), place.x, place.y,
             SRCCOPY);
    }
  }

  const auto scaled = [this](int32_t value) { return DpiScaled(value, dpi_); };
  const PreviewFrame frame = content_.Paint();
  for (const PreviewPicture& picture : frame.pictures) {
    const std::shared_ptr<const Bitmap>& snapshot = content_.Picture(picture.position);
    // A position without a picture is skipped, and the background shows there.
    if (!snapshot || !*snapshot) continue;
    CTransBmp drawn;
    drawn.Attach(CreateDibSection(*snapshot));
    // The stretched copy is finished before Attach replaces the bitmap it was read from. If it
    // could not be made, drawn is empty and Draw does nothing.
    if (dpi_ != kBaseDpi) drawn.Attach(StretchedCopy(target, drawn, scaled(snapshot->Width()), scaled(snapshot->Height())));
    drawn.Draw(target, scaled(picture.topLeft.x), scaled(picture.topLeft.y));
  }
  if (frame.marker) {
    // Only the position is scaled here, since SetDpi has already loaded both markers at this
    // scale.
    const CTransBmp& marker = frame.marker->picture == MarkerPicture::kRing ? ring_ : gem_;
    marker.Draw(target, scaled(frame.marker->topLeft.x), scaled(frame.marker->topLeft.y));
  }
}

}  // namespace zephyrin
