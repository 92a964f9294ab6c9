# SPDX-License-Identifier: MIT
"""An X server that goes away under the program (the session ends, the server crashes) ends the
program at once with status 1, and the toolkit says why in one line.

    test_server_gone.py PROGRAM
"""

import subprocess
import time

from harness import EXIT_S, PATIENCE_S, Failure, Session, check, run_test
from test_quit import started


def main(program):
    with Session(program) as session:
        started(session)
        stopped_at = time.monotonic()
        session.stop_server()
        try:
            status = session.process.wait(timeout=PATIENCE_S)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still ran {PATIENCE_S:.0f} s after its X server ended")
        took = time.monotonic() - stopped_at
        lines = session.output().splitlines()
        check(status == 1 and len(lines) == 1,
              f"status {status} and {len(lines)} lines after the server ended: {lines}")
        check(took <= EXIT_S, f"the program ended {took:.2f} s after its X server")


if __name__ == "__main__":
    run_test(main)
