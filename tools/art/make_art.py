#!/usr/bin/env python3
"""Draws every picture of the app as SVG and renders the packaged bitmaps.

    python3 tools/art/make_art.py [--svgtool build/tools/art/svgtool]

Writes src/qml/graphics/icons/*.svg (textures, menu icons, the escalator marker, the map of the
surroundings), src/qml/graphics/spinner/{standard,dark}/*.svg (the loading spinner's frames),
tools/art/pictures/*.svg (sources of the two full-screen pictures) and renders those two to
assets/remote/images/. Texts are turned into outlines with `svgtool textpath` from the app's
embedded fonts, so no SVG depends on an installed font. The output is committed; run this again
after changing a drawing.

One visual language throughout: the warm red of the route line as the accent, white and soft
greys, rounded geometry, glyphs drawn on a 48-unit grid with round 2.5-unit strokes.
"""
import argparse
import math
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ICONS = os.path.join(ROOT, 'src', 'qml', 'graphics', 'icons')
SPINNER = os.path.join(ROOT, 'src', 'qml', 'graphics', 'spinner')
ART = os.path.join(ROOT, 'tools', 'art', 'pictures')
IMAGES = os.path.join(ROOT, 'assets', 'remote', 'images')
FONT_CONDENSED = os.path.join(ROOT, 'src', 'qml', 'fonts', 'RobotoCondensed-Bold.ttf')
FONT_SANS = os.path.join(ROOT, 'src', 'qml', 'fonts', 'OpenSans-Bold.ttf')

# Palette.
RED = '#A5282C'          # the route colour, the accent
RED_LIGHT = '#C23B40'
RED_DARK = '#7F1C20'
BLUSH = '#F7E6E4'
INK = '#2B2B2F'
GREY_DARK = '#5A5A60'
GREY = '#8E8E94'
GREY_LIGHT = '#D3D3D7'
GREY_SOFT = '#EAEAEC'
PAPER = '#F5F5F6'
WHITE = '#FFFFFF'
GOLD = '#D9A441'
GREEN = '#3F8F5F'
BLUE = '#006699'         # the escalator label colour
PARK_BLUE = '#2F6DA8'

SVGTOOL = None


def file_name(texture):
    return re.sub(r'[^A-Za-z0-9._-]', '_', texture)


def n(v):
    s = f'{v:.2f}'.rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def svg(w, h, body, defs=''):
    d = f'<defs>{defs}</defs>' if defs else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{n(w)}" height="{n(h)}" viewBox="0 0 {n(w)} {n(h)}">{d}{body}</svg>\n')


def write(folder, texture, content):
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, file_name(texture) + '.svg')
    with open(path, 'w') as f:
        f.write(content)
    return path


_text_cache = {}


def text_outline(text, size, font=FONT_CONDENSED, spacing=0.0):
    """Path data of `text` with its baseline at y = 0, and its box (x, y, w, h)."""
    key = (text, size, font, spacing)
    if key not in _text_cache:
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
        out = subprocess.run([SVGTOOL, 'textpath', font, '700', str(size), str(spacing), text],
                             check=True, capture_output=True, text=True, env=env).stdout.splitlines()
        _text_cache[key] = (out[0], tuple(float(v) for v in out[1].split()))
    return _text_cache[key]


def text(t, x, y, size, fill, anchor='middle', font=FONT_CONDENSED, spacing=0.0, extra=''):
    """Text as a filled path; `y` is the baseline, `anchor` start, middle or end."""
    d, (bx, _by, bw, _bh) = text_outline(t, size, font, spacing)
    if anchor == 'middle':
        dx = x - (bx + bw / 2)
    elif anchor == 'end':
        dx = x - (bx + bw)
    else:
        dx = x - bx
    return f'<path transform="translate({n(dx)} {n(y)})" fill="{fill}" {extra} d="{d}"/>'


def text_width(t, size, font=FONT_CONDENSED, spacing=0.0):
    return text_outline(t, size, font, spacing)[1][2]


def text_height(t, size, font=FONT_CONDENSED):
    """Cap height of the outline (the box's height above the baseline)."""
    _d, (_bx, by, _bw, _bh) = text_outline(t, size, font)
    return -by


# ----------------------------------------------------------------------------------------------
# Glyphs: 48-unit grid, content within about 9..39, drawn with round 2.5-unit strokes in `c`.
# `{c}` is the ink, `{b}` the colour behind the glyph (for knock-outs).

def star_points(cx, cy, r_out, r_in, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180 / points)
        pts.append(f'{n(cx + r * math.cos(a))},{n(cy + r * math.sin(a))}')
    return ' '.join(pts)


