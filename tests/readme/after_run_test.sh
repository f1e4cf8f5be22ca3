#!/usr/bin/env bash
# In a fresh copy of the source tree on this machine: scripts/run's build, then the README's
# "Installing" commands word for word, then scripts/screenshot's build. Each must find the build
# options it needs, whatever ran before it in the same tree. (in_debian_root.sh runs the first two
# for real, on a machine that has nothing else.)
#   after_run_test.sh SOURCE_DIR
#
# The builds are dry runs (ninja -n): the configuration is real and every target the commands
# name must exist, but nothing is compiled. Installing the package is checked, not done: apt
# must be given the file that CPack names for this version and machine.
set -euo pipefail
source_dir=$(cd "$1" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/kartini
mkdir "$scratch/bin"

"$(dirname "${BASH_SOURCE[0]}")/../support/copy_tree.sh" "$source_dir" "$tree"

# Stand-ins on PATH: builds become ninja dry runs, cpack and apt only record what they are given.
real_cmake=$(command -v cmake)
log=$scratch/commands.log
cat >"$scratch/bin/cmake" <<WRAPPER
#!/usr/bin/env bash
if [[ \${1:-} == --build ]]; then
  for argument in "\$@"; do
    [[ \$argument == -- ]] && exec "$real_cmake" "\$@" -n
  done
  exec "$real_cmake" "\$@" -- -n
fi
exec "$real_cmake" "\$@"
WRAPPER
cat >"$scratch/bin/cpack" <<WRAPPER
#!/usr/bin/env bash
echo "cpack \$PWD \$*" >>"$log"
[[ -f CPackConfig.cmake ]] || { echo "cpack: no CPackConfig.cmake in \$PWD" >&2; exit 1; }
WRAPPER
cat >"$scratch/bin/apt" <<WRAPPER
#!/usr/bin/env bash
echo "apt \$PWD \$*" >>"$log"
WRAPPER
chmod +x "$scratch/bin/"*
export PATH=$scratch/bin:$PATH
cd "$tree"

echo "== scripts/run --build-only"
scripts/run --build-only >/dev/null || fail "scripts/run's build fails"

echo "== README, Installing"
commands=$(sed -n '/^## Installing/,/^## /p' README.md | sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
[[ -n $commands ]] || fail "README has no sh block under \"Installing\""
while IFS= read -r command; do
  echo "\$ $command"
  bash -euo pipefail -c "$command" >/dev/null || fail "README command fails: $command"
done <<<"$commands"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/deb/CMakeCache.txt)
package=./build/deb/kartini_${version}_$(dpkg --print-architecture).deb
grep -qx "cpack $tree/build/deb -G DEB" "$log" || fail "no cpack -G DEB in build/deb"
grep -qx "apt $tree install $package" "$log" || fail "apt is not given $package: $(grep ^apt "$log")"

echo "== scripts/screenshot --build-only"
scripts/screenshot --build-only >/dev/null || fail "scripts/screenshot's build fails"

# And the program still opens from scripts/run's own folder, untouched by the other builds.
scripts/run --build-only >/dev/null || fail "scripts/run's build fails after the other builds"
echo "PASS: scripts/run, then README Installing, then scripts/screenshot"
