#!/usr/bin/env python3
"""Build-time reader of the icon fonts (Python 3 standard library only).

The Material Icons fonts and the iOS-style icon font name their icons by ligatures: the letters of
an icon's name turn into its glyph. This script reads those ligatures and writes

  material-table OUT REGULAR OUTLINED ROUNDED SHARP
      a C++ table of every Material icon name (plain, "_outlined", "_rounded", "_sharp"), each
      with the code point its style's font maps to the glyph; names beginning with a digit are
      spelled out ("10k" becomes "ten_k", "123" becomes "onetwothree", "360" "threesixty");
  cupertino-font IN OUT
      the iOS-style font with every ligature glyph also reachable by a private-use code point
      (U+E000 plus the glyph's index), since that font maps most of its glyphs to no character;
  cupertino-table OUT IN
      a C++ table of the iOS-style icon names with those code points.
"""

import struct
import sys
import zlib

PRIVATE_USE_BASE = 0xE000


def read_tables(path):
    """The tables of a TrueType/OpenType or WOFF 1.0 file, by tag, and the sfnt version."""
    with open(path, 'rb') as f:
        data = f.read()
    tables = {}
    if data[:4] == b'wOFF':
        flavor, = struct.unpack_from('>I', data, 4)
        count, = struct.unpack_from('>H', data, 12)
        for i in range(count):
            tag, offset, comp_len, orig_len, _ = struct.unpack_from('>4sIIII', data, 44 + 20 * i)
            raw = data[offset:offset + comp_len]
            tables[tag] = zlib.decompress(raw) if comp_len < orig_len else raw
        return flavor, tables
    flavor, count = struct.unpack_from('>IH', data, 0)
    for i in range(count):
        tag, _, offset, length = struct.unpack_from('>4sIII', data, 12 + 16 * i)
        tables[tag] = data[offset:offset + length]
    return flavor, tables


def read_cmap(table):
    """Code point to glyph index, from the best Unicode subtable (format 12, else format 4)."""
    count, = struct.unpack_from('>H', table, 2)
    best = None
    for i in range(count):
        _, _, offset = struct.unpack_from('>HHI', table, 4 + 8 * i)
        fmt, = struct.unpack_from('>H', table, offset)
        rank = {12: 2, 4: 1}.get(fmt, 0)
        if rank and (best is None or rank > best[0]):
            best = (rank, offset, fmt)
    if best is None:
        raise SystemExit('icon_fonts: no Unicode character map in the font')
    _, offset, fmt = best
    mapping = {}
    if fmt == 12:
        groups, = struct.unpack_from('>I', table, offset + 12)
        for i in range(groups):
            first, last, glyph = struct.unpack_from('>III', table, offset + 16 + 12 * i)
            for code in range(first, last + 1):
                mapping[code] = glyph + code - first
        return mapping
    seg_x2, = struct.unpack_from('>H', table, offset + 6)
    segs = seg_x2 // 2
    ends = struct.unpack_from('>%dH' % segs, table, offset + 14)
    starts = struct.unpack_from('>%dH' % segs, table, offset + 16 + seg_x2)
    deltas = struct.unpack_from('>%dh' % segs, table, offset + 16 + 2 * seg_x2)
    range_pos = offset + 16 + 3 * seg_x2
    range_offsets = struct.unpack_from('>%dH' % segs, table, range_pos)
    for s in range(segs):
        for code in range(starts[s], ends[s] + 1):
            if code == 0xFFFF:
                continue
            if range_offsets[s] == 0:
                glyph = (code + deltas[s]) & 0xFFFF
            else:
                pos = range_pos + 2 * s + range_offsets[s] + 2 * (code - starts[s])
                glyph, = struct.unpack_from('>H', table, pos)
                if glyph:
                    glyph = (glyph + deltas[s]) & 0xFFFF
            if glyph:
                mapping[code] = glyph
    return mapping


def read_coverage(table, offset):
    fmt, count = struct.unpack_from('>HH', table, offset)
    if fmt == 1:
        return list(struct.unpack_from('>%dH' % count, table, offset + 4))
    glyphs = []
    for i in range(count):
        first, last, _ = struct.unpack_from('>HHH', table, offset + 4 + 6 * i)
        glyphs.extend(range(first, last + 1))
    return glyphs


