"""read_csv: a CSV file of gases read as mncalc reads it."""
from __future__ import annotations

import os
from typing import IO, Hashable, Iterable, Optional, Union

import numpy as np
import pandas as pd

from . import _tervol
from ._floating_point import default_floating_point

#: The column that read_csv adds: why mncalc would not calculate the row, or
#: None. methane_number gives such a row the status ERROR_STATUS with this
#: text as its warning. When the input has a column of that name already,
#: the added one is called "error_1" (or "error_2", ... : the first name
#: the input does not have); frame.attrs[ERROR_COLUMN_KEY] names it.
ERROR_COLUMN = "error"
ERROR_COLUMN_KEY = "tervol_error_column"

_PIECE_BYTES = 1 << 20


def _free_name(names: Iterable[str]) -> str:
    taken = set(names)
    name, number = ERROR_COLUMN, 0
    while name in taken:
        number += 1
        name = f"{ERROR_COLUMN}_{number}"
    return name


def reasons_column(frame: pd.DataFrame) -> Optional[Hashable]:
    """The column of `frame` that holds read_csv's reasons: the one that
    frame.attrs[ERROR_COLUMN_KEY] names, else ``error``; None when the frame
    has no such column."""
    name = frame.attrs.get(ERROR_COLUMN_KEY, ERROR_COLUMN)
    return name if name in frame.columns else None


def _feed(reader: "_tervol.CsvFrameReader", source: IO) -> None:
    while True:
        piece = source.read(_PIECE_BYTES)
        if not piece:
            return
        if isinstance(piece, str):
            piece = piece.encode("utf-8", "surrogateescape")
        reader.push(bytes(piece))


@default_floating_point
def read_csv(source: Union[str, "os.PathLike[str]", IO]) -> pd.DataFrame:
    """A CSV file of gases, read by mncalc's rules, as a DataFrame for
    :func:`methane_number`.

    Parameters
    ----------
    source : str, os.PathLike or file-like object
        A path, or an object with ``read`` giving bytes or str (str is
        encoded as UTF-8). The header is the first line that is not blank
        and names the components as mncalc's CSV header does.

    Returns
    -------
    pandas.DataFrame
        One row per row of the file (blank lines left out), the columns in
        the file's order: components as float32 read straight from the text,
        so that each figure is rounded once, as mncalc rounds it; the other
        columns as str, kept as written (None where a short row has no
        cell). An added last column holds, for a row that mncalc would not
        calculate (a figure that is no number or negative, too few or too
        many fields, a broken quote), mncalc's reason, else None; such a
        row's unreadable figures are NaN. That column is called ``error``,
        or, when the file has a column ``error`` of its own, ``error_1``
        (``error_2``, ...: the first name the file does not have);
        ``frame.attrs["tervol_error_column"]`` names it.
        ``methane_number`` of the frame gives mncalc's results row for row,
        the refused rows with the status ``ERROR_STATUS`` and the reason as
        warning.

    Raises
    ------
    ValueError
        With mncalc's message for an input it refuses as a whole: empty, a
        header that names no component, or one twice, or a result column,
        a line beyond the size limit.
    """
    reader = _tervol.CsvFrameReader()
    if isinstance(source, (str, os.PathLike)):
        with open(source, "rb") as stream:
            _feed(reader, stream)
    else:
        _feed(reader, source)
    reader.finish()
    table = reader.columns()
    columns = [np.asarray(values, dtype=np.float32) if slot >= 0
               else np.array(values, dtype=object)
               for slot, values in zip(table["slots"], table["columns"])]
    columns.append(np.array(table["errors"], dtype=object))
    frame = pd.DataFrame(dict(enumerate(columns)))
    names = list(table["names"])
    reasons = _free_name(names)
    frame.columns = names + [reasons]
    frame.attrs[ERROR_COLUMN_KEY] = reasons
    return frame
