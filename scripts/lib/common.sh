# Shared by the scripts: where things are, installing what is missing, and building.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '== %s\n' "$*" >&2; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs the Debian packages that are missing.
need() {
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  say "Installing ${missing[*]}"
  {
    if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
    # An unrelated source that is out of reach must not stop us; the install tells if one matters.
    as_root apt-get update -qq || true
    as_root env DEBIAN_FRONTEND=noninteractive \
      apt-get install -qq -y --no-install-recommends "${missing[@]}"
  } </dev/null >&2
}

# build PRESET TARGET...: builds into build/PRESET.
build() {
  local preset=$1
  shift
  need cmake ninja-build g++ libgtest-dev libgmock-dev
  if [[ $preset == dll ]]; then need g++-mingw-w64-i686-win32; fi
  say "Building $* ($preset)"
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >/dev/null
  cmake --build "$root/build/$preset" --target "$@" -- --quiet -k 0 </dev/null >&2
}
