#!/usr/bin/env python3
# Mutation run: plants the one-line faults of tests/mutants.txt one at a
# time in a copy of the tree, rebuilds it, runs the default suite, and tells
# for each fault whether the suite caught it and by which tests.
"""Usage: tests/mutate.py [options] [NUMBER...]

Plants each mutant of the list (or only those NUMBERs) in a copy of this
checkout, never in the checkout itself; see tests/README.md.

  --list FILE     the mutants (default: tests/mutants.txt beside this script)
  --work DIR      keep the copy and its build in DIR and reuse them next time
                  (default: a temporary directory, removed at the end)
  --jobs N        parallel build and test jobs (default 6)
  --timeout S     seconds one test may take (default 120)
  --all-tests     run the whole suite for each mutant, to name every test
                  that catches it (default: stop at the first failures)
  --check         only check the list against the tree: report stale mutants
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BUILD = os.path.join("build", "default")


class Mutant:
    def __init__(self, number, path, what, line):
        self.number = number
        self.path = path
        self.what = what
        self.line = line  # in the list, for its messages
        self.find = None
        self.replace = None
        self.equivalent = None  # why no test can see it, when it cannot


def parselist(listfile):
    """The mutants of the list, numbered from 1 in their order."""
    mutants = []
    errors = []
    last = None  # the text a "| " line continues: "find" or "replace"
    with open(listfile, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if line.startswith("#") or line.strip() == "":
                continue
            if line.startswith("@ "):
                head = line[2:]
                path, _, what = head.partition(": ")
                mutants.append(Mutant(len(mutants) + 1, path.strip(), what.strip(), n))
                last = None
            elif not mutants:
                errors.append("%s:%d: a mutant starts with a line '@ FILE: what it breaks'" % (listfile, n))
            elif line.startswith("- "):
                mutants[-1].find = line[2:]
                last = "find"
            elif line.startswith("+ ") or line == "+":
                mutants[-1].replace = line[2:]
                last = "replace"
            elif (line.startswith("| ") or line == "|") and getattr(mutants[-1], last or "none", None) is not None:
                setattr(mutants[-1], last, getattr(mutants[-1], last) + "\n" + line[2:])
            elif line.startswith("= "):
                mutants[-1].equivalent = line[2:].strip()
            else:
                errors.append("%s:%d: not a line of a mutant: %s" % (listfile, n, line))
    for m in mutants:
        if m.find is None or m.replace is None:
            errors.append("%s:%d: mutant %d needs a '- ' line and a '+ ' line" % (listfile, m.line, m.number))
        elif m.find == m.replace:
            errors.append("%s:%d: mutant %d changes nothing" % (listfile, m.line, m.number))
    return mutants, errors


def stale(m, tree):
    """Why the mutant cannot be planted in tree, or None."""
    p = os.path.join(tree, m.path)
    if not os.path.isfile(p):
        return "stale: %s is gone" % m.path
    with open(p, encoding="utf-8", errors="surrogateescape") as f:
        k = f.read().count(m.find)
    if k == 0:
        return "stale: the text is no longer in %s" % m.path
    if k > 1:
        return "stale: the text is in %s %d times, not once" % (m.path, k)
    return None


def sourcefiles():
    """The checkout's files as git sees them: tracked and new, not ignored."""
    out = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                         check=True, stdout=subprocess.PIPE).stdout
    names = sorted(set(n for n in out.decode("utf-8", "surrogateescape").split("\0") if n))
    return [n for n in names if os.path.isfile(os.path.join(ROOT, n)) and not os.path.islink(os.path.join(ROOT, n))]


