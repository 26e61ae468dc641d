"""read_csv reads a CSV file as mncalc does: methane_number of its frame gives
mncalc's statuses, bits and warnings row for row."""
import io
import subprocess
from decimal import Decimal
from pathlib import Path

import numpy as np
import pandas as pd
import pytest

import tervol

# Just above the midpoint of two neighbouring float32 values: read straight
# to float32 the text rounds up, read to float64 first it becomes the midpoint
# exactly, which rounds down to the even neighbour; the methane number of
# CH4 HALFWAY with C2H6 OTHER differs between the two.
HALFWAY = "77.914005279541015625000000001"
OTHER = "22.08599853515625"

# (name cell as read_csv gives it, raw row): a byte-order mark, CR LF and LF
# line ends, quoted fields, blanks and a blank line, and the rows mncalc
# refuses.
ROWS = [
    ("plain, quoted", b'"plain, quoted",90,10,0\r\n'),
    ('say "hi"', b'"say ""hi""",85.5,"9.5",5\r\n'),
    ("blanks", b"  blanks  ,  80 , 20 ,0\r\n"),
    (None, b"\r\n"),  # blank: no row
    ("line feed, empty N2", b'"line feed, empty N2","70","30",\n'),
    ("unreadable", b"unreadable,abc,10,0\r\n"),
    ("negative", b"negative,95,-5,10\r\n"),
    ("nul", b"nul,10\x00abc,90,0\r\n"),
    ("too many", b"too many,90,10,0,7\r\n"),
    ("too few", b"too few,90,10\r\n"),
    ("after quote", b'after quote,"90"x,10,0\r\n'),
    ("rejected", b"rejected,50,10,0\r\n"),
    ("halfway", f"halfway,{HALFWAY},{OTHER},0\r\n".encode()),
    ("multi\r\nline", b'"multi\r\nline",88.7,6.7,4.6\r\n'),
    ("no line end", b"no line end,100,0,0"),
]
SOURCE = b"\xef\xbb\xbfname,CH4,\"C2H6\",n2\r\n" + b"".join(raw for _, raw in ROWS)
NAMES = [name for name, _ in ROWS if name is not None]


class Trickle(io.RawIOBase):
    """A binary stream that gives at most three bytes a read, so that pieces
    end inside the mark, quotes and between CR and LF."""

    def __init__(self, data: bytes) -> None:
        self.data = io.BytesIO(data)

    def readable(self) -> bool:
        return True

    def read(self, size: int = -1) -> bytes:
        return self.data.read(3)


def bits(values) -> np.ndarray:
    return np.asarray(values, dtype=np.float32).view(np.int32)


@pytest.fixture(scope="module")
def expected(mncalc, tmp_path_factory) -> pd.DataFrame:
    folder = tmp_path_factory.mktemp("read_csv")
    source, target = folder / "gases.csv", folder / "results.csv"
    source.write_bytes(SOURCE)
    done = subprocess.run([str(mncalc), "--csv", str(source), "-o", str(target), "-q"],
                          capture_output=True)
    assert done.returncode == 1, done.stderr  # 1: some rows failed
    return pd.read_csv(target, dtype=str, keep_default_na=False)


@pytest.mark.parametrize("open_source", [
    lambda path: str(path),
    lambda path: Path(path),
    lambda path: open(path, "rb"),
    lambda path: io.StringIO(SOURCE.decode("utf-8"), newline=""),
    lambda path: Trickle(SOURCE),
], ids=["str", "PathLike", "binary file", "text", "three bytes a read"])
def test_same_results_as_mncalc(expected, tmp_path, open_source):
    path = tmp_path / "gases.csv"
    path.write_bytes(SOURCE)
    source = open_source(path)
    frame = tervol.read_csv(source)
    if hasattr(source, "close"):
        source.close()

    assert list(frame.columns) == ["name", "CH4", "C2H6", "n2", "error"]
    assert list(frame["name"]) == NAMES
    assert all(frame[name].dtype == np.float32 for name in ["CH4", "C2H6", "n2"])
    results = tervol.methane_number(frame)
    assert len(results) == len(expected)
    status = np.where(expected["status"] == "error", str(tervol.ERROR_STATUS),
                      expected["status"]).astype(np.int32)
    np.testing.assert_array_equal(results["status"].to_numpy(), status)
    assert list(results["warning"]) == list(expected["warning"])
    for column in ["mn", "mn_inert_free"]:
        single = [np.float32(text) if text else np.nan for text in expected[column]]
        np.testing.assert_array_equal(bits(results[column]), bits(single), err_msg=column)
    refused = results["error"].notna().to_numpy()
    assert list(results["name"][refused]) == ["unreadable", "negative", "nul", "too many",
                                              "too few", "after quote"]


def test_figures_round_once(expected):
    row = NAMES.index("halfway")
    frame = tervol.read_csv(io.BytesIO(SOURCE))
    twice = np.float32(float(HALFWAY))
    assert bits(frame["CH4"][row]) == bits(np.nextafter(twice, np.float32(100)))
    mncalc_mn = bits(np.float32(expected["mn"][row]))
    assert bits(tervol.methane_number(frame)["mn"][row]) == mncalc_mn
    # pandas reads float64 first: the other float32, and another methane number.
    through_float64 = pd.read_csv(io.StringIO(f"CH4,C2H6\n{HALFWAY},{OTHER}\n"))
    assert np.float32(through_float64["CH4"][0]) == twice
    assert bits(tervol.methane_number(through_float64)["mn"][0]) != mncalc_mn


@pytest.mark.parametrize("text", [
    "",
    "\r\n  \r\n",
    "name,comment\nx,y\n",
    "CH4,C2H6,ch4\n90,10,0\n",
    "CH4,N2,warning\n100,0,x\n",
], ids=["empty", "blank lines", "no component", "component twice", "result column"])
def test_header_refused_as_by_mncalc(mncalc, tmp_path, text):
    path = tmp_path / "header.csv"
    path.write_text(text, newline="")
    done = subprocess.run([str(mncalc), "--csv", str(path), "-o", str(tmp_path / "out.csv")],
                          capture_output=True, text=True)
    assert done.returncode == 2
    with pytest.raises(ValueError) as refused:
        tervol.read_csv(path)
    assert done.stderr.startswith(f"mncalc: {refused.value}\n")


def test_input_column_named_error_is_data():
    """A column "error" of the file is passed through, as by mncalc: its text
    refuses no row, and the reasons go to a column of a free name."""
    frame = tervol.read_csv(io.StringIO("CH4,N2,error,error_1\n90,10,x,y\nabc,5,,z\n"))
    assert list(frame.columns) == ["CH4", "N2", "error", "error_1", "error_2"]
    assert frame.attrs["tervol_error_column"] == "error_2"
    assert list(frame["error"]) == ["x", ""]
    results = tervol.methane_number(frame)
    assert results["status"][0] >= 0 and results["status"][1] == tervol.ERROR_STATUS
    assert results["warning"][1] == "column CH4: 'abc' is not a number"
    # A selection of rows keeps the name of the reasons' column.
    assert list(tervol.methane_number(frame[1:])["status"]) == [tervol.ERROR_STATUS]
