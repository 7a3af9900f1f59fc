#!/usr/bin/env python3
"""Measures the program beside a bare Qt window and prints one table.

Usage: bench/run.py BUILD_DIR [--pairs N] [--tours N] [--repetitions N]

BUILD_DIR holds a build made with -DKALOZON_BENCH=ON. The script starts its own X server
(Xvfb, on the first free display from :100 up) and a headless Wayland compositor (weston),
and stops them at the end. Whole-process times alternate the program and the bare windows,
so that whatever else the machine does falls on all alike; every figure is a median.
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

FRAME_60HZ_MS = 1000 / 60


class Xvfb:
    """An X server of our own, on the first display number from 100 up that nobody holds.

    Not -displayfd: it starts at :0, where other tools on a shared machine start theirs.
    """

    def __enter__(self):
        for number in range(100, 200):
            if Path(f"/tmp/.X{number}-lock").exists() or Path(f"/tmp/.X11-unix/X{number}").exists():
                continue
            self.process = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            socket = Path(f"/tmp/.X11-unix/X{number}")
            for _ in range(200):
                if socket.exists() or self.process.poll() is not None:
                    break
                time.sleep(0.05)
            if self.process.poll() is None and socket.exists():
                self.display = f":{number}"
                return self
            self.process.kill()
            self.process.wait()
        sys.exit("Xvfb did not start on any display from :100 to :199")

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()


class Weston:
    """A headless Wayland compositor of our own, with a private runtime folder and socket."""

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="kalozon-bench-wayland-")
        os.chmod(self.runtime, 0o700)
        self.socket = "kalozon-bench"
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}",
             "--idle-time=0", "--width=1280", "--height=1024"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = Path(self.runtime) / self.socket
        for _ in range(400):
            if socket.exists() or self.process.poll() is not None:
                break
            time.sleep(0.05)
        if not socket.exists():
            sys.exit("weston did not start")
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait()


def run(command, env):
    """Runs `command` and returns its output and the wall time from spawn to exit, in ms.

    On a busy shared machine the display now and then refuses a connection; such a run is
    tried again, up to three times, and its time is not counted."""
    for attempt in range(3):
        begin = time.perf_counter_ns()
        done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              text=True, check=False)
        elapsed = (time.perf_counter_ns() - begin) / 1e6
        if done.returncode == 0:
            return done.stdout, elapsed
        if "could not connect to display" not in done.stderr or attempt == 2:
            break
        time.sleep(0.5)
    sys.exit(f"{command[0]} failed with {done.returncode}:\n{done.stderr[-2000:]}")


def peak_rss(output):
    return int(re.search(r"^peak_rss_kib (\d+)$", output, re.M).group(1))


# Where resident memory lies, by mapping, in the order the table lists them: the first group
# whose test a mapping passes takes it.
GROUPS = [
    ("the program's own file: code, pictures, translation", lambda name, exe: name == exe),
    ("Qt's libraries and plugins", lambda name, exe: "/libQt6" in name or "/qt6/plugins/" in name),
    ("Mesa and LLVM (EGL, which Qt's Wayland platform loads)",
     lambda name, exe: re.search(r"/(libLLVM|libEGL|libGL|libgbm|libglapi|libdrm|libz3"
                                 r"|libvulkan|libwayland-egl)|/dri/", name) is not None),
    ("other shared libraries", lambda name, exe: ".so" in name),
    ("font files", lambda name, exe: name.startswith("/usr/share/fonts/")),
    ("window buffers shared with the display", lambda name, exe: name.startswith("/memfd:")
     or name.startswith("/SYSV") or name.startswith("/dev/shm/")),
    ("heap: malloc, decoded pictures, caches", lambda name, exe: name in ("[heap]", "")),
    ("the rest: stacks, locale files, …", lambda name, exe: True),
]


def by_mapping(smaps_path, exe):
    """Resident KiB of each group of GROUPS in an smaps file, and the files mapped."""
    totals = {label: 0 for label, _ in GROUPS}
    files = set()
    name = None
    with open(smaps_path, encoding="utf-8", errors="replace") as smaps:
        for line in smaps:
            head = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \d+\s*(.*)$", line)
            if head:
                name = head.group(1).strip()
                files.add(name)
                continue
            rss = re.match(r"^Rss:\s+(\d+) kB", line)
            if rss and name is not None:
                label = next(label for label, test in GROUPS if test(name, exe))
                totals[label] += int(rss.group(1))
    return totals, files


def mappings(bench_dir, env, harnesses):
    """One run of each harness with its mappings written at its end: name -> (groups, files)."""
    result = {}
    with tempfile.TemporaryDirectory(prefix="kalozon-bench-smaps-") as folder:
        for harness in harnesses:
            path = os.path.join(folder, harness)
            run([str(bench_dir / harness)], dict(env, KALOZON_BENCH_SMAPS=path))
            result[harness] = by_mapping(path, str((bench_dir / harness).resolve()))
    return result


def spawn_pairs(bench_dir, env, pairs):
    """Alternates the program's start, the bare window's and the window with one line of
    text, the order reversed every other round so none always goes first."""
    names = ["program", "bare", "text"]
    times = {name: [] for name in names}
    rss = {name: [] for name in names}
    programs = {name: bench_dir / f"start_{name}" for name in names}
    for i in range(pairs):
        order = names if i % 2 == 0 else names[::-1]
        for name in order:
            output, ms = run([str(programs[name])], env)
            times[name].append(ms)
            rss[name].append(peak_rss(output))
    return times, rss


def tours(bench_dir, env, count):
    """The tour's peak memory, and for each step its times and the peak memory after it."""
    rss, steps = [], {}
    for _ in range(count):
        output, _ = run([str(bench_dir / "tour_program")], env)
        rss.append(peak_rss(output))
        for name, ms, kib in re.findall(r"^step (\S+) ([\d.]+) (\d+)$", output, re.M):
            steps.setdefault(name, []).append((float(ms), int(kib)))
    return rss, steps


