#!/usr/bin/env python3
"""Frames per second of the world scene drawn at 1280x720 with software GL (offscreen, llvmpipe),
and the time from launch to the first drawn frame. Each figure is the median of a few runs."""
import statistics
import subprocess
import sys
import tempfile
import time

GAME = sys.argv[1] if len(sys.argv) > 1 else "build/default/app/game/fishing"
RUNS = 3
FRAMES = 600


def run(frames, folder):
    start = time.perf_counter()
    subprocess.run([GAME, "--screenshot", f"{folder}/shot.png", "--frames", str(frames), "--seed", "1",
                    "--data-dir", folder], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    with tempfile.TemporaryDirectory() as folder:
        first = statistics.median(run(1, folder) for _ in range(RUNS))
        long = statistics.median(run(FRAMES, folder) for _ in range(RUNS))
    fps = (FRAMES - 1) / max(long - first, 1e-9)
    print(f"launch to first drawn frame: {first * 1000:.0f} ms (median of {RUNS})")
    print(f"frames per second at 1280x720, software GL: {fps:.1f} (median of {RUNS} runs of {FRAMES})")


if __name__ == "__main__":
    main()
