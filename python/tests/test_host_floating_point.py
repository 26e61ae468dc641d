"""A caller's floating-point settings change no result of the package: each
function is called once in the default settings and once with the calling
thread set to round toward zero with flush-to-zero and denormals-are-zero
(through a small library built for the tests), and gives the same bytes; the
thread has its settings back after each call."""
import ctypes
import datetime
import io
import os
import pickle

import numpy as np
import pytest

import tervol
from conftest import generated_gases

# Figures as a host holds them: doubles, whose rounding to single precision
# depends on the rounding mode.
GAS = {"CH4": 88.4, "C2H6": 6.7, "C3H8": 1.5, "C4H10": 0.3, "N2": 0.8, "CO2": 2.3}
RICH = {"CH4": 80.1, "C2H6": 12.3, "C3H8": 5.9, "N2": 1.7}
UNCERTAINTIES = {"CH4": 0.7, "C2H6": 0.3, "C3H8": 0.1, "N2": 0.2, "CO2": 0.1}
WHEN = datetime.datetime(2024, 5, 6, 7, 8, 9)
CSV = "CH4,C2H6,N2\n88.4,10.1,1.5\n90.3,9.7,0\n"

CALLS = {
    "methane_number": lambda rows: tervol.methane_number(rows, threads=2, properties=True),
    "calculate": lambda rows: tervol.calculate(GAS),
    "report": lambda rows: tervol.report(GAS, when=WHEN),
    "sweep": lambda rows: tervol.sweep(GAS, {"H2": 100}, np.arange(0, 100, 3.3), jobs=2),
    "blend_limit": lambda rows: tervol.blend_limit(GAS, {"H2": 100}, 70.3),
    "raise_limit": lambda rows: tervol.raise_limit(RICH, {"CH4": 100}, 75.1),
    "sensitivity": lambda rows: tervol.sensitivity(GAS),
    "uncertainty": lambda rows: tervol.uncertainty(GAS, UNCERTAINTIES, samples=3000, jobs=2),
    "read_csv": lambda rows: tervol.read_csv(io.StringIO(CSV)),
}


@pytest.fixture(scope="module")
def host_settings():
    path = os.environ.get("TERVOL_TEST_HOST_SETTINGS")
    if not path:
        pytest.skip("TERVOL_TEST_HOST_SETTINGS is not set (the CTest run sets it on x86)")
    library = ctypes.CDLL(path)
    library.host_settings_control.restype = ctypes.c_uint
    return library


@pytest.mark.parametrize("name", CALLS)
def test_same_bytes_under_the_settings_of_a_hostile_host(host_settings, name):
    rows = generated_gases(500, seed=3).astype(np.float64) * 1.0001  # doubles, not floats
    call = CALLS[name]
    expected = pickle.dumps(call(rows))
    default = host_settings.host_settings_control()
    host_settings.host_settings_set_hostile()
    try:
        hostile = host_settings.host_settings_control()
        result = call(rows)
        after = host_settings.host_settings_control()
    finally:
        host_settings.host_settings_restore()
    assert hostile != default
    assert after == hostile
    assert host_settings.host_settings_control() == default
    assert pickle.dumps(result) == expected
