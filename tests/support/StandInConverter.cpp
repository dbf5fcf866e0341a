/*
 * Builds a shell script around the failing mark, stores it under the converter's name and gives it
 * execute permission, without which it could not be started by path.
 */
#include "support/StandInConverter.h"

#include <sys/stat.h>

#include "support/TempDir.h"

std::string WriteStandInConverter(const TempDir& dir, const std::string& failingMark)
{
    // The mark stands between single quotes in the script, so it must not contain one; grep -F
    // matches it literally, not as a pattern.
    const std::string test = "    grep -qF '" + failingMark + "' \"$1\" && return 1\n";
    const std::string script = "#!/bin/sh\nconvert() { # drawing type output\n" + test +
                               R"(    { echo "converted to $2"; cat "$1"; } > "$3"
}
case "$1" in
--export-type=*)
    type=${1#--export-type=}; shift
    for f in "$@"; do convert "$f" "$type" "${f%.svg}.$type"; done
    exit 0;;
*)
    convert "$1" "${2#--export-type=}" "${3#--export-filename=}";;
esac
)";
    const std::string path = dir.Write("bin/inkscape", script);
    if (path.empty() || ::chmod(path.c_str(), 0755) != 0)
        return std::string();
    return path;
}
