#!/usr/bin/env python3
"""Writes the seed inputs of the binary fuzz targets into fuzz/corpus/<target>/.

The layouts follow the readers of fuzz/support/fuzz_bytes.h and fuzz_picture.h: bytes, little-endian
16- and 32-bit values, ranges as an offset from their low end (one byte for a span up to 256, else
two), edges as an offset from their low end or as the index of a far value counted from 248.
Run it again after changing a target's input layout: python3 fuzz/make_seeds.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
INT32_MIN = -(1 << 31)
INT32_MAX = (1 << 31) - 1
FAR = [INT32_MIN, INT32_MIN + 1, -(1 << 30), -300, 300, 1 << 30, INT32_MAX - 1, INT32_MAX]
DEPTHS = [1, 4, 8, 24, 32]


class Input:
    def __init__(self):
        self.data = bytearray()

    def byte(self, value):
        self.data.append(value & 0xFF)
        return self

    def flag(self, value):
        return self.byte(1 if value else 0)

    def u16(self, value):
        self.data += struct.pack('<H', value & 0xFFFF)
        return self

    def u32(self, value):
        self.data += struct.pack('<I', value & 0xFFFFFFFF)
        return self

    def range(self, value, low, high):
        assert low <= value <= high, (value, low, high)
        return self.byte(value - low) if high - low + 1 <= 256 else self.u16(value - low)

    def edge(self, value, low, high):
        if value in FAR:
            return self.byte(248 + FAR.index(value))
        assert low <= value <= high and value - low < 248, (value, low, high)
        return self.byte(value - low)

    def tolerance(self, value):
        odd = [-1, -256, 255, 256, 100000, INT32_MAX]
        return self.byte(250 + odd.index(value)) if value in odd else self.byte(value)

    def raw(self, data):
        self.data += bytes(data)
        return self


def pitch(width, depth):
    return (width * depth + 31) // 32 * 4


def gradient(x, y):
    """Blue, green, red of a picture in which no two nearby pixels are alike."""
    return ((x * 7 + 1) & 0xFF, (y * 11 + 2) & 0xFF, (x * 3 + y * 5 + 3) & 0xFF)


def picture(inp, depth, width, height, max_side, palette=(), pixel=gradient, index=None):
    """A picture in the layout of ReadPicture: rows stored bottom-up."""
    inp.byte(DEPTHS.index(depth)).range(width, 1, max_side).range(height, 1, max_side)
    if depth <= 8:
        inp.byte(len(palette))
        for entry in palette:
            inp.raw(entry)
    rows = []
    for y in reversed(range(height)):  # stored row 0 is the bottom row
        row = bytearray(pitch(width, depth))
        for x in range(width):
            if depth >= 24:
                step = depth // 8
                row[x * step:x * step + 3] = bytes(pixel(x, y))
                if depth == 32:
                    row[x * step + 3] = 0x5A
            else:
                value = index(x, y) if index else (x + y) % (1 << depth)
                bit = x * depth
                row[bit // 8] |= value << (8 - depth - bit % 8)
        rows.append(row)
    for row in rows:
        inp.raw(row)
    return inp


def write(target, name, inp):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as out:
        out.write(inp.data)


GREYS = [(0, 0, 0), (255, 255, 255), (90, 90, 90), (200, 30, 40)]


def template_search_seeds():
    side = 20

    def head(tolerance, area):
        inp = Input().tolerance(tolerance)
        for value in area:
            inp.edge(value, -4, side + 3)
        return inp

    def cut(inp, left, top, width, height, widen=False, nudges=()):
        inp.flag(True).range(left, -2, side).range(top, -2, side)
        inp.range(width - 1, 0, 7).range(height - 1, 0, 7).flag(widen).byte(len(nudges))
        for at, delta in nudges:
            inp.u16(at).byte(delta)
        return inp

    inp = picture(head(0, (0, 0, 15, 11)), 24, 16, 12, side)
    write('template_search', 'exact_cut_24.bin', cut(inp, 5, 4, 4, 3))
    inp = picture(head(10, (2, 1, 17, 13)), 32, 16, 12, side)
    write('template_search', 'nudged_cut_32_as_24.bin', cut(inp, 6, 5, 3, 3, widen=True, nudges=[(4, 9), (7, 250)]))
    inp = picture(head(0, (-3, -2, 9, 8)), 8, 10, 8, side, palette=GREYS)
    write('template_search', 'palette_8_area_outside.bin', cut(inp, 0, 0, 3, 2))
    inp = picture(head(3, (0, 0, 11, 9)), 1, 12, 10, side, palette=[(0, 0, 0), (255, 255, 255)])
    write('template_search', 'one_bit.bin', cut(inp, 2, 3, 5, 4))
    inp = picture(head(0, (0, 0, 7, 7)), 4, 8, 8, side, palette=GREYS)
    write('template_search', 'four_bit_own_needle.bin', picture(inp.flag(False), 4, 2, 2, 8, palette=GREYS))
    inp = picture(head(0, (0, 0, 0, 0)), 24, 1, 1, side)
    write('template_search', 'needle_larger_than_haystack.bin', picture(inp.flag(False), 24, 2, 1, 8))
    inp = picture(head(0, (9, 9, 2, 2)), 24, 10, 10, side)
    write('template_search', 'inverted_area.bin', cut(inp, 1, 1, 2, 2))
    inp = picture(head(255, (INT32_MIN, 0, INT32_MAX, 5)), 24, 6, 6, side)
    write('template_search', 'far_edges.bin', cut(inp, 1, 1, 2, 2))
    inp = picture(head(20, (-300, -3, 10, 10)), 24, 6, 6, side)
    write('template_search', 'wide_area_to_the_left.bin', cut(inp, 1, 1, 2, 2))


def pixel_regions_seeds():
    side = 24

    def head(tolerance, rect, from_bottom, colour=None, at=(0, 0), background=0x00000000):
        inp = Input().tolerance(tolerance)
        for value in rect:
            inp.edge(value, -4, side + 3)
        inp.flag(from_bottom).flag(colour is None).u32(colour or 0)
        return inp.range(at[0], 0, side - 1).range(at[1], 0, side - 1).u32(background)

    write('pixel_regions', 'crop_24_inside.bin', picture(head(0, (2, 3, 9, 8), False, at=(4, 4)), 24, 12, 10, side))
    write('pixel_regions', 'crop_32_outside_from_bottom.bin',
          picture(head(5, (-3, -2, 14, 13), True, at=(1, 2)), 32, 12, 10, side))
    write('pixel_regions', 'palette_8.bin',
          picture(head(0, (0, 0, 7, 7), False, colour=0x00FFFFFF, background=0x00123456), 8, 8, 8, side,
                  palette=GREYS))
    write('pixel_regions', 'four_bit_partly_outside.bin',
          picture(head(40, (-2, -2, 3, 3), True, at=(2, 1)), 4, 5, 5, side, palette=GREYS))
    write('pixel_regions', 'one_bit.bin',
          picture(head(0, (0, 0, 9, 1), False, colour=0x00000000), 1, 10, 2, side,
                  palette=[(0, 0, 0), (255, 255, 255)]))
    write('pixel_regions', 'one_pixel.bin', picture(head(0, (0, 0, 0, 0), False, at=(0, 0)), 24, 1, 1, side))
    write('pixel_regions', 'inverted.bin', picture(head(0, (5, 5, 4, 4), False, at=(0, 0)), 24, 6, 6, side))
    write('pixel_regions', 'far_and_huge.bin',
          picture(head(-1, (INT32_MIN, INT32_MAX - 1, INT32_MAX, INT32_MAX), True, at=(0, 0)), 24, 6, 6, side))
    write('pixel_regions', 'far_outside_small.bin',
          picture(head(0, (300, 300, 300, 300), False, colour=0), 32, 3, 3, side))


def cx_image_seeds():
    side = 16

    def head(x_offset, y_offset, threshold, create, writes):
        inp = Input().edge(x_offset, -side - 2, side + 2).edge(y_offset, -side - 2, side + 2)
        inp.tolerance(threshold).edge(create[0], -2, 200).edge(create[1], -2, 200).byte(create[2] & 0xFF)
        inp.byte(len(writes))
        for x, y, colour in writes:
            inp.edge(x, -2, side + 1).edge(y, -2, side + 1).u32(colour)
        return inp

    writes = [(0, 0, 0x00FF0000), (3, 2, 0x0000FF00), (-1, 0, 0x000000FF), (3, 2, 0x00FF0000)]
    inp = head(0, 0, 0, (10, 0, 24), writes)
    write('cx_image', 'same_24.bin', picture(picture(inp, 24, 9, 7, side), 24, 9, 7, side))
    inp = head(2, -1, 10, (59, 3, 32), writes)
    write('cx_image', 'offset_32_and_24.bin', picture(picture(inp, 32, 7, 5, side), 24, 9, 7, side, pixel=lambda x, y: (x, y, 9)))
    inp = head(-3, 2, 0, (0, 10, 8), writes)
    write('cx_image', 'palette_8_on_24.bin', picture(picture(inp, 8, 6, 6, side, palette=GREYS), 24, 4, 4, side))
    inp = head(1, 1, 0, (3, 3, 2), writes)
    write('cx_image', 'four_bit_on_one_bit.bin',
          picture(picture(inp, 4, 7, 3, side, palette=GREYS), 1, 9, 9, side, palette=[(0, 0, 0), (255, 255, 255)]))
    inp = head(0, 0, 0, (1, 1, -5), [])
    write('cx_image', 'one_pixel.bin', picture(picture(inp, 24, 1, 1, side), 1, 1, 1, side))
    inp = head(INT32_MIN, 0, 0, (INT32_MAX, INT32_MAX, 24), writes)
    write('cx_image', 'far_offset_and_size.bin', picture(picture(inp, 24, 5, 5, side), 24, 5, 5, side))


def screen_capture_seeds():
    side = 24

    def capture(display, tolerance, rect, colour, width, height, cut=(0, 0, 2, 2)):
        inp = Input().byte(display).tolerance(tolerance)
        for value in rect:
            inp.edge(value, -4, side + 3)
        inp.u32(colour).range(width, 0, side).range(height, 0, side)
        inp.range(cut[0], -2, side).range(cut[1], -2, side).range(cut[2], 0, 5).range(cut[3], 0, 5)
        for y in range(height):
            row = bytearray()
            for x in range(width):
                row += bytes(gradient(x, y))
            row += bytes(pitch(width, 24) - len(row))
            inp.raw(row)
        return inp

    write('screen_capture', 'display_24.bin', capture(0, 0, (2, 3, 12, 9), 0x00030201, 16, 12, (4, 4, 3, 2)))
    write('screen_capture', 'display_32_past_the_edge.bin', capture(1, 5, (-3, -2, 20, 15), 0x00FFFFFF, 16, 12))
    write('screen_capture', 'display_8.bin', capture(2, 0, (0, 0, 9, 9), 0x00000000, 10, 10, (1, 1, 2, 2)))
    write('screen_capture', 'empty_window.bin', capture(0, 0, (0, 0, 0, 0), 0, 0, 0))
    write('screen_capture', 'far_rectangle.bin', capture(0, 0, (INT32_MIN, 0, INT32_MAX, 0), 0, 5, 5))
    write('screen_capture', 'inverted.bin', capture(1, 0, (6, 6, 5, 6), 0, 8, 8))


INK = (0x12, 0xC9, 0x6C)  # the score digits' blue, green and red
FIELD_WIDTH, FIELD_HEIGHT = 60, 15


def digit_reader_seeds():
    def reader(marks=(), field=None, display=0, layout=0, width=200, height=300, outside=(40, 50, 60)):
        """Digits (value, column, row, ink change) drawn over the field's pixels (none: black)."""
        inp = Input().byte(display).byte(layout).range(width, 0, 255).range(height, 0, 400).raw(outside)
        inp.byte(len(marks))
        for digit, column, row, change in marks:
            inp.byte(digit).range(column, -3, 59).range(row, -3, 14).raw(bytes(2 * c & 0xFF for c in change))
        for row in field or ():
            for pixel in row:
                inp.raw(pixel)
        return inp

    def number(text, first_column=1, change=(0, 0, 0)):
        return [(int(d), first_column + 7 * i, 0, change) for i, d in enumerate(text)]

    def paper(colour):
        return [[colour] * FIELD_WIDTH for _ in range(FIELD_HEIGHT)]

    write('digit_reader', 'nothing.bin', reader())
    write('digit_reader', 'three_digits.bin', reader(number('125')))
    write('digit_reader', 'eight_digits_round_end.bin', reader(number('90817263'), layout=1))
    write('digit_reader', 'single_blank_columns_between.bin', reader(number('4056', first_column=2)))
    write('digit_reader', 'ink_within_tolerance_32.bin',
          reader(number('37', change=(30, -30, 27)), field=paper((200, 30, 90)), display=1))
    write('digit_reader', 'ink_out_of_tolerance.bin', reader(number('8', change=(0, -61, 0))))
    write('digit_reader', 'ink_from_column_0_and_at_the_end.bin', reader(number('74', first_column=0) + [(3, 53, 0, (0, 0, 0))]))
    write('digit_reader', 'overlapping_and_lower.bin', reader([(5, 4, 0, (0, 0, 0)), (6, 8, 2, (0, 0, 0))]))
    write('digit_reader', 'display_8.bin', reader(number('42'), display=2))
    write('digit_reader', 'window_cuts_the_field.bin', reader(number('31'), width=60, height=28))
    write('digit_reader', 'all_ink.bin', reader(field=paper(INK)))


