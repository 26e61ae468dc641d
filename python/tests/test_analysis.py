"""Sensitivity and uncertainty of one gas, through the package."""
import json
import subprocess

import numpy as np
import pandas as pd
import pytest

import tervol

PIPELINE = {"CH4": 88.7, "C2H6": 6.7, "C3H8": 1.5, "C4H10": 0.5, "N2": 0.8, "CO2": 1.8}


def test_sensitivity_signs_and_order():
    found = tervol.sensitivity({"CH4": 90, "C3H8": 4, "H2": 3, "CO2": 3})
    slope = found.table["mn_per_point"]
    assert slope["H2"] < 0 and slope["C3H8"] < 0 and slope["CO2"] > 0
    assert list(found.table.index) == sorted(found.table.index, key=lambda c: -abs(slope[c]))
    assert found.result.mn == tervol.calculate({"CH4": 90, "C3H8": 4, "H2": 3, "CO2": 3}).mn
    assert "mn_per_point" in repr(found)


def test_uncertainty_same_seed_same_bits_any_jobs():
    one = tervol.uncertainty(PIPELINE, 0.05, samples=2000, seed=7, jobs=1)
    two = tervol.uncertainty(PIPELINE, {"CH4": 0.05, "C2H6": 0.05, "C3H8": 0.05, "C4H10": 0.05,
                                        "N2": 0.05, "CO2": 0.05}, samples=2000, seed=7, jobs=2)
    assert repr(one) == repr(two)
    assert one.mn_p2_5 < one.mn_mean < one.mn_p97_5 and one.mn_std > 0
    assert tervol.uncertainty(PIPELINE, 0.05, samples=2000, seed=8).mn_mean != one.mn_mean


def test_no_uncertainty_no_spread():
    found = tervol.uncertainty(PIPELINE, 0.0, samples=200)
    assert found.mn_std == 0 and found.mn_mean == found.result.mn


@pytest.mark.parametrize("uncertainties, message", [
    (-0.1, "the standard uncertainty of C3H8 must be a finite number of at least 0"),
    ({"CH4": float("nan")}, "of CH4 must be a finite number of at least 0 percentage points, not nan"),
    ({"CH5": 0.1}, "unknown component 'CH5'"),
    ([0.1] * 16, "17 figures"),
])
def test_uncertainty_argument_errors(uncertainties, message):
    with pytest.raises(ValueError, match=message):
        tervol.uncertainty(PIPELINE, uncertainties)


@pytest.mark.parametrize("unit", ["mol", "mass"])
def test_biogas_is_analysed_only_as_the_volume_composition_it_is(unit):
    assert tervol.sensitivity("biogas").result.mn == tervol.calculate({"CH4": 60, "CO2": 40}).mn
    with pytest.raises(ValueError, match="'biogas' is CH4 60 / CO2 40 volume percent"):
        tervol.sensitivity("biogas", unit=unit)
    with pytest.raises(ValueError, match="'biogas' is CH4 60 / CO2 40 volume percent"):
        tervol.uncertainty("biogas", 0.1, unit=unit, samples=10)


@pytest.mark.parametrize("call, message", [
    (lambda: tervol.uncertainty(PIPELINE, 0.1, samples=0), "samples must be a whole number from 1 to 10000000, not 0"),
    (lambda: tervol.uncertainty(PIPELINE, 0.1, samples=2.5), "samples must be a whole number"),
    (lambda: tervol.uncertainty(PIPELINE, 0.1, seed=-1), "seed must be a whole number from 0 to 9007199254740991"),
    (lambda: tervol.uncertainty(PIPELINE, 0.1, seed=2**53), "not 9007199254740992"),
    (lambda: tervol.uncertainty(PIPELINE, 0.1, jobs=10**12), "jobs must be a whole number from 0 \\(one per core\\) to 1024"),
    (lambda: tervol.methane_number(pd.DataFrame({"CH4": [100.0]}), threads=2000), "threads must be a whole number from 0"),
    (lambda: tervol.sensitivity(PIPELINE, step=0), "step must be above 0 and at most 5 percentage points, not 0"),
    (lambda: tervol.sensitivity(PIPELINE, step=-1), "step must be above 0"),
    (lambda: tervol.blend_limit(PIPELINE, "H2", target=float("nan")), "target must be a finite number, not nan"),
    (lambda: tervol.blend_limit(PIPELINE, "H2", target=70, scan_step=0), "scan_step must be above 0 and at most 10"),
    (lambda: tervol.raise_limit(PIPELINE, "CH4", target=90, scan_step=-1), "scan_step must be above 0"),
])
def test_arguments_outside_their_ranges_are_refused_with_the_library_message(call, message):
    with pytest.raises(ValueError, match=message):
        call()


def _mncalc_json(mncalc, *arguments):
    done = subprocess.run([str(mncalc), *arguments, "--json"], capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    return json.loads(done.stdout)


def _float32(value):
    return np.float32(value).view(np.int32)


@pytest.mark.parametrize("unit", ["volume", "mass"])
def test_same_bits_as_mncalc(mncalc, unit):
    gas = ["CH4=88.7", "C2H6=6.7", "C3H8=1.5", "N2=0.8", "CO2=2.3"]
    composition = dict(item.split("=") for item in gas)
    composition = {name: float(value) for name, value in composition.items()}

    expected = _mncalc_json(mncalc, "uncertainty", *gas, "--u-all", "0.05", "--u", "CH4=0.2",
                            "--samples", "3000", "--seed", "5", "--unit", unit, "-q")
    uncertainties = {name: 0.05 for name in composition} | {"CH4": 0.2}
    got = tervol.uncertainty(composition, uncertainties, samples=3000, seed=5, unit=unit)
    for key in ("mn_mean", "mn_std", "mn_p2_5", "mn_p97_5", "status_changed_percent"):
        assert _float32(getattr(got, key)) == _float32(expected[key]), key
    assert _float32(got.result.mn) == _float32(expected["mn"])
    assert got.valid_samples == expected["valid_samples"]

    expected = _mncalc_json(mncalc, "sensitivity", *gas, "--unit", unit)
    table = tervol.sensitivity(composition, unit=unit).table
    assert list(table.index) == [row["component"] for row in expected["components"]]
    for row in expected["components"]:
        assert _float32(table.loc[row["component"], "mn_per_point"]) == \
            _float32(row["mn_per_point"]), row["component"]
        assert bool(table.loc[row["component"], "status_changes"]) == row["status_changes"]
