"""Every picture, by its resource name under Art/. A picture is a function that fills a scene."""

from places import cinder_reach, grounds, hollow_deep, long_fleet, pages, velkors_rest, ysolmere

REGIONS = [cinder_reach, ysolmere, long_fleet, hollow_deep, velkors_rest]
MISSIONS = [place for region in REGIONS for place in region.PLACES]

PICTURES = {
    **{f"Arenas/mission-{number:02}": place for number, place in enumerate(MISSIONS, 1)},
    **{f"Arenas/rung-{number:02}": place for number, place in enumerate(grounds.PLACES, 1)},
    **{f"Maps/chapter-{number}": region.overview for number, region in enumerate(REGIONS, 1)},
    **{f"UI/backdrop-{name}": backdrop for name, backdrop in pages.BACKDROPS.items()},
    "BattleArena": grounds.mountain_terrace,
    "Splash": pages.splash,
}

# The battle view magnifies these places, so they are painted wider to keep their landmarks in view.
BATTLE_ZOOMS = {
    1.3: "mission-06 mission-08 mission-09 mission-11 mission-16 rung-02",
    1.35: "mission-01 mission-13 rung-09",
    1.45: "mission-04 mission-07 mission-23",
    1.5: "mission-05 mission-12 mission-18",
    1.6: "mission-03",
}
HARMLESS_ZOOM = 1.15
WIDTHS = {f"Arenas/{name}": zoom / HARMLESS_ZOOM for zoom, names in BATTLE_ZOOMS.items() for name in names.split()}
