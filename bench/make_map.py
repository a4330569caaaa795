#!/usr/bin/env python3
"""Writes a tile directory as an unpacked module has one: COUNT tiles of 64 x 32 pixels at 24 bits,
named t1 and the tile number zero-padded to six digits, COLUMNS cells wide (100 by default).
Tiles 11, 21, ... up to COLUMNS - 9 are missing, as holes in a map's first row often are; that is
what makes Tessaview's width inference pair tile 1 with tile COLUMNS + 1, one row below it.

With --claim WxH each tile is instead a bare 54-byte header that claims a picture of W x H pixels
at 24 bits and holds none of its pixels.

Usage: make_map.py DIRECTORY COUNT [COLUMNS] [--claim WxH]
"""
import os
import struct
import sys

WIDTH, HEIGHT = 64, 32


def headers(width, height, pixel_bytes):
    """The file header and a 40-byte information header of a 24-bit bottom-up picture."""
    out = b"BM" + struct.pack("<IHHI", 54 + pixel_bytes, 0, 0, 54)
    return out + struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, pixel_bytes, 0, 0, 0, 0)


def tile_bytes(seed):
    """A 24-bit bottom-up BMP whose pixels vary with seed, so that tiles differ."""
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            row += bytes(((seed * 7 + x) & 255, (seed * 13 + y * 3) & 255, (seed * 29 + x + y) & 255))
        rows.append(bytes(row))  # 64 * 3 bytes: already a multiple of 4
    pixels = b"".join(rows)
    return headers(WIDTH, HEIGHT, len(pixels)) + pixels


def main():
    args = sys.argv[1:]
    claim = None
    if "--claim" in args:
        at = args.index("--claim")
        claim = tuple(int(v) for v in args[at + 1].split("x"))
        del args[at:at + 2]
    directory, count = args[0], int(args[1])
    columns = int(args[2]) if len(args) > 2 else 100
    holes = set(range(11, columns - 8, 10))
    os.makedirs(directory, exist_ok=True)
    if claim:
        bodies = [headers(claim[0], claim[1], 0)]
    else:
        bodies = [tile_bytes(seed) for seed in range(251)]
    written, number = 0, 0
    while written < count:
        number += 1
        if number in holes:
            continue
        with open(os.path.join(directory, "t1%06d.bmp" % number), "wb") as tile:
            tile.write(bodies[number % len(bodies)])
        written += 1


if __name__ == "__main__":
    main()
