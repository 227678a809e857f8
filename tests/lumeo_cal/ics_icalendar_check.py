#!/usr/bin/env python3
"""lumeo-cal ics read back with python3-icalendar: the events of each kind for
2026, 休 and 班 apart, the terms as instants, the festivals under the month
grid's names across the whole lunar range, and what a choice without events does."""

import collections
import os
import subprocess
import sys

import icalendar

TOOL = sys.argv[1]
STAMP = "20261214T050000Z"
ENV = dict(os.environ, TZ="Asia/Shanghai")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(*arguments):
    return subprocess.run([TOOL, *arguments], capture_output=True, env=ENV, timeout=120)


def events_of(*arguments):
    done = run("ics", *arguments, "--stamp", STAMP)
    check(done.returncode == 0, f"ics {arguments}: exit {done.returncode}")
    calendar = icalendar.Calendar.from_ical(done.stdout)
    check("METHOD" not in calendar, f"ics {arguments}: METHOD present")
    return [c for c in calendar.walk() if c.name == "VEVENT"]


def category(event):
    return str(event.get("CATEGORIES").cats[0])


# Every kind of 2026, counted.
all_kinds = events_of("2026", "2026", "--only", "terms,festivals,observances,rest,work,lunar")
counts = collections.Counter(category(e) for e in all_kinds)
expected = {"节气": 24, "传统节日": 16, "纪念日与其他": 404, "休": 33, "班": 6, "农历日期": 365}
check(counts == expected, f"counts per kind {dict(counts)} != {expected}")
uids = [str(e["UID"]) for e in all_kinds]
check(len(uids) == len(set(uids)), "UIDs repeat")
for event in all_kinds:
    if category(event) == "节气":
        check("DTEND" not in event and event.decoded("DURATION").total_seconds() == 0,
              f"term {event['SUMMARY']} is not an instant")
        check(event.decoded("DTSTART").utcoffset().total_seconds() == 0, f"term {event['SUMMARY']} not in UTC")
    else:
        days = (event.decoded("DTEND") - event.decoded("DTSTART")).days
        check(days == 1, f"{event['SUMMARY']} lasts {days} days")

# 休 and 班 apart: no day and no UID in both.
rest = events_of("2026", "2026", "--only", "rest")
work = events_of("2026", "2026", "--only", "work")
check({e.decoded("DTSTART") for e in rest}.isdisjoint({e.decoded("DTSTART") for e in work}), "休 and 班 share a day")
check({str(e["UID"]) for e in rest}.isdisjoint({str(e["UID"]) for e in work}), "休 and 班 share a UID")
check(any(str(e["SUMMARY"]) == "春节 假期 第1天/共9天" for e in rest), "no 春节 假期 第1天/共9天")
check(any(str(e["SUMMARY"]) == "春节 调休上班" for e in work), "no 春节 调休上班")

# The traditional festivals of the whole range: 春节 each year, 新年 never.
festivals = collections.Counter(str(e["SUMMARY"]) for e in events_of("1901", "2048", "--only", "festivals"))
check(festivals["春节"] == 148 and festivals["新年"] == 0, f"春节 {festivals['春节']}, 新年 {festivals['新年']}")
check(festivals["除夕"] == 147, f"除夕 {festivals['除夕']}")  # 1901's eve falls before the range

# Missing data is said; nothing to write writes nothing.
default = run("ics", "2026", "2027", "--stamp", STAMP)
check(default.returncode == 0 and b"no holiday data for 2027" in default.stderr, "2027 not named on stderr")
empty = run("ics", "2027", "2027", "--only", "rest", "--stamp", STAMP)
check(empty.returncode == 1 and empty.stdout == b"", "an empty choice wrote a calendar")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
