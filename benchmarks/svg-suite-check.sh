#!/usr/bin/env bash
# Draws a folder of SVG test cases (a public SVG test suite, kept outside the
# repository) through the program's command line as PNG files and compares
# each with librsvg's drawing of the same file (rsvg-convert):
#   benchmarks/svg-suite-check.sh <suite folder> <program> <result file> [size] [all]
# Both drawings are composited on white; a case fails when more than 0.5% of
# its pixels differ by more than 32 in some channel (or when the program
# writes no picture). Cases about what the program's renderer leaves out
# (clip paths, masks, markers, patterns, text, embedded images, filters,
# fonts, animation, scripting, interactivity, "use" and "switch" elements,
# and anything linking outside the file) are not counted; text elements that
# only label a case are taken out of both drawings. The result file lists
# every case with "pass" or "fail" and its differing share; the last line
# gives the totals. With "all" every file counts as it is (for a folder of
# real icons rather than a test suite).
# Needs rsvg-convert and Debian's python3-pil and python3-numpy.
set -euo pipefail
suite="$(cd "$1" && pwd)"
program="$(readlink -f "$2")"
result="$3"
size="${4:-300}"
mode="${5:-suite}"
work="$(mktemp -d)"
[ -n "${KEEP_WORK:-}" ] && echo "work folder: $work" >&2 || trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$suite" "$work" "$size" "$mode" <<'EOF'
import os, re, sys, hashlib
import xml.etree.ElementTree as ET
suite, work, size, everything = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == 'all'
SVG = '{http://www.w3.org/2000/svg}'
# Elements and attributes whose presence makes a case one about what the
# renderer leaves out.
left_out = {'clipPath', 'mask', 'marker', 'pattern', 'image', 'filter', 'font', 'font-face', 'glyph',
            'animate', 'animateColor', 'animateMotion', 'animateTransform', 'set', 'script',
            'foreignObject', 'use', 'switch', 'textPath', 'tref', 'a', 'symbol', 'altGlyph'}
left_out_attributes = {'clip-path', 'mask', 'filter', 'marker-start', 'marker-mid', 'marker-end', 'marker',
                       'systemLanguage', 'requiredFeatures', 'requiredExtensions', 'onclick', 'onload'}
left_out_names = re.compile(r'(^|[-_])(text|font|fonts|filter|filters|masking|mask|clip|marker|pattern|image|'
                            r'animate|animation|script|interact|struct-use|use|switch|cond|tspan|tref|'
                            r'include|import|xinclude|system-language|xml-lang|css-import|link)([-_.]|$)',
                            re.I)
ET.register_namespace('', 'http://www.w3.org/2000/svg')
ET.register_namespace('xlink', 'http://www.w3.org/1999/xlink')
cases = []
for folder, _, files in sorted(os.walk(suite)):
    for name in sorted(files):
        if not name.endswith('.svg'):
            continue
        relative = os.path.relpath(os.path.join(folder, name), suite)
        # Case names tell their subject; icon sets are judged by their content alone.
        if not everything and not relative.startswith('adwaita') and left_out_names.search(name):
            continue
        try:
            text = open(os.path.join(folder, name), 'rb').read()
            if b'<!ENTITY' in text or b'xi:include' in text:
                continue
            root = ET.fromstring(text)
        except Exception:
            continue
        if not root.tag.endswith('svg'):
            continue
        # Labels: text elements and the fonts they use are taken out of both
        # drawings, as are descriptions.
        for parent in ([] if everything else list(root.iter())):
            for child in list(parent):
                if isinstance(child.tag, str) and child.tag.split('}')[-1] in (
                        'text', 'title', 'desc', 'metadata', 'font-face', 'SVGTestCase'):
                    parent.remove(child)
        skip = False
        for element in ([] if everything else root.iter()):
            tag = element.tag.split('}')[-1] if isinstance(element.tag, str) else ''
            if tag in left_out or any(a.split('}')[-1] in left_out_attributes for a in element.attrib):
                skip = True
                break
            for a, v in element.attrib.items():
                if a.endswith('href') and tag not in ('linearGradient', 'radialGradient'):
                    skip = True
        if skip:
            continue
        # Both programs draw the case on a square canvas: without a view box
        # librsvg would not scale it, so its own size becomes one.
        if 'viewBox' not in root.attrib:
            sizes = [re.fullmatch(r'\s*([0-9.]+)(px)?\s*', root.attrib.get(k, '')) for k in ('width', 'height')]
            if all(sizes):
                root.set('viewBox', '0 0 %s %s' % (sizes[0].group(1), sizes[1].group(1)))
        # The program writes sizes it has a switch for; any other size is the
        # drawing's own, written at scale 1.
        if not everything:
            root.set('width', str(size))
            root.set('height', str(size))
        case = 'c' + hashlib.sha1(relative.encode()).hexdigest()[:12]
        os.makedirs(os.path.join(work, 'library/Suite/Cases/large'), exist_ok=True)
        target = os.path.join(work, 'library/Suite/Cases/large', case + '.svg')
        try:
            if everything:
                open(target, 'wb').write(text)
            else:
                ET.ElementTree(root).write(target, encoding='utf-8', xml_declaration=True)
        except Exception:
            continue
        cases.append((case, relative))
