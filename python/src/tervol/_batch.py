"""Many gases at once: methane_number for NumPy arrays and pandas DataFrames."""
from __future__ import annotations

from dataclasses import dataclass, fields
from typing import Dict, Hashable, Optional, Sequence, Union, overload

import numpy as np
import pandas as pd

from . import _tervol
from ._floating_point import default_floating_point
from ._csv import reasons_column
from ._names import (COMPONENTS, ERROR_STATUS, PROPERTY_COLUMNS, check_unit, checked,
                     component_columns)

# Warning texts indexed by status + 2, for the codes -2 to 14; the texts of
# ERROR_STATUS rows are written per row.
_WARNINGS = np.array([""] + [_tervol.short_warning(code) for code in range(-1, 15)],
                     dtype=object)


@dataclass(frozen=True, repr=False)
class MethaneNumbers:
    """Results of :func:`methane_number` for an array of gases, one element
    per row. The property arrays are None unless ``properties=True``.

    Attributes
    ----------
    mn : numpy.ndarray of float32
        Methane number; NaN when the gas was rejected (status -1), not
        calculated (status ``ERROR_STATUS``) or has none (nothing combustible,
        with status 0; or status 4 without a finite methane number).
    mn_inert_free : numpy.ndarray of float32
        Methane number of the gas without its inert components.
    status : numpy.ndarray of int32
        -1 rejected (the figures do not add up to 99 to 101), 0 valid, 1 to 4
        remarks of growing weight, +10 for too much of the higher
        hydrocarbons, ``ERROR_STATUS`` (-2) for a negative or infinite figure.
    warning : numpy.ndarray of str
        What the status means, empty for 0; "no combustible component: no
        methane number" for a gas with nothing combustible; for
        ``ERROR_STATUS`` the column and the figure that stopped the row.
    heating_value_kj_per_kg, air_requirement_kg_per_kg, density_kg_per_m3,
    real_gas_factor, gas_constant_j_per_kg_k, isentropic_exponent : numpy.ndarray of float32 or None
        Gas properties: lower heating value [kJ/kg], minimum air requirement
        [kg air/kg gas], density at 0 °C and 101325 Pa [kg/m³], real-gas factor
        [-], gas constant [J/(kg K)], isentropic exponent [-].
    """

    mn: np.ndarray
    mn_inert_free: np.ndarray
    status: np.ndarray
    warning: np.ndarray
    heating_value_kj_per_kg: Optional[np.ndarray] = None
    air_requirement_kg_per_kg: Optional[np.ndarray] = None
    density_kg_per_m3: Optional[np.ndarray] = None
    real_gas_factor: Optional[np.ndarray] = None
    gas_constant_j_per_kg_k: Optional[np.ndarray] = None
    isentropic_exponent: Optional[np.ndarray] = None

    def __len__(self) -> int:
        return len(self.status)

    def columns(self) -> Dict[str, np.ndarray]:
        """Column name -> array, in mncalc's column order (without the
        properties that were not asked for)."""
        return {f.name: getattr(self, f.name) for f in fields(self)
                if getattr(self, f.name) is not None}

    def to_frame(self) -> pd.DataFrame:
        """The results as a DataFrame with mncalc's column names."""
        return pd.DataFrame(self.columns())

    def __repr__(self) -> str:
        codes, counts = np.unique(self.status, return_counts=True)
        tally = ", ".join(f"{count} with status {code}" for code, count in zip(codes, counts))
        shown = np.array2string(self.mn, threshold=6, edgeitems=3, separator=", ")
        return f"MethaneNumbers({len(self)} gases: {tally or 'none'}; mn={shown})"


def _thread_count(threads: int, name: str = "threads") -> int:
    threads = checked("jobs", threads, name)
    return threads if threads > 0 else _tervol.hardware_threads()


def _figure_text(value: object) -> str:
    return repr(value.item() if isinstance(value, np.generic) else value)


_ROWS_PER_SLICE = 1 << 18


