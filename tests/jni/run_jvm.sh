#!/usr/bin/env bash
# Runs a JVM for a bridge test and judges its output.
# Usage: run_jvm.sh clean|leaky SANITIZER-RUNTIMES JAVA ARGS...
#   clean: the JVM must exit 0 and print no "WARNING" (what -Xcheck:jni reports problems with).
#   leaky: the JVM must print a local-reference warning (shows the check above can fail).
#   SANITIZER-RUNTIMES: ';'-separated shared runtimes to preload when the native code is
#   sanitized (the JVM itself is not), or "" when it is not.
set -uo pipefail
expect="$1"
runtimes="$2"
shift 2

if [ -n "$runtimes" ]; then
  export LD_PRELOAD="${runtimes//;/:}${LD_PRELOAD:+:$LD_PRELOAD}"
  # The JVM uses SIGSEGV itself and keeps memory that LeakSanitizer would call lost.
  export ASAN_OPTIONS="detect_leaks=0:handle_segv=0:allow_user_segv_handler=1:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

out="$(mktemp)"
trap 'rm -f "$out"' EXIT
"$@" >"$out" 2>&1
status=$?
cat "$out"

case "$expect" in
  clean)
    if [ $status -ne 0 ]; then echo "run_jvm: the JVM exited with status $status"; exit 1; fi
    if grep -q "WARNING" "$out"; then echo "run_jvm: the JVM printed a WARNING"; exit 1; fi
    ;;
  leaky)
    if ! grep -q "WARNING: JNI local refs" "$out"; then
      echo "run_jvm: -Xcheck:jni did not report leaked local references"
      exit 1
    fi
    ;;
  *) echo "run_jvm: unknown expectation '$expect'"; exit 2 ;;
esac
exit 0
