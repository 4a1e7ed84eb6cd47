#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader such as Orca does: finds every
control by its accessible name and role, runs "hallo" through the four stages with one overtyped
character, reads the statistics line's text, checks that the desktop heard of the changes of
the statistics line, the stage button's caption and the hints (also the one a typed umlaut
brings beside the input box), and zooms the window by its keys."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = 'korvalin'
STATUS_AFTER_ONE_CORRECTION = ('Es wurde 1-mal ein Fehler und 0-mal zwei Fehler korrigiert. '
                               'Es traten 0-mal mehr als zwei Fehler auf.')
HINT = 'Hier k\u00f6nnen Fehler durch Ersetzen von Buchstaben eingebaut werden'
UMLAUT_HINT = '\u00c4 gibt es im Alphabet nicht: AE schreiben'

# Every control: its role, its accessible name, and whether it must carry a description.
CONTROLS = [
    (pyatspi.ROLE_MENU_BAR, 'Men\u00fc', False),
    (pyatspi.ROLE_MENU_ITEM, 'Hilfe', False),
    (pyatspi.ROLE_MENU_ITEM, 'Info', False),
    (pyatspi.ROLE_MENU_ITEM, 'Beenden', False),
    (pyatspi.ROLE_TEXT, 'Eingabe', True),
    (pyatspi.ROLE_TEXT, 'Codierung', True),
    (pyatspi.ROLE_TEXT, 'Interleaving', True),
    (pyatspi.ROLE_TEXT, 'Re-Interleaving', True),
    (pyatspi.ROLE_TEXT, 'Ausgabe', True),
    (pyatspi.ROLE_TEXT, 'Statistik', True),
    (pyatspi.ROLE_TEXT, 'Legende', True),
    (pyatspi.ROLE_PUSH_BUTTON, 'Codieren', True),
    (pyatspi.ROLE_PUSH_BUTTON, 'L\u00f6schen', True),
    (pyatspi.ROLE_PANEL, 'Code', True),
    (pyatspi.ROLE_RADIO_BUTTON, '1-Fehler-Korrektur', True),
    (pyatspi.ROLE_RADIO_BUTTON, '2-Fehler-Korrektur', True),
    (pyatspi.ROLE_LABEL, 'Eingabe', False),
    (pyatspi.ROLE_LABEL, 'Codierung', False),
    (pyatspi.ROLE_LABEL, 'Interleaving', False),
    (pyatspi.ROLE_LABEL, 'Re-Interleaving', False),
    (pyatspi.ROLE_LABEL, 'Ausgabe', False),
    (pyatspi.ROLE_LABEL, HINT, True),
]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print('FAIL:', message)