GLYPHS = {
    'news': '<rect x="10" y="12" width="28" height="24" rx="3.5"/>'
            '<rect x="15" y="17" width="8" height="7" rx="1" fill="{c}"/>'
            '<path d="M27 18h6M27 23h6M15 29h18M15 33h12"/>',
    'stores': '<path d="M13 19h22l-1.6 16.6a3 3 0 0 1-3 2.4H17.6a3 3 0 0 1-3-2.4Z"/>'
              '<path d="M19 22v-6a5 5 0 0 1 10 0v6"/>',
    'restaurants': '<path d="M15 10v8.5a4 4 0 0 0 8 0V10M19 10v28"/>'
                   '<path d="M31 38V10c3.8 1.6 5.5 7.5 5.5 15H31"/>',
    'info': '<circle cx="24" cy="14.5" r="2.6" fill="{c}" stroke="none"/>'
            '<path d="M20.5 21.5H24v14M19.5 35.5h9"/>',
    'map': '<path d="M10 15.5l9.3-4 9.4 4 9.3-4v21l-9.3 4-9.4-4-9.3 4Z"/><path d="M19.3 11.5v21M28.7 15.5v21"/>',
    'photogallery': '<rect x="9.5" y="12.5" width="29" height="23" rx="3.5"/>'
                    '<circle cx="30.5" cy="19.5" r="2.6" fill="{c}" stroke="none"/>'
                    '<path d="M13 32l7.5-8.5 6 6 3-3 5.5 5.5"/>',
    'parking': '<path stroke-width="3.4" d="M18.5 37.5v-26h7.3a7.2 7.2 0 0 1 0 14.4h-7.3"/>',
    'directions': '<path d="M24 9v29M18.5 38.5h11"/><path d="M24 12.5h9.5l4 4-4 4H24Z" fill="{c}"/>'
                  '<path d="M24 23.5h-9.5l-4 4 4 4H24Z"/>',
    'contacts': '<rect x="9" y="12" width="30" height="24" rx="3.5"/><circle cx="18.5" cy="21" r="3.6"/>'
                '<path d="M12.8 31.5a5.8 5 0 0 1 11.4 0M28.5 19.5h6M28.5 24.5h6M28.5 29.5h3.5"/>',
    'magazine': '<path d="M24 15.5c-4-3-9-3.2-13.5-2v21.5c4.5-1.2 9.5-1 13.5 2 4-3 9-3.2 13.5-2V13.5'
                'C33 12.3 28 12.5 24 15.5Z"/><path d="M24 15.5v21"/>',
    'newsletter': '<rect x="9.5" y="13.5" width="29" height="21" rx="3.5"/><path d="M11.5 16.5 24 26l12.5-9.5"/>',
    'gift': '<rect x="10.5" y="20" width="27" height="7.5" rx="2"/><path d="M13 27.5V36a2 2 0 0 0 2 2h18a2 2 0 0 0'
            ' 2-2v-8.5M24 20v18"/><path d="M24 20c-1.5-5-8-8-9-4-.7 3 4.5 4 9 4 4.5 0 9.7-1 9-4-1-4-7.5-1-9 4Z"/>',
    'card': '<rect x="8.5" y="13" width="31" height="22" rx="3.5"/><path d="M9.75 19.5h28.5" stroke-width="3.4" stroke-linecap="butt"/>'
            '<path d="M13.5 29.5h9"/><polygon fill="{c}" stroke-width="1.2" points="'
            + star_points(32, 28.3, 3.8, 1.7) + '"/>',
    'ticket': '<path d="M13.5 9.5h21v29l-3.5-2.2-3.5 2.2-3.5-2.2-3.5 2.2-3.5-2.2-3.5 2.2Z"/>'
              '<path d="M18.5 16.5h11M18.5 22h11M18.5 27.5h6"/>',
    'like': '<path d="M18.5 22.5l5.2-9.6c2.3 0 3.8 1.7 3.5 4l-.8 5.1h7.6c2.2 0 3.8 2 3.3 4.1l-2.3 8.6c-.5 1.8-2'
            ' 2.8-3.8 2.8H18.5Z"/><rect x="10.5" y="22" width="6" height="15.5" rx="1.5"/>',
    'camera': '<rect x="8.5" y="16" width="31" height="20.5" rx="4"/><path d="M17.5 16l2.2-4h8.6l2.2 4"/>'
              '<circle cx="24" cy="26" r="5.5"/><circle cx="33.5" cy="20.5" r="1.3" fill="{c}" stroke="none"/>',
    'trash': '<path d="M11.5 15h25M20 15v-3.5h8V15"/><path d="M15 15l1.5 20.5a2.5 2.5 0 0 0 2.5 2.5h10'
             'a2.5 2.5 0 0 0 2.5-2.5L33 15"/><path d="M21 20.5v12M27 20.5v12"/>',
    'eye': '<path d="M7.5 24c4-6.8 10-10 16.5-10s12.5 3.2 16.5 10c-4 6.8-10 10-16.5 10S11.5 30.8 7.5 24Z"/>'
           '<circle cx="24" cy="24" r="5"/><circle cx="24" cy="24" r="1.8" fill="{c}" stroke="none"/>',
    'pencil': '<path d="M13.5 34.5l1.8-7L30 12.8a2.5 2.5 0 0 1 3.5 0l1.7 1.7a2.5 2.5 0 0 1 0 3.5L20.5 32.7Z"/>'
              '<path d="M27 15.8l5.2 5.2M12 38h24"/>',
    'check': '<path stroke-width="3.6" d="M13.5 24.5l7 7 14-14.5"/>',
    'back': '<path stroke-width="3.4" d="M27.5 13 16.5 24l11 11"/>',
    'menu': ''.join(f'<rect x="{n(x)}" y="{n(y)}" width="6" height="6" rx="1.6" fill="{{c}}" stroke="none"/>'
                    for y in (13, 21, 29) for x in (13, 21, 29)),
    'escalator': '<path stroke-width="3" d="M9 36h7.5l15-17H39"/><path stroke-width="2.2" d="M12 29.5h3l15-17h2.5"/>'
                 '<path stroke-width="2.2" d="M34 31.5v-9M30.5 26l3.5-3.5 3.5 3.5"/>',
}


def glyph(name, c, x, y, size, width=2.5, b='none'):
    """The glyph `name` fitted into a size × size square at (x, y)."""
    s = size / 48
    body = GLYPHS[name].replace('{c}', c).replace('{b}', b)
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})" fill="none" stroke="{c}" '
            f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round">{body}</g>')


def disc_defs(id_):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{RED_LIGHT}"/><stop offset="1" stop-color="{RED}"/></linearGradient>')


def round_icon(name, size):
    """A white glyph on a red disc: the menu tiles and the sub-header icons."""
    r = size / 2 - max(1, size * 0.02)
    c = size / 2
    g = size * 0.60
    body = (f'<circle cx="{n(c)}" cy="{n(c + size * 0.012)}" r="{n(r)}" fill="{RED_DARK}" opacity="0.35"/>'
            f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r)}" fill="url(#d)"/>'
            f'<circle cx="{n(c)}" cy="{n(c)}" r="{n(r - size * 0.035)}" fill="none" stroke="{WHITE}" '
            f'stroke-opacity="0.18" stroke-width="{n(max(1, size * 0.012))}"/>'
            + glyph(name, WHITE, c - g / 2, c - g / 2, g))
    return svg(size, size, body, disc_defs('d'))


# ----------------------------------------------------------------------------------------------
# Convex clipping, used where Tiny SVG has no clip paths (flags with rounded corners).

