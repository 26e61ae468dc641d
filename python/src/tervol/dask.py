"""methane_number on Dask DataFrames: one call per partition, on whatever
scheduler is active (threads, processes, or a dask.distributed cluster).

>>> import dask.dataframe as dd
>>> from dask.distributed import Client, LocalCluster
>>> client = Client(LocalCluster(n_workers=2, threads_per_worker=1))
>>> gases = dd.read_csv("analyses-*.csv")
>>> results = tervol.dask.methane_number(gases, properties=True)
>>> results.to_parquet("results/")
"""
from __future__ import annotations

import dask.dataframe as dd

from . import _batch


def methane_number(data: dd.DataFrame, unit: str = "volume", normalize: bool = False,
                   properties: bool = False, threads: int = 1) -> dd.DataFrame:
    """:func:`tervol.methane_number` applied to every partition of `data`.

    Parameters
    ----------
    data : dask.dataframe.DataFrame
        One gas per row, components named by the column headings as for
        :func:`tervol.methane_number`.
    unit, normalize, properties
        As for :func:`tervol.methane_number`.
    threads : int
        Threads per partition. The default 1 suits Dask, which already runs
        a task per worker thread; 0 means one per core.

    Returns
    -------
    dask.dataframe.DataFrame
        Lazy: the input's columns plus the result columns, with the same
        partitions and divisions. Nothing is calculated until it is computed.

    Raises
    ------
    ValueError
        At once (not when computing) for the same structural faults as
        :func:`tervol.methane_number`.
    """
    # The empty frame Dask carries as a model gives the result's model, and
    # reports a faulty structure before any work is sent out.
    meta = _batch.methane_number(data._meta, unit=unit, normalize=normalize,
                                 properties=properties, threads=threads)
    return data.map_partitions(_batch.methane_number, unit=unit, normalize=normalize,
                               properties=properties, threads=threads, meta=meta)
