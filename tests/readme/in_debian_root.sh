#!/usr/bin/env bash
# A new user's first steps, on a fresh minimal Debian root of this machine's release that has
# nothing but a copy of the tree: `./scripts/run --build-only`, then the README's "Installing"
# commands exactly as written there, answering yes to apt. The program must then be installed,
# and start far enough to say that it has no display.
#   in_debian_root.sh SOURCE_DIR [CACHE_DIR]
# Needs root (see tests/packaging/debian/debian_root.bash) and the Debian mirror. The first run downloads
# the compiler and the toolkit and builds the program twice: minutes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../packaging/debian/debian_root.bash"
require_root "$@"
source "$here/../support/x11/session.bash"
source_dir=$(cd "$1" && pwd)

open_debian_root "${2:-}"
"$here/../support/copy_tree.sh" "$source_dir" "$debian_root/root/kartini"
commands=$(sed -n '/^## Installing/,/^## /p' "$source_dir/README.md" |
  sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
[[ -n $commands ]] || {
  echo "FAIL: README has no sh block under \"Installing\""
  exit 1
}

log=$x11_scratch/commands.log
# As typed in the copy's folder, with a "y" for every question.
run_in_root() {
  echo "\$ $1"
  if ! in_root bash -euo pipefail -c "cd /root/kartini && $1" >"$log" 2>&1 < <(yes); then
    tail -n 30 "$log"
    echo "FAIL: in a fresh Debian root: $1"
    exit 1
  fi
}

run_in_root "./scripts/run --build-only"
keep_root_downloads
while IFS= read -r command; do
  run_in_root "$command"
done <<<"$commands"

status=$(in_root dpkg-query -W -f='${db:Status-Abbrev}${Version}' kartini 2>&1) || true
[[ $status == "ii "?* ]] || {
  echo "FAIL: the package is not installed after the README's commands: $status"
  exit 1
}
# Loading every library it needs, and nothing else: with no display, one line and status 1.
set +e
message=$(in_root /usr/bin/kartini 2>&1)
exit_status=$?
set -e
if [[ $exit_status != 1 || $(wc -l <<<"$message") != 1 ]]; then
  echo "FAIL: the installed kartini, without a display, ended with $exit_status saying:"
  echo "$message"
  exit 1
fi
echo "PASS: kartini ${status#ii } installed by the README's commands; without a display: $message"