def clip_polygon(poly, clip):
    """Sutherland-Hodgman: `poly` clipped to the convex, counter-clockwise polygon `clip`."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cross(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = poly
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cross(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cross(p, q, a, b))
        if not out:
            break
    return out


def rounded_rect_polygon(x, y, w, h, r, steps=8):
    """A rounded rectangle as a convex polygon, its corners walked by increasing angle (clockwise on
    screen), the orientation `clip_polygon` expects."""
    pts = []
    corners = [(x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180), (x + w - r, y + r, 270)]
    for cx, cy, a0 in corners:
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def poly(points, fill):
    return f'<polygon fill="{fill}" points="' + ' '.join(f'{n(px)},{n(py)}' for px, py in points) + '"/>'


def rect_pts(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def band(x1, y1, x2, y2, width):
    """A straight band of `width` from (x1, y1) to (x2, y2), as a polygon."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    ox, oy = -dy / length * width / 2, dx / length * width / 2
    return [(x1 + ox, y1 + oy), (x2 + ox, y2 + oy), (x2 - ox, y2 - oy), (x1 - ox, y1 - oy)]


def flag_pieces(kind, x, y, w, h):
    """The flag as (polygon, colour) pieces covering the rectangle."""
    if kind == 'ita':
        third = w / 3
        return [(rect_pts(x, y, third + 0.5, h), '#009246'), (rect_pts(x + third, y, third + 0.5, h), WHITE),
                (rect_pts(x + 2 * third, y, third, h), '#CE2B37')]
    # The United Kingdom, simplified: the saltires and the cross, red diagonals centred.
    navy, red = '#012169', '#C8102E'
    unit = h / 30
    pieces = [(rect_pts(x, y, w, h), navy)]
    for (ax, ay, bx, by) in ((x, y, x + w, y + h), (x, y + h, x + w, y)):
        pieces.append((band(ax, ay, bx, by, 6 * unit), WHITE))
        pieces.append((band(ax, ay, bx, by, 2 * unit), red))
    pieces.append((rect_pts(x, y + h / 2 - 5 * unit, w, 10 * unit), WHITE))
    pieces.append((rect_pts(x + w / 2 - 5 * unit, y, 10 * unit, h), WHITE))
    pieces.append((rect_pts(x, y + h / 2 - 3 * unit, w, 6 * unit), red))
    pieces.append((rect_pts(x + w / 2 - 3 * unit, y, 6 * unit, h), red))
    return pieces


def flag(kind, x, y, w, h, r):
    clip = rounded_rect_polygon(x, y, w, h, r)
    return ''.join(poly(clip_polygon(p, clip), c) for p, c in flag_pieces(kind, x, y, w, h))


def flag_button(kind, w, h):
    """A flag on a white card with a soft drop."""
    m = w * 0.04
    r = w * 0.07
    inner = w * 0.035
    body = (f'<rect x="{n(m)}" y="{n(m + w * 0.02)}" width="{n(w - 2 * m)}" height="{n(h - 2 * m)}" rx="{n(r)}" '
            f'fill="{INK}" opacity="0.22"/>'
            f'<rect x="{n(m)}" y="{n(m)}" width="{n(w - 2 * m)}" height="{n(h - 2 * m - w * 0.01)}" rx="{n(r)}" '
            f'fill="{WHITE}"/>'
            + flag(kind, m + inner, m + inner, w - 2 * m - 2 * inner, h - 2 * m - 2 * inner - w * 0.01,
                   r - inner * 0.6)
            + f'<rect x="{n(m + inner)}" y="{n(m + inner)}" width="{n(w - 2 * m - 2 * inner)}" '
              f'height="{n(h - 2 * m - 2 * inner - w * 0.01)}" rx="{n(r - inner * 0.6)}" fill="none" '
              f'stroke="{INK}" stroke-opacity="0.12" stroke-width="1"/>')
    return svg(w, h, body)


def toggle(kind, code, w, h):
    """The header's language toggle: a pill with the flag it offers and the language code."""
    body = (f'<rect x="2" y="{n(h * 0.16)}" width="{n(w - 4)}" height="{n(h * 0.68)}" rx="{n(h * 0.34)}" '
            f'fill="{WHITE}" stroke="{GREY_LIGHT}" stroke-width="2"/>')
    fr = h * 0.22
    cx, cy = 2 + h * 0.34, h / 2
    # The flag as a disc: clip to a polygon circle.
    circle = [(cx + fr * math.cos(math.radians(a)), cy + fr * math.sin(math.radians(a)))
              for a in range(0, 360, 10)]
    for p, c in flag_pieces(kind, cx - fr * 1.5, cy - fr, fr * 3, fr * 2):
        body += poly(clip_polygon(p, circle), c)
    body += f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(fr)}" fill="none" stroke="{INK}" stroke-opacity="0.15"/>'
    size = 19
    body += text(code, (cx + fr + 3 + w - 8) / 2, h / 2 + text_height(code, size) / 2, size, INK, spacing=0.5)
    return svg(w, h, body)


# ----------------------------------------------------------------------------------------------
# The mark and the wordmark.

def mark(x, y, s, bg=RED, fg=WHITE):
    """The logo's mark: a shopping bag whose front is a V, in an s × s rounded square."""
    k = s / 64
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(k)})">'
            f'<rect width="64" height="64" rx="16" fill="{bg}"/>'
            f'<path d="M24 24v-5a8 8 0 0 1 16 0v5" fill="none" stroke="{fg}" stroke-width="4.2" '
            f'stroke-linecap="round"/>'
            f'<path d="M17 24h30l-2.2 22.5a4 4 0 0 1-4 3.5H23.2a4 4 0 0 1-4-3.5Z" fill="{fg}"/>'
            f'<path d="M25 30.5l7 12 7-12" fill="none" stroke="{bg}" stroke-width="4.2" stroke-linecap="round" '
            f'stroke-linejoin="round"/></g>')


def logo(h):
    """The mark and the wordmark; as wide as they need."""
    s = h * 0.64
    y = (h - s) / 2
    size = h * 0.5
    w = round(6 + s + h * 0.12 + text_width('Vendolo', int(size), FONT_SANS, -1) + 10)
    body = mark(6, y, s)
    body += text('Vendolo', 6 + s + h * 0.12, h / 2 + text_height('Vendolo', int(size), FONT_SANS) / 2,
                 int(size), INK, anchor='start', font=FONT_SANS, spacing=-1)
    return svg(w, h, body)


