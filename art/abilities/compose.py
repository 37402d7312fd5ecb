"""Composes a picture for each ability in abilities.txt: compose.py <the glyph set's icons.json> <output folder>

The build runs this, since the glyphs are not ours to commit, so it needs only the standard library and rsvg-convert.
"""

import json
import re
import shutil
import struct
import subprocess
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TABLE = Path(__file__).resolve().parent / "abilities.txt"
PIXELS = 128
STRIPS = 4

# Light, middle and dark.
LINEAGES = {
    "Ember": ("#ffd9a0", "#f0501e", "#3a0a12"),
    "Stone": ("#ffe8bc", "#b87c30", "#2a170c"),
    "Tide": ("#c4fff4", "#14b0b0", "#05203c"),
    "Storm": ("#fffbc8", "#f0c010", "#2c2008"),
    "Void": ("#ecd4ff", "#8c44ec", "#160a34"),
}
GOLD = "#ffc73d"


def rays(count, colour, opacity):
    ray = '<path d="M0 0-{0} -96H{0}Z" transform="rotate({1})"/>'
    shapes = "".join(ray.format(150 // count, 360 * n / count + 10) for n in range(count))
    return f'<g fill="{colour}" opacity="{opacity}">{shapes}</g>'


def ring(radius, colour, width, opacity):
    return f'<circle r="{radius}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"/>'


def backing(style, light):
    """The mightier the ability, the more goes on behind its glyph."""
    return {
        "basic": f'<path d="M-64 40 40-64H64V-52L-52 64H-64ZM-20 64 64-20V-8L-8 64Z" fill="{light}" opacity=".12"/>',
        "special": ring(52, light, 2, 0.45) + ring(40, light, 12, 0.12),
        "ultimate": rays(12, light, 0.28),
        "awakened": rays(18, GOLD, 0.55) + ring(57, GOLD, 4, 1),
        "passive": f'<path d="M0-62 54-31V31L0 62-54 31V-31Z" fill="#0a0d1a" fill-opacity=".5" stroke="{light}" opacity=".7"/>',
    }[style]


def picture(index, lineage, style, glyph):
    """One picture of a strip, below a transparent row."""
    light, middle, dark = LINEAGES[lineage]
    return f"""<svg y="{index * (PIXELS + 1) + 1}" width="{PIXELS}" height="{PIXELS}" viewBox="-64 -64 128 128">
      <radialGradient id="ground{index}" cy=".42" r=".72">
        <stop offset=".15" stop-color="{middle}"/><stop offset="1" stop-color="{dark}"/>
      </radialGradient>
      <linearGradient id="face{index}" gradientUnits="userSpaceOnUse" x2="0" y2="512">
        <stop offset=".3" stop-color="#fff"/><stop offset="1" stop-color="{GOLD if style == "awakened" else light}"/>
      </linearGradient>
      <defs><g id="glyph{index}">{glyph.replace('fill="currentColor"', "")}</g></defs>
      <rect x="-64" y="-64" width="128" height="128" fill="url(#ground{index})"/>
      {backing(style, light)}
      <g transform="scale(.175) translate(-256 -256)">
        <use href="#glyph{index}" y="9" fill="{dark}" stroke="{dark}" stroke-width="34" stroke-linejoin="round" opacity=".85"/>
        <use href="#glyph{index}" fill="url(#face{index})"/>
      </g>
    </svg>"""


def png_chunks(png):
    offset = 8
    while offset < len(png):
        size, kind = struct.unpack_from(">I4s", png, offset)
        yield kind, png[offset + 8 : offset + 8 + size]
        offset += size + 12


def png_of(rows):
    header = struct.pack(">IIBBBBB", PIXELS, PIXELS, 8, 6, 0, 0, 0)  # 8-bit RGBA
    chunks = b"IHDR" + header, b"IDAT" + zlib.compress(rows, 3), b"IEND"
    return b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(c) - 4) + c + struct.pack(">I", zlib.crc32(c)) for c in chunks
    )


def draw(pictures):
    """Gives a PNG for each picture. Starting rsvg-convert costs more than drawing, so it draws them as one strip.

    A PNG row is stored as its difference from the row above, and the first row as its difference from zeros. The
    transparent row above each picture thus lets the strip be cut up without decoding it.
    """
    height = len(pictures) * (PIXELS + 1)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{PIXELS}" height="{height}">{"".join(pictures)}</svg>'
    strip = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    rows = zlib.decompress(b"".join(data for kind, data in png_chunks(strip) if kind == b"IDAT"))
    stride = len(rows) // height
    return [png_of(rows[top * stride : (top + PIXELS) * stride]) for top in range(1, height, PIXELS + 1)]


def slug(name):
    """The file name under which the game looks for an ability's picture."""
    return re.sub("[^a-z0-9]+", "-", name.lower().replace("'", "")).strip("-")


def abilities():
    for line in TABLE.read_text().splitlines():
        if heading := re.match(r"\[(\w+)]", line):
            lineage = heading[1]
        elif line and not line.startswith("#"):
            yield lineage, *(cell.strip() for cell in line.split("|"))


def main(glyph_set, output):
    glyphs = json.loads(glyph_set.read_text())["icons"]
    shutil.rmtree(output, ignore_errors=True)
    output.mkdir(parents=True)

    def write(rows):
        pictures = [
            picture(i, lineage, style, glyphs[glyph]["body"]) for i, (lineage, _, style, glyph) in enumerate(rows)
        ]
        for (_, name, _, _), png in zip(rows, draw(pictures)):
            (output / f"{slug(name)}.png").write_bytes(png)

    table = list(abilities())
    with ThreadPoolExecutor(STRIPS) as pool:
        list(pool.map(write, [table[first::STRIPS] for first in range(STRIPS)]))


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
