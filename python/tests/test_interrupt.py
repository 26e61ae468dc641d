"""Ctrl-C stops a long call: SIGINT sent while the library calculates without
the interpreter lock raises KeyboardInterrupt from the call, and every worker
thread has ended by then."""
import os
import signal
import threading

import numpy as np
import pytest

import tervol
from tervol import _tervol
from conftest import generated_gases

# A rich gas of many components: its calculations take the most iterations.
RICH = {"CH4": 70, "C2H6": 10, "C3H8": 6, "C4H10": 3, "C5H12": 1, "H2": 4, "CO": 2, "N2": 2,
        "CO2": 2}

# Each runs for several seconds, far longer than the signal takes to come;
# methane_number's rows are read into single precision in well under that.
LONG_CALLS = {
    "methane_number": lambda: tervol.methane_number(np.tile(generated_gases(1000), (100, 1)),
                                                    threads=2),
    "sweep": lambda: tervol.sweep(RICH, {"H2": 100}, np.linspace(0, 100, 100_000), jobs=2),
    "blend_limit": lambda: tervol.blend_limit(RICH, {"H2": 100}, 1, scan_step=0.001),
    "raise_limit": lambda: tervol.raise_limit(RICH, {"C3H8": 100}, 200, scan_step=0.001),
    "uncertainty": lambda: tervol.uncertainty(RICH, {"CH4": 1, "C2H6": 1}, samples=1_000_000,
                                              jobs=2),
}


def task_count() -> int:
    return len(os.listdir("/proc/self/task"))


def interrupt_soon():
    timer = threading.Timer(0.3, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    return timer


@pytest.mark.skipif(not os.path.isdir("/proc/self/task"), reason="threads counted in /proc")
@pytest.mark.parametrize("threads", [1, 3])
def test_rows_stop_part_way_and_no_thread_is_left(threads):
    gases = np.tile(generated_gases(1000), (300, 1))
    rows = len(gases)
    untouched = np.iinfo(np.int32).min
    mn = np.zeros(rows, dtype=np.float32)
    mn_inert_free = np.zeros(rows, dtype=np.float32)
    status = np.full(rows, untouched, dtype=np.int32)
    before = task_count()
    timer = interrupt_soon()
    with pytest.raises(KeyboardInterrupt):
        _tervol.calculate_rows(gases, np.zeros(rows, dtype=np.uint8), "volume", False, threads,
                               mn, mn_inert_free, status, np.zeros(rows, dtype=np.uint8), None)
    timer.join()
    assert task_count() == before
    assert (status == untouched).any()  # stopped before the last rows
    assert (status != untouched).any()


@pytest.mark.skipif(not os.path.isdir("/proc/self/task"), reason="threads counted in /proc")
@pytest.mark.parametrize("name", LONG_CALLS)
def test_keyboard_interrupt_reaches_the_caller(name):
    call = LONG_CALLS[name]
    seen_inside = []

    def handler(signum, frame):
        # Run by the library's check, the handler sees the frame that made
        # the call into the compiled module still at that call.
        seen_inside.append(frame is not None and "_tervol." in _source_line(frame))
        raise KeyboardInterrupt

    before = task_count()
    previous = signal.signal(signal.SIGINT, handler)
    try:
        timer = interrupt_soon()
        with pytest.raises(KeyboardInterrupt):
            call()
        timer.join()
    finally:
        signal.signal(signal.SIGINT, previous)
    assert task_count() == before
    assert seen_inside == [True]


def _source_line(frame) -> str:
    import linecache
    return linecache.getline(frame.f_code.co_filename, frame.f_lineno)
