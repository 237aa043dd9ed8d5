#!/usr/bin/python3
"""Runs a command on a terminal of its own and presses Ctrl-C there once the terminal shows the first
argument. Prints "echo" or "no echo", as that terminal is left, and exits with the command's status."""
import fcntl
import os
import subprocess
import sys
import termios
import time

prompt = sys.argv[1].encode()
master, slave = os.openpty()


def take_terminal():
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


command = subprocess.Popen(sys.argv[2:], stdin=slave, stdout=slave, stderr=slave, start_new_session=True,
                           preexec_fn=take_terminal)
shown = b""
deadline = time.monotonic() + 20
while prompt not in shown and time.monotonic() < deadline and command.poll() is None:
    os.set_blocking(master, False)
    try:
        shown += os.read(master, 4096)
    except BlockingIOError:
        time.sleep(0.05)
if prompt in shown:
    time.sleep(0.2)  # the prompt comes before the terminal is read
    os.write(master, b"\x03")
try:
    status = command.wait(timeout=20)
except subprocess.TimeoutExpired:
    command.kill()
    status = command.wait()
print("echo" if termios.tcgetattr(slave)[3] & termios.ECHO else "no echo")
sys.exit(status if status >= 0 else 128 - status)
