"""Rows shared among threads: the same bits, and Python keeps running."""
import threading
import time

import numpy as np

import tervol
from conftest import generated_gases


def test_any_number_of_threads_gives_the_same_bits(gases):
    reference = tervol.methane_number(gases, threads=1, properties=True)
    for threads in (2, 3, 0):
        other = tervol.methane_number(gases, threads=threads, properties=True)
        for name, values in reference.columns().items():
            assert np.asarray(values).tobytes() == np.asarray(getattr(other, name)).tobytes(), \
                (name, threads)


def test_the_interpreter_lock_is_released_while_calculating():
    gases = generated_gases(20000, seed=5)
    ticks = []
    running = True

    def ticker():
        while running:
            ticks.append(time.perf_counter())
            time.sleep(0.001)

    other = threading.Thread(target=ticker)
    other.start()
    time.sleep(0.05)
    start = time.perf_counter()
    tervol.methane_number(gases, threads=1)
    end = time.perf_counter()
    running = False
    other.join()
    # Holding the lock for the whole call would leave a gap as long as the
    # call in the other thread's ticks.
    inside = [start] + [t for t in ticks if start < t < end] + [end]
    longest_gap = max(b - a for a, b in zip(inside, inside[1:]))
    assert longest_gap < (end - start) / 2, (longest_gap, end - start, len(inside))