def wordmark(cx, cy, size, mark_bg, mark_fg, ink):
    """Mark and name side by side, centred on (cx, cy); `size` is the name's pixel size."""
    s = size * 1.1
    gap = size * 0.22
    tw = text_width('Vendolo', int(size), FONT_SANS, -size / 50)
    x = cx - (s + gap + tw) / 2
    return (mark(x, cy - s / 2, s, mark_bg, mark_fg)
            + text('Vendolo', x + s + gap, cy + text_height('Vendolo', int(size), FONT_SANS) / 2, int(size), ink,
                   anchor='start', font=FONT_SANS, spacing=-size / 50))


def header_button(name, w, h):
    s = min(w, h) * 0.72
    x, y = (w - s) / 2, (h - s) / 2
    body = (f'<rect x="{n(x)}" y="{n(y + 2)}" width="{n(s)}" height="{n(s)}" rx="{n(s * 0.24)}" fill="{RED_DARK}" '
            f'opacity="0.3"/>'
            f'<rect x="{n(x)}" y="{n(y)}" width="{n(s)}" height="{n(s)}" rx="{n(s * 0.24)}" fill="url(#d)"/>'
            + glyph(name, WHITE, x + s * 0.1, y + s * 0.1, s * 0.8, 2.6))
    return svg(w, h, body, disc_defs('d'))


def vgrad(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def header_background(w, h):
    body = (f'<rect width="{w}" height="{h}" fill="url(#g)"/>'
            f'<rect y="{h - 3}" width="{w}" height="3" fill="{RED}"/>'
            f'<rect y="{h - 4}" width="{w}" height="1" fill="{WHITE}" opacity="0.12"/>')
    # Dark, so that the white titles and the red icon discs read on it.
    return svg(w, h, body, vgrad('g', '#3D3D43', INK))


def facebook_bg(w, h):
    body = (f'<rect width="{w}" height="{h}" fill="url(#g)"/>'
            f'<rect width="8" height="{h}" fill="{RED}"/>'
            f'<rect y="{h - 2}" width="{w}" height="2" fill="{GREY_DARK}"/>')
    # Dark like the headers: the button's label is white.
    return svg(w, h, body, vgrad('g', '#3D3D43', INK))


def square_button(name, w, h, filled, glyph_frac=0.55, glyph_dy=0.0):
    r = min(w, h) * 0.12
    if filled:
        bg = (f'<rect x="2" y="4" width="{w - 4}" height="{h - 5}" rx="{n(r)}" fill="{RED_DARK}" opacity="0.3"/>'
              f'<rect x="2" y="2" width="{w - 4}" height="{h - 5}" rx="{n(r)}" fill="url(#d)"/>')
        ink = WHITE
    else:
        bg = (f'<rect x="2" y="4" width="{w - 4}" height="{h - 5}" rx="{n(r)}" fill="{INK}" opacity="0.10"/>'
              f'<rect x="3" y="3" width="{w - 6}" height="{h - 7}" rx="{n(r)}" fill="{WHITE}" stroke="{GREY_LIGHT}" '
              f'stroke-width="2"/>')
        ink = RED
    g = min(w, h) * glyph_frac
    return svg(w, h, bg + glyph(name, ink, (w - g) / 2, (h - 2 - g) / 2 + glyph_dy * h, g, 2.4), disc_defs('d'))


def picture_button(w, h):
    """The take-photo button: a camera with a plus badge on a red card."""
    r = w * 0.1
    g = w * 0.5
    bx, by = w * 0.68, h * 0.30
    body = (f'<rect x="2" y="5" width="{w - 4}" height="{h - 6}" rx="{n(r)}" fill="{RED_DARK}" opacity="0.3"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="{n(r)}" fill="url(#d)"/>'
            f'<rect x="{n(w * 0.08)}" y="{n(w * 0.08)}" width="{n(w * 0.84 - 4)}" height="{n(h * 0.84 - 6)}" '
            f'rx="{n(r * 0.7)}" fill="none" stroke="{WHITE}" stroke-opacity="0.35" stroke-width="2" '
            f'stroke-dasharray="10 8"/>'
            + glyph('camera', WHITE, (w - g) / 2, (h - g) / 2, g, 2.2)
            + f'<circle cx="{n(bx)}" cy="{n(by)}" r="{n(w * 0.085)}" fill="{WHITE}"/>'
              f'<path d="M{n(bx - w * 0.04)} {n(by)}h{n(w * 0.08)}M{n(bx)} {n(by - w * 0.04)}v{n(w * 0.08)}" '
              f'stroke="{RED}" stroke-width="{n(w * 0.018)}" stroke-linecap="round"/>')
    return svg(w, h, body, disc_defs('d'))


def delete_picture_button(w, h):
    """The delete button of a receipt: light card, trash above the centred label."""
    r = w * 0.1
    g = w * 0.3
    body = (f'<rect x="2" y="5" width="{w - 4}" height="{h - 6}" rx="{n(r)}" fill="{INK}" opacity="0.10"/>'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 8}" rx="{n(r)}" fill="{WHITE}" stroke="{RED}" '
            f'stroke-width="3"/>'
            + glyph('trash', RED, (w - g) / 2, h * 0.14, g, 2.4)
            )
    return svg(w, h, body)


def pill_button(name, w, h, style):
    r = h * 0.22
    defs = disc_defs('d')
    if style == 'primary':
        bg = (f'<rect x="2" y="4" width="{w - 4}" height="{h - 5}" rx="{n(r)}" fill="{RED_DARK}" opacity="0.3"/>'
              f'<rect x="2" y="2" width="{w - 4}" height="{h - 5}" rx="{n(r)}" fill="url(#d)"/>')
        ink = WHITE
    else:
        bg = (f'<rect x="2" y="4" width="{w - 4}" height="{h - 5}" rx="{n(r)}" fill="{INK}" opacity="0.10"/>'
              f'<rect x="3" y="3" width="{w - 6}" height="{h - 7}" rx="{n(r)}" fill="{PAPER}" stroke="{GREY_LIGHT}" '
              f'stroke-width="2"/>')
        ink = RED if style == 'danger' else GREY_DARK
    g = h * 0.68
    return svg(w, h, bg + glyph(name, ink, (w - g) / 2, (h - 2 - g) / 2, g, 2.5), defs)


