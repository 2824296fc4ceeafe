#!/usr/bin/env bash
# The room service under ThreadSanitizer: its tests, each in a process of its own as ctest runs
# them, then the service as its own process with its workers under the service bench's load.
# Fails on any report; the reports are kept in the folder it names.
#
# The tests are not run once all in one process: QProcess starts the service's process with vfork
# semantics, whose child runs on the test process's memory until it execs, and that leaves the
# checker's picture of the test process wrong from then on (every later handover looks like a
# race).
#
#   tools/tsan_rooms.sh [--rooms N] [--years N]      (the bench's load; 100 rooms, 5 years)
set -euo pipefail
cd "$(dirname "$0")/.."

rooms=100
years=5
while [ $# -gt 0 ]; do
  case "$1" in
    --rooms) rooms=$2; shift 2 ;;
    --years) years=$2; shift 2 ;;
    *) echo "usage: $0 [--rooms N] [--years N]" >&2; exit 2 ;;
  esac
done
jobs=${TORVANE_TSAN_JOBS:-6}

cmake -S . -B build-tsan -G Ninja -DTORVANE_TSAN=ON -DTORVANE_CORE_ONLY=ON -DTORVANE_BENCH=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tsan -j "$jobs" --target torvane_rooms_tests torvane-rooms RoomsServiceBench

tests=build-tsan/tests/rooms/torvane_rooms_tests
# The checker's runtime wants the address layout it knows; a kernel that spreads its mappings wider
# stops it at start, and then the whole run goes without address randomisation.
if ! QT_QPA_PLATFORM=offscreen "$tests" --gtest_list_tests >/dev/null 2>&1; then
  if [ -z "${TORVANE_TSAN_NO_ASLR:-}" ] && command -v setarch >/dev/null; then
    echo "ThreadSanitizer does not start here; running without address randomisation"
    TORVANE_TSAN_NO_ASLR=1 exec setarch "$(uname -m)" -R "$0" --rooms "$rooms" --years "$years"
  fi
  QT_QPA_PLATFORM=offscreen "$tests" --gtest_list_tests | tail -5
  echo "the ThreadSanitizer build does not start"
  exit 1
fi

logs=$(mktemp -d "${TMPDIR:-/tmp}/tsan-rooms.XXXXXX")
mkdir -p "$logs/tests" "$logs/service" "$logs/bench"
supp="$PWD/tools/tsan.supp"
export QT_QPA_PLATFORM=offscreen

echo "== rooms tests under ThreadSanitizer"
"$tests" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' >"$logs/list"
failed=0
TSAN_OPTIONS="log_path=$logs/tests/report suppressions=$supp" \
  xargs -P "$jobs" -I{} sh -c '"$0" --gtest_filter="$1" --gtest_brief=1 >"$2/tests/$1.log" 2>&1 ||
    echo "$1: failed"' "$tests" {} "$logs" <"$logs/list" | tee "$logs/failed"
[ -s "$logs/failed" ] && failed=1
echo "$(wc -l <"$logs/list") tests, $(wc -l <"$logs/failed") failed"

echo "== the service under load, $rooms rooms for $years years on its workers"
# The service checked on its own; the bench's clients are checked into a folder of their own.
cat >"$logs/service.sh" <<WRAP
#!/bin/sh
TSAN_OPTIONS="log_path=$logs/service/report suppressions=$supp" exec "$PWD/build-tsan/src/rooms/torvane-rooms" "\$@"
WRAP
chmod +x "$logs/service.sh"
if ! TSAN_OPTIONS="log_path=$logs/bench/report suppressions=$supp" \
  build-tsan/bench/RoomsServiceBench --service "$logs/service.sh" --rooms "$rooms" --years "$years" \
  -- --workers 15 >"$logs/bench.log" 2>&1; then
  tail -20 "$logs/bench.log"
  echo "the bench failed"
  failed=1
fi
tail -5 "$logs/bench.log"

reports=$(cat "$logs"/tests/report.* "$logs"/service/report.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer' || true)
bench=$(cat "$logs"/bench/report.* 2>/dev/null | grep -c '^WARNING: ThreadSanitizer' || true)
echo "ThreadSanitizer: $reports reports from the service and its tests, $bench from the bench's clients ($logs)"
if [ "$reports" -gt 0 ]; then
  first=$(grep -l '^WARNING: ThreadSanitizer' "$logs"/tests/report.* "$logs"/service/report.* 2>/dev/null | head -1)
  sed -n '/^WARNING: ThreadSanitizer/,/^SUMMARY/p' "$first" | head -80
fi
[ "$reports" -eq 0 ] && [ "$failed" -eq 0 ]
