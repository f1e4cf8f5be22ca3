#!/usr/bin/env bash
# Gives kartini.msi the Cyrillic code page (1251) and writes its Bulgarian texts into it again:
# wixl makes the database without a code page and silently drops every text outside ASCII,
# leaving the product, its publisher and the Start menu shortcut without a name. Reads every
# text back and fails if one did not keep.
#   set-texts.sh MSI PRODUCT_NAME MANUFACTURER SHORTCUT_NAME SHORTCUT_DESCRIPTION NEWER_INSTALLED
# NEWER_INSTALLED is the message of the launch condition that refuses a downgrade.
set -euo pipefail
msi=$1
product_name=$2
manufacturer=$3
shortcut_name=$4
shortcut_description=$5
newer_installed=$6

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$scratch/_ForceCodepage.idt"
msibuild "$msi" -i "$scratch/_ForceCodepage.idt"

quote() {
  printf "'%s'" "${1//\'/\'\'}"
}
msibuild "$msi" \
  -q "UPDATE \`Property\` SET \`Value\` = $(quote "$product_name") WHERE \`Property\` = 'ProductName'" \
  -q "UPDATE \`Property\` SET \`Value\` = $(quote "$manufacturer") WHERE \`Property\` = 'Manufacturer'" \
  -q "UPDATE \`Shortcut\` SET \`Name\` = $(quote "kartini|$shortcut_name"), \`Description\` = $(quote "$shortcut_description")" \
  -q "UPDATE \`LaunchCondition\` SET \`Description\` = $(quote "$newer_installed")"

status=0
expect() {
  if [[ $2 != "$3" ]]; then
    echo "set-texts.sh: $1 reads back as '$2', not '$3'" >&2
    status=1
  fi
}
property() {
  msiinfo export "$msi" Property | tr -d '\r' | awk -F '\t' -v name="$1" '$1 == name {print $2}'
}
expect ProductName "$(property ProductName)" "$product_name"
expect Manufacturer "$(property Manufacturer)" "$manufacturer"
shortcut=$(msiinfo export "$msi" Shortcut | tr -d '\r' | tail -n 1)
expect "the shortcut's name" "$(cut -f 3 <<<"$shortcut")" "kartini|$shortcut_name"
expect "the shortcut's description" "$(cut -f 7 <<<"$shortcut")" "$shortcut_description"
expect "the message that refuses a downgrade" \
  "$(msiinfo export "$msi" LaunchCondition | tr -d '\r' | tail -n 1 | cut -f 2)" "$newer_installed"
exit $status
