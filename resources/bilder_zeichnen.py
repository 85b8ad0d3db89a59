#!/usr/bin/python3
"""Draws the piece sprites, the small list icons and the role-play panel's
icons into the given folder.

Sprites: the outlined chess glyphs of Noto Sans Symbols 2. The outer line and
what it encloses are the piece, in the player colour; a thin dark rim runs round
it in every colour, and the glyph's inner lines, thinned, are drawn in a
contrasting colour. Body pixels away from rim and lines carry the exact player
colour.
"""
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SCHRIFT = "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf"
STRICH = 0.043  # line width of the outlined chess glyphs, in em
GROESSEN = (32, 48, 64, 96)
# Player colours 0..3, the colour of the inner lines on each and of the outer rim.
SPIELERFARBEN = ((0xFF, 0xFF, 0xDE), (0x01, 0x01, 0x01), (0xFF, 0xCC, 0x33), (0xA6, 0xA6, 0xA6))
LINIENFARBEN = ((0x00, 0x00, 0x00), (0xE6, 0xE6, 0xE6), (0x40, 0x20, 0x00), (0x10, 0x10, 0x10))
RANDFARBEN = ((0x00, 0x00, 0x00), (0x00, 0x00, 0x00), (0x40, 0x20, 0x00), (0x10, 0x10, 0x10))
# Kinds pawn, knight, bishop, rook, queen, king: the outlined glyphs.
UMRISS = ("\u2659", "\u2658", "\u2657", "\u2656", "\u2655", "\u2654")


UEBER = 4  # the masks are drawn this many times larger and averaged down


def schriftgroesse(groesse):
    """The font at the enlarged scale: its em square spans 88 % of the square."""
    return ImageFont.truetype(SCHRIFT, round(groesse * UEBER * 0.88))


def schrumpfen(maske, schritte):
    """Erodes a mask by that many pixels, square and cross steps in turn, so
    that it loses about as much along a slope as along an axis."""
    for i in range(schritte):
        if i % 2 == 0:
            maske = maske.filter(ImageFilter.MinFilter(3))
        else:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                maske = ImageChops.darker(maske, ImageChops.offset(maske, dx, dy))
    return maske


def glyphe(groesse, schrift, kind):
    """The glyph's lines on the enlarged square, centred, its left edge and foot
    on whole pixels of the sprite so that straight edges stay crisp."""
    gross = groesse * UEBER
    linie = Image.new("L", (2 * gross, 2 * gross), 0)
    ImageDraw.Draw(linie).text((gross // 2, gross // 2), UMRISS[kind], font=schrift, fill=255)
    links, oben, rechts, unten = linie.getbbox()
    x = links - round((gross - (rechts - links)) / 2 / UEBER) * UEBER
    y = unten - round((gross + (unten - oben)) / 2 / UEBER) * UEBER
    return linie.crop((x, y, x + gross, y + gross))


def masken(groesse, schrift, kind):
    """The enlarged masks of the piece (outer line and what it encloses), of its
    outer rim and of its thinned inner lines."""
    linie = glyphe(groesse, schrift, kind)
    wand = linie.point(lambda v: 255 if v >= 128 else 0)
    ImageDraw.floodfill(wand, (0, 0), 128)
    figur = wand.point(lambda v: 0 if v == 128 else 255)
    wand = wand.point(lambda v: 255 if v == 255 else 0)
    # The rim, 0.75 px wide at 32 px and a little wider on larger squares, is
    # narrower than the glyph's outer line: thin parts such as the queen's
    # spikes keep a core in the player colour.
    strich = round(schrift.size * STRICH)
    rand = ImageChops.subtract(figur, schrumpfen(figur, round(UEBER * (0.25 + groesse / 64))))
    # Inner lines: the glyph's lines away from the outer one, half as wide.
    innen = ImageChops.multiply(schrumpfen(wand, strich // 4), schrumpfen(figur, strich + 1))
    return figur, rand, innen


def sprite(groesse, schrift, farbe, kind):
    """Rim, inner lines and body averaged down onto the sprite's pixels."""
    figur, rand, innen = (m.resize((groesse, groesse), Image.BOX).load()
                          for m in masken(groesse, schrift, kind))
    bild = Image.new("RGBA", (groesse, groesse), (0, 0, 0, 0))
    pixel = bild.load()
    farben = (RANDFARBEN[farbe], LINIENFARBEN[farbe], SPIELERFARBEN[farbe])
    for y in range(groesse):
        for x in range(groesse):
            a = figur[x, y]
            if a == 0:
                continue
            r = min(rand[x, y], a)
            i = min(innen[x, y], a - r)
            anteile = (r, i, a - r - i)
            rgb = tuple(round(sum(t * f[k] for t, f in zip(anteile, farben)) / a)
                        for k in range(3))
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
