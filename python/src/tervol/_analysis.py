"""How sure a methane number is: sensitivities and Monte Carlo spread."""
from __future__ import annotations

from dataclasses import dataclass
from typing import Mapping, Sequence, Union

import numpy as np
import pandas as pd

from . import _tervol
from ._floating_point import default_floating_point
from ._batch import _thread_count
from ._blend import _figures, _is_biogas
from ._names import COMPONENTS, check_unit, checked, component_columns, unknown_names
from ._single import Composition, Result, _number_text, _Readable, _result

#: Standard uncertainties: one figure for every component present, a mapping
#: of component names to figures, or 17 figures in slot order
#: [percentage points, absolute].
Uncertainties = Union[float, Mapping[str, float], Sequence[float], np.ndarray]


@dataclass(frozen=True, repr=False)
class Sensitivity(_Readable):
    """How the methane number of a gas changes with each of its components.

    ``table`` has one row per component present, largest magnitude first
    and components without a slope last,
    indexed by the component: ``percent`` (its share after scaling to 100
    [%]), ``mn_per_point`` (change of the methane number per percentage point
    of the component, the others scaled to keep 100 [1/percentage point]),
    ``step_percent`` (half-width of the central difference used),
    ``status_changes`` (the status differs at one end of the step: the slope
    spans a change of the calculation's regime) and ``defined`` (False for a
    gas of that component alone, which cannot be varied at a constant total,
    or when an end of the step has no methane number). A gas without a
    methane number of its own (nothing combustible, or none finite) has an
    empty table.
    """

    result: Result  #: of the gas itself
    table: pd.DataFrame

    def __repr__(self) -> str:
        return (f"Sensitivity(mn={_number_text(self.result.mn)}, status={self.result.status},\n"
                f"{self.table.to_string()})")


@dataclass(frozen=True, repr=False)
class Uncertainty(_Readable):
    """Monte Carlo spread of a methane number (see :func:`uncertainty`).

    The statistics are over the samples with a valid result (status 0 to 3,
    with or without +10); NaN when there is none.
    """

    result: Result  #: of the gas itself
    samples: int
    valid_samples: int
    mn_mean: float
    mn_std: float  #: sample standard deviation (divisor n - 1)
    mn_p2_5: float  #: 2.5 % quantile, linear between order statistics
    mn_p97_5: float  #: 97.5 % quantile
    status_changed_percent: float  #: samples whose status differs from the gas's own [%]
    invalid_percent: float  #: samples without a valid methane number [%]

    def __repr__(self) -> str:
        return (f"Uncertainty(mn={_number_text(self.result.mn)}, "
                f"mn_mean={_number_text(self.mn_mean)}, mn_std={_number_text(self.mn_std)}, "
                f"95 % interval [{_number_text(self.mn_p2_5)}, {_number_text(self.mn_p97_5)}], "
                f"{self.valid_samples} of {self.samples} samples valid, "
                f"status changed in {_number_text(self.status_changed_percent)} %)")


@default_floating_point
def sensitivity(composition: Composition, unit: str = "volume",
                step: float = 0.5) -> Sensitivity:
    """The change of the methane number per percentage point of each
    component present, at a constant total (the others scaled to keep 100),
    by central differences.

    Parameters
    ----------
    composition : mapping, pandas.Series or sequence of 17 numbers
        As for :func:`tervol.calculate`; scaled to 100 first.
    unit : {"volume", "mol", "mass"}
        Unit of the figures and of the percentage points.
    step : float
        Half-width of the central difference, above 0 and at most 5
        percentage points. The
        default 0.5 follows the trend of the curve over the small steps the
        optimisation makes; a component closer to 0 or 100 gets half its
        distance instead.

    Returns
    -------
    Sensitivity
        The gas's own result and the table of sensitivities.

    Raises
    ------
    ValueError
        As for :func:`tervol.calculate`, and for a negative or infinite figure.

    Examples
    --------
    Hydrogen and propane lower the methane number, CO2 raises it:

    >>> tervol.sensitivity({"CH4": 90, "C3H8": 4, "H2": 3, "CO2": 3}).table["mn_per_point"]
    """
    check_unit(unit)
    step = checked("sensitivity_step", step, "step")
    found = _tervol.sensitivity(_analysed(composition, unit), unit, step)
    rows = found["components"]
    table = pd.DataFrame(
        {"percent": [row["percent"] for row in rows],
         "mn_per_point": [row["mn_per_point"] for row in rows],
         "step_percent": [row["step_percent"] for row in rows],
         "status_changes": [row["status_changes"] for row in rows],
         "defined": [row["defined"] for row in rows]},
        index=pd.Index([COMPONENTS[row["slot"] - 1] for row in rows], name="component"))
    table = table.astype({"percent": np.float32, "mn_per_point": np.float32,
                          "step_percent": np.float32})
    return Sensitivity(_result(found["result"]), table)


