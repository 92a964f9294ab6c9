# SPDX-License-Identifier: MIT
"""Reads the running program's window through AT-SPI as a screen reader does, and plays it that
way: finds the coins, the price and the quit button by role and name, presses a coin through its
accessible action and reads the new total, then presses "Quitter".
Usage: atspi_e2e.py PID (run by run_atspi_e2e, on its display and bus)."""

import re
import sys
import time

import pyatspi

# Deadlines for what should happen soon; they only matter when something is broken.
PATIENCE_S = 30.0

COINS = ["pièce de 2 euros", "pièce de 1 euro", "pièce de 50 centimes", "pièce de 20 centimes",
         "pièce de 10 centimes"]
AMOUNT = re.compile(r"^\d+,\d\d €$")


class Failure(Exception):
    """A check failed."""


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe):
    """Polls `probe` until it returns a true value, which it returns; fails after PATIENCE_S."""
    deadline = time.monotonic() + PATIENCE_S
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(root, role, name):
    return pyatspi.findAllDescendants(
        root, lambda a: a is not None and a.getRole() == role and a.name == name)


def one(root, role, name):
    found = descendants(root, role, name)
    check(len(found) == 1, f"{len(found)} controls {role} named {name!r}, not 1")
    return found[0]


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{accessible.name!r} offers {names}, no Press")
    action.doAction(names.index("Press"))


def run(pid):
    app = wait_for("the program in the AT-SPI registry", lambda: application(pid))
    window = wait_for("the main window",
                      lambda: next((w for w in app if w is not None and w.name == "Zevovod"),
                                   None))

    def both_rows(name):
        found = descendants(window, pyatspi.ROLE_PUSH_BUTTON, name)
        return found if len(found) == 2 else None

    coins = {}
    for name in COINS:
        found = wait_for(f"two coins named {name!r}", lambda: both_rows(name))
        shown = [c for c in found if showing(c)]
        check(len(shown) == 1, f"{len(shown)} coins {name!r} showing at level 1, not 1")
        coins[name] = shown[0]

    price = one(window, pyatspi.ROLE_LABEL, "prix à payer")
    check(AMOUNT.match(text_of(price)), f"the price reads {text_of(price)!r}")
    quit_button = one(window, pyatspi.ROLE_PUSH_BUTTON, "Quitter")
    total = one(window, pyatspi.ROLE_TEXT, "total payé")
    check(text_of(total) == "", f"the total reads {text_of(total)!r} before any coin")

    coin = coins["pièce de 10 centimes"]
    press(coin)
    wait_for("the total to read 0,10 €", lambda: text_of(total) == "0,10 €")
    wait_for("the coin to leave the purse", lambda: not showing(coin))
    print(f"price {text_of(price)!r}; pressed {coin.name!r}; total now 0,10 €")

    press(quit_button)


def main():
    try:
        run(int(sys.argv[1]))
    except Failure as failure:
        print(f"atspi_e2e: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