class _Figures:
    """The figures of every row in single precision, slot order, with the rows
    that cannot be calculated and why."""

    def __init__(self, rows: int, what: str = "column") -> None:
        self.what = what  # how a message names the place of a figure
        # Zeroed a slice at a time: the first touch of a large array costs
        # the system's time for its pages (a second for 10 million rows), and
        # between slices Python handles a signal such as Ctrl-C.
        self.values = np.empty((rows, len(COMPONENTS)), dtype=np.float32)
        for start in range(0, rows, _ROWS_PER_SLICE):
            self.values[start:start + _ROWS_PER_SLICE] = 0
        self.failed = np.zeros(rows, dtype=bool)
        self.messages: Dict[int, str] = {}

    def _fail(self, name: Hashable, raw: np.ndarray, bad: np.ndarray, why: str) -> None:
        for row in np.flatnonzero(bad & ~self.failed):
            self.messages[int(row)] = f"{self.what} {name}: {_figure_text(raw[row])} {why}"
        self.failed |= bad

    def add(self, slot: int, name: Hashable, raw: np.ndarray) -> None:
        """Reads one component's column: empty (NaN) cells are 0; a negative,
        infinite or too large figure, or text that is no number, fails its
        row with a message naming the column."""
        if raw.dtype.kind in "biuf":
            numbers = raw
        else:
            numbers = pd.to_numeric(pd.Series(raw), errors="coerce").to_numpy(np.float64)
            self._fail(name, raw, np.isnan(numbers) & ~pd.isna(raw), _tervol.not_a_number)
        missing = np.isnan(numbers) if numbers.dtype.kind == "f" else None
        if missing is not None and missing.any():
            numbers = np.where(missing, 0, numbers)
        with np.errstate(over="ignore", invalid="ignore"):
            single = numbers.astype(np.float32, copy=False)
        infinite = np.isinf(numbers) if numbers.dtype.kind == "f" else np.zeros(len(raw), bool)
        self._fail(name, raw, infinite, "is infinite")
        self._fail(name, raw, np.isinf(single) & ~infinite, "is beyond the single-precision range")
        self._fail(name, raw, single < 0, "is negative")
        self.values[:, slot] = single

    def refuse(self, reasons: np.ndarray) -> None:
        """Fails the rows whose reason is not missing, the reason their warning."""
        for row in np.flatnonzero(~pd.isna(reasons) & ~self.failed):
            self.messages[int(row)] = str(reasons[row])
            self.failed[row] = True

    def warnings(self, status: np.ndarray, nothing_combustible: np.ndarray) -> np.ndarray:
        warning = _WARNINGS.take(status + 2, mode="clip")
        warning[nothing_combustible.view(bool)] = _tervol.no_combustible_remark
        for row, message in self.messages.items():
            warning[row] = message
        return warning


def _calculate(figures: _Figures, unit: str, normalize: bool, properties: bool,
               threads: int) -> MethaneNumbers:
    rows = len(figures.values)
    figures.values[figures.failed] = 0
    mn = np.full(rows, np.nan, dtype=np.float32)
    mn_inert_free = np.full(rows, np.nan, dtype=np.float32)
    status = np.full(rows, ERROR_STATUS, dtype=np.int32)
    gas_properties = (np.full((rows, len(PROPERTY_COLUMNS)), np.nan, dtype=np.float32)
                      if properties else None)
    nothing_combustible = np.zeros(rows, dtype=np.uint8)
    _tervol.calculate_rows(figures.values, figures.failed.view(np.uint8), unit, bool(normalize),
                           threads, mn, mn_inert_free, status, nothing_combustible,
                           gas_properties)
    columns = {}
    if gas_properties is not None:
        columns = {name: gas_properties[:, i].copy() for i, name in enumerate(PROPERTY_COLUMNS)}
    return MethaneNumbers(mn, mn_inert_free, status, figures.warnings(status, nothing_combustible),
                          **columns)


def _from_array(data: np.ndarray) -> _Figures:
    if data.ndim != 2 or data.shape[1] != len(COMPONENTS):
        raise ValueError(f"an array of gases has the shape (n, 17): one row per gas, the "
                         f"components in slot order {', '.join(COMPONENTS)}; this one has the "
                         f"shape {data.shape}")
    if data.dtype.kind not in "biuf":
        raise ValueError(f"the figures must be numbers, not {data.dtype}")
    figures = _Figures(len(data))
    for slot, name in enumerate(COMPONENTS):
        figures.add(slot, name, data[:, slot])
    return figures


