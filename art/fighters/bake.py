"""Bakes the fighters' models, pictures and catalogue into resources/: bake.py [fighter id ...]"""

import json
import sys
from multiprocessing import Pool

import cast
from motion.clips import make_clips, measure_strike
from output.gltf import write_model
from output.pictures import full_figure, portrait

PORTRAIT_SIZE, FIGURE_HEIGHT, GUIDE_SIZE = 320, 600, 512
WORKERS = 3
CATALOGUE = cast.RESOURCES / "CharacterVisuals.json"


def resource(name):
    path = cast.RESOURCES / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def bake_fighter(fighter_id):
    """Writes the fighter's files and returns its catalogue entry."""
    figure = cast.build(fighter_id)
    mesh, clips = figure.mesh(), make_clips(figure)
    model = f"Models/{fighter_id}"
    entry = {"Id": fighter_id, "Model": model, "Portrait": f"Art/Portraits/{fighter_id}",
             "Figure": f"Art/Figures/{fighter_id}", "Moves": model,
             "Strikes": [measure_strike(move, clips[move], mesh, figure.skeleton) for move in ("Attack", "Special")]}
    write_model(resource(model + ".glb"), mesh, figure.skeleton, clips)
    portrait(figure, mesh, PORTRAIT_SIZE).save(resource(entry["Portrait"] + ".png"), optimize=True)
    full_figure(figure, mesh, FIGURE_HEIGHT).save(resource(entry["Figure"] + ".png"), optimize=True)
    print(f"{fighter_id}: {len(mesh.faces)} triangles")
    return entry


def bake_guide():
    figure = cast.build_guide()
    portrait(figure, figure.mesh(), GUIDE_SIZE).save(resource("Art/Guide/Rhea.png"), optimize=True)


def main(chosen):
    kept = json.loads(CATALOGUE.read_text())["Entries"] if chosen and CATALOGUE.exists() else []
    with Pool(WORKERS) as pool:
        entries = {entry["Id"]: entry for entry in kept + pool.map(bake_fighter, chosen or cast.LINEAGES, 1)}
    in_order = [entries[fighter_id] for fighter_id in cast.LINEAGES if fighter_id in entries]
    CATALOGUE.write_text(json.dumps({"Entries": in_order}, indent=2) + "\n")
    if not chosen:
        bake_guide()


if __name__ == "__main__":
    main(sys.argv[1:])
