"""The package and mncalc give the same bits for the same gases."""
import csv
import json
import re
import subprocess

import numpy as np
import pandas as pd
import pytest

import tervol

# mncalc's header in a different order and letter case than the slots, with
# C6+ for CxHy and a passed-through column first.
HEADER_ORDER = [10, 8, 7, 9, 12, 11, 13, 14, 15, 16, 6, 5, 0, 1, 2, 3, 4]


def header_name(slot: int) -> str:
    name = tervol.COMPONENTS[slot]
    return "C6+" if name == "CxHy" else (name.lower() if slot % 2 else name)


def write_csv(path, gases: np.ndarray) -> None:
    with open(path, "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["name"] + [header_name(slot) for slot in HEADER_ORDER])
        for row, gas in enumerate(gases):
            # repr of a float32 is its shortest text, which reads back to the same bits.
            writer.writerow([f"gas-{row}"] + [repr(gas[slot]) if gas[slot] else ""
                                              for slot in HEADER_ORDER])


def single(texts: pd.Series) -> np.ndarray:
    return np.array([np.float32(text) if text else np.nan for text in texts], dtype=np.float32)


def bits(values: np.ndarray) -> np.ndarray:
    return np.asarray(values, dtype=np.float32).view(np.int32)


@pytest.mark.parametrize("unit", ["volume", "mol", "mass"])
@pytest.mark.parametrize("normalize", [False, True])
def test_same_bits_as_mncalc(gases, mncalc, tmp_path, unit, normalize):
    source = tmp_path / "gases.csv"
    target = tmp_path / "results.csv"
    write_csv(source, gases)
    command = [str(mncalc), "--csv", str(source), "-o", str(target), "--properties",
               "--unit", unit, "-q"] + (["--normalize"] if normalize else [])
    done = subprocess.run(command, capture_output=True, text=True)
    assert done.returncode in (0, 1), done.stderr  # 1: some rows rejected
    expected = pd.read_csv(target, dtype=str, keep_default_na=False)

    frame = pd.read_csv(source)  # as a user reads it: float64, empty cells NaN
    from_frame = tervol.methane_number(frame, unit=unit, normalize=normalize, properties=True)
    from_array = tervol.methane_number(gases, unit=unit, normalize=normalize, properties=True)

    assert (expected["status"] != "error").all()
    status = expected["status"].astype(np.int32).to_numpy()
    assert (status == -1).any() != normalize  # without it some totals are too far off
    assert (status == 0).any() and (status > 0).any()
    for got in (from_frame, from_array.to_frame()):
        np.testing.assert_array_equal(got["status"].to_numpy(), status)
        assert list(got["warning"]) == list(expected["warning"])
        for column in ["mn", "mn_inert_free"] + list(tervol.PROPERTY_COLUMNS):
            np.testing.assert_array_equal(bits(got[column]), bits(single(expected[column])),
                                          err_msg=column)
    assert list(from_frame.columns) == list(expected.columns)
    assert list(from_frame["name"]) == list(expected["name"])


PIPELINE = {"CH4": 88.7, "C2H6": 6.7, "C3H8": 1.5, "C4H10": 0.5, "N2": 0.8, "CO2": 1.8}


@pytest.mark.parametrize("unit", ["volume", "mol", "mass"])
@pytest.mark.parametrize("target", [80, 90])
def test_biogas_raises_as_in_mncalc(mncalc, unit, target):
    # Biogas is volume percent whatever the unit of the base.
    command = [str(mncalc), "blend", *(f"{name}={value}" for name, value in PIPELINE.items()),
               "--with", "biogas", "--unit", unit, "--raise", "--target", str(target)]
    done = subprocess.run(command, capture_output=True, text=True, check=True)
    printed = dict(re.split(r"\s{2,}", line.strip(), maxsplit=1)
                   for line in done.stdout.splitlines())
    limit = tervol.raise_limit(PIPELINE, "biogas", target, unit=unit)
    assert printed["Limit kind"].split(":")[0] == limit.kind
    assert printed["Admixture limit"] == f"{limit.limit_percent:.3f} volume % of the blend"
    assert printed["Methane number at limit"] == f"{limit.mn:.4f}"
    assert printed["Calculations"] == str(limit.calculations)


def same_fields(ours, theirs, where="result"):
    """Python's result dict against mncalc's JSON object: the same keys in the
    same order and the same values, numbers compared as the single-precision
    values they stand for (JSON writes a value that is not finite as null)."""
    if isinstance(ours, dict):
        assert isinstance(theirs, dict), where
        assert list(ours) == list(theirs), where
        for key in ours:
            same_fields(ours[key], theirs[key], f"{where}.{key}")
    elif isinstance(ours, list):
        assert isinstance(theirs, list) and len(ours) == len(theirs), where
        for i, (a, b) in enumerate(zip(ours, theirs)):
            same_fields(a, b, f"{where}[{i}]")
    elif isinstance(ours, float):
        if not np.isfinite(ours):
            assert theirs is None, where
        else:
            assert isinstance(theirs, (int, float)) and not isinstance(theirs, bool), where
            assert bits(np.float32(ours)) == bits(np.float32(theirs)), where
    else:
        assert type(ours) is type(theirs) and ours == theirs, where


@pytest.mark.parametrize("unit, normalize, figures", [
    ("volume", False, {"CH4": 90, "C2H6": 10}),
    ("mass", True, PIPELINE),
    ("mol", False, {"CH4": 60, "H2": 25, "CO": 5, "CO2": 10}),
    ("volume", False, {"CH4": 70, "C3H8": 12, "C4H10": 8, "C5H12": 6, "CxHy": 4}),
    ("volume", False, {"CH4": 1e-6, "N2": 78, "O2": 22}),  # no finite methane number
    ("volume", False, {"CH4": 50}),  # rejected: no methane numbers, no properties
])
def test_calculate_dict_is_mncalcs_json(mncalc, unit, normalize, figures):
    command = [str(mncalc), "--json", "--unit", unit, *(f"{k}={v}" for k, v in figures.items())]
    done = subprocess.run(command + (["--normalize"] if normalize else []),
                          capture_output=True, text=True)
    assert done.returncode in (0, 1), done.stderr
    slots = np.zeros(17, dtype=np.float32)
    for name, value in figures.items():
        slots[tervol.COMPONENTS.index(name)] = np.float32(value)
    same_fields(tervol._tervol.calculate(slots, unit, normalize), json.loads(done.stdout))
