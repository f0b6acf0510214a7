#!/usr/bin/env python3
"""Draws Orvane's icons as SVG files in resources/icons/.

Run from anywhere: python3 tools/gen_icons.py
The icons are flat drawings in one palette, built from a few shared parts (folder, task card,
badges, pencil) so that the toolbar reads as one family. Only plain shapes, paths, transforms and
presentation attributes are used, which every SVG renderer the program may meet (Qt's SVG Tiny
renderer among them) draws the same way.

Sizes: toolbar, dialog and program icons use a 24x24 view box, the grid cell icons 16x16 and the
view buttons 32x32.
"""

import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "icons")

# Palette.
BLUE = "#3468C4"
BLUE_DARK = "#234A91"
BLUE_LIGHT = "#DCE6F7"
RED = "#D9342B"
RED_DARK = "#A8241D"
GREEN = "#2E9E5B"
GREEN_DARK = "#1F7342"
AMBER = "#F5B942"
AMBER_DARK = "#C98A17"
INK = "#3A4452"
GREY = "#9AA5B1"
GREY_LIGHT = "#E6EAF0"
PAPER = "#FFFFFF"
NOTE = "#FFF2B8"
NOTE_EDGE = "#C9A227"


def svg(size, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
        + "".join(f"  {line}\n" for line in body)
        + "</svg>\n"
    )


def group(transform, parts):
    return [f'<g transform="{transform}">'] + ["  " + p for p in parts] + ["</g>"]


# ---------------------------------------------------------------------------------------------
# Shared parts (24x24 space)

def folder():
    return [
        f'<path d="M2.5 6a1.5 1.5 0 0 1 1.5-1.5h4.8l2 2h9.2a1.5 1.5 0 0 1 1.5 1.5v10.5a1.5 1.5 0 0 1-1.5 1.5h-16'
        f'a1.5 1.5 0 0 1-1.5-1.5z" fill="{AMBER_DARK}"/>',
        f'<path d="M2.5 9.5h19v8.5a1.5 1.5 0 0 1-1.5 1.5h-16a1.5 1.5 0 0 1-1.5-1.5z" fill="{AMBER}"/>',
        f'<path d="M2.5 9.5h19" stroke="#FBD98C" stroke-width="1"/>',
    ]


def task_card():
    parts = [
        f'<rect x="3.5" y="2.5" width="15" height="19" rx="1.8" fill="{PAPER}" stroke="{GREY}" stroke-width="1"/>',
    ]
    for i, y in enumerate((6.0, 11.0, 16.0)):
        parts.append(
            f'<rect x="6" y="{y}" width="3" height="3" rx="0.6" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>'
        )
        parts.append(
            f'<path d="M11 {y + 1.5}h5" stroke="{GREY}" stroke-width="1.6" stroke-linecap="round"/>'
        )
        if i == 0:
            parts.append(
                f'<path d="M6.6 {y + 1.4}l1.1 1.1 2.3-2.6" fill="none" stroke="{GREEN}" stroke-width="1.3" '
                f'stroke-linecap="round" stroke-linejoin="round"/>'
            )
    return parts


