"""Builds the extension module with the project's own CMake targets.

The core is compiled once, by CMake, with the project's flags; no source
list is repeated here. TERVOL_CMAKE_BUILD_DIR names an existing build tree
to build the module in (the tests use the release tree); without it a
release tree is configured under setuptools' build directory with the core
and the module only: no mncalc (and so no CLI11 or JSON library), no
dialog, tests, benchmarks, fuzzers or WebAssembly page.
TERVOL_SETUP_BUILD_BASE moves setuptools' own build directory.
"""
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, find_packages, setup
from setuptools.command.build_ext import build_ext

PACKAGE_DIR = Path(__file__).resolve().parent
PROJECT_DIR = PACKAGE_DIR.parent
MODULE_TARGET = "tervol_python"


def project_version() -> str:
    """The version that CMakeLists.txt defines for the whole project."""
    text = (PROJECT_DIR / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"project\(\s*tervol\s+VERSION\s+([0-9.]+)", text)
    if match is None:
        raise RuntimeError("no project version in CMakeLists.txt")
    return match.group(1)


class CMakeBuild(build_ext):
    """Runs CMake on the project and copies the module it builds."""

    def build_extension(self, ext: Extension) -> None:
        given = os.environ.get("TERVOL_CMAKE_BUILD_DIR")
        tree = Path(given).resolve() if given else Path(self.build_temp).resolve() / "cmake"
        if not (tree / "CMakeCache.txt").exists():
            generator = ["-G", "Ninja"] if shutil.which("ninja") else []
            subprocess.run(
                ["cmake", "-S", str(PROJECT_DIR), "-B", str(tree), *generator,
                 "-DCMAKE_BUILD_TYPE=Release",
                 "-DTERVOL_BUILD_TESTS=OFF",
                 "-DTERVOL_BUILD_FRONTEND=OFF",
                 "-DTERVOL_BUILD_MNCALC=OFF",
                 "-DTERVOL_BUILD_BENCHMARKS=OFF",
                 "-DTERVOL_BUILD_FUZZERS=OFF",
                 "-DTERVOL_BUILD_WEB=OFF",
                 "-DTERVOL_BUILD_PYTHON=ON",
                 f"-DPython3_EXECUTABLE={sys.executable}"],
                check=True)
        subprocess.run(["cmake", "--build", str(tree), "--target", MODULE_TARGET], check=True)
        built = tree / "python" / "module" / Path(self.get_ext_filename(ext.name)).name
        if not built.exists():
            raise RuntimeError(f"CMake built no {built.name} in {built.parent} "
                               "(is that tree configured for this Python?)")
        destination = Path(self.get_ext_fullpath(ext.name))
        destination.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, destination)


build_base = os.environ.get("TERVOL_SETUP_BUILD_BASE", "build")
Path(build_base).mkdir(parents=True, exist_ok=True)
setup(
    version=project_version(),
    package_dir={"": "src"},
    packages=find_packages("src"),
    package_data={"tervol": ["py.typed"]},
    ext_modules=[Extension("tervol._tervol", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    options={"build": {"build_base": build_base},
             "egg_info": {"egg_base": build_base}},
)
