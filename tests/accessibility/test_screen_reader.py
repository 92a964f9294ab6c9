# SPDX-License-Identifier: MIT
"""The exercise heard through a real screen reader, end to end: Orca on a private desktop, speaking
French through speech-dispatcher and espeak-ng. A sighted helper plays a table of steps, clicking
with XTest and reading the price and the coins through AT-SPI; after each action, the text the
speech engine received must hold what the child should hear, once, within a few seconds, and a
verdict must not be cut short by the program's next announcement. Orca's flat review must list
exactly the coins on screen, Tab must enter the open level panel on the checked level, and the
program must write nothing on its standard output or error.

    test_screen_reader.py PROGRAM
"""

import os
import re
import time

from harness import PATIENCE_S, Inconclusive, centre, check, run_test, wait_for
from purse import (EXERCISE_LENGTH, LEVEL_OPTIONS, NIVEAU_LABEL, VALUES, coin_centre, payment,
                   value)
from screen_reader_session import SPEECH_S, ScreenReaderSession
from speech_service import spoken_amount

NAMES = ["pièce de 2 euros", "pièce de 1 euro", "pièce de 50 centimes", "pièce de 20 centimes",
         "pièce de 10 centimes"]
ROWS = ["Porte-monnaie, première rangée.", "Porte-monnaie, deuxième rangée."]
FERMER_LABEL = (452, 168, 37, 17)  # Label9
# "Essaie autrement." stays this long, with nothing more to say.
OVERSHOOT_PAUSE_S = 3.0
# Payments made to reach a price that allows a step; the price table holds many that do.
ATTEMPTS = 10
AMOUNT = re.compile(r"^(\d+),(\d\d) €$")


