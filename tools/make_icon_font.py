#!/usr/bin/python3
"""Builds assets/fonts/TorvaneIcons.ttf: the game's icon font, a subset of the Material Design icon
font (Debian fonts-material-design-icons-iconfont) with each icon the game uses placed at its own
code point in U+E801..U+E81B. Usage: make_icon_font.py [project dir]"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"

# Code point -> Material icon name. The event log, the research branches and the standing orders
# rely on the meanings of E801, E802, E803, E804, E807, E809, E80C, E80D, E80F, E810, E814, E815,
# E816 and E81B; the others are free for layouts.
ICONS = {
    0xE801: "sentiment_very_dissatisfied",  # a commander's death
    0xE802: "trending_down",  # a loss or a shortage
    0xE803: "location_city",  # urban density
    0xE804: "attach_money",  # money
    0xE805: "close",  # closing a popup
    0xE806: "arrow_back",  # back
    0xE807: "trending_up",  # territory gained
    0xE808: "check",  # check mark
    0xE809: "school",  # STUDY
    0xE80A: "music_note",  # music
    0xE80B: "autorenew",  # busy spinner
    0xE80C: "security",  # DEFEND
    0xE80D: "set_meal",  # fish caught
    0xE80E: "public",  # the world, online play
    0xE80F: "grass",  # grain, agriculture
    0xE810: "gps_fixed",  # ATTACK, battles
    0xE811: "skip_next",  # next turn
    0xE812: "save",  # saving
    0xE813: "settings",  # settings
    0xE814: "explore",  # EXPLORE, a country destroyed
    0xE815: "group_add",  # population growth
    0xE816: "lightbulb",  # science
    0xE817: "chat",  # chat
    0xE818: "info",  # information
    0xE819: "map",  # the map
    0xE81A: "person_add",  # hiring
    0xE81B: "hotel",  # REST
}

DIGITS = "zero one two three four five six seven eight nine".split()


def component_names(icon):
    out = []
    for ch in icon:
        if ch == "_":
            out.append("underscore")
        elif ch.isdigit():
            out.append(DIGITS[int(ch)])
        else:
            out.append(ch)
    return out


def ligatures(font):
    found = {}
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for st in lookup.SubTable:
            for first, ligs in getattr(st, "ligatures", {}).items():
                for lig in ligs:
                    found[tuple([first] + lig.Component)] = lig.LigGlyph
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    font = TTFont(SOURCE)
    ligs = ligatures(font)
    glyphs = {}
    for cp, name in ICONS.items():
        glyph = ligs.get(tuple(component_names(name)))
        if glyph is None:
            sys.exit("icon %r is not in %s" % (name, SOURCE))
        glyphs[cp] = glyph

    options = subset.Options()
    options.layout_features = []
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(glyphs=sorted(set(glyphs.values())))
    subsetter.subset(font)

    for table in font["cmap"].tables:
        table.cmap = {}
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = dict(glyphs)
    font["cmap"].tables = [t for t in font["cmap"].tables if t.isUnicode()]
    if "GSUB" in font:
        del font["GSUB"]
    names = font["name"]
    for rec in names.names:
        if rec.nameID in (1, 4, 16):
            rec.string = "TorvaneIcons"
        elif rec.nameID == 6:
            rec.string = "TorvaneIcons-Regular"
    out = root / "assets" / "fonts" / "TorvaneIcons.ttf"
    font.save(str(out))
    print("wrote", out, out.stat().st_size, "bytes")


if __name__ == "__main__":
    main()
