"""Pictures of blends (matplotlib)."""
from __future__ import annotations

import math
from typing import Optional

import numpy as np
from matplotlib.axes import Axes
from matplotlib.figure import Figure

from . import _tervol
from ._blend import Gas, blend_limit, sweep


def _name(gas: Gas, fallback: str) -> str:
    return gas if isinstance(gas, str) else fallback


def blend_curve(base: Gas, admixture: Gas, target: float, ax: Optional[Axes] = None,
                percents=None, scan_step: float = 0.25, unit: str = "volume",
                normalize: bool = False) -> Figure:
    """The methane number of a blend against the admixture percent, with the
    target line and the blend limit marked.

    Parameters
    ----------
    base, admixture : composition or str
        As for :func:`tervol.sweep` (``blend_curve(gas, "H2", target=70)``).
    target : float
        The methane number that must be met; drawn as a dashed line, and the
        limit of :func:`tervol.blend_limit` for it is marked.
    ax : matplotlib.axes.Axes, optional
        Where to draw; a new figure when not given.
    percents : array_like, optional
        Admixture percents of the curve [volume % of the blend]; by default 200
        steps from 0 to about twice the limit (at least 10, at most 100).
    scan_step, unit, normalize
        As for :func:`tervol.blend_limit`.

    Returns
    -------
    matplotlib.figure.Figure
        The figure drawn on. Points whose status is 2 or more (an
        extrapolated group, groups that disagree, no valid result, too much
        of the higher hydrocarbons) are drawn as separate marks.
    """
    limit = blend_limit(base, admixture, target, scan_step=scan_step, unit=unit,
                        normalize=normalize)
    if percents is None:
        end = 100.0
        if limit.kind == "inside":
            end = min(100.0, max(10.0, 5 * math.ceil(limit.limit_percent * 2 / 5)))
        percents = np.linspace(0, end, 201)
    curve = sweep(base, admixture, percents, unit=unit, normalize=normalize)
    if ax is None:
        figure = Figure(figsize=(7, 4.2), layout="constrained")
        ax = figure.add_subplot()
    admixture_name = _name(admixture, "admixture")

    at, mn, status = curve["admixture_percent"], curve["mn"], curve["status"]
    ax.plot(at, mn, color="tab:blue", linewidth=1.8, label="methane number")
    doubtful = (status >= 2) & mn.notna()
    if doubtful.any():
        ax.plot(at[doubtful], mn[doubtful], linestyle="none", marker="x", markersize=5,
                color="tab:orange", label="doubtful (status 2 or more)")
    ax.axhline(target, color="tab:red", linestyle="--", linewidth=1.2, label=f"target {target:g}")
    title = f"Methane number of the blend with {admixture_name}"
    if limit.kind == "base_below_target":
        title += f"\n(the base gas itself misses the target {target:g})"
    else:
        ax.axvline(limit.limit_percent, color="0.35", linestyle=":", linewidth=1.2)
        ax.plot([limit.limit_percent], [limit.mn], marker="o", color="black", zorder=3,
                label=f"limit {limit.limit_percent:.3f} % {admixture_name}")
    ax.set_xlabel(f"{admixture_name} [{_tervol.blend_share_unit}]")
    ax.set_ylabel("methane number")
    ax.set_title(title)
    ax.grid(True, alpha=0.3)
    ax.legend(loc="best", fontsize="small")
    return ax.figure
