"""One gas: the whole result of the calculation, and its report."""
from __future__ import annotations

import datetime
import math
from dataclasses import dataclass, fields
from typing import Dict, Mapping, Optional, Sequence, Tuple, Union

import numpy as np
import pandas as pd

from . import _tervol
from ._floating_point import default_floating_point
from ._batch import _Figures, _from_array
from ._names import ERROR_STATUS, check_unit, component_columns, unknown_names

#: A composition: names and figures (a mapping or a pandas Series, named as
#: mncalc's CSV header names them), or 17 figures in slot order.
Composition = Union[Mapping[str, float], "pd.Series[float]", Sequence[float], np.ndarray]


def _number_text(value: object) -> str:
    """A single-precision value as its shortest text (79.6164, not
    79.61640167236328)."""
    if isinstance(value, float):
        return repr(np.float32(value)) if math.isfinite(value) else repr(value)
    return repr(value)


class _Readable:
    """repr with single-precision numbers written as the library stores them."""

    def __repr__(self) -> str:
        shown = ", ".join(f"{f.name}={_number_text(getattr(self, f.name))}"
                          for f in fields(self))  # type: ignore[arg-type]
        return f"{type(self).__name__}({shown})"


@dataclass(frozen=True, repr=False)
class GasProperties(_Readable):
    """Properties of the gas as given, at 0 °C and 101325 Pa."""

    heating_value_kj_per_kg: float  #: lower heating value [kJ/kg]
    air_requirement_kg_per_kg: float  #: minimum air requirement [kg air/kg gas]
    density_kg_per_m3: float  #: density [kg/m³]
    real_gas_factor: float  #: pv/RT [-]
    gas_constant_j_per_kg_k: float  #: [J/(kg K)]
    isentropic_exponent: float  #: [-]
    volumetric_heating_value_kwh_per_m3: float  #: lower heating value [kWh/m³]
    volumetric_air_requirement_m3_per_m3: float  #: minimum air [m³ air/m³ gas]


@dataclass(frozen=True, repr=False)
class Group(_Readable):
    """A mixture group that holds part of the gas after the optimisation."""

    group: int  #: group number, 1 to 18
    mn: float  #: methane number of the group's own composition
    share: float  #: share of the combustible gas [%]
    position_share: Tuple[float, float, float]  #: shares of positions 1 to 3 [% of the group]
    extrapolated: bool  #: a member lies outside the group's measured range

    def __repr__(self) -> str:
        positions = ", ".join(_number_text(share) for share in self.position_share)
        mark = ", extrapolated" if self.extrapolated else ""
        return (f"Group(A{self.group}, share={_number_text(self.share)}, "
                f"mn={_number_text(self.mn)}, positions=({positions}){mark})")


@dataclass(frozen=True, repr=False)
class TargetMiss(_Readable):
    """A component whose apportioned total misses its share by more than 2 %."""

    component: str
    target_share: float  #: [% of the combustible gas]
    apportioned_total: float  #: [% of the combustible gas]


@dataclass(frozen=True, repr=False)
class InertCorrection(_Readable):
    """The correction for the inert gases CO2 and N2."""

    combustible: float  #: weighted combustible sum [% of the gas]
    co2: float  #: [% of the normalised gas]
    n2: float  #: [% of the normalised gas]
    combustible_below_range: bool  #: combustible sum below 40
    co2_above_range: bool  #: CO2 above 60 %
    n2_above_range: bool  #: N2 above 60 %
    mn_at_gas: float  #: inert-group methane number at (combustible, CO2)
    combustible_n2_free: float  #: [% of the N2-free gas]
    co2_n2_free: float  #: [% of the N2-free gas]
    mn_n2_free: float  #: inert-group methane number at the N2-free proportions
    mn_pure_methane: float  #: inert-group methane number at (100, 0)


@dataclass(frozen=True, repr=False)
class Result(_Readable):
    """Everything the calculation found for one gas (see :func:`calculate`).

    The methane numbers are NaN and ``properties`` is None when the gas was
    rejected (status -1) or not calculated (``ERROR_STATUS``).
    """

    status: int  #: -1, 0 to 4, +10, or ERROR_STATUS
    warning: str  #: short text of the status, empty for 0
    mn: float  #: methane number
    mn_inert_free: float  #: inert-free methane number
    mn_lambda1: float  #: methane number with CO2 and N2 (lambda = 1)
    remarks: Tuple[str, ...]  #: one sentence per remark of the status
    accepted: bool  #: the sum check passed
    calculated: bool  #: the core calculation ran (there is a combustible part)
    optimised: bool  #: the apportionment and optimisation ran
    iterations: int  #: optimisation iterations
    spread: float  #: largest minus smallest group methane number, last iteration
    high_hydrocarbons: bool  #: too much of the higher hydrocarbons
    groups: Tuple[Group, ...]  #: groups with a share, ascending number
    target_misses: Tuple[TargetMiss, ...]
    inert: Optional[InertCorrection]  #: None when not calculated
    properties: Optional[GasProperties]  #: None when not accepted
    composition: Dict[str, float]  #: volume percent handed to the calculation
    entry_total: float  #: sum of the figures as entered [% in their unit]

    def __repr__(self) -> str:
        lines = [f"Result(status={self.status} ({self.warning or 'valid methane number'}),",
                 f"       mn={_number_text(self.mn)}, mn_inert_free="
                 f"{_number_text(self.mn_inert_free)}, mn_lambda1={_number_text(self.mn_lambda1)},",
                 f"       iterations={self.iterations}, spread={_number_text(self.spread)},"]
        if self.groups:
            shown = ",\n               ".join(map(repr, self.groups))
            lines.append(f"       groups=({shown}),")
        if self.target_misses:
            lines.append(f"       target_misses={self.target_misses!r},")
        if self.inert is not None:
            lines.append(f"       inert={self.inert!r},")
        lines.append(f"       properties={self.properties!r})")
        return "\n".join(lines)


