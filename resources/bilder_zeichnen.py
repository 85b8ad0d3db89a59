#!/usr/bin/python3
"""Draws the piece sprites, the small list icons and the role-play panel's
icons into the given folder.

Sprites: the outlined DejaVu Sans chess glyphs; their lines are drawn in a
contrasting colour and what they enclose in the player colour. Body pixels away
from any line carry the exact player colour.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

SCHRIFT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
GROESSEN = (32, 48, 64, 96)
# Player colours 0..3 and the line colour drawn on each.
SPIELERFARBEN = ((0xFF, 0xFF, 0xDE), (0x01, 0x01, 0x01), (0xFF, 0xCC, 0x33), (0xA6, 0xA6, 0xA6))
LINIENFARBEN = ((0x00, 0x00, 0x00), (0xE6, 0xE6, 0xE6), (0x40, 0x20, 0x00), (0x10, 0x10, 0x10))
# Kinds pawn, knight, bishop, rook, queen, king: the outlined glyphs.
UMRISS = ("\u2659", "\u2658", "\u2657", "\u2656", "\u2655", "\u2654")


UEBER = 4  # the masks are drawn this many times larger and averaged down


def schriftgroesse(groesse):
    """Largest font size (at the enlarged scale) whose glyphs fit into 88 % of the square."""
    rand = groesse * UEBER * 0.88
    pt = groesse * UEBER
    while pt > 4:
        schrift = ImageFont.truetype(SCHRIFT, pt)
        boxen = [schrift.getbbox(z) for z in UMRISS]
        if max(b[2] - b[0] for b in boxen) <= rand and max(b[3] - b[1] for b in boxen) <= rand:
            return schrift
        pt -= 1
    return ImageFont.truetype(SCHRIFT, pt)


def sprite(groesse, schrift, farbe, kind):
    """The outlined glyph gives the lines; what the lines enclose (everything the
    outside cannot reach without crossing a line) is the body."""
    gross = groesse * UEBER
    links, oben, rechts, unten = schrift.getbbox(UMRISS[kind])
    ursprung = ((gross - (rechts - links)) // 2 - links, (gross - (unten - oben)) // 2 - oben)
    linie = Image.new("L", (gross, gross), 0)
    ImageDraw.Draw(linie).text(ursprung, UMRISS[kind], font=schrift, fill=255)
    wand = linie.point(lambda v: 255 if v > 0 else 0)
    ImageDraw.floodfill(wand, (0, 0), 128)
    innen = wand.point(lambda v: 255 if v == 0 else 0)
    linie = linie.resize((groesse, groesse), Image.BOX).load()
    innen = innen.resize((groesse, groesse), Image.BOX).load()
    bild = Image.new("RGBA", (groesse, groesse), (0, 0, 0, 0))
    pixel = bild.load()
    koerperfarbe = SPIELERFARBEN[farbe]
    linienfarbe = LINIENFARBEN[farbe]
    for y in range(groesse):
        for x in range(groesse):
            w = linie[x, y]
            a = min(255, w + innen[x, y])
            if a == 0:
                continue
            t = w / a
            rgb = tuple(round(k * (1 - t) + l * t) for k, l in zip(koerperfarbe, linienfarbe))
            pixel[x, y] = rgb + (a,)
    return bild


def figuren(ziel):
    for groesse in GROESSEN:
        ordner = os.path.join(ziel, "figuren", str(groesse))
        os.makedirs(ordner, exist_ok=True)
        schrift = schriftgroesse(groesse)
        for farbe in range(4):
            for kind in range(6):
                sprite(groesse, schrift, farbe, kind).save(
                    os.path.join(ordner, "%d.png" % (farbe * 6 + kind)), optimize=True)


SCHWARZ = (0, 0, 0, 255)


def leer():
    return Image.new("RGBA", (16, 16), (0, 0, 0, 0))


def teambild(farbe):
    """A player's head and shoulders in the team colour, outlined black."""
    bild = leer()
    d = ImageDraw.Draw(bild)
    d.pieslice((1, 8, 14, 21), 180, 360, fill=farbe + (255,), outline=SCHWARZ)
    d.line((1, 14, 14, 14), fill=SCHWARZ)
    d.ellipse((4, 1, 11, 8), fill=farbe + (255,), outline=SCHWARZ)
    return bild


def sprechblase():
    """Speak to all: a white speech bubble with three dots."""
    bild = leer()
    d = ImageDraw.Draw(bild)
    d.rounded_rectangle((0, 1, 15, 11), radius=3, fill=(255, 255, 255, 255), outline=SCHWARZ)
    d.polygon(((3, 11), (3, 15), (7, 11)), fill=(255, 255, 255, 255), outline=SCHWARZ)
    d.line((4, 11, 6, 11), fill=(255, 255, 255, 255))
    for x in (4, 7, 10):
        d.rectangle((x, 5, x + 1, 6), fill=SCHWARZ)
    return bild


