#!/usr/bin/env python3
"""Draws the planner's images: the toolbar strip (toolbar.bmp, 16 colours), the start pane's splash picture
(splash.bmp), the program icon (kqplan2.ico) and the icons of the other programs (../<program>/<program>.ico).
Run it from any folder; it writes next to itself and into the other programs' resource folders.
The images are committed, so a build needs no Python."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of the toolbar strip (the Windows standard palette). Light grey is the button face.
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
    (0, 255, 255), (255, 255, 255),
]
K, DR, DG, DY, DB, DM, DC, LG, GR, RD, GN, YE, BL, MA, CY, WH = range(16)


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = c

    def rect(self, x0, y0, x1, y1, c):  # inclusive corners, filled
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), c)

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r:
                    self.put(x, y, c)


# Each toolbar glyph draws into a 16 x 16 cell at offset ox.
def page(c, ox, fold=True):
    c.rect(ox + 3, 1, ox + 12, 14, WH)
    c.frame(ox + 3, 1, ox + 12, 14, K)
    if fold:
        c.line(ox + 9, 1, ox + 12, 4, K)


def folder(c, ox):
    c.rect(ox + 1, 4, ox + 6, 5, DY)
    c.rect(ox + 1, 5, ox + 14, 13, YE)
    c.frame(ox + 1, 5, ox + 14, 13, DY)


def disk(c, ox):
    c.rect(ox + 2, 2, ox + 13, 13, DB)
    c.rect(ox + 4, 2, ox + 11, 6, WH)
    c.rect(ox + 5, 9, ox + 10, 13, LG)
    c.frame(ox + 2, 2, ox + 13, 13, K)


def arrow_right(c, ox, y, col):
    c.line(ox + 2, y, ox + 12, y, col)
    c.line(ox + 9, y - 3, ox + 12, y, col)
    c.line(ox + 9, y + 3, ox + 12, y, col)


def chart(c, ox, col=DB):
    c.rect(ox + 1, 1, ox + 14, 14, WH)
    c.frame(ox + 1, 1, ox + 14, 14, K)
    for i, h in enumerate((4, 7, 5, 10)):
        c.rect(ox + 3 + i * 3, 13 - h, ox + 4 + i * 3, 12, col)


def printer(c, ox):
    c.rect(ox + 4, 1, ox + 11, 6, WH)
    c.frame(ox + 4, 1, ox + 11, 6, K)
    c.rect(ox + 1, 6, ox + 14, 11, GR)
    c.frame(ox + 1, 6, ox + 14, 11, K)
    c.rect(ox + 4, 10, ox + 11, 14, WH)
    c.frame(ox + 4, 10, ox + 11, 14, K)
    c.put(ox + 12, 8, GN)


def house(c, ox, col=DR):
    for i in range(7):
        c.line(ox + 7 - i, 1 + i, ox + 8 + i, 1 + i, col)
    c.rect(ox + 3, 8, ox + 12, 14, WH)
    c.frame(ox + 3, 8, ox + 12, 14, K)
    c.rect(ox + 7, 11, ox + 8, 14, DY)


def glyph_new(c, ox):
    page(c, ox)
    c.disc(ox + 12, 3, 2, YE)


def glyph_open(c, ox):
    folder(c, ox)


def glyph_save(c, ox):
    disk(c, ox)


def glyph_save_as(c, ox):
    disk(c, ox)
    c.line(ox + 9, 14, ox + 15, 8, DR)


def glyph_import(c, ox):
    page(c, ox)
    arrow_right(c, ox - 2, 8, GN)


def glyph_export(c, ox):
    page(c, ox)
    arrow_right(c, ox + 3, 8, RD)


def glyph_save_accounts(c, ox):
    disk(c, ox)
    c.rect(ox + 6, 3, ox + 9, 5, DG)


def glyph_read_accounts(c, ox):
    folder(c, ox)
    c.rect(ox + 5, 7, ox + 10, 11, DG)


def glyph_print(c, ox):
    printer(c, ox)


def glyph_save_graphs(c, ox):
    chart(c, ox, DG)
    c.rect(ox + 9, 9, ox + 15, 15, DB)


def glyph_print_graph(c, ox):
    chart(c, ox, DM)
    c.rect(ox + 10, 11, ox + 15, 15, GR)


def glyph_graph_window(c, ox):
    chart(c, ox, DB)
    c.line(ox + 2, 11, ox + 13, 3, RD)


def glyph_help(c, ox):
    c.disc(ox + 8, 8, 6, BL)
    for x, y in ((6, 5), (7, 4), (8, 4), (9, 4), (10, 5), (10, 6), (9, 7), (8, 8), (8, 9), (8, 12)):
        c.put(ox + x, y, WH)


def glyph_mortgage(c, ox):
    house(c, ox)


def glyph_refinance(c, ox):
    house(c, ox, DG)
    c.line(ox + 1, 15, ox + 5, 11, BL)


def glyph_accelerated(c, ox):
    house(c, ox, DB)
    arrow_right(c, ox + 2, 15, RD)


def glyph_inflation(c, ox):
    c.line(ox + 2, 13, ox + 13, 2, RD)
    c.line(ox + 9, 2, ox + 13, 2, RD)
    c.line(ox + 13, 2, ox + 13, 6, RD)
    c.frame(ox + 1, 1, ox + 14, 14, GR)


def glyph_taxes(c, ox):
    page(c, ox, fold=False)
    for y in (4, 7, 10):
        c.line(ox + 5, y, ox + 10, y, DB)
    c.disc(ox + 11, 12, 2, DG)


def glyph_trade_off(c, ox):
    c.line(ox + 7, 2, ox + 7, 13, K)
    c.line(ox + 2, 4, ox + 13, 4, K)
    c.rect(ox + 1, 8, ox + 4, 9, DB)
    c.rect(ox + 10, 6, ox + 13, 7, DR)
    c.rect(ox + 5, 13, ox + 10, 14, K)


def glyph_compare(c, ox):
    c.rect(ox + 1, 1, ox + 14, 14, WH)
    c.frame(ox + 1, 1, ox + 14, 14, K)
    c.line(ox + 2, 12, ox + 13, 4, BL)
    c.line(ox + 2, 12, ox + 13, 8, RD)


def glyph_calculator(c, ox):
    c.rect(ox + 3, 1, ox + 12, 14, GR)
    c.frame(ox + 3, 1, ox + 12, 14, K)
    c.rect(ox + 5, 3, ox + 10, 5, CY)
    for y in (7, 10, 13):
        for x in (5, 8, 11):
            c.put(ox + x, y, WH)


def glyph_about(c, ox):
    c.disc(ox + 8, 8, 6, DB)
    c.rect(ox + 7, 7, ox + 8, 12, WH)
    c.rect(ox + 7, 4, ox + 8, 5, WH)


def glyph_effective(c, ox):
    c.disc(ox + 4, 4, 2, DR)
    c.disc(ox + 11, 11, 2, DR)
    c.line(ox + 3, 13, ox + 12, 2, K)


def glyph_credit_card(c, ox):
    c.rect(ox + 1, 3, ox + 14, 12, DC)
    c.frame(ox + 1, 3, ox + 14, 12, K)
    c.rect(ox + 1, 5, ox + 14, 6, K)
    c.rect(ox + 3, 9, ox + 7, 10, YE)


def glyph_rule72(c, ox):
    c.rect(ox + 2, 2, ox + 13, 4, DG)
    c.rect(ox + 7, 2, ox + 8, 14, DG)


GLYPHS = [glyph_new, glyph_open, glyph_save, glyph_save_as, glyph_import, glyph_export, glyph_save_accounts,
          glyph_read_accounts, glyph_print, glyph_save_graphs, glyph_print_graph, glyph_graph_window, glyph_help,
          glyph_mortgage, glyph_refinance, glyph_accelerated, glyph_inflation, glyph_taxes, glyph_trade_off,
          glyph_compare, glyph_calculator, glyph_about, glyph_effective, glyph_credit_card, glyph_rule72]
IMAGE_COUNT = 31  # images the strip declares; those past the glyphs stay blank


def bmp_bytes(canvas, palette, bits):
    width, height = canvas.width, canvas.height
    row_bits = width * bits
    stride = ((row_bits + 31) // 32) * 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = canvas.pixels[y]
        data = bytearray()
        if bits == 4:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                data.append((hi << 4) | lo)
        else:
            data.extend(row)
        data.extend(b"\0" * (stride - len(data)))
        rows.append(bytes(data))
    pixel_data = b"".join(rows)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixel_data), 2835, 2835,
                         len(palette), 0)
    offset = 14 + len(header) + len(colours)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixel_data), 0, 0, offset)
    return file_header + header + colours + pixel_data


def write_toolbar():
    canvas = Canvas(16 * IMAGE_COUNT, 16, LG)
    for i, glyph in enumerate(GLYPHS):
        glyph(canvas, 16 * i)
    with open(os.path.join(HERE, "toolbar.bmp"), "wb") as f:
        f.write(bmp_bytes(canvas, PALETTE16, 4))


def write_splash():
    # 361 x 306, 256 colours: a sky from deep to light blue, green hills, and a nest of rising savings bars.
    width, height = 361, 306
    palette = [(0, 0, 0)] * 256
    for i in range(128):  # sky shades
        palette[i] = (20 + i // 2, 40 + i, 120 + i)
    for i in range(64):  # hill greens
        palette[128 + i] = (30 + i, 110 + i, 40 + i // 2)
    extras = {200: (255, 255, 255), 201: (250, 210, 60), 202: (140, 90, 40), 203: (110, 70, 30),
              204: (230, 120, 40), 205: (60, 120, 200), 206: (255, 240, 180)}
    for k, v in extras.items():
        palette[k] = v
    canvas = Canvas(width, height, 0)
    for y in range(height):
        shade = min(127, y * 127 // 200)
        for x in range(width):
            canvas.pixels[y][x] = shade
    canvas.disc(290, 60, 28, 201)  # sun
    canvas.disc(290, 60, 22, 206)
    for x in range(width):  # two hills
        h1 = int(215 + 25 * ((x - 100) / 180.0) ** 2)
        h2 = int(240 + 18 * ((x - 280) / 140.0) ** 2)
        for y in range(min(h1, h2), height):
            canvas.pixels[y][x] = 128 + min(63, (y - min(h1, h2)) // 2 + (20 if h2 < h1 else 0))
    # the nest: a woven bowl
    cx, cy = 170, 205
    for y in range(cy, cy + 40):
        half = int(80 * (1 - ((y - cy) / 40.0) ** 2) ** 0.5)
        for x in range(cx - half, cx + half + 1):
            canvas.put(x, y, 202 if (x + 2 * y) % 9 < 5 else 203)
    # savings bars growing out of the nest
    for i, h in enumerate((40, 62, 88, 118, 150)):
        x0 = cx - 60 + i * 26
        canvas.rect(x0, cy - h, x0 + 16, cy + 2, 205 if i < 4 else 204)
        canvas.frame(x0, cy - h, x0 + 16, cy + 2, 200)
    with open(os.path.join(HERE, "splash.bmp"), "wb") as f:
        f.write(bmp_bytes(canvas, palette, 8))


def icon_image(size, disc=(230, 180, 90, 255), bars=(60, 140, 40, 255)):
    # 32-bit icon image: a disc (light blue for the planner) with three rising bars in a brown nest.
    s = size / 32.0
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if (x - size / 2 + 0.5) ** 2 + (y - size / 2 + 0.5) ** 2 <= (size / 2 - 0.5) ** 2:
                pixels[y][x] = disc  # BGRA
    for i, h in enumerate((8, 13, 19)):
        x0, x1 = int((8 + i * 6) * s), int((12 + i * 6) * s)
        for y in range(int((24 - h) * s), int(24 * s)):
            for x in range(x0, x1):
                pixels[y][x] = bars
    for y in range(int(22 * s), int(28 * s)):
        for x in range(int(5 * s), int(27 * s)):
            if (x - 16 * s) ** 2 / (11 * s) ** 2 + (y - 22 * s) ** 2 / (6 * s) ** 2 <= 1:
                pixels[y][x] = (40, 80, 140, 255)
    xor = b"".join(bytes(px) for row in reversed(pixels) for px in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = b"\0" * (mask_stride * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + xor + mask


def write_icon(path=None, disc=(230, 180, 90, 255), bars=(60, 140, 40, 255)):
    images = [icon_image(32, disc, bars), icon_image(16, disc, bars)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for img, size in zip(images, (32, 16)):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    with open(path or os.path.join(HERE, "kqplan2.ico"), "wb") as f:
        f.write(out + entries + b"".join(images))


# The other programs' icons: the same nest and bars on a disc of their own colour (BGRA).
PROGRAM_ICONS = {
    "kqplot3": ((120, 200, 120, 255), (150, 60, 30, 255)),
    "kqrplot": ((90, 200, 230, 255), (150, 60, 30, 255)),
    "kqrule12": ((200, 150, 220, 255), (40, 110, 40, 255)),
    "plotter": ((190, 190, 190, 255), (150, 60, 30, 255)),
}


def write_program_icons():
    for program, (disc, bars) in PROGRAM_ICONS.items():
        write_icon(os.path.join(HERE, "..", program, program + ".ico"), disc, bars)


if __name__ == "__main__":
    write_toolbar()
    write_splash()
    write_icon()
    write_program_icons()
