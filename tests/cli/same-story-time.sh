#!/usr/bin/env bash
# Plays the story with the autoplay at two clock speeds and checks that it took the same game time:
# a wait that counts frames where it means time makes the faster run's story longer. What a faster
# clock does cost is a frame per step that takes one by its nature (a scene load, a tap on a line):
# about 2 percent at 4x, 6 at 8x; the tolerance leaves room for that.
#
#   same-story-time.sh --tolerance PERCENT -- velmora 1 8
set -uo pipefail

tolerance=5
while [[ $# -gt 0 && "$1" != "--" ]]; do
  case "$1" in
    --tolerance) tolerance="$2"; shift 2 ;;
    *) echo "same-story-time.sh: unknown option $1" >&2; exit 64 ;;
  esac
done
shift
[[ $# -eq 3 ]] || { echo "same-story-time.sh: expected -- GAME SCALE SCALE" >&2; exit 64; }
game="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy

# Game time of the run's first play of the story, in seconds; the run's output is kept for a failure.
story_time() {
  local scale="$1" out="$scratch/run-$1.txt"
  VELMORA_DATA_DIR="$scratch/data-$scale" "$game" --autoplay --headless --time-scale "$scale" \
    --autoplay-stall-seconds 60 >"$out" 2>&1
  local rc=$?
  local seconds
  seconds="$(sed -n 's/.*Autoplay: loop 1 ended, .*game time \([0-9]*\) s.*/\1/p' "$out" | head -n 1)"
  if [[ $rc -ne 0 || -z "$seconds" ]]; then
    echo "FAILED: the run at time scale $scale ended with $rc and no game time; it printed:" >&2
    tail -n 30 "$out" >&2
    return 1
  fi
  echo "$seconds"
}

# Both at once: each has its own data folder.
story_time "$2" >"$scratch/time-a" &
first_run=$!
story_time "$3" >"$scratch/time-b" &
second_run=$!
wait "$first_run" || exit 1
wait "$second_run" || exit 1
first="$(cat "$scratch/time-a")"
second="$(cat "$scratch/time-b")"
echo "game time of the story: $first s at time scale $2, $second s at time scale $3"
difference=$((second > first ? second - first : first - second))
if ((difference * 100 > first * tolerance)); then
  echo "FAILED: the two differ by more than $tolerance percent"
  exit 1
fi
exit 0
