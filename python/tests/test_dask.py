"""The Dask wrapper gives the in-process results, also on a cluster."""
import dask.dataframe as dd
import pandas as pd
import pytest
from dask.distributed import Client, LocalCluster

import tervol
import tervol.dask
from conftest import generated_gases


@pytest.fixture(scope="module")
def frame() -> pd.DataFrame:
    gases = pd.DataFrame(generated_gases(100_000, seed=21), columns=tervol.COMPONENTS)
    gases.insert(0, "site", [f"site-{i % 97}" for i in range(len(gases))])
    return gases


def test_local_cluster_with_two_worker_processes(frame):
    expected = tervol.methane_number(frame, properties=True, threads=1)
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster):
        lazy = tervol.dask.methane_number(dd.from_pandas(frame, npartitions=8), properties=True)
        got = lazy.compute()
    pd.testing.assert_frame_equal(got, expected, check_exact=True)


def test_model_and_structure_errors_come_at_once(frame):
    lazy = tervol.dask.methane_number(dd.from_pandas(frame.head(10), npartitions=2))
    assert list(lazy.columns) == list(frame.columns) + list(tervol.RESULT_COLUMNS)
    assert str(lazy.dtypes["mn"]) == "float32" and str(lazy.dtypes["status"]) == "int32"
    with pytest.raises(ValueError, match="no column names a component"):
        tervol.dask.methane_number(dd.from_pandas(frame[["site"]], npartitions=2))