def read_ligatures(gsub):
    """(component glyphs, ligature glyph) of every ligature substitution (lookup type 4, also
    inside extension lookups)."""
    lookup_list, = struct.unpack_from('>H', gsub, 8)
    lookups, = struct.unpack_from('>H', gsub, lookup_list)
    result = []
    for i in range(lookups):
        lookup = lookup_list + struct.unpack_from('>H', gsub, lookup_list + 2 + 2 * i)[0]
        kind, _, subtables = struct.unpack_from('>HHH', gsub, lookup)
        for j in range(subtables):
            sub = lookup + struct.unpack_from('>H', gsub, lookup + 6 + 2 * j)[0]
            sub_kind = kind
            if kind == 7:
                _, sub_kind, extension = struct.unpack_from('>HHI', gsub, sub)
                sub += extension
            if sub_kind != 4:
                continue
            _, coverage, sets = struct.unpack_from('>HHH', gsub, sub)
            firsts = read_coverage(gsub, sub + coverage)
            for k in range(sets):
                lig_set = sub + struct.unpack_from('>H', gsub, sub + 6 + 2 * k)[0]
                count, = struct.unpack_from('>H', gsub, lig_set)
                for n in range(count):
                    lig = lig_set + struct.unpack_from('>H', gsub, lig_set + 2 + 2 * n)[0]
                    glyph, components = struct.unpack_from('>HH', gsub, lig)
                    rest = struct.unpack_from('>%dH' % (components - 1), gsub, lig + 4)
                    result.append(((firsts[k],) + rest, glyph))
    return result


def icon_glyphs(tables):
    """Icon name to glyph index: the ligatures whose components spell a name."""
    cmap = read_cmap(tables[b'cmap'])
    letter_of = {}
    for code, glyph in sorted(cmap.items()):
        letter_of.setdefault(glyph, chr(code))
    names = {}
    for components, glyph in read_ligatures(tables[b'GSUB']):
        if all(g in letter_of for g in components):
            names.setdefault(''.join(letter_of[g] for g in components), glyph)
    return names, cmap


ONES = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten',
        'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen',
        'nineteen']
TENS = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety']
# Whole numbers that are names of their own are read out as people say them.
WHOLE_NUMBERS = {'123': 'onetwothree', '360': 'threesixty'}


