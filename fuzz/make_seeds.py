#!/usr/bin/python3
"""Writes the seed pictures of the custom-sprite fuzz target: small pictures of the
kinds the game meets (8-bit BMP and PNG poses, a true-colour picture), each at most
3382 bytes, so that mutations start from pictures that decode."""
import io
import sys

from PIL import Image


def palette_picture(size):
    image = Image.new("P", (size, size))
    image.putpalette([255, 0, 255, 200, 10, 10, 10, 10, 200] + [0, 0, 0] * 253)
    image.putdata([(x * 2 // size) + 1 if (x, y) != (0, 0) else 0
                   for y in range(size) for x in range(size)])
    return image


def main(folder):
    seeds = {
        "pose.bmp": (palette_picture(48), "BMP"),
        "pose.png": (palette_picture(48), "PNG"),
        "small.png": (palette_picture(8), "PNG"),
        "true.bmp": (Image.new("RGB", (16, 16), (10, 200, 10)), "BMP"),
    }
    for name, (image, kind) in seeds.items():
        data = io.BytesIO()
        image.save(data, kind)
        assert len(data.getvalue()) <= 3382, name
        with open(f"{folder}/{name}", "wb") as out:
            out.write(data.getvalue())


if __name__ == "__main__":
    main(sys.argv[1])
