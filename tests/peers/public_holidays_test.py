#!/usr/bin/python3
"""The public holidays of every region ZOL knows against Debian's python3-holidays, every
year from 1970 to 2040. Each country has a file in public_holidays/ beside this one, named by
its code, that tells how to ask the peer for each region and lists every difference with its
reason; a date that differs without a row that explains it fails, and so does a row that
explains nothing, so that the table stays true. argv[1] is the program that writes ZOL's
holidays (public_holiday_rows).

A country's file holds:
  PEER         the peer's class for the country ("Germany")
  peer_args    optional: a function from ZOL's subdivision code ("BY", or None for the
               whole country) to the peer's arguments; by default {"prov": code}
  peer_holidays  optional, instead: a function from the subdivision code and the years to
               the peer's days, for a country the peer splits otherwise
  DIFFERENCES  rows of (regions, side, name, years, reason): regions are blank-separated
               shell patterns of ZOL's codes ("DE-BY", "US-*"); side is "zol" for a day only
               ZOL gives, "peer" for one only the peer gives; name is a regular expression
               for the day's name as that side gives it; years is (first, last) or None.
"""
import fnmatch
import importlib.util
import pathlib
import re
import subprocess
import sys

import holidays

FIRST, LAST = 1970, 2040
here = pathlib.Path(__file__).resolve().parent


def load_countries():
    countries = {}
    for path in sorted((here / "public_holidays").glob("*.py")):
        spec = importlib.util.spec_from_file_location(path.stem, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        countries[path.stem.upper()] = module
    return countries


def zol_days(program, code):
    out = subprocess.run([program, code, str(FIRST), str(LAST)], check=True, capture_output=True, text=True).stdout
    days = {}
    for line in out.splitlines():
        date, name = line.split("\t", 1)
        days[date] = name
    return days


def peer_days(country, subdivision):
    years = range(FIRST, LAST + 1)
    if hasattr(country, "peer_holidays"):
        peer = country.peer_holidays(subdivision, years)
    else:
        args = country.peer_args(subdivision) if hasattr(country, "peer_args") else {"prov": subdivision}
        peer = getattr(holidays, country.PEER)(years=years, **args)
    return {day.isoformat(): name for day, name in peer.items() if FIRST <= day.year <= LAST}


def explains(row, region, side, name, year):
    regions, row_side, pattern, years, _reason = row
    if row_side != side or not any(fnmatch.fnmatchcase(region, p) for p in regions.split()):
        return False
    if years is not None and not years[0] <= year <= (years[1] or LAST):
        return False
    # The peer joins the names of a day that has several.
    return any(re.fullmatch(pattern, part) for part in [name] + name.split(", "))


def main():
    program = sys.argv[1]
    countries = load_countries()
    regions = subprocess.run([program, "regions"], check=True, capture_output=True, text=True).stdout.split()
    failures = {}  # (region, side, name): years
    missing = {}  # country: its regions, when it has no file here
    used = set()
    compared = 0
    for region in regions:
        code, _, subdivision = region.partition("-")
        country = countries.get(code)
        if country is None:
            missing.setdefault(code, []).append(region)
            continue
        ours = zol_days(program, region)
        theirs = peer_days(country, subdivision or None)
        compared += 1
        for side, only in (("zol", ours.keys() - theirs.keys()), ("peer", theirs.keys() - ours.keys())):
            for date in sorted(only):
                name = (ours if side == "zol" else theirs)[date]
                rows = [i for i, row in enumerate(country.DIFFERENCES)
                        if explains(row, region, side, name, int(date[:4]))]
                if rows:
                    used.update((code, i) for i in rows)
                else:
                    failures.setdefault((region, side, name), []).append(date)
    for code, uncompared in missing.items():
        print(f"{code}: no file public_holidays/{code.lower()}.py tells how to compare {', '.join(uncompared)}")
    failed_regions = {region for region, _, _ in failures}.union(*missing.values())
    for (region, side, name), dates in failures.items():
        who = "ZOL" if side == "zol" else "the peer"
        shown = ", ".join(dates[:3]) + (f" and {len(dates) - 3} more" if len(dates) > 3 else "")
        print(f"{region}: only {who} gives {name!r} on {shown}")
    unused = [(code, row) for code, country in countries.items()
              for i, row in enumerate(country.DIFFERENCES) if (code, i) not in used]
    for code, row in unused:
        print(f"{code}: the difference {row[:4]} explains no day")
    print(f"{compared} regions compared, {FIRST} to {LAST}")
    print(f"{len(regions) - len(failed_regions)} passed, {len(failed_regions) + len(unused)} failed")
    return 1 if failed_regions or unused else 0


if __name__ == "__main__":
    sys.exit(main())
