# SPDX-License-Identifier: MIT
"""The exercise played from the keyboard alone through a real screen reader, as a blind child
plays it: Orca on a private desktop, speaking French through speech-dispatcher and espeak-ng, and
only key presses (Tab, Shift+Tab, Space, Down, Escape and Orca's own commands), no clicks. The
helper knows where the focus is from the keyboard order and reads the price through AT-SPI. After
each key, the text the speech engine received must hold what the child should hear, once: the
control reached, the total, the verdict, the new price; nothing the program does may cut short
what is being said (every cut in speech-dispatcher's log follows a key press), and no text box
may be read out while the child pays.

    test_keyboard_screen_reader.py PROGRAM
"""

import re
import time

from harness import PATIENCE_S, check, run_test, wait_for
from screen_reader_play import (EXERCISE_LENGTH, FINISHED, NAMES, PAY, ROWS, VALUES, Player,
                                run_steps, spoken_amount, start)
from screen_reader_session import ScreenReaderSession

# What Orca says of each keyboard stop that is not a coin as the focus reaches it.
SAID = {"Command1": "Quitter", "Label7": "choisir le niveau", "Label6": "Info",
        "Text1": "total payé", "Text2": "score", "Label9": "Fermer"}
# The coin under the open level panel.
COVERED_COIN = 3
# Orca's command that reads the window's status bar: Insert+KP_Enter twice (desktop layout).
STATUS_BAR_COMMAND = ["Insert+KP_Enter", "Insert+KP_Enter"]
# An amount as a text box shows it, as the speech engine receives it.
RAW_AMOUNT = re.compile(r"\d ?, ?\d\d")


