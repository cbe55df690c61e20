#!/bin/sh
# Usage: check_absent.sh FILE WORD - fails when FILE holds WORD anywhere.
if grep -qa -- "$2" "$1"; then
    echo "FAIL: $1 contains '$2'"
    exit 1
fi
echo "PASS: $1 does not contain '$2'"
