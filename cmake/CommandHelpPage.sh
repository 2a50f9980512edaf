#!/bin/sh
# Writes a help2man include file with one section per command of PROGRAM: what
# "PROGRAM COMMAND --help" prints, as it is. The commands are those that "PROGRAM --help"
# lists under "Commands:", each on a line of its own that begins with two spaces and its name.
#   sh CommandHelpPage.sh PROGRAM OUTPUT
set -eu
program=$1
output=$2
# roff: a backslash is \e, a hyphen \-, and a line may not begin with a control character.
roff() { sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"; }
commands=$("$program" --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z]*\)\([ ].*\)\{0,1\}$/\1/p')
{
  for command in $commands; do
    printf '[%s %s]\n' "$(basename "$program" | tr a-z A-Z)" "$(echo "$command" | tr a-z A-Z)"
    printf '.nf\n'
    "$program" "$command" --help | roff
    printf '.fi\n'
  done
} > "$output.new"
mv "$output.new" "$output"
