#!/usr/bin/env python3
"""Draws Tessaview's emblem: an isometric block whose top is a mosaic of tiles.

Writes emblem_up.png and emblem_down.png (48 x 48, opaque, the bottom-left pixel giving the
colour that the About window's shaped button leaves transparent) and tessaview.png, the icon,
with a real alpha channel. Run it from any directory; it writes beside itself.
"""
import os
import struct
import zlib

SIZE = 48
KEY = (255, 0, 255)  # the transparent colour: used nowhere in the emblem itself
CX, TOP_CY, HALF_W, HALF_H, DEPTH = 23.5, 16.5, 23.0, 11.5, 14.0
OUTLINE = (40, 28, 20)
GROUT = (92, 76, 58)
TILES = [(196, 150, 84), (120, 150, 72), (168, 104, 64), (90, 120, 150), (214, 186, 120)]
LEFT_FACE = (122, 92, 60)
RIGHT_FACE = (88, 64, 42)


def shade(colour, factor):
    return tuple(max(0, min(255, round(c * factor))) for c in colour)


def top_face(x, y):
    """Diamond coordinates (u, v) in [-1, 1] of a point on the top face, or None."""
    dx, dy = (x - CX) / HALF_W, (y - TOP_CY) / HALF_H
    if abs(dx) + abs(dy) > 1.0:
        return None
    return dx + dy, dy - dx


def lower_edge(x):
    return TOP_CY + HALF_H * (1.0 - abs(x - CX) / HALF_W)


def pixel(x, y, pressed):
    """The colour of the pixel whose centre is (x + 0.5, y + 0.5), or None outside the emblem."""
    return colour_at(x + 0.5, y + 0.5, pressed)


def colour_at(px, py, pressed):
    """The colour at the point (px, py) of the 48 x 48 drawing, or None outside the emblem."""
    light = 0.82 if pressed else 1.0
    uv = top_face(px, py)
    if uv is not None:
        u, v = uv
        if abs(px - CX) / HALF_W + abs(py - TOP_CY) / HALF_H > 0.93:
            return OUTLINE
        cu, cv = (u + 1.0) * 2.0, (v + 1.0) * 2.0  # four tiles along each side
        if min(cu % 1.0, 1.0 - cu % 1.0, cv % 1.0, 1.0 - cv % 1.0) < 0.09:
            return shade(GROUT, light)
        i, j = min(int(cu), 3), min(int(cv), 3)
        colour = TILES[(i * 3 + j * 2 + i * j) % len(TILES)]
        # The light falls from the top left; a pressed button loses it.
        glow = 1.0 + (0.0 if pressed else 0.18 * (1.0 - (px + py) / SIZE))
        return shade(colour, light * glow)
    if abs(px - CX) <= HALF_W:
        edge = lower_edge(px)
        if edge <= py <= edge + DEPTH:
            if py > edge + DEPTH - 1.2 or abs(px - CX) > HALF_W - 1.2 or abs(px - CX) < 0.6:
                return OUTLINE
            face = LEFT_FACE if px < CX else RIGHT_FACE
            return shade(face, light)
    return None


def png(rows, alpha):
    """A PNG file's bytes for rows of (r, g, b, a) tuples."""
    colour_type, channels = (6, 4) if alpha else (2, 3)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p[:channels]) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def picture(pressed, alpha):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            colour = pixel(x, y, pressed)
            row.append((*KEY, 0) if colour is None else (*colour, 255))
        rows.append(row)
    return png(rows, alpha)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, pressed, alpha in (("emblem_up.png", False, False),
                                 ("emblem_down.png", True, False),
                                 ("tessaview.png", False, True)):
        with open(os.path.join(here, name), "wb") as out:
            out.write(picture(pressed, alpha))


if __name__ == "__main__":
    main()
