"""The corpus of the differential test: CSV texts of gases, sound and hostile,
written afresh from a fixed seed.

    corpus.py FOLDER [SEED]

writes FOLDER/NNN.csv and FOLDER/cases.json, a list of
{"file", "unit", "normalize", "properties"}: how each text is calculated.

The rows exercise every rule of the CSV reading: figures in every written
form (signs, exponents, points, blanks, quotes, long digit strings) and
every refused one (no number, negative, NaN and infinity texts, beyond the
single-precision range, a NUL byte inside); empty cells, too few and too
many fields, text after a closing quote, a quote left open at the end,
quoted commas, quotes and line breaks, blank lines, a byte-order mark, LF,
CR LF and lone CR line ends, columns passed through; totals inside and
outside 99 to 101. A few texts are refused as a whole: empty, only blank
lines, a header naming no component or one twice, a result column's name,
a line or a row beyond the length limits.
"""
import json
import random
import sys
from pathlib import Path

# The components as a header may name them (C6+ is CxHy).
FORMULAS = ["CO", "C4H6", "C4H8", "C2H4", "C3H6", "H2S", "H2", "C3H8", "C2H6", "C4H10",
            "CH4", "CxHy", "C5H12", "N2", "CO2", "O2", "H2O"]
UNITS = ["volume", "mol", "mass"]
PASSED = ["name", "comment", "date", "Status", "MN", "error", "site id", "Warning"]
LINE_ENDS = [b"\n", b"\r\n", b"\r"]

# Figures that are no figure, each refusing its row.
BAD_FIGURES = [b"abc", b"-5", b"-0.001", b"nan", b"NaN", b"inf", b"-inf", b"Infinity",
               b"1e39", b"-1e39", b"0x10", b"1e", b"e5", b"+", b"-", b".", b"1..2", b"1.2.3",
               b"10\x00abc", b"5%", b"\x01", b"\xff", b"1 2", b'"1,5"', b"--1", b"1e+",
               b"\xc3\xa9", b'"  "x']
# Figures that read as 0.
ZERO_FIGURES = [b"", b"0", b"-0", b"+0", b"0.0", b"1e-46", b"-1e-50", b"  ", b'""', b"00"]


def figure_text(rng: random.Random, value: float) -> bytes:
    """`value` written in one of the forms a figure may take."""
    form = rng.randrange(12)
    if form == 0:
        text = f"{value:.1f}"
    elif form == 1:
        text = f"{value:.4f}"
    elif form == 2:
        text = repr(value)  # up to 17 digits: the general parser
    elif form == 3:
        text = f"{value:.6e}"
    elif form == 4:
        text = f"+{value:.3f}"
    elif form == 5:
        text = f"{value:.2f}".rstrip("0")  # "5." for whole numbers
    elif form == 6:
        text = f"{value:.3f}".lstrip("0")  # ".5" for small ones
    elif form == 7:
        text = f"{round(value)}"
    elif form == 8:
        text = f"{value:.9f}"
    elif form == 9:
        text = f"{value * 1000:.1f}e-3"
    elif form == 10:
        text = f"{value:.5f}"
    else:
        text = f"{value:.2f}"
    encoded = text.encode()
    pad = rng.randrange(10)
    if pad == 0:
        encoded = b" " + encoded + b"\t"
    elif pad == 1:
        encoded = b'"' + encoded + b'"'
    elif pad == 2:
        encoded = b' "' + encoded + b'" '
    return encoded


def quoted(text: bytes) -> bytes:
    return b'"' + text.replace(b'"', b'""') + b'"'


def passed_cell(rng: random.Random) -> bytes:
    """A cell of a column that is passed through."""
    choices = [b"plant A", b"", b"12\" pipe", quoted(b"a, b"), quoted(b'say "hi"'),
               quoted(b"two\nlines"), quoted(b"cr\r\nlf"), quoted(b"lone\rcr"), b"  padded  ",
               b"\xc3\xa9t\xc3\xa9", b"x\x00y", quoted(b""), b"#", b"2026-01-05",
               b"\t", quoted(b" blanks "), b"\xfe\xff"]
    return rng.choice(choices)


def header_name(rng: random.Random, formula: str) -> bytes:
    name = formula if formula != "CxHy" or rng.random() < 0.5 else "C6+"
    case = rng.randrange(4)
    if case == 1:
        name = name.lower()
    elif case == 2:
        name = name.upper()
    text = name.encode()
    form = rng.randrange(8)
    if form == 0:
        return quoted(text)
    if form == 1:
        return b" " + text + b" "
    return text


def gas(rng: random.Random, count: int, total: float) -> list:
    """`count` figures adding up to about `total`."""
    weights = [rng.random() ** 2 for _ in range(count)]
    weights[0] += 3  # mostly methane-like
    whole = sum(weights)
    return [total * w / whole for w in weights]


