"""Sensitivity and uncertainty of one gas, through the package."""
import numpy as np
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
    (-0.1, "finite and not negative"),
    ({"CH5": 0.1}, "unknown component 'CH5'"),
    ([0.1] * 16, "17 figures"),
])
def test_uncertainty_argument_errors(uncertainties, message):
    with pytest.raises(ValueError, match=message):
        tervol.uncertainty(PIPELINE, uncertainties)