def synccopy(work):
    """Makes work/src the checkout's files; an unchanged file keeps its time,
    so that a kept build stays incremental, and a changed one is given the
    time of the copy, later than what the kept build made from it before
    (its time in the checkout may be earlier: a checkout, a rebase)."""
    src = os.path.join(work, "src")
    names = sourcefiles()
    wanted = set(names)
    for n in names:
        a, b = os.path.join(ROOT, n), os.path.join(src, n)
        with open(a, "rb") as f:
            data = f.read()
        if os.path.isfile(b):
            with open(b, "rb") as f:
                if f.read() == data:
                    continue
        os.makedirs(os.path.dirname(b), exist_ok=True)
        shutil.copy(a, b)
    for top, dirs, files in os.walk(src):
        rel = os.path.relpath(top, src)
        if rel == "build" or rel.startswith("build" + os.sep):
            dirs[:] = []
            continue
        for f in files:
            n = os.path.normpath(os.path.join(rel, f))
            if n not in wanted:
                os.remove(os.path.join(top, f))
    return src


class Child:
    """The program running now, stopped with its whole process group when
    its time is up or the run is interrupted."""
    proc = None


def run(argv, cwd, log, timeout=None):
    """Runs argv in its own process group, its output appended to log;
    returns (status or None on timeout, output)."""
    with open(log, "ab") as out:
        out.write(("$ " + " ".join(argv) + "\n").encode())
        out.flush()
        Child.proc = subprocess.Popen(argv, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                      start_new_session=True)
        try:
            data, _ = Child.proc.communicate(timeout=timeout)
            status = Child.proc.returncode
        except subprocess.TimeoutExpired:
            stopchild()
            data, status = b"", None
        finally:
            Child.proc = None
        out.write(data)
    return status, data.decode("utf-8", "replace")


def stopchild():
    p = Child.proc
    if p is not None and p.poll() is None:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.wait()


FAILED = re.compile(r"^\s*\d+ - (.+?) \(([^()]*)\)\s*$")


def failedtests(output):
    """The names (and why) of the tests ctest lists as failed."""
    names = []
    listing = False
    for line in output.splitlines():
        if line.startswith("The following tests FAILED:"):
            listing = True
            continue
        if listing:
            m = FAILED.match(line)
            if not m:
                break
            name = m.group(1).split("  # ")[0]
            names.append(name if m.group(2) == "Failed" else "%s (%s)" % (name, m.group(2)))
    return names


def build(src, jobs, log):
    status, out = run(["cmake", "--build", BUILD, "-j", str(jobs)], src, log, timeout=1800)
    if status == 0:
        return None
    if status is None:
        return "the build ran past its time"
    for mark in (": error:", "error:", "Error "):
        errs = [l for l in out.splitlines() if mark in l]
        if errs:
            return errs[0].strip()
    return "the build failed"


def suite(src, jobs, timeout, alltests, log, limit):
    argv = ["ctest", "--test-dir", BUILD, "-j", str(jobs), "--timeout", str(timeout)]
    if not alltests:
        argv.append("--stop-on-failure")
    status, out = run(argv, src, log, timeout=limit)
    if status is None:
        return ["the whole suite (it ran past %d s)" % limit]
    names = failedtests(out)
    if status != 0 and not names:
        names = ["ctest (status %d, see the log)" % status]
    return names


