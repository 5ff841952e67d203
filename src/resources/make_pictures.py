#!/usr/bin/python3
"""Makes bitmaps/, icons/ and pointers/ from the drawings in drawings/.

Run it after changing a drawing and commit what it makes: the build uses the made files only.
It needs rsvg-convert (librsvg2-bin), Pillow (python3-pil) and, for the logos, Liberation Sans
(fonts-liberation). A picture has the size of its drawing; a drawing that is not listed below
becomes a 24-bit bitmap.
"""

import io
import struct
import subprocess
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent

LOGOS = {"logo_ledranov", "logo_pilo", "logo_plom"}  # 256 colours
ICONS = {"ledger": (16, 32, 48), "first_aid_case": (16, 32, 48)}  # sizes
POINTERS = {"hand": (7, 6), "hourglass": (16, 16)}  # hot spots, from the top left

# The run-time can make the colour of a bitmap's top-left pixel transparent.
BACKGROUND = (240, 240, 240)
NEAR_BACKGROUND = (241, 241, 241)
FAINTEST_EDGE = 64  # less opaque pixels would show as a pale rim on a coloured box

BOTTOM_UP = -1  # the order of rows in icon and pointer files
SIXTEEN_COLOURS = bytes.fromhex("000000 800000 008000 808000 000080 800080 008080 808080"
                                "c0c0c0 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff")


def render(drawing, size=None):
    scale = ["-w", str(size), "-h", str(size)] if size else []
    png = subprocess.check_output(["rsvg-convert", *scale, drawing])
    return Image.open(io.BytesIO(png)).convert("RGBA")


def flatten(image):
    plate = Image.new("RGBA", image.size, BACKGROUND)
    return Image.alpha_composite(plate, image).convert("RGB")


def outside(image, least_alpha):
    """A mask of the pixels that the drawing covers less than `least_alpha`."""
    return image.getchannel("A").point(lambda alpha: 255 * (alpha < least_alpha), "1")


def write_bitmap(drawing, target):
    image = render(drawing)
    background = outside(image, FAINTEST_EDGE)
    if not background.getpixel((0, 0)):
        raise SystemExit(f"{drawing.name}: the top-left pixel must stay empty")
    bitmap = flatten(image)
    if drawing.stem in LOGOS:
        bitmap = bitmap.quantize(255, Image.Quantize.MAXCOVERAGE).convert("RGB")
    bitmap.putdata([NEAR_BACKGROUND if pixel == BACKGROUND else pixel
                    for pixel in bitmap.getdata()])
    bitmap.paste(BACKGROUND, mask=background)
    (with_exact_palette(bitmap) if drawing.stem in LOGOS else bitmap).save(target)


def with_exact_palette(bitmap):
    colours = sorted(set(bitmap.getdata()))
    indexed = Image.new("P", bitmap.size)
    indexed.putpalette(b"".join(map(bytes, colours)).ljust(3 * 256, b"\0"))
    indexed.putdata([colours.index(pixel) for pixel in bitmap.getdata()])
    return indexed


def masked_image(pixels, bits, mask):
    """One image of an icon or pointer file; `pixels` starts with the palette, if there is one."""
    header = struct.pack("<IiiHH24x", 40, mask.width, 2 * mask.height, 1, bits)
    row_bytes = (mask.width + 31) // 32 * 4
    return header + pixels + mask.tobytes("raw", "1", row_bytes, BOTTOM_UP)


def write_icon(drawing, target):
    sizes = ICONS[drawing.stem]
    directory, bodies = struct.pack("<3H", 0, 1, len(sizes)), b""
    for size in sizes:
        image = render(drawing, size)
        body = masked_image(image.tobytes("raw", "BGRA", 0, BOTTOM_UP), 32, outside(image, 1))
        offset = 6 + 16 * len(sizes) + len(bodies)
        directory += struct.pack("<4B2H2I", size, size, 0, 0, 1, 32, len(body), offset)
        bodies += body
    target.write_bytes(directory + bodies)


def write_pointer(drawing, target):
    image = render(drawing, 32)
    mask = outside(image, 128)
    palette = Image.new("P", (1, 1))
    palette.putpalette(SIXTEEN_COLOURS)
    pixels = image.convert("RGB").quantize(palette=palette, dither=Image.Dither.NONE)
    pixels.paste(0, mask=mask)  # anything but black under the mask would tint the screen
    colours = Image.frombytes("RGB", (16, 1), SIXTEEN_COLOURS).tobytes("raw", "BGRX")
    body = masked_image(colours + pixels.tobytes("raw", "P;4", 0, BOTTOM_UP), 4, mask)
    entry = struct.pack("<4B2H2I", 32, 32, 16, 0, *POINTERS[drawing.stem], len(body), 6 + 16)
    target.write_bytes(struct.pack("<3H", 0, 2, 1) + entry + body)


def main():
    for drawing in sorted((HERE / "drawings").glob("*.svg")):
        if drawing.stem in ICONS:
            write, folder, suffix = write_icon, "icons", ".ico"
        elif drawing.stem in POINTERS:
            write, folder, suffix = write_pointer, "pointers", ".cur"
        else:
            write, folder, suffix = write_bitmap, "bitmaps", ".bmp"
        (HERE / folder).mkdir(exist_ok=True)
        write(drawing, HERE / folder / (drawing.stem + suffix))


if __name__ == "__main__":
    main()
