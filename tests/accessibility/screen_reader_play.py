# SPDX-License-Identifier: MIT
"""What the screen reader tests share: the purse and its amounts as the child hears them, the
running program read through AT-SPI as a screen reader reads it, and a player who gives coins and
checks what is said after each one, whatever gives them (clicks or keys)."""

import os
import re
import time

from harness import PATIENCE_S, Inconclusive, check, wait_for
from purse import EXERCISE_LENGTH, VALUES, payment, value
from screen_reader_session import SPEECH_S
from speech_service import spoken_amount

# The coins of a row from left to right as a screen reader names them; the second row repeats
# them.
NAMES = ["pièce de 2 euros", "pièce de 1 euro", "pièce de 50 centimes", "pièce de 20 centimes",
         "pièce de 10 centimes"]
ROWS = ["Porte-monnaie, première rangée.", "Porte-monnaie, deuxième rangée."]
FINISHED = "Bravo ! Tu as terminé l'exercice."
PAY = "Clique sur les pièces qu'il te faut pour payer"
# "Essaie autrement." stays this long, with nothing more to say.
OVERSHOOT_PAUSE_S = 3.0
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


class Player:
    """The helper at the window: the purse as it stands, and what the child should hear after
    each coin given. Subclasses give coins their way, in `give(index)`."""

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

    def check_nothing_after(self, verdict, pause):
        """Checks that nothing more was said in the verdict's pause and just after it."""
        time.sleep(max(0.0, verdict.when + pause + 0.5 - time.time()))
        after = [u.text for u in self.session.spoken() if u.when > verdict.when]
        check(not after, f"{after} said after {verdict.text!r}")

    # ---- The purse.

    def coins_in_purse(self):
        return [i for i in range(self.level * len(VALUES)) if i not in self.given]

    def payment(self):
        """The coins of the purse that pay the rest of the price, the largest first."""
        coins = payment(self.price - self.total, self.coins_in_purse())
        check(coins is not None, f"the purse cannot pay {self.price - self.total} cents")
        return coins

    def pay(self):
        for index in self.payment():
            self.give(index)

    def until_price(self, allows, what):
        """Pays exactly until the price allows a step, short of the exercise's last price: as
        prices are not drawn twice, the few that allow a step come up sooner or later."""
        attempts = EXERCISE_LENGTH - 1 - self.successes
        for _ in range(attempts):
            if allows():
                return
            self.pay()
        if not allows():
            raise Inconclusive(f"no price in {attempts} allowed {what}")

    def take(self, index):
        """Counts coin `index` as given."""
        self.given.add(index)
        self.total += value(index)

    def hear_outcome(self, since):
        """Checks what is said once the last coin taken was given: the new total, or the
        verdict and, after a correct payment, the next price once the verdict's pause is over.
        Returns the utterance of the total or the verdict."""
        if self.total < self.price - 5:
            total = f"Tu as {spoken_amount(self.total)}"
            utterance = self.expect(since, total)
            self.check_said_once(since, total)
            return utterance
        if self.total == self.price:
            self.successes += 1
            if self.successes == EXERCISE_LENGTH:
                verdict = self.expect(since, FINISHED)
                self.check_said_once(since, "Tu as terminé l'exercice.")
                return verdict
            verdict = self.expect(since, f"Bravo ! {self.successes} sur {EXERCISE_LENGTH}")
            self.next_price(since, verdict)
            self.check_said_once(since, verdict.text)
            return verdict
        verdict = self.expect(since, "Essaie autrement.")
        self.check_said_once(since, verdict.text)
        wait_for("the full purse back after the pause", lambda: self.desktop.total() == ""
                 and all(self.desktop.showing(i) for i in range(self.level * len(VALUES))))
        self.given.clear()
        self.total = 0
        self.check_nothing_after(verdict, OVERSHOOT_PAUSE_S)
        return verdict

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

    def level_chosen(self, level, since):
        """Checks the announcement of a level chosen and of its first price."""
        self.level = level
        self.successes = 0
        self.given.clear()
        self.total = 0
        announcement = self.expect(since, f"Niveau {level}. {PAY}")
        self.price = wait_for("the new level's price", self.desktop.price)
        said = f"Niveau {level}. {PAY} {spoken_amount(self.price)}"
        check(announcement.text.startswith(said), f"{announcement.text!r} is not {said!r}")
        self.check_said_once(since, said)


def start(play):
    """Orca first meets the program and says its window and focus, then the price."""
    play.expect(0, f"{PAY} {spoken_amount(play.price)}", timeout=PATIENCE_S)


def run_steps(play, steps):
    """Plays `steps`, (name, step) pairs, and logs what each heard and what Orca said."""
    for name, step in steps:
        first = len(play.heard)
        orca_log = play.session.orca_log_size()
        step(play)
        print(f"{name}: {play.heard[first:]}\n    Orca said: {play.session.orca_said(orca_log)}",
              flush=True)
