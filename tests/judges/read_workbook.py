#!/usr/bin/python3
"""Prints an Excel 5 workbook as xlrd reads it: a line a row, and a form feed after each sheet."""
import io
import sys

import xlrd


def shown(cell, book):
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return f"'{cell.value}'"
    if cell.ctype == xlrd.XL_CELL_DATE:
        return xlrd.xldate_as_datetime(cell.value, book.datemode).date().isoformat()
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return f"{cell.value:.15g}"
    return ""


def main():
    complaints = io.StringIO()
    book = xlrd.open_workbook(sys.argv[1], logfile=complaints, formatting_info=True)
    with open(sys.argv[1], "rb") as file:
        compound = file.read(8) == xlrd.compdoc.SIGNATURE
    if book.biff_version != 50 or not compound or complaints.getvalue():
        return f"BIFF {book.biff_version}, in a compound file: {compound}\n{complaints.getvalue()}"
    sys.stdout.reconfigure(encoding="utf-8")
    for sheet in book.sheets():
        for row in sheet.get_rows():
            print("|".join(shown(cell, book) for cell in row))
        print(end="\f")
    return 0


if __name__ == "__main__":
    sys.exit(main())
