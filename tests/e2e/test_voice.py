# SPDX-License-Identifier: MIT
"""The program's own voice, end to end: the real program on a private Xvfb with no accessibility
bus, speaking through a real speech-dispatcher and espeak-ng into a null ALSA sink, with the
service's socket, settings and log in folders of the test's own; the program starts the service
itself, as on a desktop where none runs. A sighted helper clicks as a child would and learns the
prices from what the voice says.

    test_voice.py PROGRAM CASE

Cases:
- heard: a table of steps (start, a coin, a burst of clicks, an exact payment, an overpayment, a
  level change, the price and the instruction clicked, the last payment): after each, the texts
  the speech engine received are exactly those of the step, in order, each said to its end, in
  French, a little slower than the default and reading no punctuation out, though the service's
  settings ask for English, a faster rate and all punctuation; the program loads no speech library
  and writes nothing.
- without-switch: started as ever, the program loads no speech library, starts no speech service
  and writes nothing, however it is played.
- with-other-arguments: the switch among the toolkit's options: the voice speaks, the options are
  ignored as ever, with one note.
- absent, no-french-voice: one French line on standard error says why the voice is silent; the
  exercise answers clicks at once.
- killed, stalled: the service killed or stopped (SIGSTOP) in the middle of the exercise: clicks
  still show at once and quitting is prompt, even while the voice waits for a stopped service; a
  killed service is started again and the voice goes on, a stopped one makes the voice fall
  silent with one line, and back once it runs again.
"""

import os
import re
import signal
import time

from harness import (PATIENCE_S, PRICE_LABEL, PROMPT_S, SANITIZED, SCREEN, WINDOW_SIZE,
                     Inconclusive, Session, become_subreaper, centre, check, coin_gone,
                     descendants, kill, purse_full, reap, run_test, wait_for)
from purse import (EXERCISE_LENGTH, LEVEL_OPTIONS, NIVEAU_LABEL, coin_centre, payment, value)
from speech_service import WHOLE, SpeechLog, cents_said, configure, spoken_amount

SWITCH = "--voix"
INSTRUCTION = "Clique sur les pièces qu'il te faut pour payer "
AMOUNT = r"(\d+ euros?( \d+)?|\d+ centimes?)"
INSTRUCTION_LABEL = (148, 288, 453, 57)  # Label1
TOTAL_BOX = (356, 368, 97, 35)  # Text1
# How long a text may take to be spoken once the service runs, and how long nothing more may be
# said after a step for it to count as over: more than a burst's wait for the clicks to pause.
SPEECH_S = 10.0 if SANITIZED else 5.0
QUIET_S = 1.5
# How long the first text may take when the program must start the service first: some seconds,
# and the voice waits up to 30 s for it on a loaded machine.
START_S = 2 * PATIENCE_S
# How long the voice waits for a reply, and rests after a failure, before it tries again.
REPLY_PATIENCE_S = 5.0
RETRY_S = 5.0
# "Essaie autrement." and "Bravo !" stay this long.
OVERSHOOT_PAUSE_S = 3.0
SUCCESS_PAUSE_S = 2.0
# Payments made to reach a price that allows a step; the price table holds many that do.
ATTEMPTS = 10
# What a process that loaded a speech library maps: libspeechd, a synthesizer, Qt's speech.
SPEECH_LIBRARIES = re.compile(r"speechd|espeak|TextToSpeech|libpulse", re.IGNORECASE)
OTHERS_IGNORED = "zevovod : les autres arguments de la ligne de commande sont ignorés.\n"
SILENCED = "zevovod : la voix se tait : "
ABSENT = SILENCED + "le service de synthèse vocale speech-dispatcher est absent ou ne démarre pas.\n"
NO_FRENCH_VOICE = SILENCED + ("speech-dispatcher n'a pas de voix française (paquet "
                              "speech-dispatcher-espeak-ng).\n")
