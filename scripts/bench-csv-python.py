#!/usr/bin/env python3
"""The job of `fishing-sheets grid` done with Python's csv and json modules, for comparison: reads
the page, builds the grid's columns (one more column than the widest row, one more row than there
are rows, None where a cell holds no text) and prints them with json.dumps.

Usage: scripts/bench-csv-python.py PAGE
"""
import csv
import io
import json
import sys


def main():
    with open(sys.argv[1], "rb") as page:
        data = page.read()
    rows = list(csv.reader(io.StringIO(data.decode("utf-8", "replace"), newline="")))
    width = max((len(row) for row in rows), default=0)
    columns = [[row[column] if column < len(row) else None for row in rows] + [None]
               for column in range(width + 1)]
    sys.stdout.write(json.dumps(columns, ensure_ascii=False, separators=(",", ":")))
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