def aim_seeds():
    def aim(display=0, reference=2, width=800, height=600, anchor=(420, 340), ticks=(5000, 1000, 500),
            shot=False, background=(120, 120, 120), looks=((0, ()), (0, ())), own_reference=None):
        inp = Input().byte(display).byte(reference).range(width, 0, 1000).range(height, 0, 700)
        inp.range(anchor[0], -100, 1100).range(anchor[1], -100, 800)
        inp.u32(ticks[0]).u32(ticks[1]).u32(ticks[2]).flag(shot).raw(background)
        if own_reference:
            own_reference(inp)
        for signature, changes in looks:
            inp.u32(signature).byte(len(changes))
            for kind, x, y, w, h, colour in changes:
                inp.byte(kind).range(x, -20, 580).range(y, -20, 301).range(w, 1, 120).range(h, 1, 120).raw(colour)
        return inp

    dark = (1, 400, 120, 12, 12, (0, 0, 0))
    plain = (0, 60, 40, 90, 50, (30, 200, 60))
    moved = (1, 380, 150, 12, 12, (0, 0, 0))
    write('aim', 'empty_board_twice.bin', aim())
    write('aim', 'objects_that_move.bin', aim(looks=((0, (dark, plain)), (1 << 16, (moved,)))))
    write('aim', 'far_limit_and_relaxed.bin',
          aim(ticks=(0, 65000, 1000), looks=((1 << 20, (dark,)), (1 << 20 | 1 << 16, (plain,)))))
    write('aim', 'shot_between_looks.bin', aim(shot=True, looks=((0, (plain,)), (0, ((2, 0, 0, 120, 120, (0, 0, 0)),)))))
    write('aim', 'display_32.bin', aim(display=1, looks=((0, (dark,)), (0, (dark,)))))
    write('aim', 'display_8.bin', aim(display=7, looks=((0, (dark,)), (0, (dark,)))))
    write('aim', 'window_smaller_than_game.bin', aim(width=300, height=200))
    write('aim', 'board_partly_outside.bin', aim(anchor=(200, 150)))
    write('aim', 'no_reference.bin', aim(reference=0))
    write('aim', 'wrong_reference.bin', aim(reference=1, own_reference=lambda inp: picture(inp, 24, 30, 20, 40)))
    write('aim', 'tick_wrap.bin', aim(ticks=(0xFFFFF000, 0x2000, 30000)))


if __name__ == '__main__':
    template_search_seeds()
    pixel_regions_seeds()
    cx_image_seeds()
    screen_capture_seeds()
    digit_reader_seeds()
    aim_seeds()
