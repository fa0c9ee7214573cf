#!/bin/sh
# Runs a command with the size of the files it writes limited to BLOCKS
# blocks (ulimit -f, 512 bytes each in a POSIX shell) and passes on its
# standard error and exit status. A shell words a command ended by the
# limit's signal in its own way ("File size limit exceeded", which dash
# writes where the command's standard error goes): that line is dropped.
#
#   with_file_size_limit.sh BLOCKS COMMAND ARGS...
ulimit -f "$1" || exit 2
shift
errors=file_size_limit_errors.txt
"$@" 2>"$errors"
status=$?
grep -v 'File size limit exceeded' "$errors" >&2
exit $status