def checkmark(w, h):
    r = w / 2 - 2
    body = (f'<circle cx="{n(w / 2)}" cy="{n(h / 2 + 1)}" r="{n(r)}" fill="{INK}" opacity="0.15"/>'
            f'<circle cx="{n(w / 2)}" cy="{n(h / 2)}" r="{n(r)}" fill="{GREEN}"/>'
            f'<circle cx="{n(w / 2)}" cy="{n(h / 2)}" r="{n(r - 3)}" fill="none" stroke="{WHITE}" '
            f'stroke-opacity="0.3" stroke-width="1.5"/>'
            + glyph('check', WHITE, w * 0.16, h * 0.16, w * 0.68, 3.4))
    return svg(w, h, body)


def escalator_marker(w, h):
    body = (f'<rect x="2" y="3.5" width="{w - 4}" height="{h - 4}" rx="{n(w * 0.22)}" fill="{INK}" opacity="0.25"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{n(w * 0.22)}" fill="{BLUE}" stroke="{WHITE}" '
            f'stroke-width="2.5"/>'
            + glyph('escalator', WHITE, w * 0.12, h * 0.12, w * 0.76))
    return svg(w, h, body)


# ----------------------------------------------------------------------------------------------
# Gift art.

def gift_box(x, y, s, body_col, ribbon_col, lid_col=None):
    """A wrapped present, s wide, standing on y + s."""
    lid_col = lid_col or body_col
    k = s / 40
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(k)})">'
            f'<rect x="3" y="16" width="34" height="24" rx="2.5" fill="{body_col}"/>'
            f'<rect x="1" y="10" width="38" height="8" rx="2.5" fill="{lid_col}"/>'
            f'<rect x="17" y="10" width="6" height="30" fill="{ribbon_col}"/>'
            f'<path d="M20 10c-2-6-10-10-11.5-5-.8 3 5 5 11.5 5 6.5 0 12.3-2 11.5-5C30 0 22 4 20 10Z" fill="none" '
            f'stroke="{ribbon_col}" stroke-width="3" stroke-linejoin="round"/></g>')


def gift_home_button(w, h):
    """Big red card; a small bow on top, the centre left free for its two lines of text."""
    r = 22
    body = (f'<rect x="3" y="7" width="{w - 6}" height="{h - 9}" rx="{r}" fill="{RED_DARK}" opacity="0.35"/>'
            f'<rect x="3" y="3" width="{w - 6}" height="{h - 9}" rx="{r}" fill="url(#d)"/>'
            f'<rect x="11" y="11" width="{w - 22}" height="{h - 25}" rx="{r - 7}" fill="none" stroke="{WHITE}" '
            f'stroke-opacity="0.35" stroke-width="2"/>'
            f'<rect x="{n(w / 2 - 4)}" y="3" width="8" height="30" fill="{GOLD}"/>'
            + ''.join(f'<ellipse cx="{n(w / 2 + dx)}" cy="25" rx="14" ry="7.5" fill="none" stroke="{GOLD}" '
                      f'stroke-width="4.5" transform="rotate({rot} {n(w / 2 + dx)} 25)"/>'
                      for dx, rot in ((-14, 18), (14, -18)))
            + f'<path d="M{n(w / 2)} 31l-9 12M{n(w / 2)} 31l9 12" stroke="{GOLD}" stroke-width="4.5" '
              f'stroke-linecap="round"/><circle cx="{n(w / 2)}" cy="31" r="6" fill="{GOLD}"/>')
    for sx, sy, sr in ((34, h - 40, 6), (w - 36, h - 46, 8), (w - 58, 44, 4.5), (40, 52, 4)):
        body += f'<polygon fill="{WHITE}" opacity="0.35" points="{star_points(sx, sy, sr, sr * 0.42)}"/>'
    return svg(w, h, body, vgrad('d', RED_LIGHT, RED))


def gift_list_bg(w, h):
    body = (f'<rect width="{w}" height="{h}" fill="url(#g)"/>'
            f'<rect width="6" height="{h}" fill="{RED}"/>'
            f'<rect y="{h - 2}" width="{w}" height="2" fill="{GREY_LIGHT}"/>'
            f'<rect width="{w}" height="1" fill="{WHITE}"/>')
    return svg(w, h, body, vgrad('g', WHITE, PAPER))


def gift_bg(w, h):
    """The gift section's banner: presents and stars on a warm red, with a scalloped lower edge."""
    body = f'<rect width="{w}" height="{h - 20}" fill="url(#g)"/>'
    # Scalloped edge.
    step = 40
    d = f'M0 {h - 20}'
    for x in range(0, w, step):
        d += f'a{step / 2} 18 0 0 0 {step} 0'
    d += f'V{h - 40}H0Z'
    body += f'<path d="{d}" fill="{RED}"/>'
    # Garland of lights along the top.
    body += f'<path d="M-10 26Q{w / 4} 70 {w / 2} 26T{w + 10} 26" fill="none" stroke="{RED_DARK}" stroke-width="2.5"/>'
    for i in range(1, 16):
        half, t = divmod(i / 16 * 2, 1)
        x0, x1, cy_ = (-10, w / 2, 70) if half == 0 else (w / 2, w + 10, -18)
        x = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * (x0 + x1) / 2 + t * t * x1
        y = 26 + 2 * t * (1 - t) * (cy_ - 26)
        col = (GOLD, WHITE, '#F3C1BE')[i % 3]
        body += f'<circle cx="{n(x)}" cy="{n(y + 6)}" r="5" fill="{col}"/>'
    # Stars.
    for sx, sy, sr, op in ((60, 110, 10, 0.5), (150, 70, 6, 0.4), (610, 120, 12, 0.5), (680, 200, 7, 0.35),
                           (40, 230, 6, 0.35), (520, 80, 5, 0.4), (300, 90, 7, 0.3), (430, 130, 5, 0.35)):
        body += f'<polygon fill="{WHITE}" opacity="{op}" points="{star_points(sx, sy, sr, sr * 0.42)}"/>'
    # Presents on a shelf.
    base = h - 48
    body += f'<rect x="120" y="{base - 2}" width="{w - 240}" height="6" rx="3" fill="{RED_DARK}" opacity="0.45"/>'
    for x, s, bcol, rcol, lcol in ((150, 92, WHITE, RED, '#F1F1F3'), (250, 130, GOLD, RED_DARK, '#E4B456'),
                                   (392, 104, '#F3C1BE', WHITE, '#F7D0CD'), (508, 78, WHITE, GOLD, '#F1F1F3')):
        body += gift_box(x, base - s, s, bcol, rcol, lcol)
    return svg(w, h, body, vgrad('g', RED_LIGHT, RED))


