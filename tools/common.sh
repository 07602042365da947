# Shared by ./play and ./check: quiet configure and build steps. Sourced, not run.

# All cores unless VELMORA_JOBS says otherwise (handy on a shared machine): the parallel compile jobs of
# ./play and ./check, and the parallel tests of ./check.
velmora_jobs() {
  echo "${VELMORA_JOBS:-$(nproc)}"
}

# velmora_configure BUILD_DIR [cmake options...]
# Configure output goes to BUILD_DIR/configure.log; it is shown only when it failed or warned.
velmora_configure() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  # Target and rule messages off: the Makefile build then prints nothing but diagnostics.
  if ! cmake -S . -B "$dir" -DCMAKE_TARGET_MESSAGES=OFF -DCMAKE_RULE_MESSAGES=OFF "$@" \
      >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    echo "Configuring $dir failed." >&2
    return 1
  fi
  if grep -q 'CMake Warning' "$dir/configure.log"; then
    cat "$dir/configure.log" >&2
  fi
}

# velmora_build BUILD_DIR [targets...]
# A build configured with CMAKE_RULE_MESSAGES=ON (./play's) keeps its progress on one line, rewritten in
# place on a terminal and every tenth elsewhere; diagnostics pass through whole either way.
velmora_build() {
  # The filter below must not hide the build's own failure, whatever the caller's options.
  local -
  set -o pipefail
  local dir="$1"
  shift
  local args=(--build "$dir" -j "$(velmora_jobs)")
  local target
  for target in "$@"; do
    args+=(--target "$target")
  done
  if grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' "$dir/CMakeCache.txt"; then
    args+=(-- -s)
  fi
  local status=0
  if grep -q '^CMAKE_RULE_MESSAGES:[A-Z]*=ON$' "$dir/CMakeCache.txt"; then
    local tty=0
    [[ -t 1 ]] && tty=1
    # Make prints "[ 45%] Building ..." and Ninja "[12/345] Building ...": both become one percentage.
    cmake "${args[@]}" 2>&1 | awk -v tty="$tty" -v dir="$dir" '
      function show(percent) {
        if (tty) { printf "\rBuilding %s: %3d%%", dir, percent; open = 1 }
        else if (percent >= mark) { printf "Building %s: %d%%\n", dir, percent; mark = (int(percent / 10) + 1) * 10 }
        fflush()
      }
      /^\[ *[0-9]+%\]/ { match($0, /[0-9]+/); show(substr($0, RSTART, RLENGTH) + 0); next }
      /^\[[0-9]+\/[0-9]+\]/ { split(substr($0, 2), n, /[\/\]]/); if (n[2] > 0) show(int(100 * n[1] / n[2])); next }
      { if (open) { printf "\n"; open = 0 } print; fflush() }
      END { if (open) printf "\n" }
    ' || status=$?
    # A build that had little to redo stops short of 100%: say that it has finished.
    ((status != 0)) || echo "Building $dir: done."
  else
    cmake "${args[@]}" || status=$?
  fi
  if ((status != 0)); then
    echo "Building $dir failed." >&2
    return 1
  fi
}
