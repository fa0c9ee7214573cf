#!/bin/sh
# Runs a command with its standard output on a pseudo-terminal, standard
# error and the exit status passed on as they are: `script` gives it the
# terminal, and the terminal's line discipline is told not to turn LF into
# CR LF, so the bytes that arrive are the bytes the command wrote.
#
#   in_terminal.sh COMMAND ARGS...
quoted=""
for word in "$@"; do
  quoted="$quoted '$(printf '%s' "$word" | sed "s/'/'\\\\''/g")'"
done
exec script -qec "stty -onlcr; exec $quoted 2>&3" /dev/null 3>&2
