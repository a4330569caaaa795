#!/usr/bin/env python3
"""Writes a tile directory as an unpacked module has one: COUNT tiles of 64 x 32 pixels at 24 bits,
named t1 and the tile number zero-padded to six digits, 100 cells wide. Tiles 11, 21, ... 91 are
missing, as holes in a map's first row often are; that is what makes Tessaview's width inference
pair tile 1 with tile 101, one row below it.

Usage: make_map.py DIRECTORY COUNT
"""
import os
import struct
import sys

WIDTH, HEIGHT = 64, 32
HOLES = set(range(11, 100, 10))


def tile_bytes(seed):
    """A 24-bit bottom-up BMP whose pixels vary with seed, so that tiles differ."""
    rows = []
    for y in range(HEIGHT):
        row = bytearray()
        for x in range(WIDTH):
            row += bytes(((seed * 7 + x) & 255, (seed * 13 + y * 3) & 255, (seed * 29 + x + y) & 255))
        rows.append(bytes(row))  # 64 * 3 bytes: already a multiple of 4
    pixels = b"".join(rows)
    headers = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    headers += struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    return headers + pixels


def main():
    directory, count = sys.argv[1], int(sys.argv[2])
    os.makedirs(directory, exist_ok=True)
    bodies = [tile_bytes(seed) for seed in range(251)]
    written, number = 0, 0
    while written < count:
        number += 1
        if number in HOLES:
            continue
        with open(os.path.join(directory, "t1%06d.bmp" % number), "wb") as tile:
            tile.write(bodies[number % len(bodies)])
        written += 1


if __name__ == "__main__":
    main()