# ----------------------------------------------------------------------------------------------
# The map of the surroundings.

def geomap(w, h):
    land, block, park, water = '#F1EEE8', '#E3DED6', '#D6E6CF', '#C9DDEA'
    road, casing = WHITE, '#CFCAC2'
    mw, mw_casing = '#F4C869', '#C99A3A'
    b = [f'<rect width="{w}" height="{h}" fill="{land}"/>']
    # River along the bottom.
    b.append(f'<path d="M0 556C120 520 240 600 380 570S620 520 745 546V609H0Z" fill="{water}"/>')
    # Park with trees.
    b.append(f'<path d="M30 188q0-18 18-18h214q18 0 18 18v56q0 18-18 18H48q-18 0-18-18Z" fill="{park}"/>')
    for tx, ty, tr in ((62, 206, 12), (92, 228, 10), (128, 200, 13), (166, 232, 11), (204, 204, 12),
                       (240, 236, 10), (252, 196, 9), (60, 246, 8)):
        b.append(f'<circle cx="{tx}" cy="{ty}" r="{tr}" fill="#B9D3AE"/>')
    # Town blocks to the right and below.
    for bx, by, bw, bh in ((620, 180, 110, 70), (620, 360, 50, 60), (688, 360, 50, 60), (620, 440, 118, 60),
                           (320, 170, 90, 90), (420, 190, 60, 70), (30, 420, 40, 100), (690, 260, 48, 60)):
        b.append(f'<rect x="{bx}" y="{by}" width="{bw}" height="{bh}" rx="6" fill="{block}"/>')

    def stroke(d, width, col, extra='', cap='round'):
        return (f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{width}" stroke-linecap="{cap}" '
                f'stroke-linejoin="round" {extra}/>')

    streets = ['M0 300H745', 'M560 250V609', 'M600 170V520', 'M600 340H745', 'M600 430H745',
               'M80 300V560', 'M300 160V300', 'M320 300V346', 'M530 440H560']
    def edge_cap(d):
        # Streets that leave the picture end square at its edge; the others end round.
        return 'butt' if d.startswith('M0 ') or d.endswith(('H745', 'V609')) else 'round'

    ramp = 'M400 112C470 118 520 150 548 232'
    slip = 'M560 238C560 190 600 150 660 118'
    b += [stroke(d, 16, casing, cap=edge_cap(d)) for d in streets[2:]]
    b += [stroke(d, 24, casing, cap=edge_cap(d)) for d in streets[:2]]
    b += [stroke(d, 12, road, cap=edge_cap(d)) for d in streets[2:]]
    b += [stroke(d, 20, road, cap=edge_cap(d)) for d in streets[:2]]
    # Motorway with its exit.
    motorway = 'M0 130C180 92 420 112 560 96S720 70 745 67'
    b.append(stroke(ramp, 18, mw_casing))
    b.append(stroke(slip, 18, mw_casing))
    b.append(stroke(motorway, 34, mw_casing, cap='butt'))
    b.append(stroke(ramp, 13, mw))
    b.append(stroke(slip, 13, mw))
    b.append(stroke(motorway, 28, mw, cap='butt'))
    b.append(stroke(motorway, 2, WHITE, 'stroke-dasharray="14 12"', 'butt'))
    # Roundabout at the end of the exit.
    b.append(f'<circle cx="560" cy="264" r="30" fill="{casing}"/><circle cx="560" cy="264" r="26" fill="{road}"/>'
             f'<circle cx="560" cy="264" r="13" fill="{park}" stroke="{casing}" stroke-width="2"/>')
    # Exit sign: a green panel with an arrow leaving the lane.
    b.append(f'<g transform="translate(452 150)"><rect width="54" height="36" rx="7" fill="#2E7D4F" stroke="{WHITE}" '
             f'stroke-width="2.5"/><path d="M16 28V16l12-9M28 7h-8M28 7v8M36 28V8" fill="none" stroke="{WHITE}" '
             f'stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/></g>')
    # Parking lots.

    def lot(x, y, lw, lh, label_x, label_y):
        s = (f'<rect x="{x}" y="{y}" width="{lw}" height="{lh}" rx="10" fill="#DCDCE0" stroke="{casing}" '
             f'stroke-width="2"/>')
        for sy in range(y + 12, y + lh - 8, 26):
            for sx in range(x + 10, x + lw - 12, 16):
                s += f'<rect x="{sx}" y="{sy}" width="2" height="14" fill="{WHITE}"/>'
        s += (f'<rect x="{label_x - 17}" y="{label_y - 17}" width="34" height="34" rx="7" fill="{PARK_BLUE}" '
              f'stroke="{WHITE}" stroke-width="2.5"/>')
        s += text('P', label_x, label_y + text_height('P', 24) / 2, 24, WHITE)
        return s

    b.append(lot(100, 340, 100, 200, 150, 440))
    b.append(lot(450, 340, 90, 200, 495, 440))
    # The mall.
    b.append(f'<rect x="216" y="350" width="220" height="186" rx="22" fill="{INK}" opacity="0.15" '
             f'transform="translate(3 5)"/>')
    b.append(f'<rect x="216" y="350" width="220" height="186" rx="22" fill="{RED}"/>')
    b.append(f'<rect x="228" y="362" width="196" height="162" rx="14" fill="none" stroke="{WHITE}" '
             f'stroke-opacity="0.3" stroke-width="2"/>')
    b.append(f'<rect x="300" y="346" width="40" height="10" rx="3" fill="{WHITE}" opacity="0.9"/>')
    b.append(mark(296, 382, 60, WHITE, RED))
    b.append(text('Vendolo', 326, 494, 34, WHITE, font=FONT_SANS, spacing=-0.5))
    # Location pin above the mall.
    b.append(f'<g transform="translate(420 372)"><path d="M0 0c-11-14-18-22-18-32a18 18 0 0 1 36 0C18-22 11-14 0 0Z" '
             f'fill="{INK}"/><circle cx="0" cy="-32" r="7" fill="{WHITE}"/></g>')
    # North arrow.
    b.append(f'<g transform="translate(700 540)"><circle r="26" fill="{WHITE}" stroke="{casing}" stroke-width="2"/>'
             f'<path d="M0-18 8 6 0 1-8 6Z" fill="{RED}"/></g>')
    b.append(text('N', 700, 573 + 8, 14, GREY_DARK))
    # A frame so that the picture reads as a button.
    b.append(f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="14" fill="none" stroke="{GREY_LIGHT}" '
             f'stroke-width="2"/>')
    # Rounded outer corners in the page's white.
    for cx, cy, sx, sy in ((0, 0, 1, 1), (w, 0, -1, 1), (0, h, 1, -1), (w, h, -1, -1)):
        b.append(f'<path d="M{cx} {cy}h{14 * sx}a14 14 0 0 {1 if sx * sy < 0 else 0} {-14 * sx} {14 * sy}Z" '
                 f'fill="{WHITE}"/>')
    return svg(w, h, ''.join(b))


