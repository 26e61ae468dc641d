"""Time from SIGINT to KeyboardInterrupt during a long methane_number call.

Tiles the benchmark gases to ROWS rows (10,000,000 by default: about 700 MB
of figures), starts tervol.methane_number on them, sends SIGINT to the
process after a delay and prints the time from the signal to the
KeyboardInterrupt, and the thread count before and after, for a few rounds:

    /usr/bin/python3 python/bench/interrupt_latency.py [--rows N] [--threads T] [--rounds R]

Run it with the package importable (PYTHONPATH at an installed wheel, or
the virtual environment that the tests make: build/release/python/venv).
"""
import argparse
import os
import signal
import statistics
import threading
import time
from pathlib import Path

import numpy as np

import tervol

GASES = Path(__file__).resolve().parents[2] / "bench" / "data" / "gases.csv"


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int, default=10_000_000)
    parser.add_argument("--threads", type=int, default=0)
    parser.add_argument("--rounds", type=int, default=5)
    # The first second or two of a call of 10 million rows go to reading
    # the columns into single precision: a smaller delay times a signal then.
    parser.add_argument("--delay", type=float, default=4.0, help="seconds before the signal")
    arguments = parser.parse_args()

    frame = tervol.read_csv(GASES)
    figures = frame[list(tervol.COMPONENTS)].to_numpy(dtype=np.float32)
    repeats = -(-arguments.rows // len(figures))
    rows = np.tile(figures, (repeats, 1))[:arguments.rows]
    tasks = Path("/proc/self/task")
    latencies = []
    for _ in range(arguments.rounds):
        sent = []

        def interrupt():
            sent.append(time.perf_counter())
            os.kill(os.getpid(), signal.SIGINT)

        before = len(list(tasks.iterdir()))
        timer = threading.Timer(arguments.delay, interrupt)
        timer.start()
        try:
            tervol.methane_number(rows, threads=arguments.threads)
            print("the call ended before the signal: raise --rows")
            return
        except KeyboardInterrupt:
            caught = time.perf_counter()
        timer.join()
        after = len(list(tasks.iterdir()))
        latencies.append(caught - sent[0])
        print(f"signal to KeyboardInterrupt {1000 * latencies[-1]:.1f} ms, "
              f"threads {before} before, {after} after")
    print(f"median {1000 * statistics.median(latencies):.1f} ms over {len(latencies)} rounds "
          f"({arguments.rows} rows, threads={arguments.threads})")


if __name__ == "__main__":
    main()
