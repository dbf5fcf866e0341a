#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test:
#  1. the full build's tests (window tests in-process under a virtual X display);
#     the password store's tests also run on a real Secret Service (GNOME
#     Keyring in a session bus of their own);
#  2. the layers that need no display again, built with AddressSanitizer and
#     UndefinedBehaviorSanitizer, since they read untrusted files, and the
#     main job through that build's command-line program;
#  3. the main job (scripts/run-sample.sh) with DISPLAY and WAYLAND_DISPLAY
#     unset, as a build server runs the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Relative paths in the cache keys, so clones in other folders share hits.
export CCACHE_BASEDIR="$PWD"
jobs="$(nproc)"

bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DEMBLEMIST_SANITIZE=ON \
  -DEMBLEMIST_HEADLESS_ONLY=ON -DEMBLEMIST_BENCHMARKS=OFF

status=0
echo "== tests"
# -noreset: by default the X server resets whenever its last client leaves,
# and drops a test program that is connecting at that moment.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir build --output-on-failure -j "$jobs" || status=1
echo "== writer and driver tests in two shuffled orders"
for seed in 1 2; do
  for t in export vectorout rasterout; do
    build/tests/test_$t --gtest_shuffle --gtest_random_seed=$seed --gtest_brief=1 || status=1
  done
done
echo "== the password store on a real Secret Service (a session bus and keyring of its own)"
keyring_home="$(mktemp -d)"
EMBLEMIST_EXPECT_SECRET_SERVICE=1 XDG_DATA_HOME="$keyring_home" dbus-run-session -- sh -c \
  'echo -n ci | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' \
  keyring build/tests/test_app --gtest_filter='SecretServiceTest.*' || status=1
rm -rf "$keyring_home"
echo "== sanitizer tests (no display)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" || status=1
echo "== the main job through the sanitizer build's program, without a display"
env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 bash scripts/run-sample.sh build-asan || status=1
echo "== the main job from the command line, without a display"
env -u DISPLAY -u WAYLAND_DISPLAY bash scripts/run-sample.sh || status=1
echo "== layout (reported, never fails the run)"
bash scripts/check-format.sh
exit $status
