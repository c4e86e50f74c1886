// The window chrome's GDI helpers against the real GDI: transparent drawing, owned bitmaps as DIB
// sections, and the toolkit's window subclassing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chrome/win32/dib_bitmap.h"
#include "chrome/win32/trans_bmp.h"
#include "platform/win32/gdi_handles.h"
#include "toolkit/wnd.h"

namespace zephyrin {
namespace {

// The one colour that CTransBmp leaves undrawn.
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Background for the canvases. Its three channels differ, so a swapped channel would show up in a
// comparison.
constexpr COLORREF kTarget = RGB(10, 120, 200);

// A 24-bit owned bitmap from rows of colours, top row first.
Bitmap Picture(const std::vector<std::vector<COLORREF>>& rows) {
  // The first row sets the width, so there must be at least one row and none may be longer than
  // the first.
  Bitmap bitmap = Bitmap::Create(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()), 24);
  for (size_t y = 0; y < rows.size(); ++y) {
    uint8_t* row = bitmap.TopRow(static_cast<int32_t>(y));
    for (size_t x = 0; x < rows[y].size(); ++x) {
      // A 24-bit pixel is stored as blue, green, red, the reverse of the order in which RGB()
      // takes its arguments.
      row[3 * x] = GetBValue(rows[y][x]);
      row[3 * x + 1] = GetGValue(rows[y][x]);
      row[3 * x + 2] = GetRValue(rows[y][x]);
    }
  }
  return bitmap;
}

// A memory context holding a 24-bit canvas filled with one colour.
class Canvas {
 public:
  // The section has to be selected before FillRect, since a new memory context draws on a
  // one-pixel monochrome bitmap. The blank bitmap just gives the section its size and format; the
  // fill then sets every pixel.
  Canvas(int width, int height, COLORREF fill) : dc_(nullptr) {
    const Bitmap blank = Bitmap::Create(width, height, 24);
    bitmap_.Reset(CreateDibSection(blank));
    selected_.emplace(dc_.get(), bitmap_.get());
    const RECT all{0, 0, width, height};
    const GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
    FillRect(dc_.get(), &all, brush.get());
  }
  HDC dc() const { return dc_.get(); }

 private:
  // The order of the members matters. They are destroyed from the last to the first, so the
  // selection ends while the context and the bitmap still exist; GDI wants a bitmap out of its
  // context before it is deleted.
  MemoryDc dc_;
  OwnedBitmap bitmap_;
  // Optional because the bitmap to select is made in the constructor's body, after the members
  // have been initialised.
  std::optional<SelectedObject> selected_;
};

TEST(TransBmp, WhiteLeavesTheTargetAndEveryOtherColourCoversIt) {
  const COLORREF red = RGB(200, 0, 0);
  // One step away from white in blue alone: the match must be exact, so this colour is drawn.
  const COLORREF nearWhite = RGB(255, 255, 254);
  struct Case {
    const char* name;
    std::vector<std::vector<COLORREF>> picture;
    std::vector<std::vector<COLORREF>> expected;
  };
  // Black, the plain 0, must cover the target like any other colour.
  const Case cases[] = {
      {"all white", {{kWhite, kWhite}, {kWhite, kWhite}}, {{kTarget, kTarget}, {kTarget, kTarget}}},
      {"no white", {{red, nearWhite}, {0, red}}, {{red, nearWhite}, {0, red}}},
      {"mixed", {{kWhite, red}, {red, kWhite}}, {{kTarget, red}, {red, kTarget}}},
  };
  for (const Case& c : cases) {
    Canvas canvas(4, 4, kTarget);
    CTransBmp picture;
    picture.Attach(CreateDibSection(Picture(c.picture)));
    // At (1, 1) the 2 by 2 picture leaves a border of one pixel all round, which would reveal
    // drawing outside its area.
    picture.Draw(canvas.dc(), 1, 1);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
        // Canvas pixel (1, 1) is the picture's (0, 0), hence the offset of one.
        const COLORREF expected = inside ? c.expected[y - 1][x - 1] : kTarget;
        EXPECT_EQ(GetPixel(canvas.dc(), x, y), expected) << c.name << " at " << x << "," << y;
      }
    }
  }
}

// With no bitmap attached, Draw must return and leave the target as it was.
TEST(TransBmp, AnEmptyBitmapDrawsNothing) {
  Canvas canvas(2, 2, kTarget);
  CTransBmp().Draw(canvas.dc(), 0, 0);
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), kTarget);
}

