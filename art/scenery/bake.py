"""Paints the arenas, maps, page backdrops and splash into resources/Art."""

import argparse
import re
from pathlib import Path

from PIL import Image, ImageDraw
from places import PICTURES, WIDTHS
from renderer import Renderer
from scene import Camera, Scene

OUTPUT = Path(__file__).resolve().parents[2] / "resources/Art"
FULL_SIZE = 1920, 1080
PREVIEW_SIZE = 640, 360
SHEET_COLUMNS = 3


def painted(names, size):
    renderer = Renderer(size)
    for name in names:
        scene = Scene(name, Camera(width=WIDTHS.get(name, 1)))
        PICTURES[name](scene)
        yield name, renderer.render(scene)


def bake(names):
    for name, picture in painted(names, FULL_SIZE):
        path = OUTPUT / f"{name}.jpg"
        path.parent.mkdir(parents=True, exist_ok=True)
        picture.save(path, quality=85, optimize=True)
        print(name, flush=True)


def contact_sheet(names):
    width, height = PREVIEW_SIZE
    sheet = Image.new("RGB", (width * SHEET_COLUMNS, height * -(-len(names) // SHEET_COLUMNS)))
    for index, (name, picture) in enumerate(painted(names, PREVIEW_SIZE)):
        ImageDraw.Draw(picture).text((6, height - 16), name)
        sheet.paste(picture, (index % SHEET_COLUMNS * width, index // SHEET_COLUMNS * height))
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("only", nargs="?", default="", help="a regular expression that picks pictures by name")
    parser.add_argument("--sheet", help="write small previews to this contact sheet, and bake nothing")
    options = parser.parse_args()
    names = [name for name in PICTURES if re.search(options.only, name)]
    if options.sheet:
        contact_sheet(names).save(options.sheet)
    else:
        bake(names)


if __name__ == "__main__":
    main()
