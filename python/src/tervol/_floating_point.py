"""The library's floating-point environment around the public functions."""
from __future__ import annotations

import functools
from typing import Callable, TypeVar

from . import _tervol

_Function = TypeVar("_Function", bound=Callable)


def default_floating_point(function: _Function) -> _Function:
    """Runs ``function`` in the default floating-point environment (round to
    nearest, no flush-to-zero or denormals-are-zero) and gives the calling
    thread its own settings back afterwards: a caller that changed them (a
    host program, a library loaded through ctypes) gets the same bits as
    everyone else, the conversions of its figures to single precision
    included."""
    @functools.wraps(function)
    def in_default_environment(*args, **kwargs):
        with _tervol.DefaultFloatingPoint():
            return function(*args, **kwargs)
    return in_default_environment  # type: ignore[return-value]