def data_row(rng: random.Random, columns: list, normalize: bool, last: bool) -> bytes:
    """One row for the header `columns` (None for a component column, else
    a passed column)."""
    components = sum(1 for c in columns if c is None)
    kind = rng.choices(
        ["good", "off_total", "bad_figure", "zero_figure", "too_few", "too_many",
         "after_quote", "blank", "open_quote", "long_digits"],
        [40, 6, 10, 6, 4, 4, 4, 4, 1 if last else 0, 3])[0]
    if kind == "blank":
        return rng.choice([b"", b"  ", b"\t", b" \t "])
    if kind == "off_total":
        total = rng.choice([50.0, 98.9, 101.2, 0.0, 1e-3, 250.0, 99.0, 101.0])
    elif normalize and rng.random() < 0.5:
        total = rng.uniform(1, 300)
    else:
        total = rng.uniform(99.2, 100.8)
    values = iter(gas(rng, components, total))
    cells = []
    for column in columns:
        if column is None:
            cells.append(figure_text(rng, next(values)))
        else:
            cells.append(passed_cell(rng))
    figure_columns = [i for i, c in enumerate(columns) if c is None]
    if kind == "bad_figure":
        cells[rng.choice(figure_columns)] = rng.choice(BAD_FIGURES)
    elif kind == "zero_figure":
        cells[rng.choice(figure_columns)] = rng.choice(ZERO_FIGURES)
    elif kind == "long_digits":
        at = rng.choice(figure_columns)
        cells[at] = b"%.25f" % (float(cells[at].strip(b' "\t') or b"0") + 0.0)
    elif kind == "too_few":
        cells = cells[:rng.randrange(len(cells))]
    elif kind == "too_many":
        cells += [passed_cell(rng) for _ in range(rng.randint(1, 3))]
    elif kind == "after_quote":
        at = rng.randrange(len(cells))
        cells[at] = quoted(b"90") + rng.choice([b"x", b"5", b' "x', b'"" y'])
    elif kind == "open_quote":
        at = rng.randrange(len(cells))
        cells = cells[:at] + [b'"' + rng.choice([b"90", b"open, field", b"a\nb"])]
    return b",".join(cells)


def mixed_file(rng: random.Random) -> tuple:
    """A header of components and passed columns, then rows of every kind."""
    picked = rng.sample(FORMULAS, rng.randint(1, 8))
    if "CH4" not in picked and rng.random() < 0.8:
        picked[0] = "CH4"
    names = [header_name(rng, f) for f in picked]
    columns = [None] * len(names)
    for name in rng.sample(PASSED, rng.randint(0, 3)):
        at = rng.randint(0, len(names))
        names.insert(at, quoted(name.encode()) if rng.random() < 0.3 else name.encode())
        columns.insert(at, name)
    unit = rng.choice(UNITS)
    normalize = rng.random() < 0.4
    properties = rng.random() < 0.3
    line_end_style = rng.choice(["\n", "\r\n", "\r", "mixed"])

    def end() -> bytes:
        return rng.choice(LINE_ENDS) if line_end_style == "mixed" else line_end_style.encode()

    text = b""
    if rng.random() < 0.25:
        text += b"\xef\xbb\xbf"
    if rng.random() < 0.15:
        text = end() + text  # blank lines before the header
    text += b",".join(names) + end()
    rows = rng.randint(5, 45)
    for i in range(rows):
        last = i == rows - 1
        text += data_row(rng, columns, normalize, last)
        if not last or rng.random() < 0.8:
            text += end()
    return text, unit, normalize, properties


# Texts refused as a whole (or, the last ones, accepted against expectation
# of a front end): (text, properties).
WHOLE_FILE = [
    (b"", False),
    (b"\n  \r\n\t\r", False),
    (b"\xef\xbb\xbf", False),
    (b"name,comment\nx,y\n", False),
    (b"name,value\r\n", False),
    (b"CH4,C2H6,ch4\n90,10,0\n", False),
    (b"CH4, C6+ ,CxHy\n90,10,0\n", False),
    (b"CH4,N2,mn\n90,10,1\n", False),
    (b"CH4,warning\n100,x\n", False),
    (b"name,status,CH4\nx,1,100\n", False),
    (b"CH4,mn_inert_free\n100,1\n", False),
    (b"CH4,density_kg_per_m3\n100,1\n", True),
    (b"CH4,isentropic_exponent\n100,1\n", True),
    (b'"CH4,N2"\n100\n', False),
    # Not refused: no result column without --properties, names in other
    # letter case, a column named as the reasons of read_csv.
    (b"CH4,density_kg_per_m3\n100,1\n", False),
    (b"CH4,N2,Status,MN,Warning\n90,10,a,b,c\n", False),
    (b"CH4,N2,error\n90,10,x\n95,5,\n", False),
    # Gases without a methane number: nothing combustible, and a trace of
    # methane in air (status 4 without a finite result).
    (b"CH4,N2,CO2,O2,H2O\n0,50,50,0,0\n0,0,100,0,0\n0,0,0,100,0\n0,0,0,0,100\n"
     b"1e-6,78,0,22,0\n90,10,0,0,0\n", True),
    (b"error,CH4,N2,error_1\nx,90,10,y\n", False),
]


def long_line_file(rng: random.Random) -> bytes:
    """A text with a line of 2 MiB: refused, after the rows before it."""
    return b"name,CH4,N2\na,90,10\nb,95,5\n" + b"c," + b"9" * (2 << 20) + b",1\nd,90,10\n"


def long_row_file(rng: random.Random) -> bytes:
    """A quote left open early: the row runs on beyond 1 MiB over short lines."""
    line = b"x" * 1000 + b"\n"
    return b"name,CH4,N2\na,90,10\n\"b,95,5\n" + line * 1100


def main() -> int:
    folder = Path(sys.argv[1])
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 20261213
    rng = random.Random(seed)
    folder.mkdir(parents=True, exist_ok=True)
    cases = []

    def add(text: bytes, unit: str, normalize: bool, properties: bool) -> None:
        name = f"{len(cases):03d}.csv"
        (folder / name).write_bytes(text)
        cases.append({"file": name, "unit": unit, "normalize": normalize,
                      "properties": properties})

    for _ in range(130):
        add(*mixed_file(rng))
    for text, properties in WHOLE_FILE:
        add(text, rng.choice(UNITS), False, properties)
    add(long_line_file(rng), "volume", False, False)
    add(long_row_file(rng), "mass", True, False)
    (folder / "cases.json").write_text(json.dumps(cases, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main())
