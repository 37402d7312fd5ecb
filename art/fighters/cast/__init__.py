"""The cast: a module for each faction, in which a function named after a fighter's id dresses that fighter."""

import json
from pathlib import Path

from kit.figure import Figure
from kit.paint import LINEAGE_COLOURS
from . import anvil, champions, curators, hollow, school, wayfarers

RESOURCES = Path(__file__).resolve().parents[3] / "resources"
LINEAGES = {fighter["Id"]: fighter["Lineage"]
            for fighter in json.loads((RESOURCES / "Data/Roster.json").read_text())["Characters"]}
FACTIONS = (school, champions, hollow, anvil, wayfarers, curators)
GUIDE_COLOUR = "40d1ff"


def build(fighter_id):
    name = fighter_id.replace("-", "_")
    designs = [getattr(faction, name) for faction in FACTIONS if hasattr(faction, name)]
    if not designs:
        raise LookupError(f"no faction has a design for {fighter_id}")
    figure = Figure(LINEAGE_COLOURS[LINEAGES[fighter_id]])
    designs[0](figure)
    return figure


def build_guide():
    figure = Figure(GUIDE_COLOUR)
    school.rhea(figure)
    return figure
