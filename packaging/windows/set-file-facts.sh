#!/usr/bin/env bash
# Writes into kartini.msi what wixl leaves out: the program file's version (without one Windows
# Installer takes kartini.exe for an unversioned file and compares hashes, not versions, when a
# later package replaces it), the installed size for Programs and Features (ARPSIZE, in KiB), and
# the summary's language, Bulgarian (1026) instead of wixl's 1033. Reads each back.
#   set-file-facts.sh MSI PROGRAM_FILE
set -euo pipefail
msi=$1
program=$2

# The version record's fixed part: its signature, then the file version as two 32-bit numbers,
# the most significant first, each holding two 16-bit parts.
version=$(python3 - "$program" <<'PYTHON'
import struct, sys
data = open(sys.argv[1], "rb").read()
at = data.find(struct.pack("<I", 0xFEEF04BD))
if at < 0:
    sys.exit("no version record in " + sys.argv[1])
most, least = struct.unpack_from("<II", data, at + 8)
print(f"{most >> 16}.{most & 0xFFFF}.{least >> 16}.{least & 0xFFFF}")
PYTHON
)
sizes=$(msiinfo export "$msi" File | tr -d '\r' | tail -n +4 | cut -f 4)
kib=$(( ($(paste -sd+ <<<"$sizes") + 1023) / 1024 ))

subject=$(msiinfo suminfo "$msi" | sed -n 's/^Subject: //p')
author=$(msiinfo suminfo "$msi" | sed -n 's/^Author: //p')
# A versioned file is compared by version: the hash that wixl gives every file is for unversioned
# ones only.
msibuild "$msi" \
  -q "UPDATE \`File\` SET \`Version\` = '$version' WHERE \`File\` = 'kartini.exe'" \
  -q "DELETE FROM \`MsiFileHash\` WHERE \`File_\` = 'kartini.exe'" \
  -q "INSERT INTO \`Property\` (\`Property\`, \`Value\`) VALUES ('ARPSIZE', '$kib')" \
  -s "$subject" "$author" "Intel;1026"

status=0
expect() {
  if [[ $2 != "$3" ]]; then
    echo "set-file-facts.sh: $1 reads back as '$2', not '$3'" >&2
    status=1
  fi
}
expect "kartini.exe's version" \
  "$(msiinfo export "$msi" File | tr -d '\r' | awk -F '\t' '$1 == "kartini.exe" {print $5}')" "$version"
expect ARPSIZE \
  "$(msiinfo export "$msi" Property | tr -d '\r' | awk -F '\t' '$1 == "ARPSIZE" {print $2}')" "$kib"
expect "the summary's template" "$(msiinfo suminfo "$msi" | sed -n 's/^Template: //p')" "Intel;1026"
expect "the summary's subject" "$(msiinfo suminfo "$msi" | sed -n 's/^Subject: //p')" "$subject"
exit $status