NOT_ANSWERING = SILENCED + "speech-dispatcher ne répond pas.\n"
# How the voice speaks, whatever the user's settings of the service: French, a little slower
# than its default rate, reading no punctuation out.
VOICE = {"language": "fr", "rate": "-20", "punctuation_mode": "none"}
# A user's settings that differ: English, faster, punctuation read out.
USER_SETTINGS = 'DefaultLanguage "en"\nDefaultRate 30\nDefaultPunctuationMode "all"\n'
# The lines of speech-dispatcher's log that show a client's commands and the replies, and how
# many of them a failed test shows.
EXCHANGE = re.compile(r"speechd: +(\d+:(DATA|REPLY):|Adding client|Removing client on|Speech Dispatcher \S+ starting)")
EXCHANGE_TAIL = 60
# A speech-dispatcher whose only module is its fallback, which has no voice.
WITHOUT_SYNTHESIZER = 'AddModule "dummy" "sd_dummy" "dummy.conf"\nDefaultModule dummy\n'


class VoiceSession(Session):
    """The harness's session, plus the folders and settings of the speech-dispatcher the program
    starts; every process started from here on, the service too, is ended by its id."""

    def __init__(self, program, service_settings=""):
        super().__init__(program)
        for name in ("home", "config"):
            os.makedirs(self._folder(name))
        configure(self._folder("home"), self._folder("config"), self._folder("logs"),
                  service_settings)
        self.speech = SpeechLog(self._folder("logs"))

    def _folder(self, name):
        return os.path.join(self._dir.name, name)

    def _start_servers(self):
        become_subreaper()
        super()._start_servers()

    def __exit__(self, kind, error, trace):
        if kind is not None and kind not in (Inconclusive, SystemExit):
            print(f"--- spoken ---\n{self.speech.spoken()}", flush=True)
            self._print_exchanges()
        # The service started by the program came to this process when its starter ended.
        for pid in descendants(os.getpid()):
            if self.process is None or pid != self.process.pid:
                _resume(pid)
                kill(pid)
        reap()
        return super().__exit__(kind, error, trace)

    def _print_exchanges(self):
        """The end of what the service and its clients said to each other, from its log."""
        try:
            with open(os.path.join(self._folder("logs"), "speech-dispatcher.log"),
                      errors="replace") as log:
                lines = [line.rstrip() for line in log if EXCHANGE.search(line)]
        except FileNotFoundError:
            return
        print("--- the service's exchanges, their end ---\n" + "\n".join(lines[-EXCHANGE_TAIL:]),
              flush=True)

    def environment(self, **settings):
        return super().environment(**{"HOME": self._folder("home"),
                                      "XDG_CONFIG_HOME": self._folder("config"), **settings})

    def service(self):
        """The process id of the running speech-dispatcher, from its pid file."""
        path = os.path.join(self._folder("runtime"), "speech-dispatcher", "pid",
                            "speech-dispatcher.pid")
        with open(path) as pid_file:
            return int(pid_file.read())

    def speech_libraries(self):
        """The speech libraries the program maps."""
        with open(f"/proc/{self.process.pid}/maps") as maps:
            return sorted({line.split()[-1] for line in maps if SPEECH_LIBRARIES.search(line)})

    def speech_services(self):
        """The speech-dispatcher processes running for this session."""
        return [pid for pid in descendants(os.getpid()) if _name(pid) == "speech-dispatch"]

    def wait_for_output(self, line):
        wait_for(f"the line {line!r} on standard error", lambda: self.output() == line,
                 timeout=REPLY_PATIENCE_S + PATIENCE_S)


def _name(pid):
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip()
    except OSError:
        return None


def _resume(pid):
    try:
        os.kill(pid, signal.SIGCONT)
    except ProcessLookupError:
        pass