# ----------------------------------------------------------------------------------------------
# Spinner.

def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x + (y - x) * t):02X}' for x, y in zip(ca, cb))


def spinner_frame(look, frame, frames):
    size = 100
    c = size / 2
    head = 360 * frame / frames
    body = ''
    if look == 'standard':
        body += (f'<circle cx="{c}" cy="{c}" r="47" fill="{WHITE}" stroke="{GREY_LIGHT}" stroke-width="1.5"/>')
        lit, dim = RED, GREY_SOFT
    else:
        lit, dim = INK, '#CFCFD3'
    dots = 12
    for i in range(dots):
        a = 360 * i / dots
        behind = (head - a) % 360
        t = min(1.0, behind / 300)
        r = 6.2 - 2.6 * t
        x = c + 31 * math.sin(math.radians(a))
        y = c - 31 * math.cos(math.radians(a))
        body += f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{mix(lit, dim, t)}"/>'
    return svg(size, size, body)


# ----------------------------------------------------------------------------------------------
# Full-screen pictures.

def startup_picture(w, h):
    """Shown while the display starts: the mark and the wordmark on the brand red."""
    b = [f'<rect width="{w}" height="{h}" fill="url(#g)"/>']
    # Soft arches, the mall's galleries.
    for i, (cx, r, op) in enumerate(((w / 2, 900, 0.16), (w / 2, 700, 0.16), (w / 2, 500, 0.18))):
        b.append(f'<path d="M{n(cx - r)} {h}V{n(h * 0.62)}a{r} {r} 0 0 1 {2 * r} 0V{h}Z" fill="#E0575C" opacity="{op}"/>')
    s = 300
    b.append(f'<rect x="{n((w - s) / 2)}" y="{n(h * 0.36 + 10)}" width="{s}" height="{s}" rx="75" fill="{RED_DARK}" '
             f'opacity="0.35"/>')
    b.append(mark((w - s) / 2, h * 0.36, s, WHITE, RED))
    b.append(text('Vendolo', w / 2, h * 0.36 + s + 190, 150, WHITE, font=FONT_SANS, spacing=-3))
    b.append(f'<rect x="{n(w / 2 - 60)}" y="{n(h * 0.36 + s + 250)}" width="120" height="8" rx="4" fill="{GOLD}"/>')
    return svg(w, h, ''.join(b), vgrad('g', RED_LIGHT, RED_DARK))


def language_picture(w, h):
    """The first screen: the mall's front under a warm sky, a welcome in both languages, a calm plaza
    where the two flags stand."""
    b = [f'<rect width="{w}" height="{h}" fill="url(#sky)"/>']
    # Sun and clouds.
    b.append(f'<circle cx="830" cy="500" r="110" fill="#FBE3C8"/>')
    for cx, cy, s in ((210, 470, 0.9), (760, 560, 0.7)):
        b.append(f'<g transform="translate({cx} {cy}) scale({s})" fill="{WHITE}" opacity="0.85">'
                 f'<rect x="-130" y="-10" width="260" height="56" rx="28"/><circle cx="-40" cy="-10" r="52"/>'
                 f'<circle cx="40" cy="0" r="40"/></g>')
    # The building.
    top, ground = 560, 1150
    b.append(f'<rect x="60" y="{top + 70}" width="{w - 120}" height="{ground - top - 70}" fill="#ECE8E4"/>')
    b.append(f'<rect x="60" y="{top + 70}" width="{w - 120}" height="26" fill="#D9D3CD"/>')
    # Side wings with windows.
    for x0 in (100, w - 330):
        for row in range(3):
            for col in range(3):
                b.append(f'<rect x="{x0 + col * 80}" y="{top + 140 + row * 120}" width="56" height="86" rx="10" '
                         f'fill="#CFDCE6"/>')
    # The central arch of glass, the entrance.
    cx = w / 2
    b.append(f'<path d="M{cx - 250} {ground}V{top + 230}a250 250 0 0 1 500 0V{ground}Z" fill="{WHITE}"/>')
    b.append(f'<path d="M{cx - 226} {ground}V{top + 236}a226 226 0 0 1 452 0V{ground}Z" fill="url(#glass)"/>')
    for dx in (-113, 0, 113):
        b.append(f'<rect x="{cx + dx - 3}" y="{top + 10 if dx == 0 else top + 40}" width="6" '
                 f'height="{ground - top}" fill="{WHITE}" opacity="0.9"/>')
    for yy in (top + 160, top + 330, top + 500):
        b.append(f'<rect x="{cx - 226}" y="{yy}" width="452" height="6" fill="{WHITE}" opacity="0.9"/>')
    # Doors.
    b.append(f'<rect x="{cx - 150}" y="{ground - 250}" width="300" height="250" rx="10" fill="#7F9CB0"/>'
             f'<rect x="{cx - 3}" y="{ground - 250}" width="6" height="250" fill="{WHITE}" opacity="0.8"/>')
    # Canopy with the name, over the doors.
    cy_ = ground - 350
    b.append(f'<rect x="{cx - 270}" y="{cy_ + 8}" width="540" height="92" rx="20" fill="{RED_DARK}" opacity="0.35"/>')
    b.append(f'<rect x="{cx - 270}" y="{cy_}" width="540" height="92" rx="20" fill="{RED}"/>')
    b.append(wordmark(cx, cy_ + 46, 54, WHITE, RED, WHITE))
    # Planters and trees.
    for tx in (150, w - 150):
        b.append(f'<rect x="{tx - 8}" y="{ground - 170}" width="16" height="170" fill="#8A6A4F"/>'
                 f'<circle cx="{tx}" cy="{ground - 220}" r="90" fill="#9CC08E"/>'
                 f'<circle cx="{tx - 45}" cy="{ground - 180}" r="55" fill="#8BB37D"/>'
                 f'<rect x="{tx - 70}" y="{ground - 60}" width="140" height="60" rx="14" fill="#C9C2BA"/>')
    # Plaza.
    b.append(f'<rect y="{ground}" width="{w}" height="{h - ground}" fill="url(#plaza)"/>')
    for i in range(-6, 7):
        b.append(f'<path d="M{cx + i * 60} {ground}L{cx + i * 260} {h}" stroke="{WHITE}" stroke-opacity="0.45" '
                 f'stroke-width="3"/>')
    for yy in (1210, 1300, 1420, 1580, 1780):
        b.append(f'<rect y="{yy}" width="{w}" height="3" fill="{WHITE}" opacity="0.45"/>')
    # The welcome, above every place where the flags may stand.
    b.append(f'<rect x="{cx - 330}" y="{ground + 40}" width="660" height="150" rx="75" fill="{WHITE}" opacity="0.92"/>')
    b.append(text('Benvenuto  ·  Welcome', cx, ground + 112, 56, INK))
    b.append(text('Scegli la lingua  ·  Choose your language', cx, ground + 162, 34, GREY_DARK))
    # Wordmark at the top.
    b.append(wordmark(cx, 250, 104, RED, WHITE, INK))
    defs = (vgrad('sky', '#FDF4EE', '#F6DCD2') + vgrad('glass', '#D6E5EE', '#A9C3D4')
            + vgrad('plaza', '#E9E2DB', '#D8CFC6'))
    return svg(w, h, ''.join(b), defs)


