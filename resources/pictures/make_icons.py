#!/usr/bin/env python3
"""Renders Tessaview's icon for the desktop's icon theme from the drawing in make_emblem.py.

Writes, under resources/icons/hicolor/, NxN/apps/tessaview.png for the sizes desktops ask for
(48 x 48 is pictures/tessaview.png itself) and scalable/apps/tessaview.svg, the same drawing as
shapes. The PNGs are drawn at their own size rather than scaled from the 48-pixel picture, each
pixel averaged over 4 x 4 points, so that large sizes keep sharp edges and small ones smooth
ones. Run it from any directory.
"""
import os

import make_emblem as emblem

SIZES = (16, 24, 32, 64, 128, 256)
SAMPLES = 4  # points per pixel along each axis


def smooth_pixel(x, y, size):
    """(r, g, b, a) of pixel (x, y) of the icon drawn at size x size: the average of its points."""
    scale = emblem.SIZE / size
    covered, total = 0, [0, 0, 0]
    for i in range(SAMPLES):
        for j in range(SAMPLES):
            colour = emblem.colour_at((x + (i + 0.5) / SAMPLES) * scale,
                                      (y + (j + 0.5) / SAMPLES) * scale, False)
            if colour is not None:
                covered += 1
                total = [t + c for t, c in zip(total, colour)]
    if covered == 0:
        return (0, 0, 0, 0)
    return (*(round(t / covered) for t in total), round(255 * covered / SAMPLES ** 2))


def icon_png(size):
    rows = [[smooth_pixel(x, y, size) for x in range(size)] for y in range(size)]
    return emblem.png(rows, alpha=True)


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def polygon(points, colour):
    coordinates = " ".join("%g,%g" % (round(x, 3), round(y, 3)) for x, y in points)
    return '  <polygon points="%s" fill="%s"/>' % (coordinates, hex_colour(colour))


def top_point(u, v):
    """The drawing's point at diamond coordinates (u, v) of the top face (see top_face)."""
    dx, dy = (u - v) / 2, (u + v) / 2
    return emblem.CX + emblem.HALF_W * dx, emblem.TOP_CY + emblem.HALF_H * dy


def top_face_shapes():
    """The top face: its outline, the grout, and sixteen tiles, as colour_at draws them."""
    border, grout = 0.93, 0.09 / 2  # in diamond units; colour_at measures grout per quarter side
    shapes = [polygon([top_point(u, v) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))],
                      emblem.OUTLINE),
              polygon([top_point(u * border, v * border)
                       for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))], emblem.GROUT)]
    for i in range(4):
        for j in range(4):
            u0, u1 = max(-border, i / 2 - 1 + grout), min(border, (i + 1) / 2 - 1 - grout)
            v0, v1 = max(-border, j / 2 - 1 + grout), min(border, (j + 1) / 2 - 1 - grout)
            cx, cy = top_point((u0 + u1) / 2, (v0 + v1) / 2)
            glow = 1.0 + 0.18 * (1.0 - (cx + cy) / emblem.SIZE)  # one shade per tile
            colour = emblem.TILES[(i * 3 + j * 2 + i * j) % len(emblem.TILES)]
            shapes.append(polygon([top_point(u, v) for u, v in ((u0, v0), (u1, v0), (u1, v1),
                                                                (u0, v1))],
                                  emblem.shade(colour, glow)))
    return shapes


def side_shapes():
    """The two side faces inside one outlined block, as colour_at draws them."""
    cx, top, half_w, depth = emblem.CX, emblem.TOP_CY, emblem.HALF_W, emblem.DEPTH
    edge = emblem.lower_edge
    block = [(cx - half_w, top), (cx, edge(cx)), (cx + half_w, top), (cx + half_w, top + depth),
             (cx, edge(cx) + depth), (cx - half_w, top + depth)]
    shapes = [polygon(block, emblem.OUTLINE)]
    for outer, inner, colour in ((cx - half_w + 1.2, cx - 0.6, emblem.LEFT_FACE),
                                 (cx + half_w - 1.2, cx + 0.6, emblem.RIGHT_FACE)):
        shapes.append(polygon([(outer, edge(outer)), (inner, edge(inner)),
                               (inner, edge(inner) + depth - 1.2),
                               (outer, edge(outer) + depth - 1.2)], colour))
    return shapes


def icon_svg():
    size = emblem.SIZE
    return "\n".join(['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                      'viewBox="0 0 %d %d">' % (size, size, size, size),
                      *side_shapes(), *top_face_shapes(), "</svg>", ""])


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main():
    theme = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "icons", "hicolor")
    for size in SIZES:
        write(os.path.join(theme, "%dx%d" % (size, size), "apps", "tessaview.png"), icon_png(size))
    write(os.path.join(theme, "scalable", "apps", "tessaview.svg"), icon_svg().encode())


if __name__ == "__main__":
    main()
