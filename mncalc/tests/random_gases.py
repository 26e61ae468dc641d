#!/usr/bin/python3
"""Writes N random gases as CSV (header: sample and the 17 components), for
comparing mncalc's results across platforms. Most are natural gases, biogases
and hydrogen blends around 100 %; some are arbitrary mixtures of a few
components, some hold too much heavy hydrocarbon or inert gas, and some add up
to just inside or outside the accepted 99 to 101, so that every status code
occurs. Same N and seed, same file."""
import random
import sys

COMPONENTS = ["CO", "C4H6", "C4H8", "C2H4", "C3H6", "H2S", "H2", "C3H8", "C2H6",
              "C4H10", "CH4", "C6+", "C5H12", "N2", "CO2", "O2", "H2O"]


def shares(rng, weights):
    """Random figures in proportion to `weights`, scaled to 100."""
    values = {name: w * rng.uniform(0.2, 1.8) for name, w in weights.items()}
    total = sum(values.values())
    return {name: 100.0 * v / total for name, v in values.items()}


def one_gas(rng):
    kind = rng.random()
    if kind < 0.35:   # natural gas
        gas = shares(rng, {"CH4": 88, "C2H6": 6, "C3H8": 2, "C4H10": 0.6, "C5H12": 0.2,
                           "C6+": 0.1, "N2": 1.5, "CO2": 1.5})
    elif kind < 0.45:  # biogas
        gas = shares(rng, {"CH4": 60, "CO2": 36, "N2": 3, "O2": 0.5, "H2O": 0.5, "H2S": 0.1})
    elif kind < 0.55:  # hydrogen blends and coke-oven gases
        gas = shares(rng, {"H2": rng.uniform(5, 60), "CH4": 30, "CO": rng.uniform(0, 8),
                           "C2H4": 2, "N2": 3, "CO2": 2})
    elif kind < 0.65:  # too much heavy hydrocarbon
        gas = shares(rng, {"CH4": 75, "C3H8": 8, "C4H10": 5, "C5H12": 4, "C6+": 4, "C3H6": 1,
                           "C4H8": 1, "C4H6": 0.5})
    elif kind < 0.75:  # much inert gas
        gas = shares(rng, {"CH4": rng.uniform(5, 50), "N2": rng.uniform(0, 60),
                           "CO2": rng.uniform(0, 60)})
    else:              # anything: a few components in any share
        names = rng.sample(COMPONENTS, rng.randint(1, 5))
        gas = shares(rng, {name: rng.uniform(0.1, 10) for name in names})
    if rng.random() < 0.05:  # around the edges of the accepted sum
        factor = rng.choice([0.9899, 0.9901, 1.0099, 1.0101])
        gas = {name: v * factor for name, v in gas.items()}
    return gas


def main():
    rows = int(sys.argv[1])
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    out = sys.stdout
    out.write(",".join(["sample"] + COMPONENTS) + "\n")
    for i in range(rows):
        gas = one_gas(rng)
        figures = ["%.4f" % gas[name] if name in gas else "0" for name in COMPONENTS]
        out.write("%d,%s\n" % (i + 1, ",".join(figures)))


if __name__ == "__main__":
    main()
