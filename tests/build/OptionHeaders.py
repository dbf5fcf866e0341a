#!/usr/bin/env python3
"""Each option header is included only where its options are read or stored.

The option globals are declared in groups, one header per subsystem that owns
them (src/app/*Options.h and the configuration store, ConfigStore.h). A file
that includes such a header without naming any of its globals drags a
subsystem's settings into a place that does not use them; a file that names a
global without including its header leans on another include. Both are
reported, with the file and the header. The catch-all OptionGlobals.h only
declares the reset, so it belongs only where the reset is called or defined.

    OptionHeaders.py <source root>
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
app = root / 'src' / 'app'
headers = sorted(app.glob('*Options.h')) + [app / 'ConfigStore.h']
names = {}
for header in headers:
    text = header.read_text()
    names['app/' + header.name] = set(re.findall(r'^extern [^;(]*?\b(\w+);', text, re.M))


def code_of(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'//[^\n]*', ' ', text)
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)


problems = []
for folder in ('src', 'tests', 'benchmarks', 'tools'):
    for path in sorted((root / folder).rglob('*')):
        if path.suffix not in ('.cpp', '.h') or 'build' in path.relative_to(root).parts[1:2]:
            continue
        text = path.read_text(errors='replace')
        included = set(re.findall(r'^#include "(app/\w+\.h)"', text, re.M))
        words = set(re.findall(r'\w+', code_of(text)))
        relative = path.relative_to(root)
        for header, declared in names.items():
            if relative.as_posix() == 'src/' + header:
                continue
            if header in included and not declared & words:
                problems.append(f'{relative}: includes {header} but uses none of its options')
            if header not in included and declared & words and relative.name != 'OptionGlobals.cpp':
                used = ', '.join(sorted(declared & words))
                problems.append(f'{relative}: uses {used} without including {header}')
        if 'app/OptionGlobals.h' in included and 'ResetOptionGlobals' not in words:
            problems.append(f'{relative}: includes app/OptionGlobals.h but does not reset the options')

for line in problems:
    print(line)
print(f'{len(names)} option headers checked, {len(problems)} problems')
sys.exit(1 if problems else 0)
