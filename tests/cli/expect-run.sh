#!/usr/bin/env bash
# Runs the game with options and checks how the run ended: its exit code and what it printed (stdout
# and stderr together). Each run gets a data folder of its own, so runs in parallel never share a lock.
#
#   expect-run.sh --rc 2 --has 'Boards: .*Moving Day' --lacks 'Starting primary engine' -- velmora --board Nope
#   --once TEXT: TEXT appears on exactly one line.   --moved: the executable runs from a copy of the
#   checkout in a new folder (its assets next to it), with VELMORA_ASSETS unset.
#   --read-only PART: the data folder (PART "."), or that folder inside it ("saves"), is made before the
#   run and mounted read-only for it, in a mount namespace of the run's own; where the machine allows
#   no such namespace the test is skipped (exit 77).
set -uo pipefail

rc=0 has=() lacks=() once=() moved=0 read_only=""
while [[ $# -gt 0 && "$1" != "--" ]]; do
  case "$1" in
    --rc) rc="$2"; shift 2 ;;
    --has) has+=("$2"); shift 2 ;;
    --lacks) lacks+=("$2"); shift 2 ;;
    --once) once+=("$2"); shift 2 ;;
    --moved) moved=1; shift ;;
    --read-only) read_only="$2"; shift 2 ;;
    *) echo "expect-run.sh: unknown option $1" >&2; exit 64 ;;
  esac
done
shift
[[ $# -gt 0 ]] || { echo "expect-run.sh: no command after --" >&2; exit 64; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export VELMORA_DATA_DIR="$scratch/data"
export SDL_AUDIODRIVER=dummy
command=("$@")
if ((moved)); then
  # A checkout moved elsewhere: the executable in build/, the assets beside build/.
  source_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  mkdir -p "$scratch/checkout/build"
  cp "$1" "$scratch/checkout/build/"
  cp -r "$source_root/assets" "$scratch/checkout/assets"
  command[0]="$scratch/checkout/build/$(basename "$1")"
  unset VELMORA_ASSETS
fi

if [[ -n "$read_only" ]]; then
  target="$VELMORA_DATA_DIR/$read_only"
  mkdir -p "$target"
  # The mount lives only in the new namespace: nothing outside the run sees it.
  if ! unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1"' sh "$target" 2>/dev/null; then
    echo "SKIPPED: this machine cannot mount a folder read-only for one run (unshare -m)"
    exit 77
  fi
  command=(unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' sh "$target"
           "${command[@]}")
fi

output="$("${command[@]}" 2>&1)"
got=$?
failed=0
fail() { echo "FAILED: $*"; failed=1; }
[[ "$got" == "$rc" ]] || fail "exit code $got, expected $rc"
for pattern in "${has[@]}"; do grep -Eq -- "$pattern" <<<"$output" || fail "no line matches: $pattern"; done
for pattern in "${lacks[@]}"; do ! grep -Eq -- "$pattern" <<<"$output" || fail "a line matches: $pattern"; done
for text in "${once[@]}"; do
  n="$(grep -cF -- "$text" <<<"$output")"
  [[ "$n" == 1 ]] || fail "'$text' on $n lines, expected 1"
done
if ((failed)); then
  echo "--- the run printed:"
  printf '%s\n' "$output" | tail -n 40
  exit 1
fi
exit 0