with open(os.path.join(work, 'cases.txt'), 'w') as f:
    for case, relative in cases:
        f.write(case + '\t' + relative + '\n')
os.makedirs(os.path.join(work, 'library/Suite/Overlays/large'), exist_ok=True)
open(os.path.join(work, 'library/Suite/Overlays/large/.keep'), 'w').close()
items = ''.join('<Icon><Name>%s</Name><StockIconName>%s.svg</StockIconName><StockIconFamily>Suite'
                '</StockIconFamily><StockIconSet>Cases</StockIconSet><StockOverlayName></StockOverlayName>'
                '</Icon>' % (c, c) for c, _ in cases)
with open(os.path.join(work, 'suite.vxicp'), 'w') as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<VendrumIconCollection><Name>suite</Name>%s'
            '</VendrumIconCollection>\n' % items)
for folder in ('home', 'config', 'data', 'cache', 'run'):
    os.makedirs(os.path.join(work, folder), exist_ok=True)
with open(os.path.join(work, 'config/Emblemist.ini'), 'w') as f:
    f.write('[Folders]\nStockIconsRootPathname=%s\n' % os.path.join(work, 'library'))
EOF

case " 16 20 24 32 40 48 60 64 80 96 128 256 512 768 1024 2048 " in
*" $size "*) switch="-s${size}p" ;;
*) switch="-s1x" ;;
esac
if [ "$mode" = all ] && [ "$switch" = -s1x ]; then
    echo "With \"all\" the size must be one the program has a switch for." >&2
    exit 2
fi
env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 \
    "$program" -g "$work/suite.vxicp" -d "$work/out" -png "$switch" -hp >"$work/run.log" 2>&1 || true

/usr/bin/python3 - "$work" "$size" "$result" <<'EOF'
import os, sys, subprocess
import xml.etree.ElementTree as ET
import numpy as np
from PIL import Image
work, size, result = sys.argv[1], int(sys.argv[2]), sys.argv[3]
ET.register_namespace('', 'http://www.w3.org/2000/svg')
ET.register_namespace('xlink', 'http://www.w3.org/1999/xlink')

def on_white(path):
    image = np.asarray(Image.open(path).convert('RGBA'), dtype=np.float64)
    alpha = image[:, :, 3:4] / 255.0
    return image[:, :, :3] * alpha + 255.0 * (1.0 - alpha)

# The pictures the program wrote, by case (wherever it put them).
written = {}
for folder, _, files in os.walk(os.path.join(work, 'out')):
    for name in files:
        if name.endswith('.png'):
            written.setdefault(name.split('@')[0].split('.')[0], []).append(os.path.join(folder, name))
lines, passed = [], 0
cases = [line.rstrip('\n').split('\t') for line in open(os.path.join(work, 'cases.txt'))]
for case, relative in cases:
    source = os.path.join(work, 'library/Suite/Cases/large', case + '.svg')
    # librsvg draws the same text on a square canvas of the size: the view
    # box scaled uniformly to fit, as the program does.
    tree = ET.parse(source)
    root = tree.getroot()
    root.set('width', str(size))
    root.set('height', str(size))
    resized = os.path.join(work, case + '-rsvg.svg')
    tree.write(resized, encoding='utf-8', xml_declaration=True)
    theirs = os.path.join(work, case + '-rsvg.png')
    found = written.get(case, [])
    ours = found[0] if len(found) == 1 else ''

    share = 1.0
    if subprocess.run(['rsvg-convert', resized, '-o', theirs], capture_output=True).returncode == 0 \
            and ours:
        a, b = on_white(ours), on_white(theirs)
        if a.shape == b.shape:
            share = float(np.mean(np.any(np.abs(a - b) > 32, axis=2)))
    ok = share <= 0.005
    passed += ok
    lines.append('%s\t%s\t%.4f' % ('pass' if ok else 'fail', relative, share))
with open(result, 'w') as f:
    f.write('\n'.join(lines) + '\n')
    f.write('%d passed, %d failed\n' % (passed, len(cases) - passed))
print('%d of %d cases pass' % (passed, len(cases)))
EOF
