// The peer: the same marker pictures searched in the same rectangles of the same window with
// OpenCV's template matching, one thread. Like our search it first captures its rectangle.
//
// OpenCV scores every place by the sum of squared differences (SSD); a match within the reader's
// tolerance t per channel (35 for the primary pictures, 0 for the secondary ones) scores at most
// 3 t^2 a pixel. The places under that bound are only candidates: each is confirmed pixel by pixel,
// every channel within t, in the reader's order (top row first, left to right), and the pictures
// are tried in the reader's order. The first confirmed place gives the anchor as the reader's
// search would (without the reader's checks of a primary marker's button), and it must be the
// snapshot's anchor.
//
//   BM_OpenCvMarkerSearch/<w>x<h>/<p>/<case>   the counterpart of BM_SearchPhase/<w>x<h>/<p>/<case>
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bench/game_frames.h"
#include "recognition/marker_search.h"
#include "recognition/search_phase.h"

namespace zephyrin::bench {
namespace {

// OpenCV sums in single precision: its SSD strays from the exact sum by up to 4e-7 of the largest
// sum a picture can score (3 x 255^2 a pixel) on these snapshots. Candidates get this share of it
// as slack, so that no match is lost to rounding; confirmation throws out the rest.
constexpr double kRoundingSlack = 1e-5;

struct Needle {
  cv::Mat picture;  // upside down, as the snapshot's rows are stored
  int tolerance;    // per channel
  double bound;     // the largest SSD a candidate may score
  Point toAnchor;   // from the picture's centre to the anchor
};

// A bottom-up 24-bit bitmap as an OpenCV picture over the same bytes: row r is stored row r.
cv::Mat StoredRows(const Bitmap& bitmap) {
  return cv::Mat(bitmap.Height(), bitmap.Width(), CV_8UC3, const_cast<uint8_t*>(bitmap.Bits()), bitmap.RowPitch());
}

std::vector<Needle> MarkerNeedles() {
  const ArtResources art;
  std::vector<Needle> needles;
  const auto add = [&](std::span<const int> ids, int tolerance, Point toAnchor) {
    for (const int id : ids) {
      const Bitmap picture = art.LoadBitmap(id);
      const double pixels = static_cast<double>(picture.Width()) * picture.Height();
      const double bound = 3.0 * tolerance * tolerance * pixels + kRoundingSlack * 3.0 * 255.0 * 255.0 * pixels;
      needles.push_back({StoredRows(picture).clone(), tolerance, bound, toAnchor});
    }
  };
  add(kPrimaryMarkerIds, kPrimaryMarkerTolerance, {0, 0});
  add(kSecondaryMarkerAIds, kSecondaryMarkerTolerance, {0, 0});
  add(kSecondaryMarkerBIds, kSecondaryMarkerTolerance, kSecondaryMarkerBToAnchor);
  return needles;
}

// Whether every channel of the needle laid with its stored row 0 on the haystack's stored row
// `row`, its first column on `column`, lies within the needle's tolerance.
bool Confirmed(const cv::Mat& haystack, const Needle& needle, int column, int row) {
  const int bytes = 3 * needle.picture.cols;
  for (int k = 0; k < needle.picture.rows; ++k) {
    const uint8_t* h = haystack.ptr<uint8_t>(row + k) + 3 * column;
    const uint8_t* n = needle.picture.ptr<uint8_t>(k);
    for (int i = 0; i < bytes; ++i) {
      if (std::abs(h[i] - n[i]) > needle.tolerance) return false;
    }
  }
  return true;
}

// The centre of the needle's first confirmed place in the haystack, counted from its top-left
// corner; nothing when no place is confirmed.
std::optional<Point> FirstMatch(const cv::Mat& haystack, const Needle& needle, cv::Mat& scores) {
  cv::matchTemplate(haystack, needle.picture, scores, cv::TM_SQDIFF);
  double least = 0.0;
  cv::minMaxLoc(scores, &least);
  if (least > needle.bound) return std::nullopt;
  // Stored rows run bottom-up: the last row of scores holds the places of the top row.
  for (int row = scores.rows - 1; row >= 0; --row) {
    const float* score = scores.ptr<float>(row);
    for (int column = 0; column < scores.cols; ++column) {
      if (score[column] > needle.bound || !Confirmed(haystack, needle, column, row)) continue;
      const int top = haystack.rows - needle.picture.rows - row;
      return Point{column + needle.picture.cols / 2, top + needle.picture.rows / 2};
    }
  }
  return std::nullopt;
}

void OpenCvMarkerSearch(benchmark::State& state, WindowSize size, int phase, bool present) {
  cv::setNumThreads(1);
  const Rect area = SearchRectangle(phase, size.width, size.height, {});
  const GameSnapshot snapshot =
      present ? SnapshotOf(SetupOn(StartKind::kStart), size, FrameWithAnchorNear(area, size))
              : SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size), true);
  const StillDesktop desktop(snapshot.screen.Clone(), size.width, size.height, BrowserLook{}.title);
  const std::vector<Needle> needles = MarkerNeedles();
  Bitmap piece;
  cv::Mat scores;
  std::optional<Point> anchor;
  std::string error;
  for (auto _ : state) {
    // The window lies at the screen's top-left corner: window and screen coordinates agree.
    desktop.CaptureScreenInto(piece, area.left, area.top, area.right - area.left + 1, area.bottom - area.top + 1);
    const cv::Mat haystack = StoredRows(piece);
    anchor.reset();
    for (const Needle& needle : needles) {
      if (const std::optional<Point> found = FirstMatch(haystack, needle, scores)) {
        anchor = Point{area.left + found->x + needle.toAnchor.x, area.top + found->y + needle.toAnchor.y};
        break;
      }
    }
    benchmark::DoNotOptimize(anchor);
    if (error.empty()) error = SearchAnswerError(anchor, present, snapshot);
  }
  if (!error.empty()) state.SkipWithError(error.c_str());
  state.SetLabel(anchor ? "anchor " + Describe(*anchor) : "none found");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (area.right - area.left + 1) *
                          (area.bottom - area.top + 1));
}

const bool kRegistered = [] {
  for (const WindowSize& size : kWindowSizes) {
    for (int phase = kFirstSearchPhase; phase <= kLastSearchPhase; ++phase) {
      for (const bool present : {false, true}) {
        const std::string name = "BM_OpenCvMarkerSearch/" + size.Name() + "/" + std::to_string(phase) +
                                 (present ? "/present" : "/absent");
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
          OpenCvMarkerSearch(state, size, phase, present);
        })->Unit(benchmark::kMicrosecond);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace zephyrin::bench
