"""methane_number: what the input may look like, and what comes out."""
import numpy as np
import pandas as pd
import pytest

import tervol
from conftest import SLOTS

NORTH_SEA = {"CH4": 88.7, "C2H6": 6.7, "C3H8": 1.5, "C4H10": 0.5, "N2": 0.8, "CO2": 1.8}


def as_array(*gases: dict) -> np.ndarray:
    array = np.zeros((len(gases), 17))
    for row, gas in enumerate(gases):
        for name, value in gas.items():
            array[row, SLOTS[name]] = value
    return array


def bytes_of(frame: pd.DataFrame) -> list:
    return [frame[c].to_numpy().tobytes() for c in ("mn", "mn_inert_free", "status")]


def test_columns_by_name_in_any_order_and_case():
    reference = tervol.methane_number(as_array(NORTH_SEA, {"CH4": 95, "CxHy": 5}))
    frame = pd.DataFrame({"site": ["north", "rich"], "co2": [1.8, 0], "n2": [0.8, 0],
                          "C6+": [0, 5], "c4h10": [0.5, 0], "Ch4": [88.7, 95],
                          "C3H8": [1.5, 0], " C2H6 ": [6.7, 0], "comment": ["a", None]},
                         index=pd.Index([7, 7], name="sample"))
    results = tervol.methane_number(frame)
    assert list(results.columns) == list(frame.columns) + list(tervol.RESULT_COLUMNS)
    assert results.index.equals(frame.index)  # index kept, also when not unique
    pd.testing.assert_frame_equal(results[frame.columns], frame)
    assert bytes_of(results) == bytes_of(reference.to_frame())
    assert results["status"].tolist() == [0, 10]
    assert results["warning"].tolist() == ["", "high content of higher hydrocarbons"]


def test_input_is_left_alone():
    frame = pd.DataFrame([NORTH_SEA, {"CH4": -1}])
    before = frame.copy()
    tervol.methane_number(frame)
    pd.testing.assert_frame_equal(frame, before)


def test_properties_and_dtypes():
    results = tervol.methane_number(pd.DataFrame([NORTH_SEA]), properties=True)
    assert list(results.columns[-10:]) == list(tervol.RESULT_COLUMNS + tervol.PROPERTY_COLUMNS)
    for column in ["mn", "mn_inert_free"] + list(tervol.PROPERTY_COLUMNS):
        assert results[column].dtype == np.float32
    assert results["status"].dtype == np.int32
    assert results["heating_value_kj_per_kg"].iloc[0] > 40000


def test_float64_figures_are_rounded_to_single_precision():
    figures = as_array(NORTH_SEA)
    nudged = figures * (1 + 1e-12)  # less than half a unit in the last place of a float32
    assert bytes_of(tervol.methane_number(nudged).to_frame()) == \
        bytes_of(tervol.methane_number(figures.astype(np.float32)).to_frame())


def test_units_and_normalize():
    gas = {"CH4": 45, "C2H6": 5}  # adds up to 50
    figures = as_array(gas, {"CH4": 90, "C2H6": 10})
    plain = tervol.methane_number(figures)
    assert plain.status.tolist() == [-1, 0]
    assert np.isnan(plain.mn[0])
    assert plain.warning[0] == "input rejected: sum not within 99 to 101"
    scaled = tervol.methane_number(figures, normalize=True)
    assert scaled.mn[0] == scaled.mn[1] == plain.mn[1]
    by_mass = tervol.methane_number(figures, unit="mass", normalize=True)
    assert by_mass.mn[0] == by_mass.mn[1] != plain.mn[1]
    assert tervol.calculate({"CH4": 90, "C2H6": 10}, unit="mass").composition["C2H6"] < 10


def test_normalize_refuses_a_total_beyond_the_single_precision_range():
    big = float(np.finfo(np.float32).max)
    figures = as_array({"CH4": big, "N2": big}, {"CH4": 90, "C2H6": 10})
    results = tervol.methane_number(figures, normalize=True)
    assert results.status.tolist() == [-1, 0]  # 100/inf would make every figure 0
    assert np.isnan(results.mn[0])


@pytest.mark.parametrize("value, why", [
    (-40.0, "column CO2: -40.0 is negative"),
    (np.inf, "column CO2: inf is infinite"),
    (-np.inf, "column CO2: -inf is infinite"),
    (1e39, "column CO2: 1e+39 is beyond the single-precision range"),
    ("abc", "column CO2: 'abc' is not a number"),
])
def test_a_bad_figure_fails_its_row_only(value, why):
    frame = pd.DataFrame({"CH4": [50.0, 90], "CO2": [value, 0], "C2H6": [-1, 10]}, dtype=object)
    results = tervol.methane_number(frame)
    assert results["status"].tolist() == [tervol.ERROR_STATUS, 0]
    assert results["warning"].iloc[0] == why  # the first bad column from the left
    assert np.isnan(results["mn"].iloc[0]) and results["mn"].iloc[1] > 79


