#!/usr/bin/python3
"""The exact count against numpy's busday_count, an independent count, on random rows: any
weekend, holidays in and around the range (some twice, some on days off), years 1 to 9999.
numpy counts from its first date up to but not including its last, so a range that ZOL
counts with both ends is given to it with one day added; backward ranges are checked as the
negative of the forward one, since numpy's own backward count has a known fault in Debian
12's version. argv[1] is the program that counts the rows."""
import random
import sys

import numpy

from numpy_rows import compare, first_day, last_day, span, working_days

ROWS = 4000
rng = random.Random(20270129)


def random_range():
    start = rng.randrange(span + 1)
    length = rng.choice([rng.randrange(15), rng.randrange(400), rng.randrange(span + 1)])
    end = min(start + length, span)
    return first_day + start, first_day + end


def random_holidays(first, last):
    length = int((last - first) / numpy.timedelta64(1, "D"))
    days = []
    for _ in range(rng.randrange(12)):
        offset = rng.randrange(-3, length + 4)
        day = first + offset
        if first_day <= day <= last_day:
            days.append(day)
    if days and rng.random() < 0.3:
        days.append(rng.choice(days))  # listed twice
    return days


def main():
    rows = []
    expected = []
    for _ in range(ROWS):
        first, last = random_range()
        mask = "".join(rng.choice("01") for _ in range(7))
        holidays = random_holidays(first, last)
        working = working_days(mask)
        if "1" in working:
            count = int(numpy.busday_count(first, last + 1, weekmask=working, holidays=holidays))
        else:
            count = 0  # numpy refuses a week without working days
        backward = first < last and rng.random() < 0.3
        today, lastdate = (last, first) if backward else (first, last)
        rows.append(" ".join([str(today), str(lastdate), mask] + [str(h) for h in holidays]))
        expected.append(-count if backward else count)
    compare(sys.argv[1], rows, expected)


if __name__ == "__main__":
    main()
