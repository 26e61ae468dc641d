"""Differential test of the three front ends that read CSV through the core:
mncalc --csv, the page's WebAssembly batch (in Node) and the Python package
(tervol.read_csv + tervol.methane_number), on a corpus written afresh from a
fixed seed (corpus.py); and the blend and raise limits with biogas in all
three.

    run.py --mncalc MNCALC --python VENV_PYTHON --node NODE --site SITE_DIR --work DIR

Checks: mncalc and the page write the same bytes and report the same row
problems; Python gives each row mncalc's status, methane numbers (as float32
bits), warning and properties; a text refused as a whole is refused by all
three with one message. Blend limits: the same limit, methane number, kind
and status.

mncalc comes from the release build, the Python from its virtual environment
(made by the release test python.wheel). Without them the test is skipped
(exit 77), and fails under CI=1.
"""
import argparse
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
SKIP = 77

# Pipeline gases in three units for the biogas limits, each with targets to
# keep (blend_limit) and to reach (raise_limit).
BLEND_BASES = [
    ({"CH4": 90, "C2H6": 6, "C3H8": 2, "N2": 1.5, "CO2": 0.5}, "volume"),
    ({"CH4": 84, "C2H6": 10, "C3H8": 4.5, "C4H10": 1.5}, "volume"),
    ({"CH4": 97.5, "C2H6": 1.2, "N2": 0.8, "CO2": 0.5}, "volume"),
    ({"CH4": 88.7, "C2H6": 6.7, "C3H8": 1.8, "C4H10": 0.6, "N2": 1.2, "CO2": 1.0}, "mol"),
    ({"CH4": 92, "C2H6": 4, "C3H8": 1, "H2": 3}, "mol"),
    ({"CH4": 80.5, "C2H6": 11.3, "C3H8": 4.2, "N2": 2.5, "CO2": 1.5}, "mass"),
    ({"CH4": 70, "C2H6": 15, "C3H8": 10, "C4H10": 5}, "mass"),
    ({"CH4": 99.9, "N2": 0.1}, "mass"),
]
BLEND_TARGETS = [(60, False), (70, False), (80, False), (95, False), (75, True), (85, True),
                 (99, True), (100, True), (150, True)]


def float_bits(text: str):
    """Bits of the float32 that an output cell holds; None for an empty one."""
    if text == "":
        return None
    return struct.unpack("<i", struct.pack("<f", float(text)))[0]


def split_records(text: str) -> list:
    """Records and fields of mncalc's output. Line ends LF, CR LF and CR; a
    field that starts with a quote (after blanks) runs to its closing quote,
    two quotes in it standing for one. A byte-order mark at the start is no
    part of the first field."""
    records, fields, field = [], [], []
    state = "start"
    i = 1 if text.startswith("\ufeff") else 0
    while i < len(text):
        c = text[i]
        i += 1
        if state == "quoted":
            if c != '"':
                field.append(c)
            elif text[i:i + 1] == '"':
                field.append('"')
                i += 1
            else:
                state = "after"
            continue
        if c in "\r\n":
            if c == "\r" and text[i:i + 1] == "\n":
                i += 1
            fields.append("".join(field))
            records.append(fields)
            fields, field, state = [], [], "start"
        elif c == ",":
            fields.append("".join(field))
            field, state = [], "start"
        elif state == "start" and c in " \t":
            pass
        elif state == "start" and c == '"':
            state = "quoted"
        else:
            state = "plain" if state == "start" else state
            field.append(c)
    if state == "quoted":
        # A row whose quote was never closed is written as it stands: its
        # result cells follow in the open field, read here as unquoted.
        fields += [cell for record in split_records("".join(field)) for cell in record]
        records.append(fields)
    elif fields or field or state != "start":
        fields.append("".join(field))
        records.append(fields)
    return records


class Failures:
    """Prints the first failures; counts them, and the texts and blends
    that had any."""

    def __init__(self) -> None:
        self.count = 0
        self.items = set()

    def __call__(self, item: str, what: str, detail: str) -> None:
        self.count += 1
        self.items.add(item)
        if self.count <= 40:
            print(f"FAIL {what}: {detail}")


