#!/bin/sh
# Runs a command and passes on only the first line and the last two lines
# of its standard error, for a case whose messages run to thousands of
# lines; the exit status is the command's.
#
#   error_ends.sh COMMAND ARGS...
errors=error_ends.txt
"$@" 2>"$errors"
status=$?
{ head -n 1 "$errors" && tail -n 2 "$errors"; } >&2
exit $status
