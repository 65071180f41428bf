# Shared by the scripts: where things are, installing what is missing, and building.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { printf '== %s\n' "$*" >&2; }

# The command that the first script began, of which the scripts that it calls are parts.
if [[ -z ${XINGHE_COMMAND:-} ]]; then
  XINGHE_COMMAND="$(realpath --relative-to="$root" "$0")${*:+ $*}"
  export XINGHE_COMMAND
fi

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# The parts of the work that take Debian packages: the packages of each, and what they are for.
declare -A packages=(
  [build]="cmake ninja-build g++ libgtest-dev libgmock-dev"
  [format]="clang-format"
  [bench]="libbenchmark-dev"
  [dll]="g++-mingw-w64-i686-win32"
  [wine]="wine wine64 wine32:i386 xvfb xauth fonts-wqy-zenhei locales"
)
declare -A purposes=(
  [build]="to build the game and its tests"
  [format]="for the formatting of the sources"
  [bench]="to measure the commands"
  [dll]="to build the Windows DLL"
  [wine]="to run the DLL under Wine, on a virtual display where there is no desktop"
)

# need PART...: installs what these parts lack in one go, after one line that says all of it and
# what each part is for. The first need of a command names every part that the whole command
# takes, so that it never stops half way to install again: a later need, in its own script or in
# one that it calls, may name only parts that were named then. What the install prints is added to
# build/install.log, under a line that names the command, and is shown if the install fails; a log
# that cannot be written is said on a line of its own.
need() {
  local part
  if [[ -z ${XINGHE_PARTS:-} ]]; then
    export XINGHE_PARTS=" $* "
  else
    for part in "$@"; do
      [[ $XINGHE_PARTS == *" $part "* ]] || {
        say "$(realpath --relative-to="$root" "$0") needs '$part', which $XINGHE_COMMAND did not" \
          "name in its first need"
        return 1
      }
    done
  fi

  local package missing=() lacking=() list=
  for part in "$@"; do
    lacking=()
    for package in ${packages[$part]}; do
      [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
        lacking+=("$package")
    done
    ((${#lacking[@]} == 0)) || list+="${list:+; }${lacking[*]} ${purposes[$part]}"
    missing+=("${lacking[@]}")
  done
  [[ -n $list ]] || return 0

  local architecture= install=install installing=Installing
  if [[ ${missing[*]} == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    architecture=i386
    install="add the i386 architecture and install"
    installing="Adding the i386 architecture and installing"
  fi
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    say "Nothing was installed: it takes root to $install $list. Run this as root, or install sudo"
    return 1
  fi
  say "$installing $list. This may take a while"
  local started output status=0
  started=$(date '+%Y-%m-%d %H:%M:%S')
  output=$(install_packages "$architecture" "${missing[@]}" </dev/null 2>&1) || status=$?
  local is_logged=true
  log_install "== $XINGHE_COMMAND, $started: ${installing,} $list" "$output" 2>/dev/null ||
    is_logged=false
  if ((status != 0)); then
    printf '%s\n' "$output" >&2
    say "The install failed, as apt says above"
  fi
  $is_logged || say "build/install.log could not be written: the disk may be full, or build/ not" \
    "yours to write"
  return "$status"
}

# log_install HEADING OUTPUT: adds them to build/install.log, a blank line apart from what is there.
# What a full disk cut short before still gets its line end that way.
log_install() {
  local log=$root/build/install.log
  mkdir -p "$root/build" && touch "$log" || return
  if [[ -s $log ]]; then echo >>"$log" || return; fi
  printf '%s\n%s\n' "$1" "$2" >>"$log"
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
  if [[ $preset == dll ]]; then need build dll; else need build; fi
  say "Building $* ($preset)"
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >/dev/null
  # Ninja says when there is nothing to do, which is no news.
  cmake --build "$root/build/$preset" --target "$@" -- --quiet -k 0 </dev/null |
    { grep --line-buffered -vxF 'ninja: no work to do.' || true; } >&2
}
