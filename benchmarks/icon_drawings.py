"""What the benchmarks on real icons share: fetching an npm icon package and
comparing two drawings pixel by pixel.

Needs Debian's python3-pil; the scripts that import it run under
/usr/bin/python3 for it.
"""

import os
import subprocess
import tarfile

from PIL import ImageChops

# A pixel is off when some channel differs by more than this.
THRESHOLD = 32


def fetch(icons, package):
    """The package's folder under icons, fetched with npm pack when missing."""
    folder = os.path.join(icons, package.replace("@", "").replace("/", "-"))
    if os.path.isdir(folder):
        return folder
    os.makedirs(icons, exist_ok=True)
    tarball = subprocess.run(["npm", "pack", package, "--silent"], cwd=icons, check=True,
                             capture_output=True, text=True).stdout.strip().splitlines()[-1]
    with tarfile.open(os.path.join(icons, tarball)) as t:
        t.extractall(folder)
    return folder


def off_share(a, b):
    """The share of pixels that differ by more than the threshold in some channel; 1 when
    either drawing is missing or their sizes differ."""
    if a is None or b is None or a.size != b.size:
        return 1.0
    channels = ImageChops.difference(a, b).point(lambda v: 255 if v > THRESHOLD else 0).split()
    off = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2]).histogram()[255]
    return off / float(a.size[0] * a.size[1])
