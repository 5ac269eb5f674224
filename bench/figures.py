#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure of the performance budget on one line: name, value,
baseline, ratio, budget, and ok or over. Baselines are measured in the same run, because the
machines are shared and noisy. Usage: bench/figures.py BUILD_DIR (a release build)."""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

IDLE_SECONDS = 60
SETTLE_SECONDS = 5
START_RUNS = 7
COMMAND_RUNS = 9
DISPLAY_FRAME_MS = 1000 / 60
DRAG_PAUSES_MS = 313
# Qt wants a private runtime directory; one serves every program the figures start.
RUNTIME_DIR = tempfile.TemporaryDirectory(prefix="wrenfold-bench-runtime-")


def fresh_directory(prefix):
    """In memory where the machine offers it: the simulated disk syncs every file it replaces, as
    a real one does, and on a drive the figures would measure the drive's waits."""
    memory = "/dev/shm"
    return tempfile.TemporaryDirectory(prefix=prefix,
                                       dir=memory if os.path.isdir(memory) else None)


def offscreen_environment(data_dir=None):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    if data_dir:
        env["WRENFOLD_DATA_DIR"] = data_dir
    env["XDG_RUNTIME_DIR"] = RUNTIME_DIR.name
    # The update check asks a port nobody listens on: it runs, fails at once, and waits on no
    # network the machine may or may not have.
    env["WRENFOLD_UPDATE_BASE_URL"] = "http://127.0.0.1:9/"
    return env


def micro_benchmarks(build, pattern):
    """Google Benchmark results by name, in milliseconds of processor time per iteration."""
    out = subprocess.run(
        [os.path.join(build, "bench", "wrenfold_bench"), "--benchmark_filter=" + pattern,
         "--benchmark_format=json", "--benchmark_repetitions=3",
         "--benchmark_report_aggregates_only=true"],
        env=offscreen_environment(), check=True, capture_output=True, text=True).stdout
    results = {}
    for run in json.loads(out)["benchmarks"]:
        if run.get("aggregate_name", "median") != "median":
            continue
        name = run.get("run_name", run["name"])
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
        results[name] = dict(run, cpu_ms=run["cpu_time"] * scale)
    return results


def apply_convergence(build):
    """The convergence benchmarks' counters, summed: the shuffled bars and the preset pairs on
    every test screen. They run once each; they count drags, not time."""
    with tempfile.NamedTemporaryFile(suffix=".json") as results:
        # The benchmarks print their tallies too, so the results go to a file of their own.
        subprocess.run(
            [os.path.join(build, "bench", "wrenfold_bench"),
             "--benchmark_filter=oneApplyFromShuffledBars|oneApplyBetweenEveryPairOfPresets",
             "--benchmark_out=" + results.name, "--benchmark_out_format=json"],
            env=offscreen_environment(), check=True, capture_output=True, text=True)
        runs = json.load(open(results.name))["benchmarks"]
    total = {key: sum(run[key] for run in runs)
             for key in ("drags", "least_drags", "virtual_apply_seconds", "cases")}
    cases = [run["converged_share"] for run in runs]
    total["converged_share"] = min(cases)
    return total


def time_to_frames(command, env, lines):
    """Milliseconds from starting the command to each of the lines it prints, in order."""
    started = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, text=True)
    elapsed = []
    for expected in lines:
        if child.stdout.readline().strip() != expected:
            sys.exit(f"no {expected} from {command[0]}")
        elapsed.append((time.perf_counter() - started) * 1000)
    child.wait()
    return elapsed


def start_up_figures(build):
    """The medians of the bare window's first frame, the studio's first frame, and the studio's
    first frame showing the menu bar's items."""
    bare = os.path.join(build, "bench", "bare_qt_window")
    studio = os.path.join(build, "bench", "first_studio_frame")
    bare_ms, studio_ms, filled_ms = [], [], []
    for _ in range(START_RUNS):
        bare_ms += time_to_frames([bare], offscreen_environment(), ["first frame"])
        with fresh_directory("wrenfold-bench-data-") as data:
            first, filled = time_to_frames([studio], offscreen_environment(data),
                                           ["first frame", "filled frame"])
        studio_ms.append(first)
        filled_ms.append(filled)
    return (statistics.median(bare_ms), statistics.median(studio_ms),
            statistics.median(filled_ms))