def run_mncalc(mncalc: Path, work: Path, case: dict, corpus: Path) -> dict:
    out = work / "mncalc" / case["file"]
    command = [str(mncalc), "--csv", str(corpus / case["file"]), "-o", str(out), "-q",
               "--unit", case["unit"]]
    command += ["--normalize"] if case["normalize"] else []
    command += ["--properties"] if case["properties"] else []
    done = subprocess.run(command, capture_output=True)
    stderr = done.stderr.decode("utf-8", "replace").splitlines()
    return {"code": done.returncode, "stderr": stderr,
            "output": out.read_bytes() if out.exists() else b""}


def compare_batch(fail: Failures, case: dict, mncalc: dict, page: dict, python: dict) -> None:
    item = case["file"]
    name = f"{item} ({case['unit']}, normalize={case['normalize']}, " \
           f"properties={case['properties']})"
    messages = [line[len("mncalc: "):] for line in mncalc["stderr"]
                if line.startswith("mncalc: ")]
    if mncalc["code"] == 2:
        refusal = messages[0] if messages else ""
        if page["error"] != refusal:
            fail(item, name, f"mncalc refuses it with {refusal!r}, the page with "
                             f"{page['error']!r}")
        if python.get("error") != refusal:
            fail(item, name, f"mncalc refuses it with {refusal!r}, Python with "
                             f"{python.get('error')!r}")
        return
    # The page writes what mncalc writes: every row, or the rows before a
    # fault that stops the input.
    page_output = page["output"].encode("latin1")
    if page_output != mncalc["output"]:
        at = next((i for i, (a, b) in enumerate(zip(page_output, mncalc["output"])) if a != b),
                  min(len(page_output), len(mncalc["output"])))
        shown = slice(max(0, at - 40), at + 80)
        fail(item, name, f"the page writes {page_output[shown]!r}, mncalc "
                         f"{mncalc['output'][shown]!r} (byte {at})")
    # mncalc's hint at its option --normalize is its own.
    row_problems = [re.sub(r" \(--normalize [^)]*\)$", "", m) for m in messages
                    if re.match(r"line \d+: ", m)]
    stops = [m for m in messages
             if not re.match(r"line \d+: ", m) and not re.match(r"\d+ of \d+ rows failed$", m)]
    if page["error"] is not None or stops:
        if [page["error"]] != stops:
            fail(item, name, f"the page stops with {page['error']!r}; mncalc with {stops!r}")
        if python.get("error") != page["error"]:
            fail(item, name, f"the page stops with {page['error']!r}, Python with "
                             f"{python.get('error')!r}")
        return
    if page["problems"] != row_problems:
        fail(item, name, f"problems: the page {page['problems'][:3]!r}..., mncalc "
                         f"{row_problems[:3]!r}...")
    if "error" in python:
        fail(item, name, f"Python refuses it: {python['error']!r}")
        return
    compare_rows(fail, name, case, mncalc["output"], python["rows"])


def compare_rows(fail: Failures, name: str, case: dict, output: bytes, rows: dict) -> None:
    records = [r for r in split_records(output.decode("utf-8", "surrogateescape"))
               if r != [""]][1:]
    if len(records) != len(rows["status"]):
        fail(case["file"], name, f"mncalc writes {len(records)} rows, Python gives "
                                 f"{len(rows['status'])}")
        return
    tail = 4 + (6 if case["properties"] else 0)
    for i, record in enumerate(records):
        mn, mn_inert_free, status, warning, *properties = record[-tail:]
        expected = {
            "status": -2 if status == "error" else int(status),
            "mn": float_bits(mn),
            "mn_inert_free": float_bits(mn_inert_free),
            "warning": warning,
        }
        got = {key: rows[key][i] for key in expected}
        if case["properties"]:
            expected["properties"] = [float_bits(p) for p in properties]
            got["properties"] = [column[i] for column in rows["properties"]]
        if got != expected:
            fail(case["file"], f"{name} row {i + 1}", f"Python {got!r}, mncalc {expected!r}")


