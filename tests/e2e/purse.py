# SPDX-License-Identifier: MIT
"""The purse and the level panel as the end-to-end tests click them: where the coins lie, what
they are worth, which of them pay a price, and where the level choice is."""

from harness import COINS, centre

# The coins of a row from left to right, in cents; the second row lies ROW_GAP pixels under the
# first.
VALUES = [200, 100, 50, 20, 10]
ROW_GAP = 80
EXERCISE_LENGTH = 20
# Boxes (x, y, w, h) in window coordinates.
NIVEAU_LABEL = (428, 80, 85, 25)  # Label7
LEVEL_OPTIONS = [(432, 124, 73, 21), (432, 144, 73, 21)]  # Option1(0), Option1(1)


def coin_centre(index):
    """Where coin `index` (0 to 9: the first row, then the second) is clicked."""
    x, y = centre(COINS[index % len(VALUES)])
    return x, y + ROW_GAP * (index // len(VALUES))


def value(index):
    return VALUES[index % len(VALUES)]


def payment(rest, available):
    """The coins among `available` that pay `rest` cents, the largest first, or None when they
    cannot."""
    coins = []
    for index in sorted(available, key=lambda i: (-value(i), i)):
        if value(index) <= rest:
            coins.append(index)
            rest -= value(index)
    return coins if rest == 0 else None
