#!/bin/sh
# Runs a command with its standard output appended to FILE, as `>> FILE`
# in a shell would.
#
#   append_output.sh FILE COMMAND ARGS...
file=$1
shift
exec "$@" >>"$file"