def benchmarks(bench_dir, env, repetitions):
    """The in-process figures: name -> median in ms (the assessment in ns)."""
    output, _ = run([str(bench_dir / "screens_bench"), "--benchmark_format=json",
                     f"--benchmark_repetitions={repetitions}",
                     "--benchmark_report_aggregates_only=true"], env)
    figures = {}
    for b in json.loads(output)["benchmarks"]:
        # One repetition has no aggregates: its single run is the figure.
        if b.get("aggregate_name") == "median" or repetitions == 1:
            # Window figures wait for the display, so they are wall time; the assessment
            # only computes, so its CPU time is the figure a busy machine does not blur.
            figures[b["run_name"].removesuffix("/manual_time")] = b["real_time" if "manual_time" in b["name"] else "cpu_time"]
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("--pairs", type=int, default=21)
    parser.add_argument("--tours", type=int, default=7)
    parser.add_argument("--repetitions", type=int, default=5)
    args = parser.parse_args()
    bench_dir = args.build_dir / "bench"

    runtime = tempfile.mkdtemp(prefix="kalozon-bench-")
    os.chmod(runtime, 0o700)
    base = dict(os.environ, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    base.pop("WAYLAND_DISPLAY", None)
    offscreen = dict(base, QT_QPA_PLATFORM="offscreen")

    rows = []

    def row(figure, ours, bare, unit, target, holds):
        ratio = f"{ours / bare:.2f}" if bare else ""
        bare_text = f"{bare:.{digits(bare)}f} {unit}" if bare else ""
        rows.append((figure, f"{ours:.{digits(ours)}f} {unit}", bare_text, ratio, target,
                     "yes" if holds else "NO"))

    with Xvfb() as x:
        xcb = dict(base, QT_QPA_PLATFORM="xcb", DISPLAY=x.display)
        print(f"Xvfb on {x.display}; {args.pairs} pairs, {args.tours} tours, "
              f"{args.repetitions} repetitions", file=sys.stderr)
        times, start_rss = spawn_pairs(bench_dir, xcb, args.pairs)
        tour_rss, steps = tours(bench_dir, xcb, args.tours)
        in_process = {"offscreen": benchmarks(bench_dir, offscreen, args.repetitions),
                      "xcb": benchmarks(bench_dir, xcb, args.repetitions)}
        where = {"xcb": mappings(bench_dir, xcb, ["start_text", "start_program", "tour_program"])}
    with Weston() as w:
        # A headless weston has no seat: Qt's Wayland text input would follow a keyboard
        # that is not there when the tour types, so the tour types without it.
        wayland = dict(base, QT_QPA_PLATFORM="wayland", XDG_RUNTIME_DIR=w.runtime,
                       WAYLAND_DISPLAY=w.socket, QT_IM_MODULE="compose")
        wayland.pop("DISPLAY", None)
        wayland_tour_rss, _ = tours(bench_dir, wayland, args.tours)
        _, wayland_start_rss = spawn_pairs(bench_dir, wayland, max(3, args.pairs // 3))
        where["wayland"] = mappings(bench_dir, wayland,
                                    ["start_text", "start_program", "tour_program"])

    med = statistics.median
    t_ours, t_bare, t_text = med(times["program"]), med(times["bare"]), med(times["text"])
    r_ours, r_bare = med(start_rss["program"]) / 1024, med(start_rss["bare"]) / 1024
    r_text = med(start_rss["text"]) / 1024
    row("start to first frame, whole process (xcb)", t_ours, t_text, "ms", "≤ 1.05 × text",
        t_ours <= 1.05 * t_text)
    row("peak RSS at start (xcb)", r_ours, r_text, "MiB", "≤ 1.10 × text", r_ours <= 1.10 * r_text)
    r_tour = med(tour_rss) / 1024
    row("peak RSS over the full tour (xcb)", r_tour, r_text, "MiB", "≤ 1.20 × text",
        r_tour <= 1.20 * r_text)
    # Qt's Wayland platform loads the EGL stack (Mesa, LLVM) for every window it decorates
    # itself, program or not: the program beside the same text window on Wayland.
    r_wayland_text = med(wayland_start_rss["text"]) / 1024
    r_wayland_start = med(wayland_start_rss["program"]) / 1024
    row("peak RSS at start (wayland)", r_wayland_start, r_wayland_text, "MiB", "≤ 1.10 × text",
        r_wayland_start <= 1.10 * r_wayland_text)
    r_wayland = med(wayland_tour_rss) / 1024
    row("peak RSS over the full tour (wayland)", r_wayland, r_wayland_text, "MiB",
        "≤ 1.15 × text", r_wayland <= 1.15 * r_wayland_text)
    assessment = in_process["offscreen"]["assessment"]
    row("assessment, four texts to six lines", assessment, None, "ns", "< 1 µs",
        assessment < 1000)
    for platform, figures in in_process.items():
        for name in sorted(n for n in figures if n.startswith("first_show/Form")):
            ours = figures[name]
            row(f"first visit of {name.split('/')[1]} ({platform})", ours,
                figures["first_show/bare"], "ms", f"≤ {FRAME_60HZ_MS:.1f} ms",
                ours <= FRAME_60HZ_MS)
    for platform, figures in in_process.items():
        for name in sorted(n for n in figures if n.startswith("move/Form")):
            ours = figures[name]
            row(f"move {name.split('/')[1]} ({platform})", ours, figures["move/bare"], "ms",
                "≤ 2 ms", ours <= 2)

    header = ("figure", "ΚΑΛΟΖΩΝ", "reference", "ratio", "target", "holds")
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for r in rows:
        print("| " + " | ".join(r) + " |")
    print()
    print("The reference of the start and tour rows is the 1024 × 768 window with one line of "
          "text (text), which sets up the fonts as any window with text must; of the window "
          "rows, the same figure for an empty window (a first show, or a move between two).")
    print()
    print(f"Whole-process times over {args.pairs} rounds: program "
          f"{min(times['program']):.0f}–{max(times['program']):.0f} ms, text "
          f"{min(times['text']):.0f}–{max(times['text']):.0f} ms, empty window "
          f"{min(times['bare']):.0f}–{max(times['bare']):.0f} ms; the empty window's start "
          f"is {t_bare:.0f} ms and {r_bare:.1f} MiB.")
    print()
    print(f"The tour, step by step in a fresh process (median of {args.tours}): time from the "
          "action to the frame, and the peak resident memory after it.")
    print()
    print("| step | ms | peak RSS MiB |")
    print("|---|---|---|")
    for name, runs in steps.items():
        print(f"| {name} | {med(ms for ms, _ in runs):.1f} | "
              f"{med(kib for _, kib in runs) / 1024:.1f} |")
    print()
    print("Where the resident memory lies, by mapping, in one run of each at its end (the text "
          "window and the program at their first frame, the tour after its last step); MiB.")
    for platform, harnesses in where.items():
        print()
        print(f"| {platform} | text window | program at start | program after the tour |")
        print("|---|---|---|---|")
        columns = [harnesses[h][0] for h in ("start_text", "start_program", "tour_program")]
        for label, _ in GROUPS:
            print(f"| {label} | " + " | ".join(f"{c[label] / 1024:.1f}" for c in columns) + " |")
        print("| all | " + " | ".join(f"{sum(c.values()) / 1024:.1f}" for c in columns) + " |")
        text_files = harnesses["start_text"][1]
        for harness, moment in (("start_program", "at start"), ("tour_program", "after the tour")):
            extra = sorted(os.path.basename(f) for f in harnesses[harness][1] - text_files
                           if ".so" in f)
            print()
            print(f"Libraries and plugins the program has loaded {moment} ({platform}) that the "
                  f"text window has not: {', '.join(extra) or 'none'}.")
    printing = sorted(os.path.basename(f) for f in where["xcb"]["start_program"][1]
                      if re.search(r"PrintSupport|cups", f))
    print()
    print("Printing loaded at start: " + (", ".join(printing) if printing else
                                          "nothing (Qt's print support and CUPS wait for the "
                                          "first print)") + ".")


def digits(value):
    return 0 if value >= 100 else 1 if value >= 10 else 2


if __name__ == "__main__":
    main()
