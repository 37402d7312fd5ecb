"""Draws the currency and gear icons and the logo into resources/Art."""

import subprocess
from pathlib import Path
from xml.etree import ElementTree

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "resources/Art"
SVG = "{http://www.w3.org/2000/svg}"
ICON_PIXELS = 128

# Gives every icon the same ink lines, and a dark rim that lifts it off any background.
FRAME = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="{pixels}" height="{pixels}">
  <filter id="rim" filterUnits="userSpaceOnUse" x="0" y="0" width="100" height="100">
    <feGaussianBlur in="SourceAlpha" stdDeviation="1.3"/>
    <feColorMatrix values="0 0 0 0 .003  0 0 0 0 .004  0 0 0 0 .012  0 0 0 7 -.4"/>
    <feComposite in="SourceGraphic"/>
  </filter>
  {shared}
  <g filter="url(#rim)" stroke="#151a33" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round">{icon}</g>
</svg>"""


def draw(svg, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-o", path], input=svg.encode(), check=True)


def markup(element):
    return ElementTree.tostring(element, encoding="unicode")


def main():
    sheet = ElementTree.parse(HERE / "icons.svg").getroot()
    shared = markup(sheet.find(SVG + "defs"))
    for icon in sheet.findall(SVG + "g"):
        draw(FRAME.format(pixels=ICON_PIXELS, shared=shared, icon=markup(icon)), OUTPUT / f"Icons/{icon.get('id')}.png")
    draw((HERE / "logo.svg").read_text(), OUTPUT / "UI/logo.png")


if __name__ == "__main__":
    main()