class KeyPlay(Player):
    """The child, who knows the keyboard order and presses keys only."""

    def __init__(self, session):
        super().__init__(session)
        self.focus = "Command1"  # the stop with the focus, a coin's index for a coin
        self.panel_open = False
        self.guarded = 0.0  # since when what is said may not be cut short

    # ---- Keys.

    def press(self, *keys):
        """Presses `keys`, after checking that nothing cut short what the program said since the
        last key."""
        cut = [when for when in self.session.cancels() if when > self.guarded]
        check(not cut, f"speech was cut short {len(cut)} times without a key pressed, after "
                       f"{self.heard[-1:]}")
        self.session.press(*keys)
        self.guarded = time.time() + 1e9  # until the step says when its speech began

    def guard(self, utterance):
        """What is said from `utterance` on, the program's answer to the last key, may not be cut
        short before the next key. (Orca may cut short its own words: on the score box, it says
        the box, then its text selected.)"""
        self.guarded = utterance.when - 0.001

    # ---- Where the focus is.

    def order(self):
        """Every stop the window may show, in the keyboard order."""
        coins = range(self.level * len(VALUES))
        return ["Command1", *coins, "Label7", "Label6", "Text1", "Text2", "option", "Label9"]

    def stops(self):
        """The stops Tab reaches now."""
        coins = [i for i in self.coins_in_purse() if not (self.panel_open and i == COVERED_COIN)]
        panel = ["option", "Label9"] if self.panel_open else []
        return ["Command1", *coins, "Label7", "Label6", "Text1", "Text2", *panel]

    def said_of(self, stop):
        """What Orca says of `stop` as the focus reaches it: its name, and a coin's row."""
        if stop == "option":
            return [f"Niveau {self.level}"]
        if isinstance(stop, int):
            return [NAMES[stop % len(VALUES)], ROWS[stop // len(VALUES)]]
        return [SAID[stop]]

    def hear_focus(self, since, stop):
        """Checks that Orca said `stop` as the new focus; returns the last utterance."""
        utterance = None
        for words in self.said_of(stop):
            utterance = self.expect(since, words)
        return utterance

    def tab_to(self, stop, backwards=False):
        """Presses Tab (Shift+Tab) until `stop` has the focus, each time hearing where it is. A
        focus that waits for a coin given goes on from that coin's place."""
        order = self.order()
        for _ in range(len(order)):
            if self.focus == stop:
                return
            stops = self.stops()
            place = order.index(self.focus)
            step = -1 if backwards else 1
            self.focus = next(order[(place + step * k) % len(order)] for k in range(1, len(order))
                              if order[(place + step * k) % len(order)] in stops)
            since = self.mark()
            self.press("shift+Tab" if backwards else "Tab")
            self.hear_focus(since, self.focus)
        check(self.focus == stop, f"Tab never reached {stop}")

    # ---- The purse.

    def give(self, index):
        """Tabs to coin `index`, presses Space and checks what is said: the coin that takes the
        focus and the new total, or the verdict, the next price and nothing of the focus, which
        comes back to the coin once the purse is full again."""
        self.tab_to(index)
        since = self.mark()
        self.take(index)
        purse = self.coins_in_purse()
        self.press("space")
        outcome = self.hear_outcome(since)
        self.guard(outcome)
        said = [u.text for u in self.session.spoken()[since:]]
        raw = [text for text in said if RAW_AMOUNT.search(text)]
        check(not raw, f"a text box was read out: {raw}")
        if outcome.text.startswith("Tu as"):
            self.focus = min((i for i in purse if i > index), default=purse[0])
            self.hear_focus(since, self.focus)
        else:
            focus = [text for text in said if "pièce de" in text]
            check(not focus, f"the focus was said after the verdict: {focus}")

    def ask_status(self, said):
        """Orca's command that reads the status bar says `said`."""
        since = self.mark()
        self.press(*STATUS_BAR_COMMAND)
        self.guard(self.expect(since, said))
        self.check_said_once(since, said)


# ---- The steps.

def first_coin(play):
    play.guard(play.session.wait_for_speech(0, PAY))
    play.tab_to(0)


def overpayment(play):
    play.until_price(lambda: play.price < VALUES[0], "the 2 euro coin to pay too much")
    play.give(0)


def price_asked_for(play):
    """Half a payment, then the status bar, then the rest of the payment."""
    play.until_price(lambda: len(play.payment()) >= 2, "a coin without a verdict")
    play.give(play.payment()[0])
    play.ask_status(f"Il faut payer {spoken_amount(play.price)}. "
                    f"Tu as {spoken_amount(play.total)}.")
    play.pay()


def whole_exercise(play):
    while play.successes < EXERCISE_LENGTH:
        play.pay()
    play.ask_status(FINISHED)


def coin_after_the_end(play):
    """A coin pressed after the last payment says nothing new and does nothing."""
    if not play.coins_in_purse():
        print("    (the last payment took every coin)")
        return
    coin = play.coins_in_purse()[0]
    play.tab_to(coin)
    since = play.mark()
    play.press("space")
    time.sleep(1.0)
    said = [u.text for u in play.session.spoken()[since:]]
    check(not [text for text in said if "Tu as" in text or "pièce de" in text],
          f"a coin pressed after the end said {said}")
    check(play.desktop.showing(coin), "a coin pressed after the end left the purse")


def info(play):
    """Info opened and closed: coming back, the window says what is to be done."""
    play.tab_to("Label6")
    since = play.mark()
    play.press("space")
    play.guard(play.expect(since, "Info boîte de dialogue"))
    credit = [u.text for u in play.session.spoken()[since:] if "Zevovod" in u.text]
    check(all("version" in text and "deux points" not in text for text in credit),
          f"the credit line was read {credit}")
    since = play.mark()
    play.press("space")  # OK has the focus
    back = FINISHED if play.successes == EXERCISE_LENGTH else PAY
    play.guard(play.expect(since, back))
    play.check_said_once(since, back)
    play.hear_focus(since, "Label6")


def open_panel(play):
    play.tab_to("Label7")
    since = play.mark()
    play.press("space")
    play.panel_open = True
    play.focus = "option"
    play.guard(play.expect(since, "Choix du niveau ouvert."))
    play.hear_focus(since, "option")
    play.check_said_once(since, "Choix du niveau ouvert.")


def level_change(play):
    """Level 2 chosen with the Down arrow, then two payments."""
    open_panel(play)
    since = play.mark()
    play.press("Down")
    play.panel_open = False
    play.focus = 0
    play.level_chosen(2, since)
    play.guard(play.session.wait_for_speech(since, PAY))
    play.hear_focus(since, 0)
    for _ in range(2):
        play.pay()


def panel_closed_with_escape(play):
    open_panel(play)
    since = play.mark()
    play.press("Escape")
    play.panel_open = False
    play.focus = "Label7"
    play.guard(play.expect(since, "Choix du niveau fermé."))
    play.hear_focus(since, "Label7")
    play.check_said_once(since, "Choix du niveau fermé.")


STEPS = [
    ("start", start),
    ("Tab onto the first coin", first_coin),
    ("an overpayment", overpayment),
    ("the price asked for in the middle of a payment", price_asked_for),
    ("the whole exercise, then the status bar", whole_exercise),
    ("a coin pressed after the end", coin_after_the_end),
    ("Info opened and closed after the end", info),
    ("a level change to 2 with the Down arrow, and two payments", level_change),
    ("Info opened and closed at level 2", info),
    ("the level panel closed with Escape", panel_closed_with_escape),
]


def main(program):
    with ScreenReaderSession(program) as session:
        play = KeyPlay(session)
        run_steps(play, STEPS)
        play.tab_to("Command1", backwards=True)
        session.end(play.window, "Space on the quit button", lambda: play.press("space"))
        output = session.output().strip()
        check(not output, f"the program wrote:\n{output}")


if __name__ == "__main__":
    run_test(main)
