#!/usr/bin/env bash
# The packaged program is built with the hardening Debian builds with: position independent,
# stack protected, fortified, with a read-only relocation table bound at start-up.
#   hardening.sh PACKAGE_DIR
# Control-flow protection (Intel CET) is not asked for: Debian 12 does not build with it, and its
# C library's start-up files lack the marking, so no program linked there can carry it.
set -euo pipefail
deb=$(ls "$1"/*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
# hardening-check fails on every "no"; --verbose names the unprotected functions, if any.
hardening-check --verbose --nocfprotection "$root/usr/bin/kartini" | sed "s|$root||"