def _analysed(composition: Composition, unit: str) -> np.ndarray:
    """The 17 figures of the gas to analyse, in `unit`. "biogas" is a volume
    composition; read in another unit its figures would be another gas."""
    if _is_biogas(composition) and unit != "volume":
        raise ValueError(f"'biogas' is CH4 60 / CO2 40 volume percent: analyse it with "
                         f"unit='volume', or give its figures in {unit} percent")
    return _figures(composition, "composition")


def _uncertainty_figures(uncertainties: Uncertainties, composition: np.ndarray) -> np.ndarray:
    if isinstance(uncertainties, (Mapping, pd.Series)):
        names = list(uncertainties.keys())
        unknown = unknown_names(names)
        if unknown:
            raise ValueError(f"unknown component {unknown[0]!r} among the uncertainties; valid: "
                             f"{_tervol.valid_component_names()}")
        figures = np.zeros(len(COMPONENTS))
        for slot, name in component_columns(names, what="name").items():
            figures[slot] = uncertainties[name]
    elif np.ndim(uncertainties) == 0:
        figures = np.where(composition > 0, float(uncertainties), 0.0)
    else:
        figures = np.asarray(uncertainties, dtype=np.float64)
        if figures.shape != (len(COMPONENTS),):
            raise ValueError(f"standard uncertainties are one figure, a mapping of names, or 17 "
                             f"figures in slot order, not an array of shape {figures.shape}")
    for slot, figure in enumerate(figures):
        checked("uncertainty", float(figure), f"the standard uncertainty of {COMPONENTS[slot]}")
    return figures.astype(np.float32)


@default_floating_point
def uncertainty(composition: Composition, standard_uncertainties: Uncertainties,
                samples: int = 10_000, seed: int = 1, jobs: int = 0,
                unit: str = "volume") -> Uncertainty:
    """Monte Carlo propagation of the composition's measuring uncertainty.

    Each sample draws every component present from a normal distribution
    around its figure with its standard uncertainty (drawing again while the
    value is negative) and is scaled to 100. The same seed gives the same
    bits with any number of jobs and on every platform.

    Parameters
    ----------
    composition : mapping, pandas.Series or sequence of 17 numbers
        As for :func:`tervol.calculate`.
    standard_uncertainties : float, mapping or sequence of 17 numbers
        Standard uncertainties [percentage points, absolute]: one figure for
        every component present (``0.05``), per component
        (``{"CH4": 0.1, "C2H6": 0.05}``, missing ones 0), or 17 figures in
        slot order.
    samples : int
        Number of samples, 1 to 10,000,000.
    seed : int
        Seed of the generator (std::mt19937_64), 0 to 2**53 - 1.
    jobs : int
        Threads, 0 (one per core) to 1024. Results do not depend on it.
    unit : {"volume", "mol", "mass"}
        Unit of the figures and the uncertainties.

    Returns
    -------
    Uncertainty
        The gas's own result; mean, standard deviation and the 2.5 % and
        97.5 % quantiles over the valid samples; the shares of samples whose
        status changed and that have no valid result.
    """
    check_unit(unit)
    samples = checked("samples", samples, "samples")
    seed = checked("seed", seed, "seed")
    figures = _analysed(composition, unit)
    found = _tervol.uncertainty(figures, _uncertainty_figures(standard_uncertainties, figures),
                                unit, samples, seed, _thread_count(jobs, "jobs"))
    return Uncertainty(_result(found["result"]), found["samples"], found["valid_samples"],
                       found["mn_mean"], found["mn_std"], found["mn_p2_5"], found["mn_p97_5"],
                       found["status_changed_percent"], found["invalid_percent"])
