# Shared by ./run, ./test, scripts/bench and scripts/fuzz: install what is missing, then configure.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
scripts/install-deps

# ORVANE_JOBS caps the parallel jobs (several builds sharing a machine); the default is every core.
jobs=${ORVANE_JOBS:-$(nproc 2>/dev/null || echo 2)}
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # The test programs use a precompiled header, which ccache caches only with these.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
fi

# configure <build folder> <cmake options...>
configure() {
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
}

# configure_test_build: the sanitizer build of ./test in build/test (scripts/random-user runs
# on it too, so that both share its objects). The libraries at -Og (the sanitizers' checks,
# the optimizer's warnings, debuggable; they compile no slower than at -O0 with the
# sanitizers); the test programs' own sources, mostly expanded test macros, unoptimized: they
# compile in a third of the time. mold links the test programs several times faster than the
# default linker. -g1 keeps the line tables the sanitizers' reports need (file and line of
# each frame) and compiles a quarter faster.
configure_test_build() {
  configure build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
    -DCMAKE_EXE_LINKER_FLAGS="-fuse-ld=mold" \
    -DORVANE_TEST_COMPILE_OPTIONS=-O0 -DORVANE_TESTS=ON -DORVANE_SANITIZE=ON -DORVANE_WERROR=ON \
    -DORVANE_TEST_EACH_ALONE="${ORVANE_TEST_EACH_ALONE:-OFF}"
}
