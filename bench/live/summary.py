#!/usr/bin/python3
"""The summary of a live run: per phase the CPU shares (% of one core) and Zephyrin's private memory,
the peer's share and the ratio, and the targets as plain facts.

    summary.py RESULTS

RESULTS holds one "key value" line per figure, as bench/live/run.sh writes them."""
import sys

PHASES = ("monitoring", "auto-play", "search")


def read_results(path):
    results = {}
    places = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            key, _, value = line.rstrip("\n").partition(" ")
            if key == "peer.place":
                place, _, count = value.partition(" ")
                places.append(f"{place} ({count}x)")
            else:
                results[key] = value
    return results, places


def main():
    results, places = read_results(sys.argv[1])
    number = lambda key: float(results[key])
    print(f"\n== Zephyrin.exe live under Wine: {results['run.build']}")
    print(f"   {results['run.seconds']} s per phase; load average before {results['run.load_before']}, "
          f"after {results['run.load_after']}")
    print(f"\n{'phase':<12}{'Zephyrin.exe':>14}{'Xvfb':>9}{'wineserver':>12}{'private (median, peak)':>26}")
    for phase in PHASES:
        print(f"{phase:<12}{number(phase + '.zephyrin'):>12.2f} %{number(phase + '.xvfb'):>7.2f} %"
              f"{number(phase + '.wineserver'):>10.2f} %{number(phase + '.private_kib') / 1024:>12.1f} MB,"
              f"{number(phase + '.private_peak_kib') / 1024:>6.1f} MB")
    print("   CPU: seconds per wall second, % of one core (user + system time from /proc/PID/stat)")
    print("   private: resident anonymous memory and swap (RssAnon + VmSwap), what Wine answers as the")
    print("   program's private bytes; sampled every 0.3 s")
    print("   Xvfb and wineserver serve every client: the game's drawing, and while monitoring the peer's grabs")

    zephyrin, peer = number("monitoring.zephyrin"), number("monitoring.peer")
    ratio = peer / zephyrin if zephyrin > 0 else float("inf")
    print(f"\npeer (Python, XGetImage of the game's window and cv2.matchTemplate every 500 ms, "
          f"{results['peer.threads']} OpenCV threads), run beside Zephyrin over the same {results['monitoring.seconds']} s:")
    print(f"   {peer:.2f} % of one core, private {number('monitoring.peer_private_kib') / 1024:.1f} MB; "
          f"grab {results['peer.grab_ms']} ms, match {results['peer.match_ms']} ms on average")
    print(f"   found the {results['peer.marker']} marker in {results['peer.found']} of its {results['peer.grabs']} grabs "
          f"of the {results['peer.window']} window (warm-up included), at {', '.join(places)}; "
          f"the game shows it at {results['peer.expected']}")
    print(f"   peer / Zephyrin.exe while monitoring: {ratio:.1f}")
    print(f"auto-play: the game received {results['auto-play.presses']} presses while measured "
          f"({results['auto-play.clicks']} clicks, {results['auto-play.shots']} shots); "
          f"the whole run: {results['auto-play.game']}")
    print(f"search: the message field read \"{results['search.message']}\"")

    targets = [
        ("monitoring: Zephyrin.exe < 1 %", zephyrin, zephyrin < 1.0),
        (f"monitoring: Zephyrin.exe <= peer / 50 = {peer / 50:.2f} %", zephyrin, zephyrin <= peer / 50),
        ("auto-play:  Zephyrin.exe < 2 %", number("auto-play.zephyrin"), number("auto-play.zephyrin") < 2.0),
        ("search:     Zephyrin.exe < 2 %", number("search.zephyrin"), number("search.zephyrin") < 2.0),
    ]
    print("\n== targets")
    for name, value, met in targets:
        print(f"{name:<46}{value:>7.2f} %   {'met' if met else 'not met'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