def test_empty_cells_read_as_zero():
    with_gaps = pd.DataFrame({"CH4": [90.0, np.nan], "C2H6": [10.0, 100.0], "N2": [np.nan, None]})
    with_zeros = pd.DataFrame({"CH4": [90.0, 0.0], "C2H6": [10.0, 100.0], "N2": [0.0, 0.0]})
    assert bytes_of(tervol.methane_number(with_gaps)) == \
        bytes_of(tervol.methane_number(with_zeros))
    array = as_array({"CH4": 90, "C2H6": 10})
    array[0, SLOTS["N2"]] = np.nan
    assert tervol.methane_number(array).status.tolist() == [0]


def test_a_negative_figure_in_an_array_names_its_component():
    results = tervol.methane_number(as_array({"CH4": 140, "CO2": -40}))
    assert results.status.tolist() == [tervol.ERROR_STATUS]
    assert results.warning.tolist() == ["column CO2: -40.0 is negative"]


def test_empty_input():
    results = tervol.methane_number(pd.DataFrame({"CH4": pd.Series([], dtype=float)}))
    assert len(results) == 0 and results["mn"].dtype == np.float32
    assert len(tervol.methane_number(np.zeros((0, 17)))) == 0


@pytest.mark.parametrize("data, message", [
    (np.zeros((3, 16)), r"shape \(n, 17\).*\(3, 16\)"),
    (np.zeros(17), r"shape \(n, 17\)"),
    (np.zeros((2, 17, 1)), r"shape \(n, 17\)"),
    (np.array([["a"] * 17]), "must be numbers"),
    (pd.DataFrame({"name": ["x"], "methane": [100]}), "no column names a component.*C6\\+"),
    (pd.DataFrame([[90, 10]], columns=["CH4", "ch4"]), "'CH4' and 'ch4' both name CH4"),
    (pd.DataFrame([[1, 2]], columns=["CxHy", "C6+"]), "'CxHy' and 'C6\\+' both name CxHy"),
    (pd.DataFrame({"CH4": [100], "mn": [80]}), "column 2 is called 'mn', the name of a result"),
])
def test_structure_errors(data, message):
    with pytest.raises(ValueError, match=message):
        tervol.methane_number(data)


@pytest.mark.parametrize("arguments, message", [
    ({"unit": "percent"}, "unit must be one of 'volume', 'mol', 'mass'"),
    ({"threads": -1}, "threads must be a whole number"),
    ({"threads": 1.5}, "threads must be a whole number"),
])
def test_argument_errors(arguments, message):
    with pytest.raises(ValueError, match=message):
        tervol.methane_number(as_array(NORTH_SEA), **arguments)


def test_a_gas_with_nothing_combustible_has_no_methane_number():
    remark = "no combustible component: no methane number"
    inert = [{"CO2": 100}, {"N2": 50, "CO2": 50}, {"H2O": 100}, {"O2": 100}]
    results = tervol.methane_number(as_array(*inert, NORTH_SEA))
    assert results.status.tolist() == [0] * 5  # the library's status, no failure
    assert np.isnan(results.mn).tolist() == [True] * 4 + [False]
    assert np.isnan(results.mn_inert_free).tolist() == [True] * 4 + [False]
    assert results.warning.tolist() == [remark] * 4 + [""]
    one = tervol.calculate({"CO2": 100})
    assert one.status == 0 and np.isnan(one.mn) and one.warning == remark
    assert one.remarks[0] == remark and one.properties is not None
    # The end of a blend curve into pure nitrogen, and the analyses of such a gas.
    curve = tervol.sweep(NORTH_SEA, {"N2": 100}, [0, 100])
    assert np.isnan(curve["mn"].iloc[1]) and curve["warning"].iloc[1] == remark
    assert curve["status"].iloc[1] == 0 and not np.isnan(curve["mn"].iloc[0])
    found = tervol.sensitivity({"N2": 50, "CO2": 50})
    assert np.isnan(found.result.mn) and len(found.table) == 0
    spread = tervol.uncertainty({"CO2": 100}, 0.1, samples=10)
    assert np.isnan(spread.result.mn) and spread.valid_samples == 0
