"""Without a reachable display the program prints one line saying it needs one and ends at once
with status 1, with no abort and no core dump.

    test_no_display.py PROGRAM (unset|no-server)
"""

import os
import socket
import subprocess
import tempfile
import time

from harness import PATIENCE_S, PROMPT_S, Failure, check, clean_environment, run_test


def display_without_server():
    """A display name no X server answers to: no socket, no lock file, no TCP port."""
    with open("/proc/net/unix") as table:
        listening = table.read()
    for number in range(5000 + os.getpid() % 1000, 7000):
        path = f"/tmp/.X11-unix/X{number}"
        if os.path.exists(path) or os.path.exists(f"/tmp/.X{number}-lock") or path in listening:
            continue
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", 6000 + number)) == 0:
                continue
        return f":{number}"
    raise Failure("no free display number")


def main(program, case):
    check(case in ("unset", "no-server"), f"unknown case {case}")
    with tempfile.TemporaryDirectory(prefix="zevovod-e2e-") as runtime:
        env = clean_environment(XDG_RUNTIME_DIR=runtime)
        if case == "no-server":
            env["DISPLAY"] = display_without_server()
        start = time.monotonic()
        done = subprocess.run([program], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=PATIENCE_S)
        took = time.monotonic() - start
    report = f"status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}"
    check(done.returncode == 1, report)
    lines = done.stderr.splitlines()
    check(len(lines) == 1 and "affichage graphique" in lines[0] and not done.stdout, report)
    check(took <= PROMPT_S, f"the program took {took:.2f} s to give up")
    print(f"{case}: status 1 after {took:.2f} s: {lines[0]}", flush=True)


if __name__ == "__main__":
    run_test(main)
