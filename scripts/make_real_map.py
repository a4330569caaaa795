#!/usr/bin/env python3
"""Cuts a real picture into a tile directory as an unpacked module has one: COUNT tiles of 64 x 32
pixels at 24 bits, COLUMNS cells wide, named t1 and the tile number zero-padded to DIGITS digits
(4 by default: t10001.bmp ...). The picture, one of Debian's GNOME backgrounds (a .webp file), is
first scaled by dwebp to the map's size, COLUMNS x 64 by ROWS x 32 pixels.

With --holes N1,N2,... those tiles are left out. With --crop X,Y,W,H only that part of the
picture is taken (and then scaled), so that a wide map does not squeeze a square picture.

Usage: make_real_map.py PICTURE.webp DIRECTORY COLUMNS COUNT [--digits D] [--holes N1,N2,...]
                        [--crop X,Y,W,H]
"""
import os
import struct
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 64, 32


def read_ppm(path):
    """The width, height and RGB bytes of a binary PPM file, as dwebp writes one."""
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit binary PPM"
    return int(fields[1]), int(fields[2]), data[at + 1:]


def tile_bytes(pixels, picture_width, left, top):
    """The cell at (left, top) as a 24-bit bottom-up BMP file."""
    rows = []
    for y in range(top + HEIGHT - 1, top - 1, -1):
        start = (y * picture_width + left) * 3
        rgb = pixels[start:start + WIDTH * 3]
        bgr = bytearray(len(rgb))
        bgr[0::3], bgr[1::3], bgr[2::3] = rgb[2::3], rgb[1::3], rgb[0::3]
        rows.append(bytes(bgr))  # 64 * 3 bytes: already a multiple of 4
    body = b"".join(rows)
    header = b"BM" + struct.pack("<IHHI", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(body), 0, 0, 0, 0)
    return header + info + body


def option(args, name, default):
    if name not in args:
        return default
    at = args.index(name)
    value = args[at + 1]
    del args[at:at + 2]
    return value


def main():
    args = sys.argv[1:]
    digits = int(option(args, "--digits", "4"))
    holes = {int(n) for n in option(args, "--holes", "").split(",") if n}
    crop = [n for n in option(args, "--crop", "").split(",") if n]
    picture, directory, columns, count = args[0], args[1], int(args[2]), int(args[3])
    rows = (count + columns - 1) // columns
    with tempfile.TemporaryDirectory() as work:
        ppm = os.path.join(work, "picture.ppm")
        subprocess.run(["dwebp", "-quiet", picture] + (["-crop"] + crop if crop else []) +
                       ["-resize", str(columns * WIDTH), str(rows * HEIGHT), "-ppm", "-o", ppm],
                       check=True)
        width, _, pixels = read_ppm(ppm)
    os.makedirs(directory, exist_ok=True)
    for number in range(1, count + 1):
        if number in holes:
            continue
        row, col = divmod(number - 1, columns)
        with open(os.path.join(directory, "t1%0*d.bmp" % (digits, number)), "wb") as tile:
            tile.write(tile_bytes(pixels, width, col * WIDTH, row * HEIGHT))


if __name__ == "__main__":
    main()