def mncalc_blends(mncalc: Path, work: Path, blends: list) -> list:
    """The limits by mncalc blend --csv: one run per unit, target and
    direction, a row per base."""
    results = [None] * len(blends)
    groups = {}
    for index, case in enumerate(blends):
        groups.setdefault((case["unit"], case["target"], case["raise"]), []).append(index)
    for (unit, target, raising), indices in groups.items():
        source = work / f"blend_{unit}_{target}_{raising}.csv"
        names = sorted({n for i in indices for n in blends[i]["figures"]})
        lines = [",".join(names)]
        lines += [",".join(str(blends[i]["figures"].get(n, 0)) for n in names) for i in indices]
        source.write_text("\n".join(lines) + "\n")
        out = source.with_suffix(".out.csv")
        command = [str(mncalc), "blend", "--csv", str(source), "--with", "biogas", "--target",
                   str(target), "--unit", unit, "-o", str(out), "-q"]
        command += ["--raise"] if raising else []
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode not in (0, 1):
            raise RuntimeError(f"{' '.join(command)}: {done.stderr}")
        records = [r for r in split_records(out.read_text()) if r != [""]]
        header = records[0]
        for index, record in zip(indices, records[1:]):
            cells = dict(zip(header, record))
            results[index] = {"limit_bits": float_bits(cells["limit_percent"]),
                              "mn_bits": float_bits(cells["mn_at_limit"]),
                              "kind": cells["limit_kind"], "status": int(cells["status"])}
    return results


def main() -> int:
    parser = argparse.ArgumentParser()
    for option in ["--mncalc", "--python", "--node", "--site", "--work"]:
        parser.add_argument(option, required=True, type=Path)
    args = parser.parse_args()
    missing = [str(p) for p in [args.mncalc, args.python, args.site / "tervol.wasm"]
               if not p.exists()]
    if missing:
        print(f"missing: {', '.join(missing)} (the release build with mncalc, and its Python "
              f"virtual environment made by ctest -R python.wheel)")
        return 1 if os.environ.get("CI", "") not in ("", "0", "false") else SKIP

    started = time.monotonic()
    work = args.work
    shutil.rmtree(work, ignore_errors=True)
    corpus = work / "corpus"
    (work / "mncalc").mkdir(parents=True, exist_ok=True)
    subprocess.run([sys.executable, str(HERE / "corpus.py"), str(corpus)], check=True)
    cases = json.loads((corpus / "cases.json").read_text())
    blends = [{"figures": figures, "unit": unit, "target": target, "raise": raising}
              for figures, unit in BLEND_BASES for target, raising in BLEND_TARGETS]
    blends_file = work / "blends.json"
    blends_file.write_text(json.dumps(blends))

    # The page and Python run while mncalc does.
    page_out, python_out = work / "page.json", work / "python.json"
    page_run = subprocess.Popen([str(args.node), str(HERE / "page_side.mjs"), str(args.site),
                                 str(corpus), str(blends_file), str(page_out)])
    python_run = subprocess.Popen([str(args.python), str(HERE / "python_side.py"), str(corpus),
                                   str(blends_file), str(python_out)])
    by_mncalc = [run_mncalc(args.mncalc, work, case, corpus) for case in cases]
    blends_by_mncalc = mncalc_blends(args.mncalc, work, blends)
    if page_run.wait() != 0 or python_run.wait() != 0:
        print("FAIL: the page's or Python's side did not finish")
        return 1
    page = json.loads(page_out.read_text())
    python = json.loads(python_out.read_text())

    fail = Failures()
    rows = 0
    for case, mine, theirs, ours in zip(cases, by_mncalc, page["batches"], python["batches"]):
        rows += len(ours.get("rows", {}).get("status", []))
        compare_batch(fail, case, mine, theirs, ours)
    for case, mine, theirs, ours in zip(blends, blends_by_mncalc, page["blends"],
                                        python["blends"]):
        what = f"biogas into {case['figures']} ({case['unit']}) " \
               f"{'raise to' if case['raise'] else 'keep'} {case['target']}"
        if theirs != mine:
            fail(what, what, f"the page {theirs!r}, mncalc {mine!r}")
        if ours != mine:
            fail(what, what, f"Python {ours!r}, mncalc {mine!r}")
    if fail.count > 40:
        print(f"... {fail.count - 40} more")
    print(f"{len(cases)} texts ({rows} rows in Python), {len(blends)} blend limits, "
          f"{time.monotonic() - started:.1f} s")
    print(f"{len(cases) + len(blends) - len(fail.items)} passed, {len(fail.items)} failed")
    return 0 if fail.count == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
