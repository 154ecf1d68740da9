#!/usr/bin/env bash
# Runs the Windows build of the core tests under Wine: run_wine.sh CORE_TESTS_EXE PREFIX [ARGS].
# PREFIX is a Wine prefix of the test's own in the build directory. The first run makes it
# (wineboot); later runs reuse it. Mono and Gecko are switched off, so nothing is downloaded.
# Exits 77 (skipped) when the Windows build was not made: scripts/test makes it.
set -euo pipefail
exe="$1"
prefix="$2"
shift 2
if [ ! -f "$exe" ]; then
  echo "$exe is not built (scripts/test builds it with cmake/mingw-w64.cmake)"
  exit 77
fi
wine="$(command -v wine || true)"
wineserver="$(command -v wineserver || true)"
[ -n "$wine" ] || [ ! -x /usr/lib/wine/wine64 ] || wine=/usr/lib/wine/wine64
[ -n "$wineserver" ] || [ ! -x /usr/lib/wine/wineserver ] || wineserver=/usr/lib/wine/wineserver
if [ -z "$wine" ] || [ -z "$wineserver" ]; then
  echo "Wine is missing: scripts/deps installs it (packages wine, wine64)" >&2
  exit 1
fi

export WINEPREFIX="$prefix" WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$prefix"
if [ ! -f "$prefix/system.reg" ]; then
  start=$SECONDS
  "$wine" wineboot -i >/dev/null 2>&1
  "$wineserver" -w
  echo "Wine prefix $prefix made in $((SECONDS - start)) s"
fi
status=0
"$wine" "$exe" --gtest_brief=1 "$@" </dev/null || status=$?
# The prefix's server outlives the program by a few seconds; CTest waits for its output to end.
"$wineserver" -w
exit "$status"
