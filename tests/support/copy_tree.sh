#!/usr/bin/env bash
# Makes DEST a clone of the repository at SOURCE with the working tree's edits on top: what a new
# user's clone would hold if the edits were committed, with the same last commit (whose time the
# package carries). Nothing of SOURCE's build folders comes along.
#   copy_tree.sh SOURCE DEST
set -euo pipefail
source_dir=$(cd "$1" && pwd)
dest=$2

# Run through sudo, the source may belong to another user, whom git would not trust.
git() {
  command git -c safe.directory='*' "$@"
}

git clone --quiet --no-hardlinks "$source_dir" "$dest"
# Every file git tracks or would track, as it is now; and without what the edits removed.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [[ -e $file || -L $file ]] && printf '%s\0' "$file"
  done | tar --null -T - -cf -) | tar -C "$dest" -xf -
(cd "$source_dir" && git ls-files -z --deleted) | (cd "$dest" && xargs -0 -r rm -f --)
[[ -x $dest/scripts/run ]] || {
  echo "FAIL: the copy of $source_dir has no scripts/run" >&2
  exit 1
}
