# SPDX-License-Identifier: MIT
"""How long the program's own voice took to speak, from speech-dispatcher's log at level 5 (the
moment the service hands a text to its speech engine) and the times of day the probes printed.

    speech_delays.py LOG_FOLDER instruction PAINTS   (lines of first_paint: the 5th column)
    speech_delays.py LOG_FOLDER verdict CLICKS       (lines of click_paint -t: the 3rd and 4th)

Prints one line per start-up or per click that showed a verdict: the milliseconds from the first
paint to the instruction, or from the release of the button to the verdict, or "missed" when the
voice said none within MISSED_S."""

import sys

from speech_service import SpeechLog

INSTRUCTION = "Clique sur les pièces qu'il te faut pour payer "
VERDICTS = ("Bravo !", "Essaie autrement.")
MISSED_S = 3.0
# The probe reads the paint's report a little after the program drew it, and may read it after
# the program has already handed its text over.
EARLY_S = 0.1


def delays(spoken, moments, said):
    """For each moment, the milliseconds to the first text after it for which `said` holds."""
    for moment in moments:
        after = [u.when for u in spoken
                 if said(u.text) and moment - EARLY_S <= u.when <= moment + MISSED_S]
        print(f"{1000 * (after[0] - moment):.1f}" if after else "missed")


def main(logs, kind, times):
    spoken = SpeechLog(logs).spoken()
    with open(times) as probe:
        rows = [line.split() for line in probe if line.strip()]
    if kind == "instruction":
        delays(spoken, [float(row[4]) for row in rows], lambda text: text.startswith(INSTRUCTION))
    else:
        delays(spoken, [float(row[3]) for row in rows if row[2] == "1"],
               lambda text: text.startswith(VERDICTS))


if __name__ == "__main__":
    main(*sys.argv[1:])
