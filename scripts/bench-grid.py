#!/usr/bin/env python3
"""`fishing-sheets grid` beside Python's csv and json modules doing the same job on the same page:
each reads the page, splits it and prints the JSON grid (to /dev/null). Reports the wall time from
start to exit and the peak resident memory of each, the median of a few runs.

Usage: scripts/bench-grid.py TOOL PAGE [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

PYTHON_JOB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bench-csv-python.py")


def run(command):
    """Wall seconds and peak resident bytes of one run of `command`."""
    with open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        process = subprocess.Popen(command, stdout=sink)
        _, status, usage = os.wait4(process.pid, 0)
        elapsed = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{command[0]} exited with {process.returncode}")
    return elapsed, usage.ru_maxrss * 1024


def measure(command, runs):
    results = [run(command) for _ in range(runs)]
    return statistics.median(r[0] for r in results), statistics.median(r[1] for r in results)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tool")
    parser.add_argument("page")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()

    size = os.path.getsize(args.page)
    ours = measure([args.tool, "grid", args.page], args.runs)
    python = measure([sys.executable, PYTHON_JOB, args.page], args.runs)
    print(f"sheet grid of a {size / 1e6:.1f} MB page: read, split, JSON out (median of {args.runs} runs)")
    for name, (seconds, peak) in (("fishing-sheets grid", ours), ("python csv + json", python)):
        print(f"  {name:20} {seconds * 1000:7.0f} ms   peak {peak / 1e6:7.1f} MB = {peak / size:4.1f}x the page")
    print(f"  fishing-sheets grid is {python[0] / ours[0]:.1f}x faster than Python")


if __name__ == "__main__":
    main()