def _from_frame(data: pd.DataFrame, properties: bool) -> _Figures:
    slots = component_columns(data.columns)
    # A column named as a result column is refused as mncalc refuses it in a
    # CSV header (property columns only with `properties`).
    refusal = _tervol.csv_header_refusal(
        [name.encode("utf-8", "surrogateescape") if isinstance(name, str) else b""
         for name in data.columns], bool(properties))
    if refusal:
        raise ValueError(refusal)
    figures = _Figures(len(data))
    reasons = reasons_column(data)
    if reasons is not None:
        figures.refuse(data[reasons].to_numpy())
    for slot, name in slots.items():
        column = data[name]
        figures.add(slot, name, column.to_numpy())
    return figures


GasTable = Union[pd.DataFrame, np.ndarray, Sequence[Sequence[float]]]


@overload
def methane_number(data: pd.DataFrame, unit: str = ..., normalize: bool = ...,
                   properties: bool = ..., threads: int = ...) -> pd.DataFrame: ...


@overload
def methane_number(data: Union[np.ndarray, Sequence[Sequence[float]]], unit: str = ...,
                   normalize: bool = ..., properties: bool = ...,
                   threads: int = ...) -> MethaneNumbers: ...


@default_floating_point
def methane_number(data: GasTable, unit: str = "volume", normalize: bool = False,
                   properties: bool = False,
                   threads: int = 0) -> Union[pd.DataFrame, MethaneNumbers]:
    """Methane numbers of many gases.

    Parameters
    ----------
    data : pandas.DataFrame or array_like of shape (n, 17)
        One gas per row. A DataFrame names its components in its column
        headings as mncalc's CSV header does: formulas such as ``CH4``,
        ``C2H6``, ``N2`` in any letter case and order, ``C6+`` for ``CxHy``;
        missing components are 0 and other columns are kept. The column of
        reasons that :func:`read_csv` adds (``error``, or the name in
        ``data.attrs["tervol_error_column"]``) refuses each row where it
        holds a text: the row gets ``ERROR_STATUS`` with that text as its
        warning.
        An array holds
        the 17 components in slot order (see ``tervol.COMPONENTS``).
        Figures are percentages [%] in `unit`; float64 figures are rounded
        to single precision, as the library does. An empty (NaN) cell reads
        as 0; a negative or infinite figure gives its row the status
        ``ERROR_STATUS`` with a warning that names the column.
    unit : {"volume", "mol", "mass"}
        Unit of the figures; mole and mass percent are converted to volume
        percent as the dialog does. Analyses in mole percent: the published
        validation figures (docs/validation.md) come from entering them as
        they are, in volume percent; ``"mol"`` converts with molar volumes
        and gives other values.
    normalize : bool
        Scale any positive total to 100 first. Without it, a total outside
        99 to 101 is rejected (status -1).
    properties : bool
        Add the six gas properties (``tervol.PROPERTY_COLUMNS``).
    threads : int
        Threads that calculate, 0 (the default: one per core) to 1024. The
        interpreter lock is released while they run, and the results do not
        depend on their number.

    Returns
    -------
    pandas.DataFrame or MethaneNumbers
        For a DataFrame: its columns and index, plus ``mn``,
        ``mn_inert_free``, ``status``, ``warning`` (and the properties). For
        an array: a :class:`MethaneNumbers` of arrays. The numbers are
        single precision, bit for bit those of mncalc; NaN where the gas has
        none (rejected or not calculated).

    Raises
    ------
    ValueError
        For the structure of the input only: an array not of shape (n, 17),
        a DataFrame with no component column, two columns for one
        component, a column that would clash with a result column, an
        unknown unit or thread count.
    """
    check_unit(unit)
    count = _thread_count(threads)
    if isinstance(data, pd.DataFrame):
        figures = _from_frame(data, properties)
        results = _calculate(figures, unit, normalize, properties, count)
        out = data.copy()
        for name, values in results.columns().items():
            out[name] = values
        return out
    return _calculate(_from_array(np.asarray(data)), unit, normalize, properties, count)