def _read_composition(composition: Composition) -> _Figures:
    if isinstance(composition, (Mapping, pd.Series)):
        names = list(composition.keys())
        unknown = unknown_names(names)
        if unknown:
            raise ValueError(f"unknown component {unknown[0]!r}; valid: "
                             f"{_tervol.valid_component_names()}")
        figures = _Figures(1, what="component")
        for slot, name in component_columns(names, what="name").items():
            figures.add(slot, name, np.asarray([composition[name]]))
        return figures
    values = np.asarray(composition)
    if values.ndim != 1:
        raise ValueError(f"a composition is a mapping of names to figures or 17 figures in "
                         f"slot order, not an array of shape {values.shape}")
    return _from_array(values.reshape(1, -1))


def _not_calculated(figures: _Figures) -> Result:
    nan = float("nan")
    message = figures.messages[0]
    return Result(ERROR_STATUS, message, nan, nan, nan, (message,), False, False, False, 0, nan,
                  False, (), (), None, None, {}, nan)


def _result(found: dict) -> Result:
    status = found["status"]
    accepted = found["accepted"]
    nan = float("nan")
    groups = tuple(Group(g["group"], g["mn"], g["share"], tuple(g["position_share"]),
                         g["extrapolated"]) for g in found["groups"])
    misses = tuple(TargetMiss(m["component"], m["target_share"], m["apportioned_total"])
                   for m in found["target_misses"])
    def number(key: str) -> float:
        value = found[key]
        return nan if value is None else value

    return Result(
        status=status,
        warning=_tervol.result_warning(status, accepted, found["calculated"],
                                       found["no_finite_result"]),
        mn=number("mn"),
        mn_inert_free=number("mn_inert_free"),
        mn_lambda1=number("mn_lambda1"),
        remarks=tuple(found["remarks"]),
        accepted=accepted,
        calculated=found["calculated"],
        optimised=found["optimised"],
        iterations=found["iterations"],
        spread=found["spread"],
        high_hydrocarbons=found["high_hydrocarbons"],
        groups=groups,
        target_misses=misses,
        inert=InertCorrection(**found["inert"]) if found["calculated"] else None,
        properties=GasProperties(**found["properties"]) if accepted else None,
        composition=dict(found["composition"]),
        entry_total=found["entry_total"],
    )


@default_floating_point
def calculate(composition: Composition, unit: str = "volume", normalize: bool = False) -> Result:
    """The whole result of one gas.

    Parameters
    ----------
    composition : mapping, pandas.Series or sequence of 17 numbers
        Figures [%] by component name (``{"CH4": 90, "C2H6": 10}``; formulas
        in any letter case, ``C6+`` for ``CxHy``, missing ones 0), or 17
        figures in slot order (``tervol.COMPONENTS``).
    unit : {"volume", "mol", "mass"}
        Unit of the figures (converted to volume percent as the dialog
        does). Analyses in mole percent: the published validation figures
        (docs/validation.md) come from entering them as they are, in volume
        percent; ``"mol"`` converts with molar volumes and gives other values.
    normalize : bool
        Scale any positive total to 100 first.

    Returns
    -------
    Result
        Status with its meaning, the methane numbers, the participating
        groups with their shares, the inert-gas correction and the gas
        properties. A negative or infinite figure gives status
        ``ERROR_STATUS`` and a warning naming it.

    Raises
    ------
    ValueError
        For an unknown component name, a component named twice, a sequence
        that does not hold 17 figures, or an unknown unit.

    Examples
    --------
    >>> tervol.calculate({"CH4": 90, "C2H6": 10}).mn
    79.61640167236328
    """
    check_unit(unit)
    figures = _read_composition(composition)
    if figures.failed[0]:
        return _not_calculated(figures)
    return _result(_tervol.calculate(figures.values[0], unit, bool(normalize)))


@default_floating_point
def report(composition: Composition, unit: str = "volume", normalize: bool = False,
           when: Optional[datetime.datetime] = None) -> str:
    """The report that ``METHAN`` writes to ``tervol.lst`` for this gas.

    Parameters
    ----------
    composition, unit, normalize
        As for :func:`calculate`; the report shows the volume percentages
        handed to the calculation.
    when : datetime.datetime, optional
        Date and time for the report's header; the local time now when not
        given.

    Returns
    -------
    str
        The report's text, lines ending in CR LF. Written with
        ``open(path, "w", encoding="cp1252", newline="")`` it is the file
        ``METHAN`` leaves, byte for byte.

    Raises
    ------
    ValueError
        As for :func:`calculate`, and for a negative or infinite figure,
        which the report cannot carry as a status.
    """
    check_unit(unit)
    figures = _read_composition(composition)
    if figures.failed[0]:
        raise ValueError(figures.messages[0])
    when = when or datetime.datetime.now()
    text = _tervol.report(figures.values[0], unit, bool(normalize), when.strftime("%d.%m.%y"),
                          when.strftime("%H:%M:%S"))
    return text.decode("cp1252")
