"""Names shared with mncalc and the library: components, units, columns."""
from __future__ import annotations

import math
import numbers
from typing import Dict, Hashable, Iterable, List, Tuple

from . import _tervol

#: The seventeen components in slot order, as mncalc's CSV header names them.
COMPONENTS: Tuple[str, ...] = tuple(_tervol.component_formulas)

#: Columns added to every gas: methane number, inert-free methane number,
#: status code and its warning text.
RESULT_COLUMNS: Tuple[str, ...] = tuple(_tervol.result_columns)

#: The six gas properties, as columns with their units in the name.
PROPERTY_COLUMNS: Tuple[str, ...] = tuple(_tervol.property_columns)

#: Units in which figures may be entered, as mncalc names them.
UNITS: Tuple[str, ...] = tuple(_tervol.unit_names)

#: Status of a gas that was not calculated because one of its figures is
#: negative, infinite or beyond single precision, or because read_csv found
#: its row unreadable; its warning gives the reason. (The library's own codes
#: are -1 and 0 to 4, plus 10.)
ERROR_STATUS = -2


def check_unit(unit: str) -> str:
    if unit not in UNITS:
        raise ValueError(f"unit must be one of {', '.join(map(repr, UNITS))}, not {unit!r}")
    return unit


_WHOLE_ARGUMENTS = ("samples", "seed", "jobs")


def checked(argument: str, value: object, name: str):
    """`value` within the library's range for `argument` ("samples", "seed",
    "jobs", "scan_step", "sensitivity_step", "target", "uncertainty"), as an
    int for the whole-number ones and a float for the others; ValueError with
    the library's message, which names the argument `name`."""
    kind = getattr(_tervol.Argument, argument)
    whole = argument in _WHOLE_ARGUMENTS
    wanted = numbers.Integral if whole else numbers.Real
    if isinstance(value, bool) or not isinstance(value, wanted):
        raise ValueError(f"{name} must be {_tervol.argument_range(kind)}, not {value!r}")
    try:
        number = float(value)
    except OverflowError:
        number = math.copysign(math.inf, value)
    problem = _tervol.argument_problem(kind, number, name)
    if problem:
        raise ValueError(problem)
    return int(value) if whole else number


def component_slot(name: Hashable) -> int | None:
    """Slot index (0 to 16) that a column or key names, or None."""
    if not isinstance(name, str):
        return None
    return _tervol.component_index(name)


def component_columns(names: Iterable[Hashable], what: str = "column") -> Dict[int, Hashable]:
    """Slot index -> the one name that names it. Raises ValueError for a
    component named twice and for names with no component at all."""
    found: Dict[int, Hashable] = {}
    for name in names:
        slot = component_slot(name)
        if slot is None:
            continue
        if slot in found:
            raise ValueError(f"the {what}s {found[slot]!r} and {name!r} both name "
                             f"{COMPONENTS[slot]}; keep one of them")
        found[slot] = name
    if not found:
        raise ValueError(f"no {what} names a component; expected names such as CH4, C2H6, N2 "
                         f"(valid: {_tervol.valid_component_names()})")
    return found


def unknown_names(names: Iterable[Hashable]) -> List[Hashable]:
    return [name for name in names if component_slot(name) is None]


def valid_component_names() -> str:
    return _tervol.valid_component_names()
