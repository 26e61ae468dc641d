#!/bin/sh
# Builds the wheel the way a user would (python3 -m build --wheel
# --no-isolation), with the extension module from the given CMake build
# tree, and installs it into a fresh virtual environment that sees the
# system's packages (NumPy, pandas, Dask, pytest), without any package index.
#   install_wheel.sh PYTHON BUILD_TREE WHEEL_DIR VENV_DIR
set -eu
python=$1
build_tree=$2
wheel_dir=$3
venv=$4
package_dir=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$wheel_dir" "$venv"
mkdir -p "$wheel_dir"
TERVOL_CMAKE_BUILD_DIR=$build_tree TERVOL_SETUP_BUILD_BASE=$wheel_dir/setuptools \
  "$python" -m build --wheel --no-isolation --outdir "$wheel_dir" "$package_dir"
"$python" -m venv --system-site-packages "$venv"
"$venv/bin/python" -m pip install --no-index --disable-pip-version-check --quiet \
  "$wheel_dir"/tervol-*.whl
"$venv/bin/python" -c "import tervol; print('installed tervol', tervol.__version__, 'from', tervol.__file__)"
