#!/usr/bin/env python3
"""Reads bench/run's rounds and prints the medians of each program and, for each pair, the
median of the per-round ratios with a bootstrap 95 % range (resampled rounds, fixed seed).
argv[1] is the folder of results, one file a program, a line a round:
ROUND MAPPED_MS PAINTED_MS PEAK_KIB PRIVATE_DIRTY_KIB."""
import os
import random
import statistics
import sys

METRICS = ["mapped ms", "painted ms", "peak KiB", "private dirty KiB"]
NAMES = {
    "xlib": "raw Xlib window (the X server's floor)",
    "qgui": "QGuiApplication + one raster window",
    "qwidget": "QApplication + one empty QWidget",
    "bare": "bare Qt window, same 8 controls",
    "zol": "ZOL",
    "zol_again": "ZOL again (the noise row)",
    "usage": "ZOL usage box",
    "win32_bare": "bare Win32 window, 8 controls (Wine)",
    "zol_exe": "zol.exe (Wine)",
}
# (numerator, denominator, targets by metric: the median and the range's upper end at most)
PAIRS = [
    ("zol_again", "zol", {}),
    ("zol", "bare", {"mapped ms": (0.97, 1.0), "painted ms": (0.97, 1.0), "peak KiB": (1.0, None)}),
    ("usage", "zol", {"mapped ms": (1.05, None), "painted ms": (1.05, None)}),
    ("zol_exe", "win32_bare", {"mapped ms": (1.10, None), "painted ms": (1.10, None)}),
    ("bare", "qwidget", {}),
    ("qwidget", "qgui", {}),
]


def read(folder):
    data = {}
    for name in NAMES:
        rows = {}
        path = os.path.join(folder, name)
        if os.path.exists(path):
            for line in open(path):
                parts = line.split()
                if len(parts) == 5:
                    rows[int(parts[0])] = [float(v) for v in parts[1:]]
        data[name] = rows
    return data


def bootstrap(ratios, rng, resamples=4000):
    medians = sorted(statistics.median(rng.choices(ratios, k=len(ratios))) for _ in range(resamples))
    return medians[int(0.025 * resamples)], medians[int(0.975 * resamples) - 1]


def main():
    data = read(sys.argv[1])
    rounds = int(sys.argv[2])
    print(f"\nmedians of {rounds} rounds")
    print(f"{'program':42} " + " ".join(f"{m:>17}" for m in METRICS))
    for name, label in NAMES.items():
        rows = list(data[name].values())
        if not rows:
            print(f"{label:42} (no run succeeded)")
            continue
        medians = [statistics.median(r[i] for r in rows) for i in range(4)]
        print(f"{label:42} " + " ".join(f"{v:17.1f}" for v in medians) +
              (f"   ({rounds - len(rows)} failed)" if len(rows) < rounds else ""))
    rng = random.Random(20261222)
    print("\nratios, median of the per-round ratios [bootstrap 95 % range]")
    for top, bottom, targets in PAIRS:
        common = sorted(set(data[top]) & set(data[bottom]))
        if len(common) < 2:
            print(f"{NAMES[top]} / {NAMES[bottom]}: too few rounds")
            continue
        print(f"{NAMES[top]} / {NAMES[bottom]}")
        for i, metric in enumerate(METRICS):
            ratios = [data[top][r][i] / data[bottom][r][i] for r in common if data[bottom][r][i] > 0]
            median = statistics.median(ratios)
            low, high = bootstrap(ratios, rng)
            verdict = ""
            if metric in targets:
                most, upper = targets[metric]
                met = median <= most and (upper is None or high <= upper)
                verdict = f"  target at most {most}" + (f", range to {upper}" if upper else "") + \
                    (": met" if met else ": NOT met")
            print(f"  {metric:18} {median:6.3f} [{low:6.3f}, {high:6.3f}]{verdict}")


if __name__ == "__main__":
    main()
