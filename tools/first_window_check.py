"""Looks at the main window on a virtual display's screen, kept by Xvfb in a file (-fbdir), as
a new user sees it after the first start: waits until the window has painted itself, checks that
its title is whole within its panel, and writes the screen as a PNG.
    first_window_check.py SCREEN_FILE OUT.png [SECONDS]"""
import struct
import sys
import time
import zlib

# Where the window stands with no window manager, and its title's panel in it.
WINDOW = (223, 118)
FACE = (0xF0, 0xF0, 0xF0)
PANEL = (496, 8, 193, 105)  # the title's panel: left, top, width, height


def read_xwd(path):
    """The screen's width, height and a function giving a pixel's (red, green, blue)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header, width, height = fields[0], fields[4], fields[5]
    bytes_per_line, colours = fields[12], fields[19]
    start = header + colours * 12
    little = fields[7] == 0

    def pixel(x, y):
        at = start + y * bytes_per_line + x * 4
        b = data[at:at + 4]
        value = int.from_bytes(b, "little" if little else "big")
        return (value >> 16) & 255, (value >> 8) & 255, value & 255
    return width, height, pixel


def write_png(path, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height,
                                                                   8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def painted(pixel):
    return pixel(WINDOW[0] + 600, WINDOW[1] + 100) == FACE


def title_right_edge(pixel):
    """The rightmost pixel of the title's blue letters, and the panel's inner right edge."""
    left, top = WINDOW[0] + PANEL[0], WINDOW[1] + PANEL[1]
    inner_right = left + PANEL[2] - 2
    right = -1
    for y in range(top + 2, top + 32):
        for x in range(left + 2, inner_right):
            r, _, b = pixel(x, y)
            if b > r + 80:
                right = max(right, x)
    return right, inner_right


def main(screen, out, seconds=600):
    end = time.time() + seconds
    while True:
        try:
            width, height, pixel = read_xwd(screen)
            if painted(pixel):
                break
        except (OSError, struct.error):
            pass
        if time.time() >= end:
            print("first_window_check: no window painted within %d s" % seconds)
            return 1
        time.sleep(0.2)
    write_png(out, width, height, pixel)
    right, inner_right = title_right_edge(pixel)
    # Letters cut by the panel run up to its edge; a whole title ends short of it.
    whole = 0 <= right <= inner_right - 4
    print("first_window_check: %s: the title ends at %d, the panel's edge at %d (%s)" %
          ("ok" if whole else "FAILED", right, inner_right, out))
    return 0 if whole else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], *(int(a) for a in sys.argv[3:])))
