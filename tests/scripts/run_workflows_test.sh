#!/usr/bin/env bash
# scripts/run-workflows against stand-in workflows: a `cmake` on the PATH that passes or fails the
# workflow it is asked for. Every workflow runs whatever became of the one before, each has its
# line in the summary, and the run fails when any one failed, wherever it stands.
set -uo pipefail
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-in: `cmake --workflow --preset NAME` notes NAME and fails for names starting "bad".
cat >"$work/cmake" <<'STANDIN'
#!/usr/bin/env bash
echo "$3" >>"$RAN"
[[ $3 != bad* ]]
STANDIN
chmod +x "$work/cmake"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Each case: the workflows, and the status the run must end with.
check() {
  local expected=$1
  shift
  : >"$work/ran"
  local output status
  output=$(PATH="$work:$PATH" RAN="$work/ran" "$scripts/run-workflows" "$@" 2>&1)
  status=$?
  [[ $status == "$expected" ]] || fail "$*: exit $status, expected $expected"
  [[ "$(tr '\n' ' ' <"$work/ran")" == "$* " ]] || fail "$*: ran $(tr '\n' ' ' <"$work/ran")"
  local workflow
  for workflow in "$@"; do
    local verdict=passed
    [[ $workflow == bad* ]] && verdict=failed
    grep -Eq "^$workflow +$verdict in [0-9]+ s$" <<<"$output" ||
      fail "$*: no line '$workflow $verdict' in the summary:"$'\n'"$output"
  done
}

check 0 good-one good-two
check 1 bad-first good-after
check 1 good-before bad-middle good-after
check 1 good-before bad-last
check 1 bad-one bad-two

if ((failures)); then
  echo "$failures failed"
  exit 1
fi
echo "run-workflows: every case as expected"
