#!/usr/bin/env python3
"""Whole-process figures of Витковед beside a minimal Qt Widgets window.

usage: process_bench.py --build DIR [--runs N] [--seconds S] [--json OUT]

Runs bench_vitkoved (the real windows with a probe) and bench_baseline_window
from DIR/bench in turn, N times each, on the display in $DISPLAY (scripts/bench
starts Xvfb for it), and prints medians:
  start-up      launch to the first timer tick shown on the screen;
  memory        peak resident memory (VmHWM) after S seconds idle;
  idle          processor time over S seconds with the main window alone;
  About open    processor time over S seconds with the About window open,
                opened through the main window's About command;
  sheet open    peak resident memory and processor time over S seconds with
                tests/data/threewindings.vitkoved open and the winding sheet
                shown beside it, following the ticks; the same with
                tests/data/threerectifiers.vitkoved, whose sheet also shows
                three rectifiers;
  report        wall time of `vitkoved --report` on that file, launch to exit,
                beside the minimal window's start-up to its first paint.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import report  # noqa: E402


def run_probe(program, args, timeout):
    launched = time.monotonic_ns()  # CLOCK_MONOTONIC, as the probe's figures
    done = subprocess.run([program] + args, capture_output=True, text=True, timeout=timeout,
                          check=False)
    figures = {}
    for line in done.stdout.splitlines():
        name, sep, value = line.partition("=")
        if sep:
            figures[name] = float(value)
    if done.returncode != 0 or "idle_cpu_s" not in figures:
        sys.exit(f"{os.path.basename(program)} failed ({done.returncode}):\n{done.stderr}")
    figures["startup_ms"] = (figures["first_tick_ns"] - launched) / 1e6
    figures["shown_ms"] = (figures["window_shown_ns"] - launched) / 1e6
    figures["idle_pct"] = 100 * figures["idle_cpu_s"] / figures["idle_wall_s"]
    if "open_cpu_s" in figures:
        figures["open_pct"] = 100 * figures["open_cpu_s"] / figures["open_wall_s"]
    return figures


def run_report(program, design, timeout):
    """Wall time of one report, ms: the whole process, launch to exit."""
    with tempfile.TemporaryDirectory() as folder:
        launched = time.monotonic_ns()
        done = subprocess.run([program, "--report", design, os.path.join(folder, "report.pdf")],
                              capture_output=True, text=True, timeout=timeout, check=False)
        ended = time.monotonic_ns()
    if done.returncode != 0:
        sys.exit(f"{os.path.basename(program)} --report failed ({done.returncode}):\n{done.stderr}")
    return {"report_ms": (ended - launched) / 1e6}


def ratio_row(label, unit, real, base, limit):
    ratio = real / base
    return (label, f"{real:.1f} {unit}", f"{base:.1f} {unit}", f"{ratio:.2f}",
            f"≤ {limit:.2f} ×" if limit else "—", ratio <= limit if limit else None)


def cpu_row(label, real, base, limit):
    ratio = f"{real / base:.1f}" if base > 0 else "—"
    return (label, f"{real:.3f} %", f"{base:.3f} %", ratio, f"< {limit} %", real < limit)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--json")
    opts = parser.parse_args()

    real_program = os.path.join(opts.build, "bench", "bench_vitkoved")
    base_program = os.path.join(opts.build, "bench", "bench_baseline_window")
    vitkoved = os.path.join(opts.build, "app", "vitkoved")
    data = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "data")
    design = os.path.join(data, "threewindings.vitkoved")
    rectified = os.path.join(data, "threerectifiers.vitkoved")
    seconds = str(opts.seconds)
    timeout = 3 * opts.seconds + 60
    real, base, sheet, rectifiers, reports = [], [], [], [], []
    for run in range(opts.runs):
        # Alternate the order so that a slow drift of the machine favours neither.
        pair = [("real", real_program, ["--idle", seconds, "--open", seconds], real),
                ("base", base_program, ["--idle", seconds], base)]
        if run % 2:
            pair.reverse()
        for _, program, args, into in pair:
            into.append(run_probe(program, args, timeout))
        for into, file in ((sheet, design), (rectifiers, rectified)):
            into.append(run_probe(real_program, ["--idle", "2", "--open", seconds, "--window",
                                                 "sheet", "--file", file], timeout))
        reports.append(run_report(vitkoved, design, timeout))
        print(f"run {run + 1}/{opts.runs}: start-up {real[-1]['startup_ms']:.0f} ms "
              f"(baseline {base[-1]['startup_ms']:.0f} ms)", file=sys.stderr)

    def med(runs, key):
        return statistics.median(r[key] for r in runs)

    seconds_label = f"{opts.seconds:g} s"
    rows = [
        ratio_row("start-up to first tick shown", "ms", med(real, "startup_ms"),
                  med(base, "startup_ms"), 1.25),
        ratio_row("start-up to window shown (info)", "ms", med(real, "shown_ms"),
                  med(base, "shown_ms"), None),
        # Against the launch to the first paint: the first tick of either
        # program waits a whole second of its timer, which a report does not.
        ratio_row("vitkoved --report, launch to exit", "ms", med(reports, "report_ms"),
                  med(base, "shown_ms"), 1.5),
        ratio_row("peak resident memory", "MiB", med(real, "vmhwm_kb") / 1024,
                  med(base, "vmhwm_kb") / 1024, 1.15),
        ratio_row("peak resident, About opened (info)", "MiB",
                  med(real, "open_vmhwm_kb") / 1024, med(base, "vmhwm_kb") / 1024, None),
        ratio_row("peak resident, winding sheet opened (info)", "MiB",
                  med(sheet, "open_vmhwm_kb") / 1024, med(base, "vmhwm_kb") / 1024, None),
        cpu_row(f"processor, {seconds_label} idle", med(real, "idle_pct"),
                med(base, "idle_pct"), 0.2),
        cpu_row(f"processor, {seconds_label} About open", med(real, "open_pct"),
                med(base, "idle_pct"), 1),
        # Each tick works the sheet and its idle current out afresh.
        cpu_row(f"processor, {seconds_label} winding sheet open", med(sheet, "open_pct"),
                med(base, "idle_pct"), 0.5),
        # A rectifier is worked out again only when what feeds it changes.
        cpu_row(f"processor, {seconds_label} sheet open, three rectifiers",
                med(rectifiers, "open_pct"), med(base, "idle_pct"), 0.5),
    ]
    if opts.json:
        with open(opts.json, "w", encoding="utf-8") as f:
            json.dump({"runs": opts.runs, "seconds": opts.seconds, "rows": rows,
                       "real": real, "baseline": base, "sheet": sheet,
                       "rectifiers": rectifiers, "reports": reports},
                      f, indent=1)
    else:
        report.print_table(rows)


if __name__ == "__main__":
    main()