class Play:
    """The helper at the window: what it clicks, and what the child hears after each step."""

    def __init__(self, session, *arguments, **settings):
        self.session = session
        session.start(*arguments, **settings)
        self.window = session.main_window()
        session.wait_until_drawn(self.window)
        self.level = 1
        self.successes = 0
        self.total = 0
        self.given = set()
        self.price = None
        self.heard = []  # what the steps heard, for the log

    # ---- Hearing.

    def mark(self):
        return len(self.session.speech.spoken())

    def hear(self, since, *patterns, timeout=SPEECH_S, totals_before=False):
        """Waits for the texts said after the first `since` to be, in full, one for each of
        `patterns` (regular expressions), in order, each said to its end, with nothing more said
        for QUIET_S; returns them. With `totals_before`, totals said before them do not count:
        clicks that a loaded machine spaces out are a burst no more."""

        def said():
            now = self.session.speech.spoken()[since:]
            while totals_before and now and now[0].ended and now[0].text.startswith("Tu as "):
                now = now[1:]
            return now

        def complete():
            now = said()
            return len(now) >= len(patterns) and all(u.ended for u in now)

        wait_for(f"{len(patterns)} texts to be said (said: {said()})", complete, timeout=timeout)
        time.sleep(QUIET_S)
        now = said()
        check(len(now) == len(patterns) and all(re.fullmatch(p, u.text) for p, u in
                                                zip(patterns, now)),
              f"said {now}, not {list(patterns)}")
        check(all(u.ended == WHOLE for u in now), f"not all said to their end: {now}")
        spoken_as = [{k: u.settings.get(k) for k in VOICE} for u in now]
        check(all(settings == VOICE for settings in spoken_as),
              f"said with {spoken_as}, not {VOICE}")
        self.heard += [u.text for u in now]
        return [u.text for u in now]

    def hear_price(self, since, *before, opening="", timeout=SPEECH_S, totals_before=False):
        """Waits for the texts `before`, then for `opening` and the instruction with a new price,
        which it takes as the price to pay."""
        said = self.hear(since, *before, re.escape(opening + INSTRUCTION) + AMOUNT,
                         timeout=timeout, totals_before=totals_before)
        self.price = cents_said(said[-1])
        self.given.clear()
        self.total = 0

    # ---- Clicking.

    def click(self, point):
        self.session.click(self.window, point)

    def click_coins(self, indices):
        """Clicks the coins at once, as fast as a hand can."""
        command = []
        for index in indices:
            x, y = coin_centre(index)
            command += ["mousemove", "--window", self.window, str(x), str(y), "click", "1"]
            self.given.add(index)
            self.total += value(index)
        check(self.session.tool("xdotool", *command) is not None, "xdotool could not click")

    def payment(self):
        coins = payment(self.price - self.total,
                        [i for i in range(self.level * 5) if i not in self.given])
        check(coins is not None, f"the purse cannot pay {self.price - self.total} cents")
        return coins

    def give(self, index):
        """Clicks coin `index` and hears what follows: the new total, or the verdict and, after a
        correct payment, the next price."""
        since = self.mark()
        self.click_coins([index])
        self.heard_after_payment(since)

    def heard_after_payment(self, since, totals_before=False):
        if self.total < self.price:
            self.hear(since, f"Tu as {spoken_amount(self.total)}", totals_before=totals_before)
        elif self.total == self.price:
            self.successes += 1
            if self.successes == EXERCISE_LENGTH:
                self.hear(since, re.escape("Bravo ! Tu as terminé l'exercice."),
                          timeout=SPEECH_S + SUCCESS_PAUSE_S, totals_before=totals_before)
            else:
                self.hear_price(since, f"Bravo ! {self.successes} sur {EXERCISE_LENGTH}",
                                timeout=SPEECH_S + SUCCESS_PAUSE_S, totals_before=totals_before)
        else:
            self.hear(since, "Essaie autrement.", timeout=SPEECH_S + OVERSHOOT_PAUSE_S,
                      totals_before=totals_before)
            self.session.wait_for_picture(self.window, "the full purse back", purse_full)
            self.given.clear()
            self.total = 0

    def pay(self):
        """Pays the price coin by coin."""
        for index in self.payment():
            self.give(index)

    def pay_at_once(self):
        """Pays the price in one burst of clicks, whose verdict takes the place of the totals:
        the steps that check that are the burst's and the payment's."""
        since = self.mark()
        self.click_coins(self.payment())
        self.heard_after_payment(since, totals_before=True)

    def until_price(self, allows, what):
        """Pays exactly until the price allows a step."""
        for _ in range(ATTEMPTS):
            if allows():
                return
            self.pay_at_once()
        raise Inconclusive(f"no price in {ATTEMPTS} allowed {what}")

    def check_responsive(self, index):
        """Clicks coin `index` and checks that it leaves the purse and the total changes within
        PROMPT_S."""
        before = self.session.grab(self.window)
        clicked = time.monotonic()
        self.click_coins([index])
        self.session.wait_for_picture(
            self.window, "the coin to leave the purse and the total to change",
            lambda pixels: coin_gone(pixels, index) and _box(pixels) != _box(before))
        shown = time.monotonic() - clicked
        check(shown <= PROMPT_S, f"the click showed {shown:.2f} s later")


