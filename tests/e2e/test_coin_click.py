# SPDX-License-Identifier: MIT
"""A click on the 2 € coin of the purse makes that coin, and only that one, vanish."""

from harness import COINS, Session, centre, check, coin_gone, coin_shown, run_test

TWO_EUROS = 0


def main(program):
    with Session(program) as session:
        session.start()
        window = session.main_window()
        session.wait_until_drawn(window)

        session.click(window, centre(COINS[TWO_EUROS]))
        after = session.wait_for_picture(window, "the 2 € coin's square to turn navy",
                                         lambda pixels: coin_gone(pixels, TWO_EUROS), timeout=10)
        others = [i for i in range(len(COINS)) if i != TWO_EUROS]
        check(all(coin_shown(after, i) for i in others), "another coin vanished as well")


if __name__ == "__main__":
    run_test(main)
