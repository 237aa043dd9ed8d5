#!/usr/bin/python3
"""Runs a command on a terminal of its own, and prints what that terminal was shown."""
import os
import pty
import sys

sys.exit(os.waitstatus_to_exitcode(pty.spawn(sys.argv[1:])))