# ----------------------------------------------------------------------------------------------

MENU = ['news', 'stores', 'restaurants', 'info', 'map', 'photogallery', 'parking', 'directions', 'contacts',
        'magazine', 'newsletter', 'gift']

# Sub-header textures and their glyphs.
SMALL = {'news_small': 'news', 'stores_small': 'stores', 'restaurants_small': 'restaurants',
         'info_small': 'info', 'photogallery_small': 'photogallery', 'parcheggio_small': 'parking',
         'map2_small': 'map', 'contacts_small': 'contacts', 'card_small': 'card', 'map_small': 'directions',
         'newsletter_small': 'newsletter', 'ticket_small': 'ticket', 'gift_small': 'gift'}

SPINNER_FRAMES = 24


def main():
    global SVGTOOL
    parser = argparse.ArgumentParser()
    parser.add_argument('--svgtool', default=os.path.join(ROOT, 'build', 'tools', 'art', 'svgtool'))
    parser.add_argument('--no-render', action='store_true', help='write the SVGs only')
    args = parser.parse_args()
    SVGTOOL = args.svgtool
    if not os.access(SVGTOOL, os.X_OK):
        sys.exit(f'svgtool not found at {SVGTOOL}; build it first (bash scripts/build.sh)')

    out = {}

    def put(texture, content, folder=ICONS):
        out[texture] = write(folder, texture, content)

    for name in MENU:
        put('01_' + name, round_icon(name, 180))
    for texture, name in SMALL.items():
        put(texture, round_icon(name, 72))
    put('logo', logo(100))
    put('back_button', header_button('back', 96, 100))
    put('menu_button', header_button('menu', 96, 100))
    put('header-background', header_background(720, 100))
    put('flag-ita', flag_button('ita', 150, 100))
    put('flag-eng', flag_button('eng', 150, 100))
    put('cambia', toggle('ita', 'ITA', 90, 70))
    put('change', toggle('eng', 'ENG', 90, 70))
    put('facebook-bg', facebook_bg(720, 100))
    put('facebook-like', round_icon('like', 64))
    put('picture', picture_button(288, 288))
    put('delete-picture', delete_picture_button(288, 288))
    put('geomap', geomap(745, 609))
    put('gift-home-button', gift_home_button(298, 202))
    put('gift-list-bg', gift_list_bg(720, 290))
    put('gift_bg', gift_bg(720, 320))
    put('checkmark', checkmark(58, 58))
    put('view-button', square_button('eye', 136, 150, True))
    put('delete-button', square_button('trash', 136, 150, False))
    put('view-button-large', pill_button('eye', 600, 75, 'primary'))
    put('edit-button-large', pill_button('pencil', 300, 75, 'secondary'))
    put('delete-button-large', pill_button('trash', 300, 75, 'danger'))
    put('escalator', escalator_marker(48, 48))

    for look in ('standard', 'dark'):
        for f in range(SPINNER_FRAMES):
            write(os.path.join(SPINNER, look), f'cycle1_stage istanza {1000001 + f}',
                  spinner_frame(look, f, SPINNER_FRAMES))

    # The desktop's icon of the installed app: the logo's mark alone.
    write(os.path.join(ROOT, 'dist'), 'org.example.vendolo', svg(256, 256, mark(0, 0, 256)))

    startup = write(ART, 'startup', startup_picture(1080, 1920))
    language = write(ART, 'language-background', language_picture(1080, 1920))
    if not args.no_render:
        os.makedirs(IMAGES, exist_ok=True)
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
        subprocess.run([SVGTOOL, 'render', startup, os.path.join(IMAGES, 'startup.png')], check=True, env=env)
        subprocess.run([SVGTOOL, 'render', language, os.path.join(IMAGES, 'bg.jpg'), '1080', '1920', '85'],
                       check=True, env=env)
    print(f'{len(out)} textures, {2 * SPINNER_FRAMES} spinner frames, 2 pictures')


if __name__ == '__main__':
    main()
