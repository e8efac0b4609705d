#!/usr/bin/env python3
"""clang-tidy over the sources of engine/ and game/ with the checks of .clang-tidy (their headers
too), in parallel, skipping every file whose preprocessed text, checks and clang-tidy are the same
as at a run that found nothing in it. Ends non-zero on any finding.

  scripts/tidy.py BUILD-DIR [JOBS]   (BUILD-DIR: a configured build with compile_commands.json)
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = re.compile(r"^%s/(engine|game)/.*\.cpp$" % re.escape(ROOT))
# Lines clang-tidy prints about itself, not about the code.
NOISE = re.compile(r"^(\d+ warnings? (and \d+ errors? )?generated|Suppressed \d+ warnings|"
                   r"Use -header-filter|Error while processing)")


def preprocessed(entry):
    """The translation unit as the compiler sees it: every header it includes, inlined."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a in ("-c",) or a.startswith("-M"):
            continue
        out.append(a)
    done = subprocess.run(out + ["-E", "-o", "-"], cwd=entry["directory"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL)
    return done.stdout if done.returncode == 0 else None


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 4
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = [e for e in json.load(f) if SOURCES.match(os.path.abspath(
            os.path.join(e["directory"], e["file"])))]
    cache = os.path.join(build, "tidy-passed")
    os.makedirs(cache, exist_ok=True)
    version = subprocess.run(["clang-tidy", "--version"], stdout=subprocess.PIPE).stdout
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as f:
        checks = f.read()

    def tidy(entry):
        source = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        text = preprocessed(entry)
        key = None
        if text is not None:
            key = hashlib.sha256(version + checks + source.encode() + b"\0" + text).hexdigest()
            if os.path.exists(os.path.join(cache, key)):
                return source, True, ""
        done = subprocess.run(["clang-tidy", "-p", build, "--quiet", source],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, cwd=ROOT)
        report = "\n".join(ln for ln in done.stdout.decode(errors="replace").splitlines()
                           if ln.strip() and not NOISE.match(ln))
        ok = done.returncode == 0 and "warning:" not in report and "error:" not in report
        if ok and key:
            open(os.path.join(cache, key), "w").close()
        return source, ok, report

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, ok, report in pool.map(tidy, entries):
            if not ok:
                failed += 1
                print(report or "%s: clang-tidy failed" % source)
    if failed:
        print("tidy: findings above in %d file(s) (checks in .clang-tidy)" % failed)
        return 1
    print("tidy: no findings in %d file(s)" % len(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
