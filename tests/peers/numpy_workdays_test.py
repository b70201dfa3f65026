#!/usr/bin/python3
"""The date N working days away against numpy's busday_offset, an independent peer, on
random rows: any weekend with a working day, holidays around the answer (some twice, some
on days off), N of either sign, years 1 to 9999. numpy first rolls its date to a working
day and then moves by whole working days; ZOL counts today as the first working day when
it is one, so N days forward are numpy's N - 1 with roll "forward", and N days back its
N + 1 with roll "backward". An answer beyond the years 1 to 9999 is none for ZOL.
argv[1] is the program that answers the rows."""
import random
import sys

import numpy

from numpy_rows import compare, first_day, last_day, span, working_days

ROWS = 3000
rng = random.Random(20270315)


def main():
    rows = []
    expected = []
    for _ in range(ROWS):
        today = first_day + rng.randrange(span + 1)
        n = rng.choice([1, -1, rng.randint(1, 30), -rng.randint(1, 30), rng.randint(1, 3000), -rng.randint(1, 3000),
                        rng.choice([1, -1]) * rng.randint(1, 2_700_000)])
        mask = "".join(rng.choice("0011") for _ in range(7))
        if "0" not in mask:
            mask = mask[:6] + "0"
        holidays = []
        reach = min(abs(n) * 2 + 10, 4000)
        for _ in range(rng.randrange(15)):
            day = today + (rng.randrange(-3, reach) if n > 0 else -rng.randrange(-3, reach))
            if first_day <= day <= last_day:
                holidays.append(day)
        if holidays and rng.random() < 0.3:
            holidays.append(rng.choice(holidays))
        try:
            answer = numpy.busday_offset(today, n - 1 if n > 0 else n + 1, roll="forward" if n > 0 else "backward",
                                         weekmask=working_days(mask), holidays=holidays)
            answer = str(answer) if first_day <= answer <= last_day else "none"
        except (OverflowError, ValueError):
            answer = "none"
        rows.append(" ".join([str(today), str(n), mask] + [str(h) for h in holidays]))
        expected.append(answer)
    compare(sys.argv[1], rows, expected)


if __name__ == "__main__":
    main()
