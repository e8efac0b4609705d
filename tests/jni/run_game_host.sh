#!/usr/bin/env bash
# Runs the game library in a JVM through GameHost on a headless script, then checks the trace.
# Usage: run_game_host.sh SCRIPT SANITIZER-RUNTIMES JAVA ARGS...
# Beside SCRIPT (NAME.script) may lie:
#   NAME.answers  lines "MESSAGE-NAME<tab>REPLY": GameHost answers that message with REPLY
#   NAME.expect   lines of text each of which must appear in the trace (fixed strings)
# The run must end with status 0 and without JNI warnings (see run_jvm.sh).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
script="$1"
runtimes="$2"
shift 2
base="${script%.script}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
options=(--record "$work/sent.txt")
if [ -f "$base.answers" ]; then
  while IFS=$'\t' read -r name reply; do
    [ -n "$name" ] && [ "${name:0:1}" != "#" ] && options+=(--answer "$name" "$reply")
  done <"$base.answers"
fi

"$here/run_jvm.sh" clean "$runtimes" "$@" com.velloq.heartmend.test.GameHost "${options[@]}" -- \
  --headless --script "$script" --trace "$work/trace.jsonl" --data-dir "$work/data" || exit 1

failed=0
if [ -f "$base.expect" ]; then
  while IFS= read -r want; do
    [ -z "$want" ] && continue
    if ! grep -qF -- "$want" "$work/trace.jsonl"; then
      echo "run_game_host: the trace has no $want"
      failed=1
    fi
  done <"$base.expect"
fi
if [ $failed -ne 0 ]; then
  echo "--- trace"; cat "$work/trace.jsonl"
  echo "--- sent"; cat "$work/sent.txt" 2>/dev/null
fi
exit $failed
