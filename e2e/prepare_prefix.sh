#!/usr/bin/env bash
# Creates the Wine prefix that the end-to-end tests share.
source "$(dirname "$0")/lib.sh"
trap e2e_cleanup EXIT
e2e_start_display
e2e_wine_prefix "$1"
