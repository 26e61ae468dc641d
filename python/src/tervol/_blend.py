"""Blends of a base gas with an admixture: the curve and the limits."""
from __future__ import annotations

from dataclasses import dataclass
from typing import Union

import numpy as np
import pandas as pd

from . import _tervol
from ._floating_point import default_floating_point
from ._batch import _thread_count
from ._names import COMPONENTS, check_unit, checked, component_slot
from ._single import Composition, Result, _number_text, _read_composition, _Readable, _result

#: A ready admixture: biogas of 60 % CH4 and 40 % CO2 [volume %]. It is
#: blended as volume percent whatever the unit of the other gas.
BIOGAS = {name: float(value) for name, value in zip(COMPONENTS, _tervol.biogas()) if value}

#: A gas, or the name of one: a component formula for the pure component
#: ("H2", "C3H8", "N2") or "biogas".
Gas = Union[Composition, str]

#: Columns of a blend curve, as mncalc's --sweep writes them.
SWEEP_COLUMNS = tuple(_tervol.sweep_columns)


def _is_biogas(gas: Gas) -> bool:
    return isinstance(gas, str) and gas.strip().lower() == "biogas"


def _figures(gas: Gas, role: str) -> np.ndarray:
    """17 single-precision figures of `gas`; ValueError for a figure that is
    negative or infinite, since a blend of such a gas means nothing."""
    if isinstance(gas, str):
        if _is_biogas(gas):
            gas = BIOGAS
        elif component_slot(gas) is not None:
            gas = {gas: 100.0}
        else:
            raise ValueError(f"the {role} {gas!r} is neither a component (such as H2, C3H8, "
                             f"N2) nor 'biogas'; give a composition instead")
    figures = _read_composition(gas)
    if figures.failed[0]:
        raise ValueError(f"the {role}: {figures.messages[0]}")
    return figures.values[0]


def _blend_gas(gas: Gas, role: str, unit: str, normalize: bool) -> np.ndarray:
    """The volume composition of `gas` scaled to 100, as a blend takes it:
    biogas as it is, in volume percent, whatever `unit`; ValueError for a
    total that cannot be used."""
    if _is_biogas(gas):
        return _tervol.biogas()
    volume, refusal = _tervol.blend_gas(_figures(gas, role), unit, bool(normalize))
    if refusal is not None:
        raise ValueError(f"the {role}: the components {refusal}")
    return volume


@default_floating_point
def sweep(base: Gas, admixture: Gas, percents, unit: str = "volume", normalize: bool = False,
          jobs: int = 0) -> pd.DataFrame:
    """The methane number along a blend.

    Parameters
    ----------
    base, admixture : composition or str
        The gases, as for :func:`tervol.calculate`, or the name of a pure
        component (``"H2"``) or ``"biogas"`` (CH4 60 / CO2 40).
    percents : array_like
        Admixture percents [volume % of the blend, 0 to 100, whatever
        `unit`], in the order wanted.
        The blend at a percent a is (100 - a)/100 * base + a/100 * admixture.
    unit, normalize
        How the figures of both gases are read, as for
        :func:`tervol.methane_number`; ``"biogas"`` is volume percent
        whatever the unit. A gas whose total cannot be used is a
        ValueError.
    jobs : int
        Threads, 0 (one per core) to 1024. Results do not depend on it.

    Returns
    -------
    pandas.DataFrame
        One row per percent: ``admixture_percent``, ``mn``,
        ``mn_inert_free``, ``status``, ``warning`` (mncalc's --sweep
        columns). A percent outside 0 to 100 is no blend: status -1.
    """
    check_unit(unit)
    at = np.asarray(percents, dtype=np.float32).reshape(-1)
    mn, mn_inert_free, status, warnings = _tervol.sweep(
        _blend_gas(base, "base", unit, normalize), _blend_gas(admixture, "admixture", unit, normalize),
        at, _thread_count(jobs, "jobs"))
    warning = np.array(warnings, dtype=object)
    return pd.DataFrame(dict(zip(SWEEP_COLUMNS, (at, mn, mn_inert_free, status, warning))))


@dataclass(frozen=True, repr=False)
class BlendLimit(_Readable):
    """How much admixture a target methane number allows (or needs).

    ``kind`` says where the limit lies: ``"inside"`` (between 0 and 100 %),
    ``"base_below_target"`` (the base itself misses the target; limit 0),
    ``"never_below_target"`` (100 % admixture still meets it; limit 100),
    and for :func:`raise_limit` ``"base_meets_target"`` (limit 0) and
    ``"never_meets_target"`` (limit 100).
    """

    limit_percent: float  #: [volume % of the blend, whatever the unit], a whole number of thousandths
    kind: str
    mn: float  #: methane number at the limit; NaN where the blend there has none
    status: int  #: status at the limit
    doubtful_on_the_way: bool  #: a status of 2 or more between 0 and the limit
    calculations: int  #: calculations made to find the limit
    result: Result  #: everything at the limit

    def __repr__(self) -> str:
        return (f"BlendLimit(limit_percent={self.limit_percent:.3f}, kind={self.kind!r}, "
                f"mn={_number_text(self.mn)}, status={self.status}, "
                f"doubtful_on_the_way={self.doubtful_on_the_way}, "
                f"calculations={self.calculations})")


def _limit(base: Gas, admixture: Gas, target: float, scan_step: float, unit: str,
           normalize: bool, raising: bool) -> BlendLimit:
    check_unit(unit)
    target = checked("target", target, "target")
    scan_step = checked("scan_step", scan_step, "scan_step")
    found = _tervol.blend_limit(_blend_gas(base, "base", unit, normalize),
                                _blend_gas(admixture, "admixture", unit, normalize),
                                target, scan_step, raising)
    return BlendLimit(found["limit_percent"], found["kind"], found["mn"], found["status"],
                      found["doubtful_on_the_way"], found["calculations"],
                      _result(found["result"]))


@default_floating_point
def blend_limit(base: Gas, admixture: Gas, target: float, scan_step: float = 0.25,
                unit: str = "volume", normalize: bool = False) -> BlendLimit:
    """How much admixture the base takes before its methane number falls
    below `target`.

    The blend is calculated from 0 % upward in steps of `scan_step`
    [percentage points]; inside the first step whose end misses the target a
    bisection narrows the crossing to 0.001 points. The limit is the largest
    value of that bisection at which the blend still meets the target (a
    valid methane number, status 0 to 3 with or without +10, of at least
    `target`); every scan point below it meets it too. A dip of the curve
    narrower than the scan step can be missed.

    Parameters
    ----------
    base, admixture : composition or str
        As for :func:`sweep` (``blend_limit(gas, "H2", 70)``).
    target : float
        The methane number that must be met (finite).
    scan_step : float
        Distance of the scan points, above 0 and at most 10 percentage
        points.
    unit, normalize
        As for :func:`sweep`.

    Returns
    -------
    BlendLimit
        ``limit_percent`` printed with three decimals is the value itself.
    """
    return _limit(base, admixture, target, scan_step, unit, normalize, raising=False)


@default_floating_point
def raise_limit(base: Gas, admixture: Gas, target: float, scan_step: float = 0.25,
                unit: str = "volume", normalize: bool = False) -> BlendLimit:
    """The smallest admixture that raises the base to `target` (methane or
    biomethane into a rich gas): the opposite question to
    :func:`blend_limit`, with the same scan, bisection and arguments. The
    limit is the smallest value of the bisection at which the blend meets
    the target; no scan point below it does."""
    return _limit(base, admixture, target, scan_step, unit, normalize, raising=True)
