"""Blend curve, blend limits and their picture, through the package."""
import numpy as np
import pytest
from matplotlib.lines import Line2D

import tervol
import tervol.plot

PIPELINE = {"CH4": 88.7, "C2H6": 6.7, "C3H8": 1.5, "C4H10": 0.5, "N2": 0.8, "CO2": 1.8}
RICH = {"CH4": 70, "C3H8": 30}


def mn_at(base, admixture, percent):
    return tervol.sweep(base, admixture, [percent])["mn"].iloc[0]


def test_hydrogen_limit_meets_its_definition():
    limit = tervol.blend_limit(PIPELINE, "H2", 70)
    assert limit.kind == "inside" and 5 < limit.limit_percent < 30
    assert f"{limit.limit_percent:.3f}" in repr(limit)
    # The same blend through the sweep gives the same bits, and a point just
    # above the limit misses the target.
    assert mn_at(PIPELINE, "H2", limit.limit_percent) == limit.mn == limit.result.mn >= 70
    assert mn_at(PIPELINE, {"h2": 100}, limit.limit_percent + 0.002) < 70
    assert limit.result.composition["H2"] == pytest.approx(limit.limit_percent, abs=1e-4)


@pytest.mark.parametrize("base, admixture, target, kind, percent", [
    (PIPELINE, "H2", 95, "base_below_target", 0),
    (PIPELINE, "N2", 70, "inside", 99.999),  # pure nitrogen has no methane number
    (PIPELINE, "CH4", 70, "never_below_target", 100),
    (PIPELINE, "biogas", 70, "never_below_target", 100),
])
def test_limit_kinds(base, admixture, target, kind, percent):
    limit = tervol.blend_limit(base, admixture, target)
    assert (limit.kind, f"{limit.limit_percent:.3f}") == (kind, f"{percent:.3f}")


def test_raising_a_rich_gas_with_methane():
    limit = tervol.raise_limit(RICH, "CH4", 70)
    assert limit.kind == "inside" and limit.mn >= 70
    assert mn_at(RICH, "CH4", limit.limit_percent - 0.002) < 70
    assert tervol.raise_limit(PIPELINE, "CH4", 70).kind == "base_meets_target"


def test_sweep_rows_in_order():
    curve = tervol.sweep(PIPELINE, "H2", [30, 0, 10, 101], jobs=2)
    assert list(curve.columns) == list(tervol.SWEEP_COLUMNS)
    assert curve["admixture_percent"].tolist() == [30, 0, 10, 101]
    assert curve["mn"].iloc[1] > curve["mn"].iloc[2] > curve["mn"].iloc[0]
    assert curve["status"].iloc[3] == -1 and np.isnan(curve["mn"].iloc[3])
    assert curve.equals(tervol.sweep(PIPELINE, "H2", [30, 0, 10, 101], jobs=1))


@pytest.mark.parametrize("admixture, message", [
    ("hydrogen", "neither a component .* nor 'biogas'"),
    ({"H2": -5, "CH4": 105}, "the admixture: component H2: -5 is negative"),
    ({"H3": 100}, "unknown component 'H3'"),
    ({"H2": 50}, "the admixture: the components add up to 50, not 99 to 101"),
])
def test_blend_errors(admixture, message):
    with pytest.raises(ValueError, match=message):
        tervol.blend_limit(PIPELINE, admixture, 70)


def test_a_base_whose_total_cannot_be_used_is_refused():
    with pytest.raises(ValueError, match="the base: the components add up to 0; only a "
                                         "positive total can be scaled to 100"):
        tervol.sweep({"CH4": 0}, "H2", [10], normalize=True)


def test_blend_curve_picture(output_dir):
    figure = tervol.plot.blend_curve(PIPELINE, "H2", target=70)
    ax = figure.axes[0]
    labels = [line.get_label() for line in ax.get_lines()]
    assert "target 70" in labels and any(label.startswith("limit ") for label in labels)
    path = output_dir / "blend_curve_h2.png"
    figure.savefig(path, dpi=100)
    assert path.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"

    # A rich gas: doubtful points are drawn as marks of their own.
    figure = tervol.plot.blend_curve({"CH4": 80, "C3H8": 8, "CxHy": 4, "C5H12": 3, "N2": 5},
                                     "H2", target=60)
    doubtful = [line for line in figure.axes[0].get_lines()
                if line.get_label().startswith("doubtful")]
    assert len(doubtful) == 1 and isinstance(doubtful[0], Line2D)
    figure.savefig(output_dir / "blend_curve_rich_gas.png", dpi=100)
