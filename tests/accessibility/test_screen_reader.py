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

import re
import time

from harness import PATIENCE_S, centre, check, run_test, wait_for
from purse import LEVEL_OPTIONS, NIVEAU_LABEL, coin_centre
from screen_reader_play import (EXERCISE_LENGTH, FINISHED, NAMES, VALUES, Player, run_steps,
                                spoken_amount, start)
from screen_reader_session import SPEECH_S, ScreenReaderSession

FERMER_LABEL = (452, 168, 37, 17)  # Label9
# What Orca says as it leaves its flat review (Orca 43 and 48 alike).
LEAVING_FLAT_REVIEW = "Désactivation du curseur de balayage."
# The keyboard stops before the open level panel's: the quit button, the coins, "Niveau",
# "Info", the total and the score.
STOPS_BEFORE_PANEL = 1 + 2 * len(VALUES) + 4
# How Orca begins to say each keyboard stop, the level options' "Niveau 1" and "Niveau 2" among
# them, as the focus reaches it.
STOPS = (*NAMES, "Quitter", "choisir le niveau", "Info", "total payé", "score", "Niveau ",
         "Fermer")


class Play(Player):
    """The sighted helper, who clicks."""

    def click_coins(self, indices):
        """Clicks the coins one after the other, as quickly as a hand can."""
        for index in indices:
            self.session.held_click(self.window, coin_centre(index))
            self.take(index)

    def give(self, index):
        """Clicks coin `index` and checks what is said."""
        since = self.mark()
        self.click_coins([index])
        self.hear_outcome(since)

    # ---- The level panel.

    def click_label(self, box):
        self.session.held_click(self.window, centre(box))

    def choose_level(self, level):
        since = self.mark()
        self.click_label(LEVEL_OPTIONS[level - 1])
        self.level_chosen(level, since)

    def toggle_panel(self, box, words):
        since = self.mark()
        self.click_label(box)
        self.expect(since, words)
        self.check_said_once(since, words)

    def tab_into_panel(self):
        """Presses Tab until Orca says a focus in the level panel, and returns what it said.
        After each Tab, waits for Orca to say the control reached, which may come after what it
        says of the control left (the score box's text unselected)."""
        for _ in range(STOPS_BEFORE_PANEL):
            since = self.mark()
            self.session.press("Tab")
            reached = wait_for("Orca to say the new focus", lambda: next(
                (u.text for u in self.session.spoken()[since:] if u.text.startswith(STOPS)),
                None), timeout=SPEECH_S)
            if reached.startswith("Niveau"):
                self.heard.append(reached)
                return reached
        check(False, f"{STOPS_BEFORE_PANEL} Tabs never reached the level panel")

    # ---- Flat review.

    def flat_review(self):
        """The lines Orca's flat review reads, from the bottom of the window up to the title
        band."""
        lines = []
        since = self.mark()
        self.session.press("Insert+KP_Page_Up")  # the bottom line
        for _ in range(12):
            # Orca reads the whole window for its first line, slowly on a loaded machine.
            wait_for("a line of the flat review", lambda: len(self.session.spoken()) > since,
                     timeout=PATIENCE_S)
            lines.append(self.session.spoken()[since].text)
            if "Zevovod" in lines[-1]:
                break
            since = self.mark()
            self.session.press("KP_Home")  # the line above
        # Leaves the flat review, which Orca takes a while to do on a loaded machine: a click
        # sent meanwhile would come second.
        self.heard.extend(lines)
        since = self.mark()
        self.session.press("KP_Subtract")
        self.expect(since, LEAVING_FLAT_REVIEW, timeout=PATIENCE_S)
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
    play.check_flat_review(message=FINISHED[len("Bravo ! "):])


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
        run_steps(play, STEPS)
        session.quit(play.window)
        output = session.output().strip()
        check(not output, f"the program wrote:\n{output}")


if __name__ == "__main__":
    run_test(main)
