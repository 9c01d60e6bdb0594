#!/usr/bin/env python3
"""Times Python's csv module over the page that bench/sheets_bench splits, for comparison.

Usage: scripts/bench-csv-python.py PAGE [--repeat N]
"""
import argparse
import csv
import io
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("page")
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()

    with open(args.page, "rb") as page:
        data = page.read()
    best = None
    for _ in range(args.repeat):
        start = time.perf_counter()
        rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    megabytes = len(data) / 1e6
    print(f"python csv.reader  {best * 1000:10.0f} ms  {megabytes / best:8.1f} MB/s"
          f"  ({len(rows)} rows, {megabytes:.1f} MB, best of {args.repeat})")


if __name__ == "__main__":
    main()
