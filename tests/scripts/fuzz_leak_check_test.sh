#!/usr/bin/env bash
# Each fuzz target frees over an input as many blocks as it allocates, once what is
# filled only once is filled, so that libFuzzer keeps its leak check after every
# input for the whole of a run. libFuzzer runs an input again when it ends with more
# allocations than frees; when the second run does so too and the leak check then
# finds nothing, it counts the input, and after about a thousand such inputs it turns
# the check off ("disabled leak detection after every mutation"): from then on a leak
# is reported only at exit, without the input that made it.
#
# Every seed runs several times over (libFuzzer's -trace_malloc=1 counts each run's
# allocations and frees); the first run may keep what it fills once, and of the later
# runs no two in a row may each keep more than they free, as libFuzzer counts them.
#
#   fuzz_leak_check_test.sh FUZZ_FOLDER CORPUS_FOLDER
set -uo pipefail
fuzz="$1"
corpus="$2"
failures=0
for target in work_file profile fdf command_line; do
  for seed in "$corpus/$target"/*; do
    kept="$(QT_QPA_PLATFORM=offscreen "$fuzz/${target}_fuzz" -runs=5 -trace_malloc=1 "$seed" 2>&1 |
      awk '/MallocFreeTracer: STOP/ { printf "%d ", $3 - $4 }')"
    read -r -a counts <<<"$kept"
    if [ "${#counts[@]}" -lt 5 ]; then
      printf 'FAILED: %s %s: %s runs counted, not 5 or more\n' "$target" "$(basename "$seed")" "${#counts[@]}"
      failures=$((failures + 1))
      continue
    fi
    for ((i = 2; i < ${#counts[@]}; i++)); do
      if [ "${counts[i - 1]}" -gt 0 ] && [ "${counts[i]}" -gt 0 ]; then
        printf 'FAILED: %s %s: the runs after the first keep %s more blocks than they free\n' \
          "$target" "$(basename "$seed")" "${counts[*]:1}"
        failures=$((failures + 1))
        break
      fi
    done
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "fuzz targets: every seed, run again, frees what it allocates, so the leak check stays on"
