#!/usr/bin/env bash
# Writes a CTest folder that runs every test case of a build in a process of
# its own, as CTest ran the suite before each test program became one entry,
# so that both ways can be timed on the same build with the same -j:
#   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash scripts/per-case-tests.sh build /tmp/per-case
#   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --test-dir /tmp/per-case -j3
# Each case keeps the properties of its program's entries (labels, locks,
# working folder, time limit) but for the shard settings. The window test
# programs list their cases on a display, hence xvfb-run.
set -euo pipefail
build="$1"
out="$2"
mkdir -p "$out"
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, subprocess, sys

out = sys.argv[1]
programs = {}
for test in json.load(sys.stdin)["tests"]:
    program = test["command"][0]
    if program not in programs:
        programs[program] = {p["name"]: p["value"] for p in test.get("properties", [])}

def quoted(text):
    return "[==[" + text + "]==]"

lines = []
for program, properties in programs.items():
    listing = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True,
                             cwd=properties.get("WORKING_DIRECTORY"), check=True).stdout
    suite = None
    for line in listing.splitlines():
        line = line.split("  #")[0].rstrip()
        if not line:
            continue
        if not line.startswith(" "):
            suite = line
            continue
        name = suite + line.strip()
        entry = program.rsplit("/", 1)[-1] + "/" + name
        lines.append("add_test(%s %s %s)" % (quoted(entry), quoted(program),
                                              quoted("--gtest_filter=" + name)))
        settings = []
        for key in ("WORKING_DIRECTORY", "TIMEOUT", "LABELS", "RESOURCE_LOCK"):
            if key in properties:
                value = properties[key]
                if isinstance(value, list):
                    value = ";".join(value)
                settings.append("%s %s" % (key, quoted(str(value))))
        lines.append("set_tests_properties(%s PROPERTIES %s)" % (quoted(entry), " ".join(settings)))
with open(out + "/CTestTestfile.cmake", "w") as f:
    f.write("\n".join(lines) + "\n")
print("%d cases of %d programs written to %s/CTestTestfile.cmake" % (len(lines) // 2, len(programs), out))
' "$out"
