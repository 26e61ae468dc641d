"""The Python package's side of the differential test, run in the package's
virtual environment.

    python python_side.py CORPUS_DIR BLENDS_JSON OUT_JSON

For each case of CORPUS_DIR/cases.json: tervol.read_csv, then
tervol.methane_number with the case's unit, normalize and properties; per
row the status, the bits of both methane numbers (None for NaN), the
warning and the bits of the properties; or the message of the ValueError
that refused the text. For each blend of BLENDS_JSON: tervol.blend_limit or
tervol.raise_limit with "biogas" as admixture.
"""
import json
import sys
from pathlib import Path

import numpy as np

import tervol


def bits(values) -> list:
    single = np.asarray(values, dtype=np.float32)
    return [None if np.isnan(v) else int(b) for v, b in zip(single, single.view(np.int32))]


def batch(path: Path, unit: str, normalize: bool, properties: bool) -> dict:
    try:
        frame = tervol.read_csv(path)
        results = tervol.methane_number(frame, unit=unit, normalize=normalize,
                                        properties=properties)
    except ValueError as refused:
        return {"error": str(refused)}
    rows = {"status": [int(s) for s in results["status"]],
            "mn": bits(results["mn"]),
            "mn_inert_free": bits(results["mn_inert_free"]),
            "warning": list(results["warning"])}
    if properties:
        rows["properties"] = [bits(results[name]) for name in tervol.PROPERTY_COLUMNS]
    return {"rows": rows}


def blend(case: dict) -> dict:
    find = tervol.raise_limit if case["raise"] else tervol.blend_limit
    try:
        limit = find(case["figures"], "biogas", case["target"], unit=case["unit"])
    except ValueError as refused:
        return {"error": str(refused)}
    [limit_bits] = np.array([limit.limit_percent], dtype=np.float32).view(np.int32)
    [mn_bits] = np.array([limit.mn], dtype=np.float32).view(np.int32)
    return {"limit_bits": int(limit_bits), "mn_bits": int(mn_bits), "kind": limit.kind,
            "status": int(limit.status)}


def main() -> int:
    corpus, blends_file, out_file = (Path(a) for a in sys.argv[1:4])
    cases = json.loads((corpus / "cases.json").read_text())
    out = {"batches": [batch(corpus / c["file"], c["unit"], c["normalize"], c["properties"])
                       for c in cases],
           "blends": [blend(case) for case in json.loads(blends_file.read_text())]}
    # Texts of bytes that are not UTF-8 hold lone surrogates: escaped by JSON.
    out_file.write_text(json.dumps(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