def ablehnen():
    """Decline a draw offer: a red cross."""
    bild = leer()
    d = ImageDraw.Draw(bild)
    rot = (0xD0, 0x10, 0x10, 255)
    d.line((3, 3, 12, 12), fill=rot, width=3)
    d.line((3, 12, 12, 3), fill=rot, width=3)
    return bild


def annehmen():
    """Accept a draw offer: a green tick."""
    bild = leer()
    d = ImageDraw.Draw(bild)
    gruen = (0x10, 0xA0, 0x10, 255)
    d.line((2, 8, 6, 12, 13, 3), fill=gruen, width=3, joint="curve")
    return bild


def zuruecknehmen():
    """Take back a draw offer: a blue arrow turning back to the left."""
    bild = leer()
    d = ImageDraw.Draw(bild)
    blau = (0x10, 0x40, 0xC0, 255)
    d.arc((4, 3, 14, 13), 270, 90, fill=blau, width=2)
    d.line((6, 12, 9, 12), fill=blau, width=2)
    d.line((6, 4, 9, 4), fill=blau, width=2)
    d.polygon(((1, 4), (6, 0), (6, 8)), fill=blau)
    return bild


def fein():
    """A transparent canvas UEBER times 16 pixels wide, averaged down by klein()."""
    return Image.new("RGBA", (16 * UEBER, 16 * UEBER), (0, 0, 0, 0))


def klein(bild):
    return bild.resize((16, 16), Image.BOX)


def punkte(*paare):
    """Points given on the 16-pixel grid, placed on the enlarged canvas."""
    return [(x * UEBER, y * UEBER) for x, y in paare]


def angriff():
    """Attack: a steel sword pointing up to the right, brown grip, gold guard."""
    bild = fein()
    d = ImageDraw.Draw(bild)
    stahl = (0xC8, 0xD0, 0xD8, 255)
    d.polygon(punkte((15, 1), (14.5, 4), (6.5, 12), (4, 9.5), (12, 1.5)), fill=stahl,
              outline=SCHWARZ, width=UEBER)
    d.line(punkte((2.5, 8), (8, 13.5)), fill=(0xD8, 0xA8, 0x20, 255), width=2 * UEBER)
    d.line(punkte((1.5, 14.5), (5, 11)), fill=(0x70, 0x40, 0x10, 255), width=2 * UEBER)
    return klein(bild)


def panzerung():
    """Armour: a blue shield with a light band, outlined black."""
    bild = fein()
    d = ImageDraw.Draw(bild)
    umriss = punkte((1.5, 1.5), (14.5, 1.5), (14.5, 7), (8, 15), (1.5, 7))
    d.polygon(umriss, fill=(0x30, 0x50, 0xA0, 255))
    d.polygon(punkte((6.5, 1.5), (9.5, 1.5), (9.5, 13), (8, 15), (6.5, 13)),
              fill=(0xE0, 0xE0, 0xE8, 255))
    d.line(umriss + umriss[:1], fill=SCHWARZ, width=UEBER, joint="curve")
    return klein(bild)


def gesundheit():
    """Health: a red heart, outlined dark red."""
    bild = fein()
    d = ImageDraw.Draw(bild)
    rot = (0xD8, 0x18, 0x18, 255)
    rand = (0x60, 0x00, 0x00, 255)
    for kreis in ((0.5, 1.5, 8.5, 9.5), (7.5, 1.5, 15.5, 9.5)):
        d.ellipse(tuple(v * UEBER for v in kreis), fill=rand)
    d.polygon(punkte((1, 7), (8, 15), (15, 7), (8, 4)), fill=rand)
    for kreis in ((1.5, 2.5, 7.5, 8.5), (8.5, 2.5, 14.5, 8.5)):
        d.ellipse(tuple(v * UEBER for v in kreis), fill=rot)
    d.polygon(punkte((2.1, 7), (8, 13.6), (13.9, 7), (8, 5)), fill=rot)
    return klein(bild)


def listenbilder(ziel):
    ordner = os.path.join(ziel, "bilder")
    os.makedirs(ordner, exist_ok=True)
    # Team images of teams 0..4 at their list indices.
    teams = {22: (0xFF, 0xFF, 0xFF), 0: (0xFF, 0x00, 0x00), 21: (0xFF, 0xFF, 0x00),
             3: (0x00, 0xFF, 0x00), 6: (0x00, 0x00, 0xFF)}
    bilder = {i: teambild(f) for i, f in teams.items()}
    bilder[12] = sprechblase()
    bilder[13] = ablehnen()
    bilder[14] = annehmen()
    bilder[15] = zuruecknehmen()
    for i, bild in bilder.items():
        bild.save(os.path.join(ordner, "%d.png" % i), optimize=True)
    # The role-play panel's icons beside attack, armour and health.
    for name, zeichnen in (("angriff", angriff), ("panzerung", panzerung),
                           ("gesundheit", gesundheit)):
        zeichnen().save(os.path.join(ordner, name + ".png"), optimize=True)


if __name__ == "__main__":
    ziel = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    figuren(ziel)
    listenbilder(ziel)