class Desktop:
    """The running program as a screen reader reads it, through AT-SPI."""

    def __init__(self, session):
        os.environ.update(session.atspi_environment())
        import pyatspi  # connects to the session's accessibility bus
        self.atspi = pyatspi
        pid = session.process.pid
        app = wait_for("the program in the AT-SPI registry", lambda: next(
            (a for a in pyatspi.Registry.getDesktop(0) if a is not None
             and a.get_process_id() == pid), None))
        self.window = wait_for("the main window", lambda: next(
            (w for w in app if w is not None and w.name == "Zevovod"), None))
        self.price_label = self._one(pyatspi.ROLE_LABEL, "prix à payer")
        self.total_box = self._one(pyatspi.ROLE_TEXT, "total payé")
        coins = pyatspi.findAllDescendants(
            self.window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name in NAMES)
        check(len(coins) == 2 * len(VALUES), f"{len(coins)} coins in the window")
        # In the purse's order: the first row left to right, then the second.
        place = lambda coin: (ROWS.index(coin.description), NAMES.index(coin.name))
        self.coins = sorted(coins, key=place)

    def _one(self, role, name):
        found = self.atspi.findAllDescendants(
            self.window, lambda a: a.getRole() == role and a.name == name)
        check(len(found) == 1, f"{len(found)} controls named {name!r}")
        return found[0]

    @staticmethod
    def _text(accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def price(self):
        """The price shown, in cents, or None while none is."""
        match = AMOUNT.match(self._text(self.price_label))
        return int(match[1]) * 100 + int(match[2]) if match else None

    def total(self):
        return self._text(self.total_box)

    def showing(self, index):
        return self.coins[index].getState().contains(self.atspi.STATE_SHOWING)


class Play:
    """The helper at the window: what it does, and what the child should hear after it."""

    def __init__(self, session):
        self.session = session
        session.start()
        self.window = session.main_window()
        self.desktop = Desktop(session)
        self.level = 1
        self.successes = 0
        self.total = 0
        self.given = set()
        self.price = wait_for("a price", self.desktop.price)
        self.heard = []  # what the steps expected and heard, for the log

    # ---- Hearing.

    def mark(self):
        return len(self.session.spoken())

    def expect(self, since, words, timeout=SPEECH_S):
        """Waits for `words` to be spoken after `since` and returns the utterance."""
        utterance = self.session.wait_for_speech(since, words, timeout)
        self.heard.append(utterance.text)
        return utterance

    def check_said_once(self, since, words):
        said = [u.text for u in self.session.spoken()[since:] if words in u.text]
        check(len(said) == 1, f"{words!r} was spoken {len(said)} times: {said}")

    # ---- The purse.

    def coins_in_purse(self):
        return [i for i in range(self.level * len(VALUES)) if i not in self.given]

    def payment(self):
        """The coins of the purse that pay the rest of the price, the largest first."""
        coins = payment(self.price - self.total, self.coins_in_purse())
        check(coins is not None, f"the purse cannot pay {self.price - self.total} cents")
        return coins

    def click_coins(self, indices):
        """Clicks the coins at once, as fast as a hand can."""
        command = []
        for index in indices:
            x, y = coin_centre(index)
            command += ["mousemove", "--window", self.window, str(x), str(y), "click", "1"]
            self.given.add(index)
            self.total += value(index)
        check(self.session.tool("xdotool", *command) is not None, "xdotool could not click")

    def give(self, index):
        """Clicks coin `index` and checks what is said: the new total, or the verdict and, after
        a correct payment, the next price once the verdict's pause is over."""
        since = self.mark()
        self.click_coins([index])
        if self.total < self.price - 5:
            total = f"Tu as {spoken_amount(self.total)}"
            self.expect(since, total)
            self.check_said_once(since, total)
        elif self.total == self.price:
            self.successes += 1
            if self.successes == EXERCISE_LENGTH:
                self.expect(since, "Bravo ! Tu as terminé l'exercice.")
                self.check_said_once(since, "Tu as terminé l'exercice.")
                return
            verdict = self.expect(since, f"Bravo ! {self.successes} sur {EXERCISE_LENGTH}")
            self.next_price(since, verdict)
            self.check_said_once(since, verdict.text)
        else:
            verdict = self.expect(since, "Essaie autrement.")
            self.check_said_once(since, verdict.text)
            wait_for("the full purse back after the pause", lambda: self.desktop.total() == ""
                     and all(self.desktop.showing(i) for i in range(self.level * len(VALUES))))
            self.given.clear()
            self.total = 0
            self.check_nothing_after(verdict, OVERSHOOT_PAUSE_S)

    def next_price(self, since, verdict):
        """Checks the announcement of the price drawn after a correct payment: said once, and
        nothing said between it and the verdict."""
        announcement = self.expect(since, "payer ")
        self.price = wait_for("the next price", self.desktop.price)
        self.given.clear()
        self.total = 0
        said = f"payer {spoken_amount(self.price)}"
        check(announcement.text.endswith(said) or announcement.text.endswith(said + "."),
              f"{announcement.text!r} does not end with {said!r}")
        self.check_said_once(since, said)
        between = [u.text for u in self.session.spoken()[since:]
                   if verdict.when < u.when < announcement.when]
        check(not between, f"{between} said between {verdict.text!r} and the next price")

    def check_nothing_after(self, verdict, pause):
        """Checks that nothing more was said in the verdict's pause and just after it."""
        time.sleep(max(0.0, verdict.when + pause + 0.5 - time.time()))
        after = [u.text for u in self.session.spoken() if u.when > verdict.when]
        check(not after, f"{after} said after {verdict.text!r}")

    def pay(self):
        for index in self.payment():
            self.give(index)

    def until_price(self, allows, what):
        """Pays exactly until the price allows a step."""
        for _ in range(ATTEMPTS):
            if allows():
                return
            self.pay()
        raise Inconclusive(f"no price in {ATTEMPTS} allowed {what}")

    # ---- The level panel.

    def click_label(self, box):
        self.session.click(self.window, centre(box))

    def choose_level(self, level):
        since = self.mark()
        self.click_label(LEVEL_OPTIONS[level - 1])
        self.level = level
        self.successes = 0
        self.given.clear()
        self.total = 0
        announcement = self.expect(since, f"Niveau {level}. Clique sur les pièces")
        self.price = wait_for("the new level's price", self.desktop.price)
        said = f"Niveau {level}. Clique sur les pièces qu'il te faut pour payer " \
               f"{spoken_amount(self.price)}"
        check(announcement.text.startswith(said), f"{announcement.text!r} is not {said!r}")
        self.check_said_once(since, said)

    def toggle_panel(self, box, words):
        since = self.mark()
        self.click_label(box)
        self.expect(since, words)
        self.check_said_once(since, words)

    def tab_into_panel(self):
        """Presses Tab until Orca says a focus in the level panel, and returns what it said."""
        since = self.mark()
        for _ in range(4):
            said = self.mark()
            self.session.press("Tab")
            wait_for("Orca to say the new focus", lambda: len(self.session.spoken()) > said,
                     timeout=SPEECH_S)
            time.sleep(0.5)  # the rest of what it says about the focus
            option = next((u.text for u in self.session.spoken()[since:]
                           if u.text.startswith("Niveau")), None)
            if option:
                self.heard.append(option)
                return option
        check(False, "four Tabs never reached the level panel")

    # ---- Flat review.

    def flat_review(self):
        """The lines Orca's flat review reads, from the focus up to the title band."""
        lines = []
        since = self.mark()
        self.session.press("KP_Up")  # the line of the focus
        for _ in range(12):
            # Orca reads the whole window for its first line, slowly on a loaded machine.
            wait_for("a line of the flat review", lambda: len(self.session.spoken()) > since,
                     timeout=PATIENCE_S)
            lines.append(self.session.spoken()[since].text)
            if "Zevovod" in lines[-1]:
                break
            since = self.mark()
            self.session.press("KP_Home")  # the line above
        self.session.press("KP_Subtract")  # leaves the flat review
        self.heard.extend(lines)
        return lines

    def check_flat_review(self, message=None):
        """Checks that the flat review lists exactly the coins on the screen, row by row, and
        reads the price, the level and `message` themselves rather than their names."""
        lines = self.flat_review()
        rows = [line for line in lines if "pièce de" in line]
        wanted = []
        for row in range(self.level):
            names = [NAMES[i % len(VALUES)] for i in range(row * len(VALUES),
                                                            (row + 1) * len(VALUES))
                     if self.desktop.showing(i)]
            if names:
                wanted.append(" ".join(names))
        check(sorted(rows) == sorted(wanted),
              f"the flat review lists the coins {rows}, the screen shows {wanted}")
        # Speech engines may space the decimal comma out.
        euros, cents = divmod(self.price, 100)
        price = re.compile(rf"\b{euros} ?, ?{cents:02d}\b")
        check(any(price.search(line) for line in lines) and
              not any("prix à payer" in line for line in lines),
              f"the flat review does not read the price {self.price} cents: {lines}")
        check(any(f"niveau {self.level}" in line for line in lines),
              f"the flat review does not read the level {self.level}: {lines}")
        if message:
            check(any(message in line for line in lines),
                  f"the flat review does not read the message {message!r}: {lines}")


# ---- The steps: each acts as a sighted helper would and checks what the child hears.

def start(play):
    # Orca first meets the program and says its window and focus.
    play.expect(0, f"Clique sur les pièces qu'il te faut pour payer {spoken_amount(play.price)}",
                timeout=PATIENCE_S)


def one_coin(play):
    """The smallest coin of an exact payment of two coins or more."""
    play.until_price(lambda: len(play.payment()) >= 2, "one coin without a verdict")
    play.give(play.payment()[-1])


def exact_payment(play):
    play.pay()


def overpayment(play):
    play.until_price(lambda: play.price < 200, "the 2 euro coin to pay too much")
    play.give(0)


def burst(play):
    """Three coins of a payment of four or more in a quick burst: the total after the last is
    said, and no stale one after it."""
    play.until_price(lambda: len(play.payment()) >= 4, "three coins without a verdict")
    since = play.mark()
    play.click_coins(play.payment()[-3:])
    final = f"Tu as {spoken_amount(play.total)}"
    play.expect(since, final)
    time.sleep(1.0)
    totals = [u.text for u in play.session.spoken()[since:] if u.text.startswith("Tu as")]
    check(totals[-1].startswith(final), f"after the burst, the last total said was {totals}")
    play.check_said_once(since, final)
    play.pay()


def flat_review(play):
    play.check_flat_review()


def level_panel(play):
    play.toggle_panel(NIVEAU_LABEL, "Choix du niveau ouvert.")
    option = play.tab_into_panel()
    check(option.startswith(f"Niveau {play.level}"),
          f"Tab entered the panel on {option!r}, not on the checked level {play.level}")
    play.toggle_panel(FERMER_LABEL, "Choix du niveau fermé.")


def level_change(play):
    play.toggle_panel(NIVEAU_LABEL, "Choix du niveau ouvert.")
    play.choose_level(2)


def second_row_coin(play):
    play.give(len(VALUES))
    play.check_flat_review()


def twenty_payments(play):
    while play.successes < EXERCISE_LENGTH:
        play.pay()
    play.check_flat_review(message="Tu as terminé l'exercice.")


STEPS = [
    ("start", start),
    ("one coin", one_coin),
    ("an exact payment", exact_payment),
    ("an overpayment", overpayment),
    ("a burst of clicks", burst),
    ("flat review at level 1 after payments and refills", flat_review),
    ("the level panel, with Tab onto the checked level", level_panel),
    ("a level change", level_change),
    ("Tab onto the checked level 2", level_panel),
    ("flat review at level 2", flat_review),
    ("a coin of the second row, then flat review", second_row_coin),
    ("twenty payments to the end, then flat review", twenty_payments),
]


def main(program):
    with ScreenReaderSession(program) as session:
        play = Play(session)
        for name, step in STEPS:
            first = len(play.heard)
            orca_log = session.orca_log_size()
            step(play)
            print(f"{name}: {play.heard[first:]}\n    Orca said: {session.orca_said(orca_log)}",
                  flush=True)
        session.quit(play.window)
        output = session.output().strip()
        check(not output, f"the program wrote:\n{output}")


if __name__ == "__main__":
    run_test(main)
