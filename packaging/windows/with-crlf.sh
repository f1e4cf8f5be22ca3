#!/bin/sh
# Writes the given text files, each followed by a blank line, to OUTPUT with the
# CR LF line ends that Windows' Notepad needs:  with-crlf.sh OUTPUT FILE...
set -eu
output=$1
shift
for file; do
  cat "$file"
  echo
done | sed 's/$/\r/' >"$output.new"
mv "$output.new" "$output"
