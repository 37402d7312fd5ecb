"""Draws a contact sheet to judge the fighters by: sheet.py figures|portraits|<clip> <picture.png> [fighter id ...]"""

import sys
from functools import partial
from multiprocessing import Pool

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import cast
from bake import WORKERS
from kit.shapes import rotation
from motion.clips import make_clips
from output.pictures import full_figure, portrait

SHEET_WIDTH, BACKGROUND = 2000, (34, 40, 64)
MOTION_STEPS, MOTION_VIEW, MOTION_WINDOW = 10, rotation(12) @ rotation(yaw=75), (-1.1, -0.25, 1.7, 2.65)


def label_font():
    try:
        return ImageFont.truetype("DejaVuSans-Bold.ttf", 18)
    except OSError:
        return ImageFont.load_default()


def labelled(tile, fighter_id):
    """Names the fighter in the tile's corner, so that a sheet of thirty can be talked about."""
    ImageDraw.Draw(tile).text((6, 4), fighter_id, (230, 235, 255, 255), label_font(), stroke_width=2,
                              stroke_fill=(0, 0, 0, 255))
    return tile


def pictures(subject, fighter_id):
    figure = cast.build(fighter_id)
    mesh = figure.mesh()
    if subject == "figures":
        tiles = [full_figure(figure, mesh, 420)]
    elif subject == "portraits":
        tiles = [portrait(figure, mesh, 250).convert("RGBA")]
    else:
        frames = make_clips(figure)[subject].frames
        steps = np.linspace(0, len(frames) - 1, MOTION_STEPS).round().astype(int)
        tiles = [full_figure(figure, mesh, 200, frames[step], MOTION_VIEW, MOTION_WINDOW) for step in steps]
    return [labelled(tiles[0], fighter_id), *tiles[1:]]


def laid_out(tiles):
    places, x, y = [], 0, 0
    for tile in tiles:
        if x + tile.width > SHEET_WIDTH:
            x, y = 0, y + tile.height
        places.append((x, y))
        x += tile.width
    sheet = Image.new("RGB", (SHEET_WIDTH, y + tiles[-1].height), BACKGROUND)
    for tile, place in zip(tiles, places):
        sheet.paste(tile, place, tile)
    return sheet


def main(subject, path, *chosen):
    with Pool(WORKERS) as pool:
        rows = pool.map(partial(pictures, subject), chosen or cast.LINEAGES, 1)
    laid_out([tile for row in rows for tile in row]).save(path)


if __name__ == "__main__":
    main(*sys.argv[1:])
