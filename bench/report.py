#!/usr/bin/env python3
"""Prints the figures of calc_bench and process_bench.py as one table.

usage: report.py CALC_JSON PROCESS_JSON
CALC_JSON is calc_bench's --benchmark_out (JSON, with repetitions: medians are
read); PROCESS_JSON is what process_bench.py --json wrote.
"""

import json
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# (label, benchmark, baseline benchmark or None, limit in ns or None)
CALC = [
    ("ParseNumber, one text", "ParseNumber", "ParseNumber_strtod", None),
    ("NumberToText, one value", "NumberToText", "NumberToText_snprintf", None),
    ("TextToNumber, one text", "TextToNumber", "TextToNumber_strtod", None),
    ("FormatFixed, one text", "FormatFixed", "FormatFixed_strtod_snprintf", None),
    ("RecalcPower, ten rows", "RecalcPower_10rows", None, None),
    ("RecalcWindings, ten rows", "RecalcWindings_10rows", None, 2000.0),
    ("Winding sheet with idle current, eleven", "BuildWindingSheet_11windings", None, 20000.0),
    ("Winding sheet, eleven, compensated", "BuildWindingSheet_11windings_compensated", None,
     20000.0),
    ("Winding sheet, eleven, on a toroid", "BuildWindingSheet_11windings_toroid", None, 20000.0),
    ("Lightest core that fits, eleven", "SuggestFittingCore_11windings", None, 20e6),
    ("Lightest core that keeps cool, all hot", "SuggestFittingCore_11windings_hot", None, 20e6),
    ("Rectifier steady state, bridge 3 A 4700 µF", "SimulateRectifier_bridge_3A", None, 1e6),
    ("Rectifier steady state, bridge 1 mA 4700 µF", "SimulateRectifier_bridge_1mA", None, 1e6),
    ("Winding for 13.8 V at 3 A, bridge", "FillForRectifier_bridge_13V8_3A", None, 300e6),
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
    for label, name, base, limit in CALC:
        figure = medians[name]
        if base:
            baseline = medians[base]
            ratio = figure / baseline
            rows.append((label, fmt_ns(figure), fmt_ns(baseline), f"{ratio:.2f}", "≤ 1.00 ×",
                         ratio <= 1.0))
        else:
            met = None if limit is None else figure < limit
            target = "—" if limit is None else f"< {fmt_ns(limit)}"
            rows.append((label, fmt_ns(figure), "—", "—", target, met))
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
