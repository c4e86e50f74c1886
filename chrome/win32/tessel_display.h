#pragma once
// The board preview: the DISPLAY panel's picture of what the game shows (the region snapshots of
// the recognised elements) and the red marker on the next target.
#include "chrome/preview_model.h"
#include "chrome/preview_source.h"
#include "chrome/preview_view.h"
#include "chrome/win32/trans_bmp.h"
#include "toolkit/controls.h"
#include "toolkit/gdi.h"

namespace zephyrin {

class TesselDisplay : public CStatic, public PreviewView {
 public:
  // Loads the background (the skin) and the two marker pictures. The source must outlive the
  // preview.
  explicit TesselDisplay(const PreviewSource& source);

  void SetSignature(const ScreenSignature& signature) override;
  void SetTargets(const TargetList& targets) override;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return FALSE; }

 private:
  const PreviewSource& source_;
  PreviewModel model_;
  CBitmap background_;
  CTransBmp gem_;
  CTransBmp ring_;
};

}  // namespace zephyrin
