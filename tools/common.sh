# Shared by ./play and ./check: quiet configure and build steps. Sourced, not run.

# All cores unless VELMORA_JOBS says otherwise (handy on a shared machine).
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
velmora_build() {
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
  if ! cmake "${args[@]}"; then
    echo "Building $dir failed." >&2
    return 1
  fi
}