def number_words(n):
    if n < 20:
        return ONES[n]
    if n < 100:
        return TENS[n // 10] + ('_' + ONES[n % 10] if n % 10 else '')
    raise SystemExit('icon_fonts: no spelling for the number %d' % n)


def spelled_name(name):
    """The name with a leading number spelled out: "10k" -> "ten_k", "3d_rotation" ->
    "three_d_rotation", "123" -> "onetwothree", "360" -> "threesixty"."""
    if not name[0].isdigit():
        return name
    if name in WHOLE_NUMBERS:
        return WHOLE_NUMBERS[name]
    digits = len(name) - len(name.lstrip('0123456789'))
    rest = name[digits:]
    words = number_words(int(name[:digits]))
    if not rest:
        return words
    return words + (rest if rest.startswith('_') else '_' + rest)


def header(out, sources):
    out.write('// Generated at build time by tools/icon_fonts.py from\n')
    for source in sources:
        out.write('//   %s\n' % source.replace('\\', '/').split('/node_modules/')[-1])
    out.write('// Do not edit.\n')


def material_table(out_path, fonts):
    suffixes = ['', '_outlined', '_rounded', '_sharp']
    rows = []
    for style, (suffix, path) in enumerate(zip(suffixes, fonts)):
        names, cmap = icon_glyphs(read_tables(path)[1])
        code_of = {}
        for code, glyph in sorted(cmap.items()):
            # A glyph reached from several characters: the private-use one is the published one.
            if glyph not in code_of or (code >= PRIVATE_USE_BASE and code_of[glyph] < PRIVATE_USE_BASE):
                code_of[glyph] = code
        for name, glyph in names.items():
            if glyph in code_of:
                rows.append((spelled_name(name) + suffix, code_of[glyph], style))
    # A plain icon whose own name ends in a style suffix ("insert_chart_outlined") keeps that
    # name; the styled variant of the shorter name ("insert_chart" outlined) goes without one.
    rows.sort(key=lambda row: (row[0], row[2]))
    with open(out_path, 'w', newline='\n') as out:
        header(out, fonts)
        out.write('// {name, code point, style: 0 plain, 1 outlined, 2 rounded, 3 sharp}\n')
        last = None
        for name, code, style in rows:
            if name != last:
                out.write('{"%s", 0x%04x, %d},\n' % (name, code, style))
            last = name


def cupertino_codes(tables):
    names, _ = icon_glyphs(tables)
    codes = {name: PRIVATE_USE_BASE + glyph for name, glyph in names.items()}
    if max(codes.values()) > 0xF8FF:
        raise SystemExit('icon_fonts: too many glyphs for the private-use area')
    return codes


def cupertino_table(out_path, font):
    codes = cupertino_codes(read_tables(font)[1])
    with open(out_path, 'w', newline='\n') as out:
        header(out, [font])
        out.write('// {name, code point}\n')
        for name in sorted(codes):
            out.write('{"%s", 0x%04x},\n' % (name, codes[name]))


def format4(mapping):
    """A cmap subtable of format 4 for a code point to glyph map (code points below U+FFFF)."""
    segments = []  # [first, last, delta]
    for code in sorted(mapping):
        delta = (mapping[code] - code) & 0xFFFF
        if segments and segments[-1][1] == code - 1 and segments[-1][2] == delta:
            segments[-1][1] = code
        else:
            segments.append([code, code, delta])
    segments.append([0xFFFF, 0xFFFF, 1])
    count = len(segments)
    search = 2 ** (count.bit_length() - 1)
    body = struct.pack('>HHHH', 2 * count, 2 * search, search.bit_length() - 1, 2 * count - 2 * search)
    body += struct.pack('>%dH' % count, *[s[1] for s in segments]) + b'\0\0'
    body += struct.pack('>%dH' % count, *[s[0] for s in segments])
    body += struct.pack('>%dH' % count, *[s[2] for s in segments])
    body += struct.pack('>%dH' % count, *([0] * count))
    return struct.pack('>HHH', 4, 6 + len(body), 0) + body


def checksum(data):
    data += b'\0' * (-len(data) % 4)
    return sum(struct.unpack('>%dI' % (len(data) // 4), data)) & 0xFFFFFFFF


def write_font(path, flavor, tables):
    tags = sorted(tables)
    count = len(tags)
    search = 2 ** (count.bit_length() - 1)
    head = struct.pack('>IHHHH', flavor, count, 16 * search, search.bit_length() - 1, 16 * (count - search))
    offset = len(head) + 16 * count
    directory = b''
    body = b''
    for tag in tags:
        data = tables[tag]
        directory += struct.pack('>4sIII', tag, checksum(data), offset + len(body), len(data))
        body += data + b'\0' * (-len(data) % 4)
    font = bytearray(head + directory + body)
    head_pos = None
    # checkSumAdjustment of 'head' makes the whole file sum to 0xB1B0AFBA.
    for i, tag in enumerate(tags):
        if tag == b'head':
            head_pos = struct.unpack_from('>I', directory, 16 * i + 8)[0]
    adjustment = (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF
    struct.pack_into('>I', font, head_pos + 8, adjustment)
    with open(path, 'wb') as f:
        f.write(font)


def cupertino_font(in_path, out_path):
    flavor, tables = read_tables(in_path)
    mapping = {code: glyph for code, glyph in read_cmap(tables[b'cmap']).items() if code < 0xFFFF}
    for code in cupertino_codes(tables).values():
        mapping[code] = code - PRIVATE_USE_BASE
    sub = format4(mapping)
    # One subtable serves the Unicode platform and the Windows Unicode BMP encoding.
    tables[b'cmap'] = struct.pack('>HHHHIHHI', 0, 2, 0, 3, 20, 3, 1, 20) + sub
    head = bytearray(tables[b'head'])
    struct.pack_into('>I', head, 8, 0)
    tables[b'head'] = bytes(head)
    write_font(out_path, flavor, tables)


def main(argv):
    if len(argv) == 7 and argv[1] == 'material-table':
        material_table(argv[2], argv[3:7])
    elif len(argv) == 4 and argv[1] == 'cupertino-font':
        cupertino_font(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == 'cupertino-table':
        cupertino_table(argv[2], argv[3])
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(sys.argv)
