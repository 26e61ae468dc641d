#!/usr/bin/python3
"""Rows per second of tervol.methane_number: the bare loop of the extension
(the library's own calculation rate), DataFrames with 1 and 2 threads, and
Dask on a LocalCluster of 2 worker processes.

    /usr/bin/python3 python/bench/throughput.py [--rows 1000000] [--repeat 3]

Needs the package installed (or PYTHONPATH pointing at it). Instruction
counts, which a busy machine does not disturb: run it under
`valgrind --tool=callgrind` with `--only none`, `--only loop` and
`--only frame` and the same `--rows`; the differences to `none` are the
costs of the two kinds. The gases are
the benchmark set of the repository, repeated up to --rows. Each figure is
the median of --repeat runs, the runs of the different kinds interleaved so
that a busy machine affects them alike.
"""
import argparse
import statistics
import time
from pathlib import Path

import numpy as np
import pandas as pd

import dask.dataframe as dd
from dask.distributed import Client, LocalCluster

import tervol
import tervol.dask
from tervol import _tervol

HERE = Path(__file__).resolve().parent
GASES = [HERE.parents[1] / "bench" / "gases.csv", HERE.parents[2] / "shared" / "bench" / "gases.csv"]


def benchmark_gases(path: Path, rows: int) -> pd.DataFrame:
    gases = pd.read_csv(path)
    repeats = -(-rows // len(gases))
    return pd.concat([gases] * repeats, ignore_index=True).iloc[:rows]


def timed(run) -> float:
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--gases", type=Path, default=next((p for p in GASES if p.exists()), None))
    parser.add_argument("--no-dask", action="store_true")
    parser.add_argument("--only", choices=["loop", "frame", "none"],
                        help="run one kind once and print nothing, e.g. under callgrind: "
                             "the extension loop, the DataFrame call with 1 thread, or "
                             "neither (the baseline of imports and set-up)")
    options = parser.parse_args()
    if options.gases is None:
        parser.error("no benchmark gases found; name a CSV with --gases")

    frame = benchmark_gases(options.gases, options.rows)
    array = np.zeros((len(frame), 17), dtype=np.float32)
    for slot, name in enumerate(tervol.COMPONENTS):
        if name in frame:
            array[:, slot] = frame[name].to_numpy(np.float32)
    skip = np.zeros(len(frame), dtype=np.uint8)
    outputs = [np.empty(len(frame), np.float32), np.empty(len(frame), np.float32),
               np.empty(len(frame), np.int32), np.empty(len(frame), np.uint8)]

    kinds = {
        "extension loop, 1 thread (library rate)":
            lambda: _tervol.calculate_rows(array, skip, "volume", False, 1, *outputs, None),
        "methane_number(DataFrame), 1 thread": lambda: tervol.methane_number(frame, threads=1),
        "methane_number(DataFrame), 2 threads": lambda: tervol.methane_number(frame, threads=2),
    }
    client = None
    if not options.no_dask and options.only is None:
        client = Client(LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None))
        partitions = dd.from_pandas(frame, npartitions=8).persist()  # data already on the workers
        kinds["Dask, LocalCluster of 2 worker processes"] = \
            lambda: tervol.dask.methane_number(partitions).compute()

    if options.only is not None:
        if options.only != "none":
            list(kinds.values())[0 if options.only == "loop" else 1]()
        return
    times = {kind: [] for kind in kinds}
    for _ in range(options.repeat):
        for kind, run in kinds.items():
            times[kind].append(timed(run))
    if client is not None:
        client.close()

    print(f"{len(frame):,} rows of {options.gases.name}, median of {options.repeat} runs")
    library = len(frame) / statistics.median(times[next(iter(kinds))])
    for kind, seconds in times.items():
        rate = len(frame) / statistics.median(seconds)
        print(f"  {kind:45s} {rate:12,.0f} rows/s  ({rate / library:.2f} of the library rate)")


if __name__ == "__main__":
    main()