def _box(pixels):
    x, y, w, h = TOTAL_BOX
    return [pixels.at(i, j) for j in range(y, y + h) for i in range(x, x + w)]


# ---- The steps of the table: each acts as a child would and checks what the child hears.

def start(play):
    play.hear_price(0, timeout=START_S)


def one_coin(play):
    """The smallest coin of an exact payment of two coins or more."""
    play.until_price(lambda: len(play.payment()) >= 2, "one coin without a verdict")
    play.give(play.payment()[-1])


def burst(play):
    """Two coins of a payment of three or more at once: the last total alone is said."""
    play.until_price(lambda: len(play.payment()) >= 3, "two coins without a verdict")
    since = play.mark()
    play.click_coins(play.payment()[-2:])
    play.hear(since, f"Tu as {spoken_amount(play.total)}")


def exact_payment(play):
    play.pay()


def overpayment(play):
    play.until_price(lambda: play.price < 200, "the 2 euro coin to pay too much")
    play.give(0)


def level_change(play):
    since = play.mark()
    play.click(centre(NIVEAU_LABEL))
    play.hear(since, re.escape("Choix du niveau ouvert."))
    since = play.mark()
    play.click(centre(LEVEL_OPTIONS[1]))
    play.level = 2
    play.successes = 0
    play.hear_price(since, opening="Niveau 2. ")


def instruction_clicked(play):
    """The price, then the instruction: each says again the instruction with the price."""
    for box in (PRICE_LABEL, INSTRUCTION_LABEL):
        since = play.mark()
        play.click(centre(box))
        play.hear(since, re.escape(INSTRUCTION + spoken_amount(play.price)))


def last_payment(play):
    """Payments to the end of the exercise; then the price clicked says its end again."""
    while play.successes < EXERCISE_LENGTH - 1:
        play.pay_at_once()
    play.pay()
    since = play.mark()
    play.click(centre(PRICE_LABEL))
    play.hear(since, re.escape("Bravo ! Tu as terminé l'exercice."))


STEPS = [
    ("start", start),
    ("a coin", one_coin),
    ("a burst of clicks", burst),
    ("an exact payment", exact_payment),
    ("an overpayment", overpayment),
    ("a level change", level_change),
    ("the price and the instruction clicked", instruction_clicked),
    ("the last payment, then the price clicked", last_payment),
]


def heard(session):
    play = Play(session, SWITCH)
    for name, step in STEPS:
        first = len(play.heard)
        step(play)
        print(f"{name}: {play.heard[first:]}", flush=True)
    libraries = session.speech_libraries()
    check(not libraries, f"the program maps speech libraries: {libraries}")
    session.quit(play.window)
    check(session.output() == "", f"the program wrote {session.output()!r}")


