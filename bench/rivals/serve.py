#!/usr/bin/python3
"""Runs the Linux rivals of the table benchmarks, which a Windows program cannot wait for.

Works in the folder that it is given, on the table BIG.DBF. A file NAME.ask starts the rival of that
name, on the one processor whose number the file holds, if it holds one; its seconds, and its result
if it has one, then appear in NAME.answer.
"""

import os
import re
import sqlite3
import subprocess
import sys
import time
from pathlib import Path

import dbfread

HERE = Path(__file__).resolve().parent


def output_of(*command, text_in=None, processor=None):
    def keep_to_processor():
        if processor is not None:
            os.sched_setaffinity(0, {processor})

    return subprocess.run(
        command, input=text_in, stdout=subprocess.PIPE, text=True, check=True, preexec_fn=keep_to_processor
    ).stdout


def create_index(processor):
    if not Path("big.db").exists():
        table = dbfread.DBF("BIG.DBF", recfactory=lambda pairs: [value for _, value in pairs])
        with sqlite3.connect("big.db") as database:
            database.execute(f"CREATE TABLE big ({', '.join(table.field_names)})")
            database.executemany(f"INSERT INTO big VALUES ({','.join('?' * len(table.fields))})", table)
    script = "DROP INDEX IF EXISTS sifra;\n.timer on\nCREATE INDEX sifra ON big (SIFRA);\n"
    return re.search(r"real (\S+)", output_of("sqlite3", "big.db", text_in=script, processor=processor))[1]


def sum_field(processor):
    if not Path("sum_field").exists():
        output_of("gcc", "-O2", HERE / "sum_field.c", "-lshp", "-o", "sum_field")
    return output_of("./sum_field", "BIG.DBF", "IZNOS", processor=processor)


os.chdir(sys.argv[1])
while True:
    for rival in create_index, sum_field:
        question = Path(rival.__name__ + ".ask")
        if question.exists():
            try:
                # The processor to run on, if one is asked for.
                asked = question.read_text().strip()
                answer = rival(int(asked) if asked else None)
            except Exception as error:
                answer = f"failed: {error}"
            question.write_text(answer)
            question.rename(question.with_suffix(".answer"))
    time.sleep(0.1)