def json_report(command, env):
    """The one line of JSON a driven program prints at its end."""
    out = subprocess.run(command, env=env, check=True, capture_output=True, text=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def studio_session_figures(build):
    """The application driven in real time (applies with the studio open, then the studio
    closed), and a long session of applies with the studio open."""
    with fresh_directory("wrenfold-bench-data-") as data:
        running = json_report([os.path.join(build, "bench", "running_studio")],
                              offscreen_environment(data))
    applies = json_report([os.path.join(build, "bench", "studio_applies")],
                          offscreen_environment())
    return running, applies


def child_cpu_ms(command, env):
    """The processor time one run of the command took, in milliseconds, children included."""
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{' '.join(command)} failed with status {status}")
    return (usage.ru_utime + usage.ru_stime) * 1000


def command_figures(build):
    """The medians of `wrenfold status` and `wrenfold apply` run end to end, on a simulated Mac
    laid down by a first command, and of a bare Qt program without windows."""
    program = os.path.join(build, "src", "app", "wrenfold")
    bare = os.path.join(build, "bench", "bare_qt_core")
    with fresh_directory("wrenfold-bench-data-") as data:
        env = offscreen_environment(data)
        for word in ("status", "apply"):
            child_cpu_ms([program, word], env)
        runs = {"bare": [], "status": [], "apply": []}
        for _ in range(COMMAND_RUNS):
            runs["bare"].append(child_cpu_ms([bare], env))
            for word in ("status", "apply"):
                runs[word].append(child_cpu_ms([program, word], env))
    return {name: statistics.median(times) for name, times in runs.items()}


def proc_fields(pid, name):
    with open(f"/proc/{pid}/{name}") as f:
        return f.read()


def resident_kib(pid):
    for line in proc_fields(pid, "status").splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    fields = proc_fields(pid, "stat").rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class RunningPrograms:
    """The program as a user starts it, and the bare window, running side by side."""

    def __init__(self, build):
        self.data = fresh_directory("wrenfold-bench-data-")
        self.program = subprocess.Popen([os.path.join(build, "src", "app", "wrenfold")],
                                        env=offscreen_environment(self.data.name),
                                        stdout=subprocess.DEVNULL)
        self.bare = subprocess.Popen([os.path.join(build, "bench", "bare_qt_window"), "--stay"],
                                     env=offscreen_environment(), stdout=subprocess.DEVNULL)
        time.sleep(SETTLE_SECONDS)
        self.idle_since = time.monotonic()
        self.cpu_at_start = cpu_seconds(self.program.pid)

    def resident_figures(self):
        return resident_kib(self.program.pid), resident_kib(self.bare.pid)

    def idle_cpu_figures(self):
        time.sleep(max(0.0, self.idle_since + IDLE_SECONDS - time.monotonic()))
        elapsed = time.monotonic() - self.idle_since
        return (cpu_seconds(self.program.pid) - self.cpu_at_start) * 1000, elapsed * 1000

    def stop(self):
        for child in (self.program, self.bare):
            child.terminate()
            child.wait()
        self.data.cleanup()


def print_figure(name, value, baseline, budget, unit, ratio=None):
    """One line of the table; a figure without a budget is shown for information."""
    ratio = value / baseline if ratio is None else ratio
    if budget is None:
        limit, verdict = f"{'-':>9}", "(no budget)"
    else:
        limit, verdict = f"{budget:>8g}x", "ok" if ratio <= budget else "over"
    print(f"{name:<58} {value:>12.4g} {unit:<3} {baseline:>12.4g} {unit:<3} "
          f"{ratio:>9.4g}x {limit}  {verdict}")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    bare_ms, studio_ms, filled_ms = start_up_figures(build)
    commands = command_figures(build)
    running = RunningPrograms(build)
    try:
        program_kib, bare_kib = running.resident_figures()
        micro = micro_benchmarks(build, "keyACapture|copyACapture|orderItemsWithFullUserOrder|"
                                        "stableSortOfPlainStructs|scanCostPerItem|"
                                        "studioDragStep")
        driven, long_session = studio_session_figures(build)
        idle_cpu_ms, idle_ms = running.idle_cpu_figures()
    finally:
        running.stop()
    memory = micro_benchmarks(build, "heapOverAThousandScans")
    long_run = next(iter(memory.values()))

    def cpu(name):
        return next(run["cpu_ms"] for key, run in micro.items() if key.startswith(name))

    print(f"{'figure':<58} {'value':>16} {'baseline':>16} {'ratio':>10} {'budget':>9}")
    for points, label in ((60, "one 60-point item"), (1512, "one full-width strip")):
        print_figure(f"snapshot keying of a 2x capture, {label}",
                     cpu(f"keyACapture/points:{points}"), cpu(f"copyACapture/points:{points}"),
                     8, "ms")
    print_figure("sortItemsInMemory, 1000 items, full orderedKeys",
                 cpu("orderItemsWithFullUserOrder"), cpu("stableSortOfPlainStructs"), 3, "ms")
    def scan_per_item_us(items):
        return micro[f"scanCostPerItem/items:{items}"]["per_item"] * 1e6

    for items, budget in ((3000, 2), (300, None)):
        print_figure(f"scan cost per item at {items} items, against 30", scan_per_item_us(items),
                     scan_per_item_us(30), budget, "us")
    print_figure("one drag step in the studio, to its next frame", cpu("studioDragStep"),
                 DISPLAY_FRAME_MS, 0.1, "ms")
    print_figure("process start to the studio's first frame", studio_ms, bare_ms, 1.5, "ms")
    print_figure("process start to the studio showing the items", filled_ms, bare_ms, 4, "ms")
    print_figure("heap after 1000 scans with restarts and relaunches, against the first",
                 long_run["heap_after_scans"] / 1024, long_run["heap_first_scan"] / 1024, 1.02,
                 "KiB")
    print_figure("heap after 200 applies with the studio open, against the first",
                 long_session["heap_after_all"] / 1024, long_session["heap_after_first"] / 1024,
                 1.02, "KiB")
    print_figure("resident memory of the running program", program_kib, bare_kib, 1.5, "KiB")
    print_figure("resident memory after the studio was opened and closed",
                 driven["resident_after_close"] / 1024, bare_kib, 1.5, "KiB")
    print_figure("resident memory after 200 applies with the studio open",
                 long_session["resident_after_all"] / 1024, bare_kib, 1.5, "KiB")
    print_figure(f"processor time over {IDLE_SECONDS} idle seconds", idle_cpu_ms, idle_ms,
                 0.0005, "ms")
    print_figure("processor time per Command-drag, the program with its studio open",
                 driven["apply_cpu_ms"] / max(driven["drags"], 1), DRAG_PAUSES_MS, 0.01, "ms")
    for word in ("status", "apply"):
        print_figure(f"processor time of `wrenfold {word}`, against a bare Qt program",
                     commands[word], commands["bare"], 2, "ms")
    convergence = apply_convergence(build)
    print_figure("drags of all apply cases, against the items out of place",
                 convergence["drags"], convergence["least_drags"], 1.5, "")
    print_figure("apply cases that converge, lowest share of the two sets",
                 100 * convergence["converged_share"], 100, None, "%")
    cases = convergence["cases"]
    print_figure("virtual time of one apply, against its least drags' own pauses",
                 convergence["virtual_apply_seconds"] / cases,
                 convergence["least_drags"] * DRAG_PAUSES_MS / 1000 / cases, None, "s")


if __name__ == "__main__":
    main()
