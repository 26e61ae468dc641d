"""One gas: the whole result, and the report METHAN writes."""
import ctypes
import datetime
import os

import numpy as np
import pandas as pd
import pytest

import tervol

NINETY_TEN = {"CH4": 90, "C2H6": 10}


def test_whole_result_of_one_gas():
    result = tervol.calculate(NINETY_TEN)
    # Published example: 90 % CH4 and 10 % C2H6 give 79.6164, status 0.
    assert (result.status, round(result.mn, 4), result.warning) == (0, 79.6164, "")
    assert result.mn == tervol.methane_number(pd.DataFrame([NINETY_TEN]))["mn"].iloc[0]
    assert [g.group for g in result.groups] == [1, 4]
    assert sum(g.share for g in result.groups) == pytest.approx(100)
    assert result.inert.co2 == 0 and result.properties.density_kg_per_m3 > 0.7
    assert result.composition["CH4"] == 90 and result.entry_total == 100
    text = repr(result)
    assert "mn=79.61645" in text and "Group(A1, share=" in text and "valid methane number" in text


def test_composition_forms_agree():
    slots = [0.0] * 17
    slots[tervol.COMPONENTS.index("CH4")], slots[tervol.COMPONENTS.index("C2H6")] = 90, 10
    forms = [NINETY_TEN, {"ch4": 90, "c2h6": 10, "N2": 0}, pd.Series(NINETY_TEN), slots,
             np.array(slots, dtype=np.float32)]
    assert len({tervol.calculate(form).mn for form in forms}) == 1


def test_problems_of_one_gas():
    rejected = tervol.calculate({"CH4": 50})
    assert rejected.status == -1 and np.isnan(rejected.mn) and rejected.properties is None
    assert "differs from 100 by more than 1" in rejected.remarks[0]
    # A trace of methane in air: nothing to rate. The first remark says so in
    # place of status 4's general meaning; the short warning stays the code's.
    trace = tervol.calculate({"CH4": 1e-6, "N2": 78, "O2": 22})
    assert trace.status == 4 and np.isnan(trace.mn) and np.isnan(trace.mn_inert_free)
    assert "no finite methane number" in trace.remarks[0]
    assert "no finite" not in trace.warning
    negative = tervol.calculate({"CH4": 140, "CO2": -40})
    assert negative.status == tervol.ERROR_STATUS
    assert negative.warning == "component CO2: -40 is negative"
    with pytest.raises(ValueError, match="unknown component 'methane'"):
        tervol.calculate({"methane": 100})
    with pytest.raises(ValueError, match="both name CH4"):
        tervol.calculate({"CH4": 50, "ch4": 50})
    with pytest.raises(ValueError, match="shape"):
        tervol.calculate([100.0] * 16)
    with pytest.raises(ValueError, match="CO2: -40 is negative"):
        tervol.report({"CH4": 140, "CO2": -40})


def methan_report(library, directory, gas: dict) -> bytes:
    """The report file the exported entry writes for `gas`."""
    os.environ["TEMP"] = str(directory)
    figures = (ctypes.c_float * 17)(*[gas.get(name, 0.0) for name in tervol.COMPONENTS])
    status, mn, mn_inert_free = ctypes.c_int32(), ctypes.c_float(), ctypes.c_float()
    library.METHAN(figures, ctypes.byref(status), ctypes.byref(mn), ctypes.byref(mn_inert_free))
    return (directory / "tervol.lst").read_bytes()


@pytest.mark.parametrize("gas", [
    NINETY_TEN,
    {"CH4": 50},  # rejected
    {"CH4": 80, "C3H8": 6, "CxHy": 4, "C5H12": 2, "N2": 5, "CO2": 3},  # warnings
    {"N2": 50, "CO2": 50},  # no combustible part
])
def test_report_is_the_one_methan_writes(shared_library, tmp_path, gas):
    written = methan_report(ctypes.CDLL(str(shared_library)), tmp_path, gas)
    stamp = written.split(b"INTERNAL REQUEST")[1].split()[:2]
    when = datetime.datetime.strptime(b" ".join(stamp).decode(), "%d.%m.%y %H:%M:%S")
    text = tervol.report(gas, when=when)
    assert "\r\n" in text
    assert text.encode("cp1252") == written
