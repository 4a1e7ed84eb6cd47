#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang++ into build/fuzz and runs each one for
# KORVALIN_FUZZ_SECONDS seconds (default 60), all at the same time, each on a fresh copy of its
# seed corpus, so the committed corpus stays as it is. Inputs saved under
# fuzz/regressions/<fuzzer>/ are replayed first.
# Prints executions and coverage per fuzzer; exits non-zero when a fuzzer finds anything, and
# leaves the reproducer in build/fuzz/artifacts/<fuzzer>/.
#
# Needs the Debian 12 packages clang, libclang-rt-14-dev (the libFuzzer and sanitizer runtimes,
# only recommended by clang), cmake and ninja-build.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${KORVALIN_FUZZ_SECONDS:-60}
build=build/fuzz
fuzzers=(decode pipeline)

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --parallel "$(nproc)"

# Fuzzes one harness: replays its regressions, then fuzzes a fresh copy of its corpus. Writes
# what it found to $build/<name>.summary and fails when it found anything.
fuzz_one() {
  local name=$1
  local binary=$build/${name}_fuzz
  local corpus=$build/corpus/$name
  local artifacts=$build/artifacts/$name
  local log=$build/$name.log
  local summary=$build/$name.summary
  local found=0
  rm -rf "$corpus" "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  cp fuzz/corpus/"$name"/* "$corpus"/
  : >"$summary"

  local regressions=fuzz/regressions/$name
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    echo "== $name: replaying $regressions" >>"$summary"
    if ! "$binary" "$regressions"/* >"$build/$name-regressions.log" 2>&1; then
      tail -n 30 "$build/$name-regressions.log" >>"$summary"
      echo "$name: a saved regression fails again" >>"$summary"
      found=1
    fi
  fi

  echo "== $name: fuzzing for ${seconds}s" >>"$summary"
  local status=0
  "$binary" "$corpus" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1 ||
    status=$?
  local executions progress cov ft
  executions=$(awk '/stat::number_of_executed_units/ {print $2}' "$log")
  progress=$(grep -E '^#[0-9]+.* cov: ' "$log" | tail -n 1 || true)
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$progress")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$progress")
  echo "$name: executions ${executions:-?}, cov ${cov:-?}, ft ${ft:-?}" >>"$summary"
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
    tail -n 40 "$log" >>"$summary"
    echo "$name: FOUND SOMETHING (exit $status), see $artifacts/ and $log" >>"$summary"
    found=1
  fi
  return "$found"
}

# Each harness is one process on one core, so they fuzz side by side: each still gets its
# ${seconds}s, and the stage takes ${seconds}s rather than ${seconds}s per harness.
pids=()
for name in "${fuzzers[@]}"; do
  fuzz_one "$name" &
  pids+=($!)
done
failed=()
for i in "${!fuzzers[@]}"; do
  wait "${pids[$i]}" || failed+=("${fuzzers[$i]}")
  cat "$build/${fuzzers[$i]}.summary"
done

if [ "${#failed[@]}" -ne 0 ]; then
  echo "Failed: ${failed[*]}"
  exit 1
fi
echo "All fuzzers ran ${seconds}s without findings."
