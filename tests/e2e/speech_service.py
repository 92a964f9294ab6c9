# SPDX-License-Identifier: MIT
"""speech-dispatcher as the end-to-end tests run it, in folders of the test's own: French through
espeak-ng into a null ALSA sink, with its log at level 5, from which the tests read every text its
speech engine received, when, and whether it was said to its end; and amounts in the words the
program says them."""

import html
import os
import re
from datetime import datetime

# A line of speech-dispatcher's log, with the lines that continue it: when it was written, and
# what it says.
_LOG_LINE = re.compile(
    r"^\[(?P<time>[^\]]+?) : (?P<micro>\d+)\] speechd: +(?P<what>.*(?:\n(?!\[).*)*)", re.MULTILINE)
# What speech-dispatcher hands its output module, which is what the speech engine reads, the
# voice's settings it hands over before (rate, language...), and how the module reports the end
# of a text: said to its end, or stopped.
_ENGINE_INPUT = re.compile(r"Command sent to output module: \|(?P<ssml><speak>.*</speak>)\|")
_ENGINE_SETTINGS = re.compile(r"Command sent to output module: \|(?P<settings>pitch=[^|]*)\|")
_ENGINE_END = re.compile(r"Event from output module while speaking: \|70(?P<code>[23]) ")
# A client asking the service to stop speaking and drop what it holds.
_CANCEL = re.compile(r"Cancel received")
_SSML_TAG = re.compile(r"<[^>]+>")

# How the output module ended a text.
WHOLE = "said to its end"
STOPPED = "stopped"


class Utterance:
    """One text the speech engine received, when, with which settings of the voice ("rate",
    "language"...), and how it ended (None while it is spoken)."""

    def __init__(self, when, text, settings):
        self.when = when
        self.text = text
        self.settings = settings
        self.ended = None

    def __repr__(self):
        return repr(self.text) if self.ended in (None, WHOLE) else f"{self.text!r} ({self.ended})"


def configure(home, config_home, logs, settings=""):
    """Writes the settings of a speech-dispatcher started with HOME=`home` and
    XDG_CONFIG_HOME=`config_home`: the installed ones, logging everything into the folder `logs`,
    French through espeak-ng, and sound into a null ALSA sink; then `settings`, lines of
    speechd.conf."""
    os.makedirs(os.path.join(config_home, "speech-dispatcher"), exist_ok=True)
    os.makedirs(logs, exist_ok=True)
    with open(os.path.join(home, ".asoundrc"), "w") as sound:
        sound.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    with open("/etc/speech-dispatcher/speechd.conf") as installed:
        config = installed.read()
    with open(os.path.join(config_home, "speech-dispatcher", "speechd.conf"), "w") as mine:
        mine.write(config + f'\nLogLevel 5\nLogDir "{logs}"\nDefaultModule espeak-ng\n'
                   'DefaultLanguage "fr"\nAudioOutputMethod "alsa"\n' + settings)


class SpeechLog:
    """What the speech engine received, read from speech-dispatcher's log in the folder `logs`
    as it grows."""

    def __init__(self, logs):
        self._path = os.path.join(logs, "speech-dispatcher.log")
        self._read = 0
        self._spoken = []
        self._cancels = []  # when speech was cut short
        self._settings = {}
        self._last_stamp = 0.0  # when the last line read was written

    def spoken(self):
        """Every text the speech engine received so far, in order."""
        try:
            with open(self._path, "rb") as log:
                log.seek(self._read)
                data = log.read()
        except FileNotFoundError:
            return []
        # Whole lines only, and whole entries: an entry quotes what went by between two bars,
        # over several lines at times.
        data = data[:data.rfind(b"\n") + 1]
        last = data.rfind(b"\n[") + 1
        if data[last:].count(b"|") % 2:
            data = data[:last]
        self._read += len(data)
        for line in _LOG_LINE.finditer(data.decode(errors="replace")):
            when = self._stamp(line["time"], line["micro"])
            what = line["what"]
            if settings := _ENGINE_SETTINGS.match(what):
                self._settings = dict(setting.split("=", 1) for setting in
                                      settings["settings"].splitlines() if "=" in setting)
            elif engine_input := _ENGINE_INPUT.match(what):
                self._spoken.append(Utterance(when, html.unescape(
                    _SSML_TAG.sub("", engine_input["ssml"])), self._settings))
            elif end := _ENGINE_END.match(what):
                if self._spoken and self._spoken[-1].ended is None:
                    self._spoken[-1].ended = WHOLE if end["code"] == "2" else STOPPED
            elif _CANCEL.match(what):
                self._cancels.append(when)
        return list(self._spoken)

    def cancels(self):
        """When speech-dispatcher was told to cut short what it was saying, in order."""
        self.spoken()
        return list(self._cancels)

    def _stamp(self, stamp, micro):
        """When a line of the log was written. speech-dispatcher takes a line's seconds from the
        kernel's coarse clock, which may still give the last second for a few milliseconds after
        a new one began, and its microseconds from the precise clock: such a line looks written a
        second before the lines before it. The lines are written in order: a line stamped before
        the one before it was written a second later than its stamp."""
        when = _when(stamp, micro)
        if when < self._last_stamp:
            when += 1.0
        self._last_stamp = max(self._last_stamp, when)
        return when


def spoken_amount(cents):
    """An amount in the words a French speaker says it, as the program says it."""
    euros, rest = divmod(cents, 100)
    if euros == 0:
        return "0 euro" if rest == 0 else f"{rest} centime" + ("s" if rest >= 2 else "")
    said = f"{euros} euro" + ("s" if euros >= 2 else "")
    return f"{said} {rest}" if rest else said


_SPOKEN_AMOUNT = re.compile(r"(?:(\d+) euros?(?: (\d+))?|(\d+) centimes?)$")


def cents_said(text):
    """The amount a text ends with, in cents, as spoken_amount says it; None if it ends with
    none."""
    match = _SPOKEN_AMOUNT.search(text)
    if not match:
        return None
    if match[3]:
        return int(match[3])
    return int(match[1]) * 100 + int(match[2] or 0)


def _when(stamp, micro):
    # speech-dispatcher writes "Sun Dec 13 10:47:34 2026 : 278749"; the day name is not needed.
    moment = datetime.strptime(stamp.split(" ", 1)[1], "%b %d %H:%M:%S %Y")
    return moment.timestamp() + int(micro) / 1e6
