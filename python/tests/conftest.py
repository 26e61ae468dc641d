"""Shared fixtures: generated gases, and the paths the build hands over."""
import os
from pathlib import Path

import numpy as np
import pytest

import tervol

SLOTS = {name: slot for slot, name in enumerate(tervol.COMPONENTS)}


def generated_gases(count: int, seed: int = 13) -> np.ndarray:
    """(count, 17) single-precision figures with four decimals: natural gases,
    hydrogen blends, biogas with air, process gases of a few components and
    gases holding every component; most totals 100, some slightly and some
    far off it."""
    rng = np.random.default_rng(seed)
    gases = np.zeros((count, 17))
    family = rng.integers(0, 5, count)

    def fill(kind, name, low, high):
        rows = family == kind
        gases[rows, SLOTS[name]] = rng.uniform(low, high, rows.sum())

    for name, low, high in [("C2H6", 0, 12), ("C3H8", 0, 5), ("C4H10", 0, 2),
                            ("C5H12", 0, 0.6), ("CxHy", 0, 0.4), ("N2", 0, 15), ("CO2", 0, 5)]:
        fill(0, name, low, high)  # natural gas
    for name, low, high in [("H2", 0, 60), ("C2H6", 0, 8), ("C3H8", 0, 3)]:
        fill(1, name, low, high)  # hydrogen blend
    for name, low, high in [("CO2", 20, 50), ("N2", 0, 20), ("O2", 0, 4), ("H2S", 0, 0.5),
                            ("H2O", 0, 3)]:
        fill(2, name, low, high)  # biogas, landfill gas with air
    methane = family <= 2
    gases[methane, SLOTS["CH4"]] = np.maximum(0, 100 - gases[methane].sum(axis=1))
    process = np.flatnonzero(family == 3)  # a few of any components
    weights = rng.dirichlet(np.ones(17), len(process))
    weights[rng.random(weights.shape) < 0.7] = 0
    gases[process] = weights
    every = family == 4
    gases[every] = rng.dirichlet(np.full(17, 0.5), every.sum())
    empty = gases.sum(axis=1) == 0
    gases[empty, SLOTS["CH4"]] = 1
    gases *= 100 / gases.sum(axis=1, keepdims=True)
    scale = rng.choice([1.0] * 12 + [0.995, 1.008, 0.97, 1.2], count)
    return np.round(gases * scale[:, None], 4).astype(np.float32)


@pytest.fixture(scope="session")
def gases() -> np.ndarray:
    return generated_gases(3000)


def _built(variable: str) -> Path:
    value = os.environ.get(variable)
    if not value:
        pytest.skip(f"{variable} is not set (the CTest run sets it)")
    return Path(value)


@pytest.fixture(scope="session")
def mncalc() -> Path:
    return _built("MNCALC")


@pytest.fixture(scope="session")
def shared_library() -> Path:
    return _built("TERVOL_LIBRARY")


@pytest.fixture(scope="session")
def output_dir(tmp_path_factory) -> Path:
    """Where pictures are kept for a person to look at."""
    given = os.environ.get("TERVOL_TEST_OUTPUT")
    path = Path(given) if given else tmp_path_factory.mktemp("output")
    path.mkdir(parents=True, exist_ok=True)
    return path
