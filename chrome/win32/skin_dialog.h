#pragma once
// The skinned dialog: the client area painted one to one from a skin bitmap, four bitmap
// command buttons, and five white status fields drawn over the skin.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chrome/main_window_view.h"
#include "chrome/status_fields.h"
#include "chrome/win32/bitmap_btn.h"
#include "platform/geometry.h"
#include "toolkit/dialog.h"
#include "toolkit/gdi.h"

namespace zephyrin {

class CSkinDialog : public CDialog, public MainWindowView {
 public:
  CSkinDialog(int templateId, int skinBitmapId, HWND parent = nullptr);

  bool SetStatusText(uint32_t field, std::string_view text, bool redraw) override;
  // A null text counts as empty.
  bool SetStatusText(uint32_t field, const char* text, bool redraw) {
    return SetStatusText(field, std::string_view(text ? text : ""), redraw);
  }
  void SetAutoPlayButtons(bool on) override;
  void SetCollapseButton(bool expanded) override;

  // The skin's size in pixels, (0, 0) when it could not be loaded.
  SIZE SkinSize() const { return skin_.GetSize(); }
  const CBitmap& Skin() const { return skin_; }
  // The display scale the window is drawn at (96 is 100 %).
  int32_t Dpi() const { return dpi_; }
  // Resizes the window (keeping its top-left corner) so its client area is exactly this size.
  void FitClient(PixelSize size);

  // True while the board preview shows; the Collapse command switches it.
  int32_t Expanded = 1;
  // Rows cut from the top of the skin while collapsed.
  int32_t CollapseOffset = 0;

 protected:
  void DoDataExchange() override;
  BOOL OnInitDialog() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(HDC) override { return FALSE; }
  void OnSize(UINT type, int width, int height) override;

  CBitmapBtn autoPlayButton_;
  CBitmapBtn playHintButton_;
  CBitmapBtn showHintButton_;
  CBitmapBtn collapseButton_;

 private:
  void RepaintAll();
  // The client rectangle and the status fields' rectangles from it.
  void MeasureClient();

 protected:
  // Draws the skin, the faces and the status font for a display scale; the caller lays out.
  void ScaleTo(int32_t dpi);

 private:
  const int skinId_;
  int32_t dpi_ = 96;

  CFont statusFont_;
  std::array<std::wstring, kStatusFieldCount> texts_;
  std::array<RECT, kStatusFieldCount> rects_{};
  CBitmap skin_;
  RECT client_{};
};

}  // namespace zephyrin
