#!/usr/bin/env python3
"""Prints the figures of calc_bench and process_bench.py as one table.

usage: report.py CALC_JSON PROCESS_JSON
CALC_JSON is calc_bench's --benchmark_out (JSON, with repetitions: medians are
read); PROCESS_JSON is what process_bench.py --json wrote.
"""

import json
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (label, benchmark, baseline benchmark of the same run, or a tuple of them
# whose longest is the baseline, or None; the largest ratio to it or None).
# On a shared machine a time swings by a fifth from run to run while a ratio
# of two figures of one run holds: the number texts and the winding sizing
# stand against the C library doing the same reads and writes, and each
# larger piece of work against the one it is made of. The ratios keep the
# absolute targets these replaced: the sheet 20 µs and a rectifier 1 ms
# against the sizing's 2 µs, a core search 20 ms against the sheet's 20 µs, a
# fill 300 ms against the rectifier's 1 ms; the search of a core and a flux
# density within 10 × the longest search of a core alone.
SHEET = "BuildWindingSheet_11windings"
SIZING = "RecalcWindings_10rows"
RECTIFIER = "SimulateRectifier_bridge_3A"
COOL_SEARCHES = ("SuggestFittingCore_11windings", "SuggestFittingCore_11windings_hot")
CALC = [
    ("ParseNumber, one text", "ParseNumber", "ParseNumber_strtod", 1.0),
    ("NumberToText, one value", "NumberToText", "NumberToText_snprintf", 1.0),
    ("TextToNumber, one text", "TextToNumber", "TextToNumber_strtod", 1.0),
    ("FormatFixed, one text", "FormatFixed", "FormatFixed_strtod_snprintf", 1.0),
    ("RecalcPower, ten rows", "RecalcPower_10rows", None, None),
    ("RecalcWindings, ten rows", "RecalcWindings_10rows", "RecalcWindings_10rows_strtod_snprintf",
     1.0),
    ("Winding sheet with idle current, eleven", SHEET, "RecalcWindings_10rows", 10.0),
    ("Winding sheet, eleven, compensated", "BuildWindingSheet_11windings_compensated",
     "RecalcWindings_10rows", 10.0),
    ("Winding sheet, eleven, with the safety check", "BuildWindingSheet_11windings_safety",
     "BuildWindingSheet_11windings", 1.5),
    ("Winding sheet, eleven, with its protection", "BuildWindingSheet_11windings_protection",
     "BuildWindingSheet_11windings", 2.0),
    ("Winding sheet, eleven, with the mains' ends", "BuildWindingSheet_11windings_deviation",
     SHEET, 3.0),
    ("Winding sheet, eleven, on a toroid", "BuildWindingSheet_11windings_toroid",
     "RecalcWindings_10rows", 10.0),
    ("Winding sheet, eleven, primary kept, paper", "BuildWindingSheet_11windings_kept",
     "RecalcWindings_10rows", 10.0),
    ("Lightest core that fits, eleven", "SuggestFittingCore_11windings", SHEET, 1000.0),
    ("Lightest core that keeps cool, all hot", "SuggestFittingCore_11windings_hot", SHEET, 1000.0),
    ("Core and flux density, eleven", "SuggestCoreAndInduction_11windings", COOL_SEARCHES, 10.0),
    ("Core and flux density, none within 26 °C", "SuggestCoreAndInduction_11windings_cold",
     COOL_SEARCHES, 10.0),
    ("Rectifier steady state, bridge 3 A 4700 µF", RECTIFIER, SIZING, 500.0),
    ("Rectifier steady state, bridge 1 mA 4700 µF", "SimulateRectifier_bridge_1mA", SIZING, 500.0),
    ("Winding for 13.8 V at 3 A, bridge", "FillForRectifier_bridge_13V8_3A", RECTIFIER, 300.0),
    ("Supply in one step, 13.8 V 3 A", "DesignSupply_13V8_3A", "SuggestCoreAndInduction_supply",
     30.0),
    ("Core and flux density on a toroid's series", "DesignOfKind_toroid_three",
     "SuggestCoreAndInduction_three", 10.0),
]


def calc_medians(path):
    """ns per item (or per iteration when no items are counted), median of the repetitions."""
    with open(path, encoding="utf-8") as f:
        runs = json.load(f)["benchmarks"]
    medians = {}
    plain = {}
    for run in runs:
        name = run.get("run_name", run["name"])
        if "items_per_second" in run:
            ns = 1e9 / run["items_per_second"]
        else:
            ns = run["cpu_time"] * UNIT_NS[run["time_unit"]]
        if run.get("aggregate_name") == "median":
            medians[name] = ns
        elif run.get("run_type", "iteration") == "iteration":
            plain.setdefault(name, []).append(ns)
    for name, values in plain.items():
        if name not in medians:
            values.sort()
            medians[name] = values[len(values) // 2]
    return medians


def fmt_ns(ns):
    if ns >= 1e6:
        return f"{ns / 1e6:.2f} ms"
    return f"{ns / 1000:.2f} µs" if ns >= 1000 else f"{ns:.1f} ns"


def calc_rows(path):
    medians = calc_medians(path)
    rows = []
    for label, name, base, most in CALC:
        figure = medians[name]
        if base:
            baseline = (max(medians[b] for b in base) if isinstance(base, tuple)
                        else medians[base])
            ratio = figure / baseline
            rows.append((label, fmt_ns(figure), fmt_ns(baseline), f"{ratio:.2f}",
                         f"≤ {most:.2f} ×", ratio <= most))
        else:
            rows.append((label, fmt_ns(figure), "—", "—", "—", None))
    return rows


def print_table(rows):
    header = ("name", "figure", "baseline", "ratio", "target", "met?")
    cells = [header] + [
        (r[0], r[1], r[2], r[3], r[4], "—" if r[5] is None else ("yes" if r[5] else "NO"))
        for r in rows
    ]
    widths = [max(len(row[i]) for row in cells) for i in range(len(header))]
    for n, row in enumerate(cells):
        print("  ".join(c.ljust(w) if i == 0 else c.rjust(w)
                        for i, (c, w) in enumerate(zip(row, widths))).rstrip())
        if n == 0:
            print("  ".join("-" * w for w in widths))
    judged = [r for r in rows if r[5] is not None]
    print(f"\n{sum(1 for r in judged if r[5])} of {len(judged)} targets met")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    rows = calc_rows(argv[1])
    with open(argv[2], encoding="utf-8") as f:
        rows += [tuple(r) for r in json.load(f)["rows"]]
    print_table(rows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
