#!/usr/bin/python3
"""Reads the statements that the tests left in a folder, one a line, with sqlfluff's T-SQL parser.

SQL Server cannot run beside the tests, so this is what stands between it and a statement it would not take.
"""
import multiprocessing
import pathlib
import re
import sys

from sqlfluff.core import Linter

# Other engines' words, which the parser would let pass as names.
FOREIGN = re.compile(r"\b(LIMIT|RETURNING|ILIKE|ON CONFLICT|TRUE|FALSE)\b|\|\||::")


def shortened(statement):
    """The statement with its repeated rows and its runs of parameters cut to two."""
    statement = re.sub(r"\?(, \?)+", "?, ?", statement)
    statement = re.sub(r"(, \([^()]*\))\1+", r"\1", statement)
    statement = re.sub(r"( UNION ALL SELECT \?(?:, \?)*)\1+", r"\1", statement)
    return statement.replace("?", "@value")


def fault(statement):
    problems = [v.desc() for v in Linter(dialect="tsql").parse_string(statement + "\n").violations]
    if foreign := FOREIGN.search(statement):
        problems.append(f"not T-SQL: {foreign.group()}")
    return f"{statement}\n    {problems[0]}" if problems else None


def main():
    files = pathlib.Path(sys.argv[1]).iterdir()
    statements = sorted({shortened(line) for file in files for line in file.read_text().splitlines()})
    with multiprocessing.Pool() as pool:
        faults = [found for found in pool.map(fault, statements, chunksize=4) if found]
    print(*faults, f"T-SQL: {len(statements) - len(faults)} passed, {len(faults)} failed", sep="\n")
    return 1 if faults or not statements else 0


if __name__ == "__main__":
    sys.exit(main())
