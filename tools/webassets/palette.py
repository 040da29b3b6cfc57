"""Reading and writing 8-bit palette PNG files (colour type 3, as pngquant writes them), and putting back
the undithered colours of the atlas's sliced sprites.

Dithering hides the steps between palette colours where a sprite is drawn at its own size, but a sliced
sprite (a panel or a button with "border") has its middle stretched across the screen, which enlarges
the dithering into a visible pattern. Those sprites take the nearest palette colour instead, pixel by
pixel, which stretches into smooth, flat areas as the full-colour original does."""

import struct
import zlib

import png  # tools/atlas/png.py, on the path pack.py sets

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunks(data, name):
    if data[:8] != SIGNATURE:
        raise ValueError(f"{name}: not a PNG file")
    pos = 8
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        yield data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length


def decode(data, name="PNG"):
    """(width, height, palette as [(r, g, b, a)], one index byte per pixel) of an 8-bit palette PNG."""
    width = height = 0
    palette, alpha, idat = [], b"", bytearray()
    for kind, body in _chunks(data, name):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 3 or interlace != 0:
                raise ValueError(f"{name}: only 8-bit palette images without interlacing are read")
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    colours = [p + ((alpha[i] if i < len(alpha) else 255),) for i, p in enumerate(palette)]
    raw = zlib.decompress(bytes(idat))
    if len(raw) != (width + 1) * height:
        raise ValueError(f"{name}: image data of the wrong length")
    out, prev = bytearray(), bytearray(width)
    for y in range(height):
        start = y * (width + 1)
        prev = png.unfilter(raw[start], bytearray(raw[start + 1:start + 1 + width]), prev, bpp=1)
        out += prev
    return width, height, colours, out


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, colours, indices):
    """An 8-bit palette PNG; rows unfiltered (zopflipng chooses the filters afterwards)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        raw += indices[y * width:(y + 1) * width]
    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(c[:3]) for c in colours)
    trns = bytes(c[3] for c in colours).rstrip(b"\xff")
    out = SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"PLTE", plte)
    if trns:
        out += _chunk(b"tRNS", trns)
    return out + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b"")


def undither(width, colours, indices, rgba, rects):
    """Gives every pixel inside `rects` (x, y, w, h) the palette colour nearest its full colour `rgba`."""
    nearest = {}
    clearest = min(range(len(colours)), key=lambda i: colours[i][3])

    def closest(c):
        if c[3] == 0:
            return clearest
        return min(range(len(colours)), key=lambda i: sum((colours[i][k] - c[k]) ** 2 for k in range(4)))

    for x, y, w, h in rects:
        for j in range(y, y + h):
            for i in range(x, x + w):
                k = j * width + i
                c = bytes(rgba[4 * k:4 * k + 4])
                if c not in nearest:
                    nearest[c] = closest(c)
                indices[k] = nearest[c]
