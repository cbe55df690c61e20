#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb, a free display number chosen by the server itself, so
# that any number of these run side by side) and answers with the command's exit code.
# Usage: tools/on-private-display.sh COMMAND [ARG...]
set -uo pipefail
# shellcheck source=tools/x11-session.sh
. "$(dirname "$0")/x11-session.sh"
start_private_display || exit 1
"$@"
