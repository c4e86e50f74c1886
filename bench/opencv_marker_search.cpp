// The peer: the same marker pictures searched in the same rectangles of the same snapshots with
// OpenCV's template matching (sum of squared differences, then the minimum), one thread. The
// pictures are tried in the reader's order and the search stops at the first one found: exact
// pictures when the minimum is 0, the primary ones within the reader's tolerance of 35 per channel
// (bounded here by its square sum).
//
//   BM_OpenCvMarkerSearch/<w>x<h>/<p>/<case>   the counterpart of BM_SearchPhase/<w>x<h>/<p>/<case>
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

#include "bench/game_frames.h"
#include "recognition/marker_search.h"
#include "recognition/search_phase.h"

namespace zephyrin::bench {
namespace {

struct Needle {
  cv::Mat picture;  // upside down, as the snapshot's rows are stored
  double limit;     // the largest square sum that counts as found
};

// A bottom-up 24-bit bitmap as an OpenCV picture over the same bytes: row r is stored row r.
cv::Mat StoredRows(const Bitmap& bitmap) {
  return cv::Mat(bitmap.Height(), bitmap.Width(), CV_8UC3, const_cast<uint8_t*>(bitmap.Bits()), bitmap.RowPitch());
}

std::vector<Needle> MarkerNeedles() {
  ArtResources art;
  std::vector<Needle> needles;
  const auto add = [&](std::span<const int> ids, int tolerance) {
    for (const int id : ids) {
      const Bitmap picture = art.LoadBitmap(id);
      const double pixels = static_cast<double>(picture.Width()) * picture.Height();
      needles.push_back({StoredRows(picture).clone(), 3.0 * tolerance * tolerance * pixels + 0.5});
    }
  };
  add(kPrimaryMarkerIds, kPrimaryMarkerTolerance);
  add(kSecondaryMarkerAIds, 0);
  add(kSecondaryMarkerBIds, 0);
  return needles;
}

void OpenCvMarkerSearch(benchmark::State& state, WindowSize size, int phase, bool present) {
  cv::setNumThreads(1);
  const Rect area = SearchRectangle(phase, size.width, size.height, {});
  const GameSnapshot snapshot =
      present ? SnapshotOf(SetupOn(StartKind::kStart), size, FrameWithAnchorNear(area, size))
              : SnapshotOf(SetupOn(StartKind::kBoard), size, CentredFrame(size), true);
  const std::vector<Needle> needles = MarkerNeedles();
  const cv::Mat stored = StoredRows(snapshot.screen);
  // The rectangle's rows counted from the bottom, as they are stored.
  const cv::Mat haystack = stored(cv::Rect(area.left, snapshot.screen.Height() - 1 - area.bottom,
                                           area.right - area.left + 1, area.bottom - area.top + 1));
  cv::Mat scores;
  bool found = false;
  for (auto _ : state) {
    found = false;
    for (const Needle& needle : needles) {
      cv::matchTemplate(haystack, needle.picture, scores, cv::TM_SQDIFF);
      double least = 0.0;
      cv::minMaxLoc(scores, &least);
      if (least <= needle.limit) {
        found = true;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(found ? "found" : "none found");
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