def main(argv):
    listfile = os.path.join(HERE, "mutants.txt")
    work = None
    jobs, timeout, alltests, checkonly = 6, 120, False, False
    only = []
    args = list(argv)
    while args:
        a = args.pop(0)
        if a in ("--list", "--work", "--jobs", "--timeout") and args:
            v = args.pop(0)
            if a == "--list":
                listfile = v
            elif a == "--work":
                work = os.path.abspath(v)
            elif a == "--jobs":
                jobs = int(v)
            else:
                timeout = int(v)
        elif a == "--all-tests":
            alltests = True
        elif a == "--check":
            checkonly = True
        elif a.isdigit():
            only.append(int(a))
        else:
            sys.stderr.write(__doc__)
            return 2

    mutants, errors = parselist(listfile)
    if errors:
        sys.stderr.write("\n".join(errors) + "\n")
        return 2
    if only:
        mutants = [m for m in mutants if m.number in only]

    if checkonly:
        bad = 0
        for m in mutants:
            why = stale(m, ROOT)
            if why:
                bad += 1
                print("%3d %-9s %s: %s" % (m.number, "STALE", m.path, m.what))
                print("              " + why)
        print("%d mutants, %d stale" % (len(mutants), bad))
        return 1 if bad else 0

    keep = work is not None
    if work is None:
        work = tempfile.mkdtemp(prefix="pqrv-mutate.")
    os.makedirs(work, exist_ok=True)
    logs = os.path.join(work, "logs")
    os.makedirs(logs, exist_ok=True)

    # SIGTERM and SIGHUP end the run as an interruption does: the planted
    # fault is taken out again and the temporary copy removed.
    def interrupted(signum, frame):
        raise KeyboardInterrupt()
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGHUP, interrupted)

    planted = None  # (path, original text) while a mutant is in the copy
    results = []
    try:
        src = synccopy(work)
        print("copy of the tree in %s; logs in %s" % (src, logs), flush=True)
        base = os.path.join(logs, "baseline.log")
        if os.path.exists(base):
            os.remove(base)
        if not os.path.isfile(os.path.join(src, BUILD, "CMakeCache.txt")):
            status, _ = run(["cmake", "--preset", "default"], src, base)
            if status != 0:
                print("the copy does not configure: see " + base)
                return 2
        why = build(src, jobs, base)
        if why:
            print("the tree as it is does not build (%s): see %s" % (why, base))
            return 2
        start = time.time()
        failing = suite(src, jobs, timeout, True, base, None)
        took = time.time() - start
        if failing:
            print("the suite fails without a mutant (%s): see %s" % (", ".join(failing), base))
            return 2
        limit = int(max(300, 4 * took))
        print("the suite passes as the tree is (%d s); each mutant's run is stopped after %d s" % (took, limit),
              flush=True)

        for m in mutants:
            log = os.path.join(logs, "%d.log" % m.number)
            if os.path.exists(log):
                os.remove(log)
            why = stale(m, src)
            if why:
                results.append((m, "STALE", why))
            else:
                began = time.time()
                p = os.path.join(src, m.path)
                with open(p, encoding="utf-8", errors="surrogateescape") as f:
                    original = f.read()
                planted = (p, original)
                with open(p, "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(original.replace(m.find, m.replace))
                broken = build(src, jobs, log)
                if broken:
                    results.append((m, "CAUGHT", "by the build: " + broken))
                else:
                    failing = suite(src, jobs, timeout, alltests, log, limit)
                    if failing:
                        note = " (marked equivalent: the mark is wrong)" if m.equivalent else ""
                        results.append((m, "CAUGHT", "by " + ", ".join(failing) + note))
                    elif m.equivalent:
                        results.append((m, "EQUIVALENT", m.equivalent))
                    else:
                        results.append((m, "SURVIVED", "no test fails: see " + log))
                with open(p, "w", encoding="utf-8", errors="surrogateescape") as f:
                    f.write(original)
                planted = None
                results[-1] = results[-1][:2] + (results[-1][2] + " [%d s]" % (time.time() - began),)
            r = results[-1]
            print("%3d %-10s %s: %s" % (m.number, r[1], m.path, m.what), flush=True)
            print("               " + r[2], flush=True)
    except KeyboardInterrupt:
        stopchild()
        print("interrupted", flush=True)
        return 130
    finally:
        if planted is not None:
            with open(planted[0], "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(planted[1])
        if not keep:
            shutil.rmtree(work, ignore_errors=True)

    count = {}
    for _, verdict, _ in results:
        count[verdict] = count.get(verdict, 0) + 1
    print("%d mutants: %s" % (len(results), ", ".join("%d %s" % (n, v.lower()) for v, n in sorted(count.items()))))
    return 1 if count.get("SURVIVED") or count.get("STALE") else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