TEST(DibBitmap, KeepsEveryPixelInItsPlace) {
  // Three pixels take 9 bytes, but a DIB row is padded to 12, so a copy that ignored the padding
  // would displace the second row.
  const Bitmap picture = Picture({{RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)}, {RGB(10, 11, 12), 0, kWhite}});
  CBitmap section;
  section.Attach(CreateDibSection(picture));
  ASSERT_TRUE(section);
  EXPECT_EQ(section.GetSize().cx, 3);
  EXPECT_EQ(section.GetSize().cy, 2);
  const MemoryDc dc(nullptr);
  // GetPixel reads through a device context, so the section has to be selected into one first.
  const SelectedObject selected(dc.get(), section.GetSafeHandle());
  EXPECT_EQ(GetPixel(dc.get(), 0, 0), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(dc.get(), 2, 0), RGB(7, 8, 9));
  EXPECT_EQ(GetPixel(dc.get(), 0, 1), RGB(10, 11, 12));
  EXPECT_EQ(GetPixel(dc.get(), 2, 1), kWhite);
}

// Both an empty bitmap and one of another depth give a null handle.
TEST(DibBitmap, OnlyTwentyFourBitPicturesConvert) {
  EXPECT_EQ(CreateDibSection(Bitmap()), nullptr);
  EXPECT_EQ(CreateDibSection(Bitmap::Create(2, 2, 32)), nullptr);
}

// Answers one private message itself and passes everything else on.
class Answering : public CWnd {
 public:
  // Values from WM_APP on are left to applications, so the static control has no meaning of its
  // own for this one.
  static constexpr UINT kAsk = WM_APP + 7;
  int preSubclassCalls = 0;

 protected:
  void PreSubclassWindow() override { ++preSubclassCalls; }
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Adding wParam shows that the parameter arrives too: sending 1 must return 43.
    if (message == kAsk) return 42 + static_cast<LRESULT>(wParam);
    // Passing the rest to the base class is what keeps the control's own behaviour working.
    return CWnd::OnMessage(message, wParam, lParam);
  }
};

// Makes a hidden window without a parent. The caller has to destroy it.
HWND MakeStatic() {
  return CreateWindowExW(0, L"STATIC", L"before", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

std::wstring TextOf(HWND window) {
  // Zeroed, so the result is an empty string if no text can be read.
  wchar_t text[32] = {};
  GetWindowTextW(window, text, 32);
  return text;
}

TEST(CWndSubclass, HandlersAnswerAndTheControlKeepsItsOwnBehaviour) {
  const HWND window = MakeStatic();
  ASSERT_NE(window, nullptr);
  Answering object;
  ASSERT_TRUE(object.SubclassWindow(window));
  EXPECT_EQ(object.preSubclassCalls, 1);
  EXPECT_EQ(CWnd::FromHandle(window), &object);
  // The refused temporary dies at the end of this statement, and its destructor must not detach
  // the first object; the next message proves that it still answers.
  EXPECT_FALSE(Answering().SubclassWindow(window));  // one object per window
  EXPECT_EQ(SendMessageW(window, Answering::kAsk, 1, 0), 43);
  SetWindowTextW(window, L"after");  // the static's own procedure still stores its text
  EXPECT_EQ(TextOf(window), L"after");

  DestroyWindow(window);
  // Destroying the window cuts the link on both sides, so the object, which lives on, keeps no
  // handle to a dead window.
  EXPECT_EQ(object.GetSafeHwnd(), nullptr);
  EXPECT_EQ(CWnd::FromHandle(window), nullptr);
}

TEST(CWndSubclass, AnObjectThatGoesFirstHandsTheWindowBack) {
  const HWND window = MakeStatic();
  ASSERT_NE(window, nullptr);
  {
    // The block ends the object's life while its window goes on existing.
    Answering object;
    ASSERT_TRUE(object.SubclassWindow(window));
  }
  EXPECT_EQ(CWnd::FromHandle(window), nullptr);
  EXPECT_EQ(SendMessageW(window, Answering::kAsk, 1, 0), 0);  // the static's own answer again
  SetWindowTextW(window, L"still works");
  EXPECT_EQ(TextOf(window), L"still works");
  // The window outlived its object, so the test itself has to destroy it.
  DestroyWindow(window);
}

}  // namespace
}  // namespace zephyrin