def without_switch(session):
    play = Play(session)
    for point in (coin_centre(4), coin_centre(0), centre(NIVEAU_LABEL), centre(LEVEL_OPTIONS[1]),
                  centre(PRICE_LABEL)):
        play.click(point)
    time.sleep(QUIET_S)
    libraries = session.speech_libraries()
    check(not libraries, f"the program maps speech libraries: {libraries}")
    check(not session.speech_services(), "a speech service runs")
    check(not os.path.exists(os.path.join(session._folder("runtime"), "speech-dispatcher")),
          "the program looked for the speech service")
    session.quit(play.window)
    check(session.output() == "", f"the program wrote {session.output()!r}")


def other_arguments(session):
    """The switch among other arguments: the voice speaks, the others are ignored as ever."""
    play = Play(session, "-geometry", "200x150+0+0", SWITCH, "-reverse")
    play.hear_price(0, timeout=START_S)
    place = session.geometry(play.window)
    centred = ((SCREEN[0] - WINDOW_SIZE[0]) // 2, (SCREEN[1] - WINDOW_SIZE[1]) // 2, *WINDOW_SIZE)
    check(all(abs(a - b) <= 1 for a, b in zip(place, centred)),
          f"window at {place}; centred would be {centred}")
    session.quit(play.window)
    check(session.output() == OTHERS_IGNORED, f"the program wrote {session.output()!r}")


def silent(line, **settings):
    """The case of a voice that cannot speak: `line` on standard error, and clicks that show at
    once."""

    def case(session):
        play = Play(session, SWITCH, **settings)
        session.wait_for_output(line)
        # The price is not known: these clicks may end in a verdict, which shows at once too.
        play.check_responsive(4)
        play.check_responsive(3)
        check(session.speech.spoken() == [], f"said {session.speech.spoken()}")
        session.quit(play.window)
        check(session.output() == line, f"the program wrote {session.output()!r}")

    return case


def killed(session):
    play = Play(session, SWITCH)
    play.hear_price(0, timeout=START_S)
    play.until_price(lambda: len(play.payment()) >= 2, "a coin without a verdict")
    service = session.service()
    kill(service)
    # The first coin after the service ended: shown at once, and said by a new service.
    since = play.mark()
    play.check_responsive(play.payment()[0])
    play.hear(since, f"Tu as {spoken_amount(play.total)}", timeout=START_S)
    check(session.service() != service, "the same service still speaks")
    session.quit(play.window)
    check(session.output() == "", f"the program wrote {session.output()!r}")


def stalled(session):
    play = Play(session, SWITCH)
    play.hear_price(0, timeout=START_S)
    play.until_price(lambda: len(play.payment()) >= 3, "two coins without a verdict")
    service = session.service()
    os.kill(service, signal.SIGSTOP)
    play.check_responsive(play.payment()[0])
    session.wait_for_output(NOT_ANSWERING)
    play.check_responsive(play.payment()[0])
    # Running again: after its rest, the voice is back.
    os.kill(service, signal.SIGCONT)
    time.sleep(RETRY_S)
    play.give(play.payment()[0])
    # Stopped again as the voice hands it a text: quitting is as prompt as ever.
    play.until_price(lambda: len(play.payment()) >= 2, "a coin without a verdict")
    os.kill(service, signal.SIGSTOP)
    play.click_coins([play.payment()[0]])
    time.sleep(QUIET_S)  # the total is handed over, and the reply awaited
    session.quit(play.window)
    check(session.output() == NOT_ANSWERING, f"the program wrote {session.output()!r}")


CASES = {
    "heard": (heard, USER_SETTINGS),
    "without-switch": (without_switch, ""),
    "with-other-arguments": (other_arguments, ""),
    "absent": (silent(ABSENT, SPEECHD_CMD="/nonexistent/speech-dispatcher"), ""),
    "no-french-voice": (silent(NO_FRENCH_VOICE), WITHOUT_SYNTHESIZER),
    "killed": (killed, ""),
    "stalled": (stalled, ""),
}


def main(program, case):
    check(case in CASES, f"unknown case {case}")
    run, service_settings = CASES[case]
    with VoiceSession(program, service_settings) as session:
        run(session)


if __name__ == "__main__":
    run_test(main)
