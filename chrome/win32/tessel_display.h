#pragma once
// The board preview: the DISPLAY panel's picture of what the game shows (the region pictures of
// the recognised elements) and the red marker on the next target.
#include <cstdint>

#include "chrome/preview_content.h"
#include "chrome/preview_view.h"
#include "chrome/win32/trans_bmp.h"
#include "toolkit/controls.h"
#include "toolkit/gdi.h"

namespace zephyrin {

class TesselDisplay : public CStatic, public PreviewView {
 public:
  // Loads the two marker pictures; the background continues `skin`, the main window's, which
  // must outlive the preview.
  explicit TesselDisplay(const CBitmap& skin);

  void SetLook(const GameLook& look, bool alwaysHint) override;
  void SetTargets(const TargetList& targets) override;
  // Draws the preview for a window of this scale: the places and the markers scale with it, and
  // the game's region pictures are enlarged pixel for pixel.
  void SetDpi(int32_t dpi);

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return FALSE; }

 private:
  const CBitmap& background_;
  PreviewContent content_;
  CTransBmp gem_;
  CTransBmp ring_;
  int32_t dpi_ = 96;
};

}  // namespace zephyrin
