#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them.
#   fuzz/run.sh [SECONDS]                 each target for SECONDS (default 10); a target's
#                                         first finding fails the run
#   fuzz/run.sh long SECONDS [TARGET...]  each target (or those named) for SECONDS, one after
#                                         the other, going on past findings; then a report per
#                                         target: executions, coverage, corpus and findings
# Both keep the corpus of each target in build/fuzz/corpus/TARGET between runs and put what
# they find (crash-*, timeout-*, oom-*, leak-* inputs) in build/fuzz/findings/TARGET; a log per
# target is in build/fuzz/TARGET.log. Reproduce a finding with build/fuzz/TARGET FILE.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz

mode=short
if [ "${1:-}" = long ]; then
  mode=long
  seconds=${2:?usage: fuzz/run.sh long SECONDS [TARGET...]}
  shift 2
else
  seconds=${1:-10}
  shift $(($# > 0 ? 1 : 0))
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$build"

# Generated seeds beside the committed ones: long LZH streams, small skins of every version
# and, once the native tree is built, the default skin as a file, an image and a text.
skins=$root/build/native/dist/皮肤
rm -rf "$build/seeds"
if compgen -G "$skins/*.skn" >/dev/null; then
  "$build/make_seeds" "$build/seeds" "$skins"
else
  echo "fuzz: no default skin in $skins (build the native tree first); seeding without it"
  "$build/make_seeds" "$build/seeds"
fi

# Every sanitizer report ends the run, with its stack.
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1:print_summary=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:report_error_type=1}

# The longest input of a target (its seeds are that long) and its dictionary.
target_options() {
  case $1 in
    skin_image_fuzz) echo -max_len=262144 ;; # a decoded default skin is over 200 KB
    settings_file_fuzz) echo -max_len=4096 ;;
    *) echo -max_len=65536 ;;
  esac
  case $1 in
    ini_fuzz | skin_image_fuzz | skin_definition_fuzz | skin_layout_fuzz)
      echo "-dict=$root/fuzz/skin.dict" ;;
  esac
}

# A hang is a finding: no input of any target takes seconds.
common=(-timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=256 -print_final_stats=1)

if ((${#@})); then
  names=("$@")
else
  names=()
  for target in "$build"/*_fuzz; do
    [ -x "$target" ] && names+=("$(basename "$target")")
  done
fi

# The last statistics line libFuzzer printed: "#RUNS ... cov: C ft: F ..." (in fork mode
# "#RUNS: cov: C ft: F ...").
last_stats() { grep -E '^#[0-9]+:? .*cov: ' "$1" | tail -1 || true; }

status=0
report=()
for name in "${names[@]}"; do
  target=$build/$name
  [ -x "$target" ] || { echo "fuzz: no target $name" >&2; exit 2; }
  corpus=$build/corpus/$name
  findings=$build/findings/$name
  log=$build/$name.log
  mkdir -p "$corpus" "$findings"
  seeds=()
  dirs=("$root/fuzz/seeds/$name" "$build/seeds/$name")
  # The layout target reads definition texts too.
  [ "$name" = skin_layout_fuzz ] && dirs+=("$root/fuzz/seeds/skin_definition_fuzz")
  for dir in "${dirs[@]}"; do
    [ -d "$dir" ] && seeds+=("$dir")
  done
  mapfile -t options < <(target_options "$name")
  args=("${common[@]}" "${options[@]}" -max_total_time="$seconds" -artifact_prefix="$findings/")
  stamp=$build/findings/.$name.start
  touch "$stamp"

  if [ "$mode" = short ]; then
    echo "fuzz: $name for ${seconds}s"
    if ! "$target" "${args[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
      echo "fuzz: $name FAILED, see $log"
      tail -40 "$log"
      status=1
    fi
    continue
  fi

  echo "fuzz: $name for ${seconds}s (log: $log)"
  start=$SECONDS
  # One child at a time: a crash, timeout or leak is saved and the fuzzing goes on.
  "$target" "${args[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    "$corpus" "${seeds[@]}" >"$log" 2>&1 || true
  elapsed=$((SECONDS - start))
  line=$(last_stats "$log")
  runs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$line")
  cov=$(sed -E 's/.* cov: ([0-9]+).*/\1/' <<<"$line")
  ft=$(sed -E 's/.* ft: ([0-9]+).*/\1/' <<<"$line")
  files=$(find "$corpus" -type f | wc -l)
  mapfile -t new < <(find "$findings" -type f -newer "$stamp" | sort)
  report+=("$(printf '%-22s %12s %8s %6s %7s %7s %9s' "$name" "${runs:-?}" \
    "$((${runs:-0} / (elapsed > 0 ? elapsed : 1)))" "${cov:-?}" "${ft:-?}" "$files" "${#new[@]}")")
  for file in "${new[@]}"; do report+=("    ${file#"$root"/}"); done
  ((${#new[@]} == 0)) || status=1
done

if [ "$mode" = long ]; then
  {
    echo "fuzz: ${seconds}s per target; findings are this run's new files"
    printf '%-22s %12s %8s %6s %7s %7s %9s\n' target execs execs/s cov ft corpus findings
    printf '%s\n' "${report[@]}"
  } | tee "$build/report.txt"
fi
exit $status