def pump(seconds):
    """Lets the desktop's events arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def settle(read, expected, seconds=10):
    """Reads until the value is the expected one or the time is up (a loaded machine may take
    its time), and returns what it read last."""
    end = time.monotonic() + seconds
    value = read()
    while value != expected and time.monotonic() < end:
        pump(0.1)
        value = read()
    return value


def wait_until(read, seconds=10):
    """Reads until the value is something (a window, a list), and returns what it read last."""
    end = time.monotonic() + seconds
    value = read()
    while not value and time.monotonic() < end:
        pump(0.1)
        value = read()
    return value


def find_program():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(150):
        for app in desktop:
            if app is not None and app.name == PROGRAM:
                return app
        time.sleep(0.2)
    sys.exit(f'{PROGRAM} did not appear on the accessibility bus')


def find(root, role, name):
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role and node.name == name)


def name_of(node):
    """The name as it is now: libatspi keeps names it has read in a cache."""
    node.clear_cache()
    return node.name


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check('Press' in names, f'the stage button offers the action Press (offers {names})')
    action.doAction(names.index('Press'))


heard = []


def listen(event):
    try:
        heard.append((event.type, event.source.getRole(), event.source.name))
    except Exception:  # the source may be gone already
        pass


def heard_of(kind, role, name):
    return any(e[0].startswith(kind) and e[1] == role and e[2] == name for e in heard)


# The Rechenweg window's controls below its frame: role and name.
RECHENWEG_CONTROLS = [
    (pyatspi.ROLE_PUSH_BUTTON, 'Voriges Wort'),
    (pyatspi.ROLE_PUSH_BUTTON, 'N\u00e4chstes Wort'),
    (pyatspi.ROLE_CHECK_BOX, 'Codierung'),
    (pyatspi.ROLE_CHECK_BOX, 'Decodierung'),
    (pyatspi.ROLE_PUSH_BUTTON, 'Kopieren'),
    (pyatspi.ROLE_PUSH_BUTTON, 'Drucken'),
    (pyatspi.ROLE_PUSH_BUTTON, 'Als PDF speichern'),
    (pyatspi.ROLE_PUSH_BUTTON, 'Schlie\u00dfen'),
    (pyatspi.ROLE_CHECK_BOX, 'Selbst rechnen'),
]


def check_rechenweg(app):
    """F2 opens the Rechenweg; its controls are found by name and role, its text is read and the
    overtyped word has a syndrome other than 0; Esc closes it."""
    subprocess.run(['xdotool', 'key', 'F2'], check=True)

    def frame():
        for node in app:
            if node is not None and node.getRole() == pyatspi.ROLE_FRAME and \
                    name_of(node).startswith('Rechenweg: Decodierung von Codewort '):
                return node
        return None

    window = wait_until(frame)
    check(window is not None, 'F2 opens a window named "Rechenweg: Decodierung von Codewort n"')
    if window is None:
        return
    check('Esc' in window.description, 'the Rechenweg window describes its keys')
    for role, name in RECHENWEG_CONTROLS:
        node = find(window, role, name)
        check(node is not None, f'a {pyatspi.Role(role)} named {name!r} in the Rechenweg')
        if node is not None:
            check('Alt+' in node.description, f'{name!r} describes its key')
    view = find(window, pyatspi.ROLE_LABEL, 'Rechenweg')  # read-only text, as Qt offers it
    check(view is not None and view.description != '', 'the Rechenweg text, described')
    if view is None:
        return

    def syndromes():
        return [int(v) for v in re.findall(r'also S\d = (\d+)', text_of(view))]

    # "HALLO" is one word of the double-error code, with four syndromes; the overtyped
    # character makes at least one of them other than 0.
    check(name_of(window) == 'Rechenweg: Decodierung von Codewort 1', 'F2 shows the only word')
    read = wait_until(syndromes)
    print(f'syndromes read through the desktop: {read}')
    check(len(read) == 4 and any(v != 0 for v in read),
          'four syndrome lines, not all 0, for the overtyped word')
    subprocess.run(['xdotool', 'key', 'Escape'], check=True)
    check(settle(lambda: window.getState().contains(pyatspi.STATE_SHOWING), False) is False,
          'the Rechenweg closes with Esc')
    # Without a window manager the keyboard does not go back to the main window by itself.
    main_window = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Korvalin '],
                                 check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', main_window], check=True)


def check_umlaut_hint(app):
    """A typed umlaut is refused with a hint beside the input box, which the desktop hears of as
    the label's new name and as the input box's new description; the next letter takes it away."""
    subprocess.run(['xdotool', 'key', 'adiaeresis'], check=True)
    hint = wait_until(lambda: find(app, pyatspi.ROLE_LABEL, UMLAUT_HINT))
    check(hint is not None and hint.getState().contains(pyatspi.STATE_SHOWING),
          'a typed \u00e4 shows the hint beside the input box')
    input_box = find(app, pyatspi.ROLE_TEXT, 'Eingabe')
    check(settle(lambda: heard_of('object:property-change:accessible-description',
                                  pyatspi.ROLE_TEXT, 'Eingabe'), True),
          'the desktop heard of the input box\'s description with the hint')
    check(heard_of('object:property-change:accessible-name', pyatspi.ROLE_LABEL, UMLAUT_HINT),
          'the desktop heard of the hint\'s name')
    input_box.clear_cache()
    check(input_box.description.endswith(UMLAUT_HINT), 'the input box\'s description ends with '
          f'the hint: {input_box.description!r}')
    check(text_of(input_box) == '', 'the umlaut itself is refused')
    # The first letter of "hallo" will take it away.
    if hint is not None:
        subprocess.run(['xdotool', 'type', 'h'], check=True)
        check(settle(lambda: hint.getState().contains(pyatspi.STATE_SHOWING), False) is False,
              'the next letter takes the hint away')
        subprocess.run(['xdotool', 'key', 'BackSpace'], check=True)


def main():
    app = find_program()
    window = find(app, pyatspi.ROLE_FRAME, None) or app[0]
    check(window.name.startswith('Korvalin ('), f'the window is named by its title: {window.name!r}')
    check('F6' in window.description, 'the window describes its keys')

    for role, name, described in CONTROLS:
        node = find(app, role, name)
        check(node is not None, f'a {pyatspi.Role(role)} named {name!r}')
        if node is not None and described:
            check(node.description != '', f'{name!r} has a description')

    pyatspi.Registry.registerEventListener(
        listen, 'object:property-change:accessible-name',
        'object:property-change:accessible-description', 'object:text-changed',
        'object:state-changed:showing')
    pump(0.3)
    check_umlaut_hint(app)

    button = find(app, pyatspi.ROLE_PUSH_BUTTON, 'Codieren')
    status = find(app, pyatspi.ROLE_TEXT, 'Statistik')
    if button is None or status is None:
        sys.exit('\n'.join(failures))

    # The input box has the focus at start; real key events go to it.
    subprocess.run(['xdotool', 'type', '--delay', '50', 'hallo'], check=True)
    input_box = find(app, pyatspi.ROLE_TEXT, 'Eingabe')
    check(settle(lambda: text_of(input_box), 'HALLO') == 'HALLO', 'the input reads HALLO')
    expected_captions = ['Interleaving', 'Interleaving retour', 'Decodieren', 'Codieren']
    captions = []
    for step in range(4):
        if step == 2:
            # The interleaved box has the focus now: overtype the A (position 6) with Z.
            subprocess.run(['xdotool', 'key', '--delay', '50'] + ['Right'] * 5, check=True)
            subprocess.run(['xdotool', 'type', 'z'], check=True)
            pump(0.3)
        press(button)
        captions.append(settle(lambda: name_of(button), expected_captions[step]))
        if step == 1:
            hint = find(app, pyatspi.ROLE_LABEL, HINT)
            check(hint is not None and hint.getState().contains(pyatspi.STATE_SHOWING),
                  'the hint is showing in the overtype stage')
    check(captions == expected_captions,
          f'the stage button is read with its captions: {captions}')
    output_box = find(app, pyatspi.ROLE_TEXT, 'Ausgabe')
    check(settle(lambda: text_of(output_box), 'HALLO') == 'HALLO', 'the output reads HALLO')
    line = settle(lambda: text_of(status), STATUS_AFTER_ONE_CORRECTION)
    print(f'statistics line: {line!r}')
    check(line == STATUS_AFTER_ONE_CORRECTION, 'the statistics line names one correction')

    check_rechenweg(app)

    # The zoom keys, as a real keyboard sends them (Ctrl++ needs Shift on this keyboard, the
    # keypad's plus does not).
    def size():
        extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (extents.width, extents.height)

    expected_sizes = [(910, 830), (1092, 996), (910, 830), (728, 664), (910, 830)]
    sizes = []
    # The last Ctrl++ leaves 125 % for the next start.
    for keys, expected in zip(('ctrl+plus', 'ctrl+KP_Add', 'ctrl+minus', 'ctrl+0', 'ctrl+plus'),
                              expected_sizes):
        subprocess.run(['xdotool', 'key', keys], check=True)
        sizes.append(settle(size, expected))
    check(sizes == expected_sizes, f'the zoom keys size the window: {sizes}')

    settle(lambda: heard_of('object:state-changed:showing', pyatspi.ROLE_LABEL, HINT), True)
    check(heard_of('object:property-change:accessible-name', pyatspi.ROLE_PUSH_BUTTON,
                   'Interleaving'), 'the desktop heard of the stage button\'s new caption')
    check(heard_of('object:text-changed', pyatspi.ROLE_TEXT, 'Statistik'),
          'the desktop heard of the new statistics line')
    check(heard_of('object:state-changed:showing', pyatspi.ROLE_LABEL, HINT),
          'the desktop heard of the hint appearing')
    if failures:
        print('\n'.join(sorted(set(e[0] + ' ' + str(e[2]) for e in heard))))
        sys.exit(f'{len(failures)} failed')
    quit_item = find(app, pyatspi.ROLE_MENU_ITEM, 'Beenden')
    action = quit_item.queryAction()
    action.doAction(0)
    print('passed')


def after_restart():
    """The zoom of the last start applies at the next."""
    app = find_program()
    window = find(app, pyatspi.ROLE_FRAME, None) or app[0]

    def size():
        extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (extents.width, extents.height)

    kept = settle(size, (910, 830))
    check(kept == (910, 830), f'the next start keeps the zoom of 125 %: {kept}')
    if failures:
        sys.exit(f'{len(failures)} failed')
    print('passed after the restart')


if sys.argv[1:] == ['--after-restart']:
    after_restart()
else:
    main()
