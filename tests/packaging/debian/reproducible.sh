#!/usr/bin/env bash
# The README's packaging commands, run in a fresh copy of the tree, give the same bytes as the
# package of this build, made earlier in another folder: the same sources give the same package,
# whenever and wherever they are built. Its files carry the time of the last commit.
#   reproducible.sh SOURCE_DIR PACKAGE_DIR SCRATCH_DIR [CMAKE_OPTION...]
# A cross build (CMAKE_OPTIONs name its toolchain file) has no README commands of its own: its
# program and package are built again from scratch with those options instead.
set -euo pipefail
source_dir=$1
first=$(ls "$2"/*.deb)
scratch=$3
shift 3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The build must find its time by itself, as it does for someone who follows the README.
unset SOURCE_DATE_EPOCH

rm -rf "$scratch"
mkdir -p "$scratch"
"$here/../../support/copy_tree.sh" "$source_dir" "$scratch/kartini"
cd "$scratch/kartini"

if (($# > 0)); then
  cmake -S . -B build/again -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARTINI_BUILD_TESTS=OFF \
    -DKARTINI_BUILD_BENCHMARKS=OFF "$@" >"$scratch/build.log" 2>&1 &&
    cmake --build build/again >>"$scratch/build.log" 2>&1 || {
    tail -n 30 "$scratch/build.log"
    echo "FAIL: the second build failed"
    exit 1
  }
  second=$PWD/$("$here/build_package.sh" build/again build/again/deb | tail -n 1)
else
  # The README's commands up to the installation, which tests/readme tries in a Debian root.
  commands=$(sed -n '/^## Installing/,/^## /p' README.md | sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
  second=
  while IFS= read -r command; do
    if [[ $command == apt\ install\ * ]]; then
      second=$(awk '{print $3}' <<<"$command")
      break
    fi
    echo "\$ $command"
    bash -euo pipefail -c "$command" >>"$scratch/build.log" 2>&1 || {
      tail -n 30 "$scratch/build.log"
      echo "FAIL: README command fails: $command"
      exit 1
    }
  done <<<"$commands"
  [[ -n $second ]] || {
    echo "FAIL: the README's Installing commands install no package with apt"
    exit 1
  }
  [[ -f $second ]] || {
    echo "FAIL: the README's commands made no $second: $(find build -name '*.deb')"
    exit 1
  }
fi

failed=0
commit_time=$(git log -1 --format=%ct)
while read -r entry; do
  echo "FAIL: not of the last commit's time ($(date -u -d "@$commit_time" +%FT%TZ)): $entry"
  failed=1
done < <(dpkg-deb --fsys-tarfile "$second" | tar -tv --full-time |
  grep -v " $(date -u -d "@$commit_time" '+%F %T') " | head -n 5)

if cmp -s "$first" "$second"; then
  echo "$(basename "$first"): the same $(stat -c %s "$first") bytes from both builds"
else
  echo "FAIL: the two builds give different packages ($first, $scratch/kartini/$second)"
  for deb in "$first" "$second"; do
    echo "== $deb"
    dpkg-deb --ctrl-tarfile "$deb" | tar -tv --full-time
    dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time
  done
  failed=1
fi
((failed == 0)) || exit 1
rm -rf "$scratch"
