# Shared by the scripts: where things are, installing what is missing, and building.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '== %s\n' "$*" >&2; }

# The run that the first script began: the scripts that it calls share its install log.
if [[ -z ${XINGHE_RUN:-} ]]; then
  XINGHE_RUN="$(realpath --relative-to="$root" "$0"), begun $(date '+%Y-%m-%d %H:%M:%S') (process $$)"
  export XINGHE_RUN
fi

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PURPOSE PACKAGE...: installs the Debian packages that are missing, and says what for. What
# each install of a run prints goes to build/install.log, under a line that names it, and is shown
# if it fails.
need() {
  local purpose=$1 package missing=()
  shift
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  local architecture= doing=Installing
  if [[ ${missing[*]} == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    architecture=i386
    doing="Adding the i386 architecture and installing"
  fi
  local install="$doing ${missing[*]}, $purpose"
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    say "$install, needs root: run this as root, or install sudo"
    return 1
  fi
  local log=$root/build/install.log title="Installs of $XINGHE_RUN"
  mkdir -p "$root/build"
  [[ -f $log && $(head -n 1 "$log") == "$title" ]] || printf '%s\n' "$title" >"$log"
  say "$install; this may take a while"
  printf '\n== %s\n' "$install" >>"$log"
  local start
  start=$(wc -l <"$log")
  install_packages "$architecture" "${missing[@]}" </dev/null >>"$log" 2>&1 || {
    tail -n "+$((start + 1))" "$log" >&2
    say "The install failed, as build/install.log says above"
    return 1
  }
}

# install_packages ARCHITECTURE PACKAGE...: the architecture, unless empty, is added first.
install_packages() {
  local architecture=$1
  shift
  if [[ -n $architecture ]]; then as_root dpkg --add-architecture "$architecture" || return; fi
  # An unrelated source that is out of reach must not stop us; the install tells if one matters.
  as_root apt-get update || true
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

# build PRESET TARGET...: builds into build/PRESET.
build() {
  local preset=$1
  shift
  need "to build the game and its tests" cmake ninja-build g++ libgtest-dev libgmock-dev
  if [[ $preset == dll ]]; then need "to build the Windows DLL" g++-mingw-w64-i686-win32; fi
  say "Building $* ($preset)"
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >/dev/null
  # Ninja says when there is nothing to do, which is no news.
  cmake --build "$root/build/$preset" --target "$@" -- --quiet -k 0 </dev/null |
    { grep --line-buffered -vxF 'ninja: no work to do.' || true; } >&2
}
