"""Methane number of fuel gases, computed by the tervol library.

``methane_number`` takes many gases (a pandas DataFrame or an (n, 17) NumPy
array) and returns their methane numbers, status codes and warnings, bit for
bit those of the command-line tool mncalc; ``read_csv`` reads a CSV file of
gases as mncalc reads it; ``calculate`` gives the whole
result of one gas and ``report`` its report text. ``blend_limit``,
``raise_limit`` and ``sweep`` answer blending questions; ``sensitivity`` and
``uncertainty`` say how the result depends on the composition and how sure it
is. ``tervol.dask`` runs ``methane_number`` on Dask DataFrames. Every figure
is a percentage (0 to 100), never a fraction.
"""
from importlib import metadata as _metadata

from ._analysis import Sensitivity, Uncertainty, sensitivity, uncertainty
from ._batch import MethaneNumbers, methane_number
from ._blend import BIOGAS, SWEEP_COLUMNS, BlendLimit, blend_limit, raise_limit, sweep
from ._csv import read_csv
from ._names import COMPONENTS, ERROR_STATUS, PROPERTY_COLUMNS, RESULT_COLUMNS, UNITS
from ._single import (Composition, GasProperties, Group, InertCorrection, Result, TargetMiss,
                      calculate, report)

try:
    __version__ = _metadata.version("tervol")
except _metadata.PackageNotFoundError:  # not installed, e.g. run from the source tree
    __version__ = "unknown"

__all__ = [
    "BIOGAS", "BlendLimit", "SWEEP_COLUMNS", "blend_limit", "raise_limit", "sweep",
    "COMPONENTS", "ERROR_STATUS", "PROPERTY_COLUMNS", "RESULT_COLUMNS", "UNITS",
    "Composition", "GasProperties", "Group", "InertCorrection", "MethaneNumbers", "Result",
    "TargetMiss", "calculate", "methane_number", "read_csv", "report",
    "Sensitivity", "Uncertainty", "sensitivity", "uncertainty",
]
