#!/usr/bin/env python3
"""Checks a JSON report of zephyrin_bench and prints the ratios that matter.

  bench_report.py smoke BENCH RESULTS.json [--without-peer]
      runs the benchmark program BENCH once, every benchmark briefly (its JSON report to RESULTS.json),
      and fails when a benchmark reported an error or one the ratio table needs did not run (the
      OpenCV peer's left out with --without-peer); times are never judged
  bench_report.py ratios RESULTS.json [--listed NAMES]
      the same checks on a report, then the medians and the ratios; with NAMES (a file of the
      benchmark names a filtered run selected, one a line) only the table's benchmarks named there
      must have run

Exits 1 on a failed check, after saying which benchmark failed and why. A benchmark that gets a
wrong answer reports an error (SkipWithError), yet the program still exits 0: hence this check.
"""
import argparse
import json
import subprocess
import sys

# The window sizes, phases and cases the benchmarks are registered for; written out here so that a
# benchmark that is no longer registered shows as missing.
SIZES = ("1280x1024", "1920x1080")
PHASES = range(1, 7)
CASES = ("absent", "present")
SCALE_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def table_names(with_peer=True):
    names = []
    for size in SIZES:
        names += [f"BM_LockedTick/{size}", f"BM_MemcpySnapshot/{size}"]
        for phase in PHASES:
            for case in CASES:
                names.append(f"BM_SearchPhase/{size}/{phase}/{case}")
                if with_peer:
                    names.append(f"BM_OpenCvMarkerSearch/{size}/{phase}/{case}")
    return names


def cpu_times(runs):
    """The CPU time of each benchmark in microseconds: its median, or its one run without repetitions."""
    times = {}
    for run in runs:
        if run.get("error_occurred"):
            continue
        single = run.get("run_type") == "iteration" and run.get("repetitions", 1) == 1
        if single or run.get("aggregate_name") == "median":
            times[run["run_name"]] = run["cpu_time"] * SCALE_TO_US[run["time_unit"]]
    return times


def failures(runs, expected):
    """Lines that say what went wrong: benchmarks that reported an error, expected ones without a time."""
    lines = []
    errors = {}
    for run in runs:
        if run.get("error_occurred"):
            errors.setdefault(run["run_name"], run.get("error_message", ""))
    lines += [f"ERROR {name}: {message}" for name, message in errors.items()]
    times = cpu_times(runs)
    lines += [f"MISSING {name}: no time reported" for name in expected if name not in times and name not in errors]
    return lines


def print_ratios(times):
    print("\n== medians of CPU time (microseconds) and ratios")
    for size in SIZES:
        tick, copy = times.get(f"BM_LockedTick/{size}"), times.get(f"BM_MemcpySnapshot/{size}")
        if tick is None or copy is None:
            continue
        print(f"{size}: LockedTick {tick:.1f} us, MemcpySnapshot {copy:.1f} us, "
              f"LockedTick / MemcpySnapshot = {tick / copy:.2f}")
        print(f"{size}: monitoring CPU share (one look per 500 ms): {100 * tick / 500e3:.4f} % of one core")
    for size in SIZES:
        for phase in PHASES:
            for case in CASES:
                ours, peer = times.get(f"BM_SearchPhase/{size}/{phase}/{case}"), \
                    times.get(f"BM_OpenCvMarkerSearch/{size}/{phase}/{case}")
                if ours is None or peer is None:
                    continue
                print(f"{size} phase {phase} {case:7}: SearchPhase {ours:9.1f} us, "
                      f"OpenCvMarkerSearch {peer:10.1f} us, OpenCv / ours = {peer / ours:6.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=("smoke", "ratios"))
    parser.add_argument("files", nargs="+", metavar="BENCH RESULTS.json | RESULTS.json")
    parser.add_argument("--without-peer", action="store_true")
    parser.add_argument("--listed")
    args = parser.parse_args()
    if len(args.files) != (2 if args.mode == "smoke" else 1):
        parser.error("smoke takes BENCH RESULTS.json, ratios takes RESULTS.json")
    results = args.files[-1]
    if args.mode == "smoke":
        # The smallest minimum time this library takes (seconds, a plain number before 1.8).
        run = subprocess.run([args.files[0], "--benchmark_min_time=0.001", f"--benchmark_out={results}",
                              "--benchmark_out_format=json"])
        if run.returncode != 0:
            print(f"bench: {args.files[0]} exited with {run.returncode}", file=sys.stderr)
            return 1

    runs = json.load(open(results))["benchmarks"]
    expected = table_names(with_peer=not args.without_peer)
    if args.listed:
        listed = set(open(args.listed).read().split())
        expected = [name for name in expected if name in listed]
    problems = failures(runs, expected)
    if args.mode == "ratios":
        print_ratios(cpu_times(runs))
    for line in problems:
        print(line, file=sys.stderr)
    if problems:
        print(f"bench: {len(problems)} benchmark(s) failed or did not run", file=sys.stderr)
        return 1
    print(f"bench: {len(runs)} results without an error; the {len(expected)} benchmarks of the ratio table "
          "expected ran")
    return 0


if __name__ == "__main__":
    sys.exit(main())
