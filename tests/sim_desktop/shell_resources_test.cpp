/*
 * Checks that the simulated shell answers downloads from the table filled by Serve and logs what
 * it is asked to do, and that the simulated resources hand out bitmaps a caller may change freely.
 * The fakes are filled through SimDesktop, used through the Shell and Resources interfaces, and
 * then read back.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace zephyrin {
namespace {

TEST(SimShell, RecordsAddressesAndSoundsAndServesDownloadsFromItsTable) {
  SimDesktop sim;
  Shell& shell = sim.shell;
  sim.shell.Serve("https://example.test/ticker.txt", "line one\n");
  sim.shell.Serve("https://example.test/broken", std::nullopt);
  shell.OpenUrl("https://example.test/games");
  shell.PlaySoundAsync("C:\\Zephyrin\\start.wav");

  EXPECT_EQ(shell.Download("https://example.test/ticker.txt", 5000), "line one\n");
  EXPECT_FALSE(shell.Download("https://example.test/broken", 5000));
  EXPECT_FALSE(shell.Download("https://example.test/unknown", 100));
  EXPECT_EQ(sim.shell.OpenedUrls(), std::vector<std::string>{"https://example.test/games"});
  EXPECT_EQ(sim.shell.PlayedSounds(), std::vector<std::string>{"C:\\Zephyrin\\start.wav"});
  EXPECT_EQ(sim.shell.Downloads().size(), 3u);
  // A request for an address that was not served is logged too, with its own timeout.
  EXPECT_EQ(sim.shell.Downloads()[2], (SimShell::DownloadRequest{"https://example.test/unknown", 100}));
}

TEST(SimResources, LoadBitmapReturnsIndependentCopies) {
  SimDesktop sim;
  Bitmap marker = Bitmap::Create(3, 2, 24);
  marker.TopRow(0)[0] = 42;
  sim.resources.Add(157, std::move(marker));
  const Resources& resources = sim.resources;
  Bitmap first = resources.LoadBitmap(157);
  ASSERT_TRUE(first);
  // Writes into the first copy only; the next load must still give 42.
  first.TopRow(0)[0] = 7;
  const Bitmap second = resources.LoadBitmap(157);
  EXPECT_EQ(second.TopRow(0)[0], 42);
  EXPECT_EQ(second.Width(), 3);
  EXPECT_FALSE(resources.LoadBitmap(999));
}

}  // namespace
}  // namespace zephyrin
