#include "chrome/win32/trans_bmp.h"

namespace zephyrin {

void CTransBmp::Draw(HDC target, int x, int y) const {
  const auto [w, h] = GetSize();
  if (!*this || w <= 0 || h <= 0) return;

  MemoryDc picture(target);
  SelectedObject pictureSelected(picture.get(), GetSafeHandle());

  // Mask: 1 where the picture is white, 0 elsewhere.
  CBitmap mask;
  mask.Attach(CreateBitmap(w, h, 1, 1, nullptr));
  MemoryDc maskDc(target);
  SelectedObject maskSelected(maskDc.get(), mask.GetSafeHandle());
  SetBkColor(picture.get(), RGB(255, 255, 255));
  BitBlt(maskDc.get(), 0, 0, w, h, picture.get(), 0, 0, SRCCOPY);

  // Scratch copy of the target: target ^ picture, kept only under the mask, ^ picture again
  // leaves the target where the mask is 1 and the picture where it is 0.
  CBitmap scratch;
  scratch.Attach(CreateCompatibleBitmap(target, w, h));
  MemoryDc scratchDc(target);
  SelectedObject scratchSelected(scratchDc.get(), scratch.GetSafeHandle());
  const HDC s = scratchDc.get();
  BitBlt(s, 0, 0, w, h, target, x, y, SRCCOPY);
  SetBkColor(s, RGB(255, 255, 255));
  SetTextColor(s, RGB(0, 0, 0));
  BitBlt(s, 0, 0, w, h, picture.get(), 0, 0, SRCINVERT);
  BitBlt(s, 0, 0, w, h, maskDc.get(), 0, 0, SRCAND);
  BitBlt(s, 0, 0, w, h, picture.get(), 0, 0, SRCINVERT);
  BitBlt(target, x, y, w, h, s, 0, 0, SRCCOPY);
}

}  // namespace zephyrin
