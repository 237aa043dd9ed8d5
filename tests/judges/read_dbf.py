#!/usr/bin/python3
"""Prints a DBF file as dbfread reads it: its fields on one line, then a line for each record."""
import sys

from dbfread import DBF

table = DBF(sys.argv[1])
sys.stdout.reconfigure(encoding="utf-8")
print(*(f"{field.name} {field.type}{field.length}" for field in table.fields), sep="|")
for record in table:
    print(*record.values(), sep="|")
