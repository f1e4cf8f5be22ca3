#!/usr/bin/env bash
# Lets the kernel start the programs of a Debian architecture this machine cannot run itself
# through qemu's user-mode emulator (qemu-user-static), so that a program built for the Raspberry
# Pi, or a whole Debian root of its architecture, runs here as it is:
#   enable_qemu.sh ARCHITECTURE [PROGRAM ARGUMENT...]
# ARCHITECTURE is Debian's name (arm64, armhf, armel). Mounts binfmt_misc where the system has
# not, and enables qemu's entry for it, which opens the emulator once, when it is registered, so
# that it works in a chroot without a qemu of its own. A PROGRAM given is then started directly,
# to show that it runs. Needs root; leaves in place what already is.
set -euo pipefail
case $1 in
  arm64) entry=qemu-aarch64 ;;
  armhf | armel) entry=qemu-arm ;;
  *)
    echo "FAIL: no qemu entry for the architecture $1"
    exit 1
    ;;
esac
shift
binfmt=/proc/sys/fs/binfmt_misc

# Two builds' tests may ask at once; the second finds the work done.
exec 9>/run/lock/kartini-binfmt.lock
flock 9
if ! mountpoint -q "$binfmt"; then
  mount -t binfmt_misc binfmt_misc "$binfmt" || {
    echo "FAIL: cannot mount binfmt_misc on $binfmt (needs root)"
    exit 1
  }
fi
if [[ ! -e $binfmt/$entry ]]; then
  update-binfmts --enable "$entry"
fi
if [[ $(head -n 1 "$binfmt/$entry") != enabled ]]; then
  echo "FAIL: $entry is registered but not enabled:"
  cat "$binfmt/$entry"
  exit 1
fi
# Without F the kernel looks for the emulator inside each chroot, where there is none.
grep -qE '^flags: .*F' "$binfmt/$entry" || {
  echo "FAIL: $entry is registered without the F (fix binary) flag"
  exit 1
}
flock -u 9
echo "$entry: $(grep -E '^(interpreter|flags)' "$binfmt/$entry" | tr '\n' ' ')"

if (($# > 0)); then
  "$@" >/dev/null || {
    echo "FAIL: $1 did not run through $entry"
    exit 1
  }
  echo "$(basename "$1") runs"
fi