def badge(colour, glyph, cx=17.5, cy=17.5, r=5.5):
    parts = [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" stroke="{PAPER}" stroke-width="1.5"/>']
    d = r * 0.5
    if glyph == "plus":
        parts.append(
            f'<path d="M{cx - d} {cy}h{2 * d}M{cx} {cy - d}v{2 * d}" stroke="{PAPER}" stroke-width="2" '
            f'stroke-linecap="round"/>'
        )
    elif glyph == "cross":
        e = d * 0.85
        parts.append(
            f'<path d="M{cx - e} {cy - e}l{2 * e} {2 * e}M{cx + e} {cy - e}l{-2 * e} {2 * e}" stroke="{PAPER}" '
            f'stroke-width="2" stroke-linecap="round"/>'
        )
    return parts


def pencil(x, y, scale=1.0):
    """A pencil lying at 45 degrees with its point at (x, y), pointing down-left."""
    body = [
        f'<path d="M0 0l3.2-1.9v3.8z" fill="#F3D9A4"/>',
        f'<path d="M0 0l1.2-0.7v1.4z" fill="{INK}"/>',
        f'<rect x="3.2" y="-1.9" width="8" height="3.8" fill="{BLUE}"/>',
        f'<rect x="3.2" y="-1.9" width="8" height="1.3" fill="#5B8BDB"/>',
        f'<rect x="11.2" y="-1.9" width="1.2" height="3.8" fill="{GREY}"/>',
        f'<path d="M12.4-1.9h1.4a1 1 0 0 1 1 1v1.8a1 1 0 0 1-1 1h-1.4z" fill="#E98B8B"/>',
    ]
    outline = (
        f'<path d="M0 0l3.2-1.9h10.6a1 1 0 0 1 1 1v1.8a1 1 0 0 1-1 1h-10.6z" fill="none" stroke="{INK}" '
        f'stroke-width="0.7" stroke-linejoin="round"/>'
    )
    return group(f"translate({x} {y}) rotate(-45) scale({scale})", body + [outline])


# ---------------------------------------------------------------------------------------------
# Program icon

def app():
    return svg(24, [
        f'<rect x="1.5" y="1.5" width="21" height="21" rx="5" fill="#F5F7FB" stroke="#C3CAD5" stroke-width="1"/>',
        f'<path d="M6 12.6l4.1 4.1 8.2-9.4" fill="none" stroke="{RED}" stroke-width="3.8" '
        f'stroke-linecap="round" stroke-linejoin="round"/>',
    ])


# ---------------------------------------------------------------------------------------------
# Grid cell icons (16x16)

def reminder():
    return svg(16, [
        f'<rect x="6" y="0.8" width="4" height="1.7" rx="0.6" fill="{BLUE_DARK}"/>',
        f'<rect x="7.3" y="2.2" width="1.4" height="1.8" fill="{BLUE_DARK}"/>',
        f'<path d="M12.2 3.6l1.2-1.2" stroke="{BLUE_DARK}" stroke-width="1.5" stroke-linecap="round"/>',
        f'<circle cx="8" cy="9.3" r="5.6" fill="{PAPER}" stroke="{BLUE}" stroke-width="1.5"/>',
        f'<path d="M8 9.3V5.1a4.2 4.2 0 0 1 4.2 4.2z" fill="#F7C9C5"/>',
        f'<path d="M8 9.3l2.3-2.3" stroke="{RED}" stroke-width="1.3" stroke-linecap="round"/>',
        f'<circle cx="8" cy="9.3" r="1" fill="{INK}"/>',
    ])


def notes():
    return svg(16, [
        f'<path d="M2.5 1.5h7.5l3.5 3.5v9.5h-11z" fill="{NOTE}" stroke="{NOTE_EDGE}" stroke-width="1" '
        f'stroke-linejoin="round"/>',
        f'<path d="M10 1.5v3.5h3.5" fill="#F4DE85" stroke="{NOTE_EDGE}" stroke-width="1" stroke-linejoin="round"/>',
        f'<path d="M4.5 7.5h7M4.5 10h7M4.5 12.5h4.5" stroke="#8C7A3A" stroke-width="1" stroke-linecap="round"/>',
    ])


def group_expanded():
    return svg(16, [f'<path d="M3.5 5.5h9l-4.5 5.5z" fill="{INK}" stroke="{INK}" stroke-width="1" '
                    f'stroke-linejoin="round"/>'])


def group_collapsed():
    return svg(16, [f'<path d="M5.5 3.5v9l5.5-4.5z" fill="{INK}" stroke="{INK}" stroke-width="1" '
                    f'stroke-linejoin="round"/>'])


# ---------------------------------------------------------------------------------------------
# Toolbar icons (24x24)

def project_new():
    return svg(24, folder() + badge(GREEN, "plus"))


def project_rename():
    return svg(24, folder() + pencil(12.2, 21.2))


def project_delete():
    return svg(24, folder() + badge(RED, "cross"))


def task_new():
    return svg(24, task_card() + badge(GREEN, "plus"))


def task_edit():
    return svg(24, task_card() + pencil(12.2, 21.2))


def task_delete():
    return svg(24, task_card() + badge(RED, "cross"))


def arrow_up_parts():
    return [
        f'<path d="M12 2.8l8.2 8.7h-5v9.7h-6.4v-9.7h-5z" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="1" '
        f'stroke-linejoin="round"/>',
        f'<path d="M12 5.3l4.9 5.2" stroke="#6F98E0" stroke-width="1.2" stroke-linecap="round"/>',
    ]


def move_up():
    return svg(24, arrow_up_parts())


def move_down():
    return svg(24, group("rotate(180 12 12)", arrow_up_parts()))


def search():
    return svg(24, [
        f'<path d="M14.8 14.8l5.7 5.7" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/>',
        f'<circle cx="10" cy="10" r="6.5" fill="{BLUE_LIGHT}" stroke="{BLUE}" stroke-width="2.2"/>',
        f'<path d="M6.8 9.2a3.5 3.5 0 0 1 2.6-2.6" fill="none" stroke="{PAPER}" stroke-width="1.5" '
        f'stroke-linecap="round"/>',
    ])


def alarms():
    return svg(24, [
        f'<path d="M2.6 8.4a4.2 4.2 0 0 1 5.8-5.8z" fill="{RED}"/>',
        f'<path d="M21.4 8.4a4.2 4.2 0 0 0-5.8-5.8z" fill="{RED}"/>',
        f'<path d="M6.8 19.6l-1.6 1.8M17.2 19.6l1.6 1.8" stroke="{INK}" stroke-width="1.8" stroke-linecap="round"/>',
        f'<circle cx="12" cy="13" r="7.6" fill="{PAPER}" stroke="{RED}" stroke-width="2"/>',
        f'<path d="M12 13V8.6M12 13l3 1.8" stroke="{INK}" stroke-width="1.7" stroke-linecap="round"/>',
        f'<circle cx="12" cy="13" r="1.1" fill="{INK}"/>',
    ])


def print_icon():
    return svg(24, [
        f'<rect x="6.5" y="2.5" width="11" height="7" rx="0.8" fill="{PAPER}" stroke="{GREY}" stroke-width="1"/>',
        f'<rect x="2.5" y="8.5" width="19" height="9" rx="2" fill="#5B6778" stroke="{INK}" stroke-width="1"/>',
        f'<circle cx="18.3" cy="11.3" r="0.9" fill="#7ED99A"/>',
        f'<rect x="6.5" y="14" width="11" height="7.5" rx="0.8" fill="{PAPER}" stroke="{GREY}" stroke-width="1"/>',
        f'<path d="M8.5 16.8h7M8.5 19h5" stroke="{BLUE}" stroke-width="1.1" stroke-linecap="round"/>',
    ])


def preview_pane():
    return svg(24, [
        f'<rect x="2.5" y="3.5" width="19" height="17" rx="1.6" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>',
        f'<path d="M2.5 5.1a1.6 1.6 0 0 1 1.6-1.6h15.8a1.6 1.6 0 0 1 1.6 1.6V6.5h-19z" fill="{BLUE}"/>',
        f'<path d="M5 9h14M5 11.5h14" stroke="{GREY}" stroke-width="1.2" stroke-linecap="round"/>',
        f'<path d="M3.1 13.8h17.8v5.1a1 1 0 0 1-1 1h-15.8a1 1 0 0 1-1-1z" fill="{BLUE_LIGHT}"/>',
        f'<path d="M2.5 13.8h19" stroke="{BLUE}" stroke-width="1.2"/>',
        f'<path d="M5 16.3h8M5 18.3h11" stroke="{BLUE_DARK}" stroke-width="1.1" stroke-linecap="round"/>',
    ])


# ---------------------------------------------------------------------------------------------
# View button icons (32x32)

def row(x, y, width, checked=False, line_colour=GREY):
    parts = [
        f'<rect x="{x}" y="{y}" width="3.4" height="3.4" rx="0.7" fill="{PAPER}" stroke="{INK}" stroke-width="1"/>',
        f'<path d="M{x + 5.6} {y + 1.7}h{width}" stroke="{line_colour}" stroke-width="1.8" stroke-linecap="round"/>',
    ]
    if checked:
        parts.append(
            f'<path d="M{x + 0.7} {y + 1.6}l1.1 1.1 2.4-2.7" fill="none" stroke="{GREEN}" stroke-width="1.3" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
        )
    return parts


def window_frame():
    return [
        f'<rect x="2.5" y="4.5" width="27" height="23" rx="2" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>',
        f'<path d="M2.5 6.5a2 2 0 0 1 2-2h23a2 2 0 0 1 2 2v1.8h-27z" fill="{BLUE}"/>',
    ]


def view_project():
    parts = window_frame()
    parts.append(f'<rect x="3.1" y="8.3" width="8.4" height="18.6" fill="{BLUE_LIGHT}"/>')
    parts.append(f'<path d="M11.5 8.3v19.2" stroke="{BLUE}" stroke-width="1"/>')
    for y in (10.5, 14.5, 18.5):
        parts.append(f'<rect x="4.6" y="{y}" width="5.4" height="2.6" rx="0.5" fill="{AMBER}"/>')
    parts.append(f'<rect x="4.6" y="10.5" width="5.4" height="2.6" rx="0.5" fill="{AMBER_DARK}"/>')
    for i, y in enumerate((10.3, 15.3, 20.3)):
        parts += row(13.6, y, 10.5, checked=(i == 0))
    return svg(32, parts)


def view_na_project():
    parts = []
    for y in (1.8, 11.8, 21.8):
        parts.append(f'<rect x="2.5" y="{y}" width="27" height="3.4" rx="1.1" fill="{AMBER}"/>')
        parts.append(f'<rect x="2.5" y="{y}" width="6" height="3.4" rx="1.1" fill="{AMBER_DARK}"/>')
        mid = y + 6.6
        parts.append(f'<path d="M9.5 {mid - 1.9}l3.3 1.9-3.3 1.9z" fill="{GREEN}" stroke="{GREEN}" '
                     f'stroke-width="1" stroke-linejoin="round"/>')
        parts.append(f'<path d="M15.5 {mid}h12.5" stroke="{INK}" stroke-width="1.9" stroke-linecap="round"/>')
    return svg(32, parts)


def view_by_project():
    parts = []
    for y, rows in ((2.0, (9.6, 14.0)), (18.5, (26.1,))):
        parts.append(f'<path d="M2.5 {y + 1.2}a1.2 1.2 0 0 1 1.2-1.2h3.2l1.4 1.4h2.3a1.2 1.2 0 0 1 1.2 1.2v3.4'
                     f'a1.2 1.2 0 0 1-1.2 1.2h-6.9a1.2 1.2 0 0 1-1.2-1.2z" fill="{AMBER}"/>')
        parts.append(f'<path d="M14 {y + 3.5}h15.5" stroke="{AMBER_DARK}" stroke-width="2.2" stroke-linecap="round"/>')
        for r in rows:
            parts += row(6.5, r, 17)
    return svg(32, parts)


def view_by_context():
    parts = [
        f'<ellipse cx="16" cy="27" rx="8" ry="2.5" fill="{GREY_LIGHT}"/>',
        f'<path d="M16 27.5c-1-1.8-9-10.4-9-16a9 9 0 0 1 18 0c0 5.6-8 14.2-9 16z" fill="{BLUE}" '
        f'stroke="{BLUE_DARK}" stroke-width="1.2" stroke-linejoin="round"/>',
        f'<circle cx="16" cy="11.5" r="4.6" fill="{PAPER}"/>',
        f'<circle cx="16" cy="11.5" r="2" fill="{BLUE_DARK}"/>',
    ]
    return svg(32, parts)


def view_by_importance():
    parts = []
    for y, colour, width in ((5, RED, 15), (14, AMBER, 12), (23, GREEN, 9)):
        parts.append(f'<circle cx="7" cy="{y + 2}" r="4" fill="{colour}"/>')
        parts.append(f'<path d="M14 {y + 2}h{width}" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>')
    parts.append(f'<path d="M7 4.6v2.6" stroke="{PAPER}" stroke-width="1.6" stroke-linecap="round"/>')
    parts.append(f'<circle cx="7" cy="9.1" r="0.9" fill="{PAPER}"/>')
    return svg(32, parts)


def view_by_duedate():
    parts = [
        f'<rect x="3.5" y="5.5" width="25" height="23" rx="2.2" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>',
        f'<path d="M3.5 7.7a2.2 2.2 0 0 1 2.2-2.2h20.6a2.2 2.2 0 0 1 2.2 2.2v4.3h-25z" fill="{RED}"/>',
        f'<path d="M10 3v5M22 3v5" stroke="{INK}" stroke-width="2.2" stroke-linecap="round"/>',
    ]
    for r, y in enumerate((15, 19.5, 24)):
        for c, x in enumerate((8, 13.3, 18.6, 23.9)):
            if (r, c) == (1, 2):
                parts.append(f'<rect x="{x - 2.4}" y="{y - 2.1}" width="4.8" height="4.2" rx="0.8" fill="{BLUE}"/>')
            else:
                parts.append(f'<rect x="{x - 1.6}" y="{y - 1.3}" width="3.2" height="2.6" rx="0.5" fill="{GREY}"/>')
    return svg(32, parts)


def person(cx, top, scale, fill, stroke):
    head_r = 4.2 * scale
    body = (
        f'<path d="M{cx - 8 * scale} {top + 20 * scale}a{8 * scale} {8 * scale} 0 0 1 {16 * scale} 0z" '
        f'fill="{fill}" stroke="{stroke}" stroke-width="1" stroke-linejoin="round"/>'
    )
    head = (
        f'<circle cx="{cx}" cy="{top + head_r}" r="{head_r}" fill="{fill}" stroke="{stroke}" stroke-width="1"/>'
    )
    return [body, head]


def view_by_assignee():
    parts = person(21.5, 4.5, 0.85, "#9DB7E6", BLUE)
    parts += person(12.5, 6.5, 1.05, BLUE, BLUE_DARK)
    return svg(32, parts)


def view_ungrouped():
    parts = [
        f'<rect x="2.5" y="4.5" width="27" height="23" rx="1.8" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>',
        f'<path d="M2.5 6.3a1.8 1.8 0 0 1 1.8-1.8h23.4a1.8 1.8 0 0 1 1.8 1.8v3.2h-27z" fill="{BLUE}"/>',
        f'<path d="M22.5 6l2 2.4 2-2.4z" fill="{PAPER}"/>',
    ]
    for i, y in enumerate((12.5, 16.5, 20.5, 24.5)):
        if i % 2:
            parts.append(f'<rect x="3.1" y="{y - 2}" width="25.8" height="4" fill="{GREY_LIGHT}"/>')
        parts.append(f'<path d="M5.5 {y}h7M15.5 {y}h5M23 {y}h3.5" stroke="{GREY}" stroke-width="1.6" '
                     f'stroke-linecap="round"/>')
    parts.append(f'<path d="M14 9.5v18M21.8 9.5v18" stroke="{GREY_LIGHT}" stroke-width="1"/>')
    return svg(32, parts)


def view_braindump():
    cloud = (
        "M9 20.5a5 5 0 0 1-0.6-9.9a6.5 6.5 0 0 1 12.2-2.3a5.2 5.2 0 0 1 6.6 4.9a4 4 0 0 1-1.2 7.3z"
    )
    parts = [
        f'<path d="{cloud}" fill="{PAPER}" stroke="{BLUE}" stroke-width="1.6" stroke-linejoin="round"/>',
        f'<path d="M10.5 12.5h11M10.5 16h8" stroke="{BLUE_DARK}" stroke-width="1.8" stroke-linecap="round"/>',
        f'<circle cx="8" cy="24.5" r="2.2" fill="{PAPER}" stroke="{BLUE}" stroke-width="1.4"/>',
        f'<circle cx="4.6" cy="28.2" r="1.4" fill="{PAPER}" stroke="{BLUE}" stroke-width="1.2"/>',
        f'<path d="M25.8 22l1.1 2.6 2.6 1.1-2.6 1.1-1.1 2.6-1.1-2.6-2.6-1.1 2.6-1.1z" fill="{AMBER}"/>',
    ]
    return svg(32, parts)


# ---------------------------------------------------------------------------------------------
# Dialog icons (24x24)

def info():
    return svg(24, [
        f'<circle cx="12" cy="12" r="10" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="1"/>',
        f'<circle cx="12" cy="7" r="1.6" fill="{PAPER}"/>',
        f'<path d="M10.2 10.5h2.6v6.8M10.2 17.3h4.2" fill="none" stroke="{PAPER}" stroke-width="2" '
        f'stroke-linecap="round" stroke-linejoin="round"/>',
    ])


def warning():
    return svg(24, [
        f'<path d="M10.3 3.6a2 2 0 0 1 3.4 0l8.4 14.6a2 2 0 0 1-1.7 3h-16.8a2 2 0 0 1-1.7-3z" fill="{AMBER}" '
        f'stroke="{AMBER_DARK}" stroke-width="1" stroke-linejoin="round"/>',
        f'<path d="M12 8.6v6" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>',
        f'<circle cx="12" cy="18" r="1.4" fill="{INK}"/>',
    ])


def question():
    return svg(24, [
        f'<circle cx="12" cy="12" r="10" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="1"/>',
        f'<path d="M8.9 9.2a3.1 3.1 0 1 1 4.5 2.8c-0.9 0.5-1.4 1.1-1.4 2.2v0.6" fill="none" stroke="{PAPER}" '
        f'stroke-width="2.3" stroke-linecap="round" stroke-linejoin="round"/>',
        f'<circle cx="12" cy="17.8" r="1.4" fill="{PAPER}"/>',
    ])


ICONS = {
    "app": app,
    "reminder": reminder,
    "notes": notes,
    "group_expanded": group_expanded,
    "group_collapsed": group_collapsed,
    "project_new": project_new,
    "project_rename": project_rename,
    "project_delete": project_delete,
    "task_new": task_new,
    "task_edit": task_edit,
    "task_delete": task_delete,
    "move_up": move_up,
    "move_down": move_down,
    "search": search,
    "alarms": alarms,
    "print": print_icon,
    "preview_pane": preview_pane,
    "view_project": view_project,
    "view_na_project": view_na_project,
    "view_by_project": view_by_project,
    "view_by_context": view_by_context,
    "view_by_importance": view_by_importance,
    "view_by_duedate": view_by_duedate,
    "view_by_assignee": view_by_assignee,
    "view_ungrouped": view_ungrouped,
    "view_braindump": view_braindump,
    "info": info,
    "warning": warning,
    "question": question,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(draw())
    print(f"wrote {len(ICONS)} icons to {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
