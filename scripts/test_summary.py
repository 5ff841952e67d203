#!/usr/bin/python3
"""How the tests of each platform went: test_summary.py TESTS RESULTS PLATFORM...

TESTS lists the names of the tests that the run was to run, a line each, and RESULTS is CTest's
JUnit file of that run. For each platform that has tests among them, it prints how many passed,
failed and did not run, then each test that did not run with the reason it gave, a line each. A
listed test without a result counts as not run. Where RESULTS cannot be read it says so in place of
the counts. It exits with 1 when a test failed or the results could not be read.
"""

import collections
import re
import sys
import xml.etree.ElementTree as ElementTree

# What GoogleTest writes above the reason of GTEST_SKIP, and below it.
SKIP_HEADING = re.compile(r": Skipped$")
SKIP_END = re.compile(r"^\[  SKIPPED \]")


def reason_of(case):
    """The reason the test gave for skipping, else what CTest says of a test that it did not run."""
    lines = (case.findtext("system-out") or "").splitlines()
    for number, line in enumerate(lines):
        if SKIP_HEADING.search(line):
            reason = []
            for text in lines[number + 1 :]:
                if not text.strip() or SKIP_END.match(text):
                    break
                reason.append(text.strip())
            return " ".join(reason) or "it gave no reason"
    skipped = case.find("skipped")
    message = skipped.get("message", "") if skipped is not None else ""
    return message or case.get("status", "")


def read_results(path):
    """The test cases of the JUnit file by name, and None with the reason where it cannot be read."""
    try:
        root = ElementTree.parse(path).getroot()
    except OSError as error:
        return None, error.strerror or str(error)
    except ElementTree.ParseError as error:
        return None, f"it is damaged ({error})"
    return {case.get("name", ""): case for case in root.iter("testcase")}, None


def main():
    tests, results, platforms = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(tests, encoding="utf-8") as listing:
        names = [line.strip() for line in listing if line.strip()]
    cases, unreadable = read_results(results)
    if unreadable:
        listed = collections.Counter(name.split(".", 1)[0] for name in names)
        for platform in platforms:
            if listed[platform]:
                tests_of = "its one test" if listed[platform] == 1 else f"its {listed[platform]} tests"
                print(f"{platform}: how {tests_of} went is not known, as {results} could not be read: "
                      f"{unreadable}")
        return 1
    counts = collections.defaultdict(collections.Counter)
    not_run = collections.defaultdict(list)
    for name in names:
        platform = name.split(".", 1)[0]
        case = cases.get(name)
        status = case.get("status") if case is not None else None
        kind = {"run": "passed", "fail": "failed"}.get(status, "skipped")
        counts[platform][kind] += 1
        if kind == "skipped":
            reason = reason_of(case) if case is not None else "it was not run"
            not_run[platform].append(f"{name}: {reason}")

    any_failed = False
    for platform in platforms:
        count = counts[platform]
        total = sum(count.values())
        if total == 0:
            continue
        if count["passed"] == total:
            print(f"{platform}: all {total} tests passed" if total > 1 else f"{platform}: its one test passed")
        else:
            print(f"{platform}: {count['passed']} passed, {count['failed']} failed, "
                  f"{count['skipped']} skipped")
        for line in sorted(not_run[platform]):
            print(f"  skipped {line}")
        any_failed = any_failed or count["failed"] > 0
    return 1 if any_failed else 0


if __name__ == "__main__":
    sys.exit(main())
