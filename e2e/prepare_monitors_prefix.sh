#!/usr/bin/env bash
# Creates the Wine prefix of one two-monitor layout: prepare_monitors_prefix.sh BUILD LAYOUT PREFIX.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"
build=$1
trap e2e_cleanup EXIT
monitors_start "$2" "$3"
