/*
 * Works out the main window's geometry from 96-dpi skin numbers, each scaled by itself.
 * LayOutMainWindow needs the client size first, because the ticker host is measured back from its
 * right and bottom edges.
 */
#include "chrome/main_window_layout.h"

#include "platform/dpi.h"
#include "resources/art/skin.h"

namespace zephyrin {

PixelSize MainClientSize(int32_t dpi) { return {DpiScaled(kSkinWidth, dpi), DpiScaled(kSkinHeight, dpi)}; }

int32_t ScaledCollapseOffset(int32_t dpi) { return DpiScaled(kSkinCollapseOffset, dpi); }

PixelSize MainClientSize(int32_t dpi, bool expanded) {
  const PixelSize whole = MainClientSize(dpi);
  // Whole height and offset are scaled separately, so the window loses exactly the pixels by which
  // LayOutMainWindow lifts the buttons.
  return expanded ? whole : PixelSize{whole.width, whole.height - ScaledCollapseOffset(dpi)};
}

Placement PreviewPlacement(int32_t dpi) {
  return {kPreviewId, DpiScaled(8, dpi), DpiScaled(11, dpi), DpiScaled(212, dpi), DpiScaled(177, dpi), true};
}

std::array<Placement, 5> MainControlLayout(int32_t clientWidth, int32_t clientHeight, int32_t dpi) {
  const auto s = [dpi](int32_t value) { return DpiScaled(value, dpi); };
  const auto button = [&](int id, ButtonSlot slot) {
    return Placement{id, s(slot.x), s(slot.y), s(105), s(30), true};
  };
  return {{
      {kTickerHostId, clientWidth - s(75), clientHeight - s(17), s(71), s(14), false},
      button(kShowHintButtonId, kShowHintSlot),
      button(kPlayHintButtonId, kPlayHintSlot),
      button(kAutoPlayButtonId, kAutoPlaySlot),
      button(kCollapseButtonId, kCollapseSlot),
  }};
}

MainWindowLayout LayOutMainWindow(int32_t dpi, bool expanded) {
  MainWindowLayout layout;
  layout.client = MainClientSize(dpi, expanded);
  layout.preview = PreviewPlacement(dpi);
  layout.previewShown = expanded;
  layout.controls = MainControlLayout(layout.client.width, layout.client.height, dpi);
  if (!expanded) {
    for (Placement& p : layout.controls) {
      // The ticker host already hangs from the shortened client area; lifting it too would count
      // the offset twice.
      if (p.controlId != kTickerHostId) p.y -= ScaledCollapseOffset(dpi);
    }
  }
  return layout;
}

ScaleChange ChangeOfScale(int32_t newDpi, const Rect& suggested, bool expanded) {
  const int32_t dpi = UsableDpi(newDpi);
  return {dpi, {suggested.left, suggested.top}, MainClientSize(dpi, expanded)};
}

}  // namespace zephyrin
