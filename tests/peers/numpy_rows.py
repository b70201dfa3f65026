"""What the tests against numpy share: the calendar's ends, numpy's week mask, and a run of
ZOL's row program over every row, its answers set against numpy's."""
import subprocess
import sys

import numpy

first_day = numpy.datetime64("0001-01-01")
last_day = numpy.datetime64("9999-12-31")
span = int((last_day - first_day) / numpy.timedelta64(1, "D"))


def working_days(mask):
    """numpy's weekmask ("1" for a working day) of a mask as --weekend takes it."""
    return "".join("0" if c == "1" else "1" for c in mask)


def compare(program, rows, expected):
    """Runs the program on the rows, one a line, and exits with 1 when an answer differs."""
    run = subprocess.run([program], input="\n".join(rows) + "\n", capture_output=True, text=True, check=True)
    got = run.stdout.split()
    if len(got) != len(expected):
        sys.exit(f"{len(got)} answers for {len(expected)} rows")
    wrong = [(row, str(e), g) for row, e, g in zip(rows, expected, got) if str(e) != g]
    for row, e, g in wrong[:10]:
        print(f"[{row}]: numpy {e}, ZOL {g}")
    print(f"{len(rows) - len(wrong)} of {len(rows)} rows agree with numpy {numpy.__version__}")
    sys.exit(1 if wrong else 0)
