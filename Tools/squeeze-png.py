#!/usr/bin/env python3
"""Writes PNG files again as small as the format allows, with the same pixels.

Takes 8-bit RGB or RGBA pictures without interlacing (what the client's screenshots are). An opaque picture loses its
alpha channel; each row gets the filter that leaves it least to compress; the data is compressed at the highest level.
"""

import struct
import sys
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    position = len(SIGNATURE)
    while position < len(data):
        (length,) = struct.unpack(">I", data[position : position + 4])
        kind = data[position + 4 : position + 8]
        yield kind, data[position + 8 : position + 8 + length]
        position += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, channels):
    stride = width * channels
    rows, previous, position = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[position], bytearray(raw[position + 1 : position + 1 + stride])
        position += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return rows


def filtered(line, previous, channels):
    """The row under each of the five filters."""
    stride = len(line)
    results = []
    for kind in range(5):
        out = bytearray([kind])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            out.append((line[i] - predictor) & 0xFF)
        results.append(bytes(out))
    return results


def squeeze(path):
    data = path.read_bytes()
    if not data.startswith(SIGNATURE):
        raise ValueError(f"{path}: not a PNG file")
    parts = dict()
    compressed = b""
    for kind, body in chunks(data):
        if kind == b"IDAT":
            compressed += body
        else:
            parts.setdefault(kind, body)
    width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", parts[b"IHDR"])
    if depth != 8 or color not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
    channels = 3 if color == 2 else 4
    rows = unfilter(zlib.decompress(compressed), width, height, channels)
    if channels == 4 and all(row[i] == 0xFF for row in rows for i in range(3, len(row), 4)):
        rows = [bytes(b for i, b in enumerate(row) if i % 4 != 3) for row in rows]
        channels, color = 3, 2

    previous, stream = bytes(width * channels), bytearray()
    for row in rows:
        # The candidate whose bytes, read as signed, add up to least usually compresses best.
        stream += min(filtered(row, previous, channels), key=lambda line: sum(min(b, 256 - b) for b in line[1:]))
        previous = row
    header = struct.pack(">IIBBBBB", width, height, 8, color, 0, 0, 0)
    result = SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(stream), 9)) + chunk(b"IEND", b"")
    if len(result) < len(data):
        path.write_bytes(result)


def main():
    for name in sys.argv[1:]:
        squeeze(Path(name))


if __name__ == "__main__":
    main()
