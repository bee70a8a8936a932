#!/usr/bin/env python3
"""Window benchmark: the real binary in a window under Xvfb, through scripted scenes.

Each scene is one run of build/bingo with a fresh data folder and a generated
script (docs/scripting.md). The script prints the run's figures with the
"stats" command at the scene's marks; the figures between two marks give the
CPU per second of play, the frames drawn against the frames run and the frame
rate. --stats-file gives the peak resident memory and the time from process
start to the first frame presented. Nothing is asserted: it prints figures
beside the aims.

    bench/window_bench.py BUILD_DIR [--scene NAME]... [--play SECONDS]
                          [--screen WxH] [--keep DIR] [--dry-run]

Only Python's standard library is used; Xvfb and xauth come from
scripts/install-deps.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AB_FILE = os.path.join(ROOT, "assets", "ab", "desktop.json")
SEED = 7
STEP = 0.25  # seconds between the marks of a scene that looks for its moment

CARD = "main/game/game/container_mid_2/card{card}/cardGroup_front/col_{col}/r{row}"
SLOT_STATUS = "main/game/game/slot_holder/slotMain/content/status_txt"


def cells(cards, rows=(1, 2, 3, 4, 5), cols=(1, 2, 3, 4, 5)):
    return [CARD.format(card=k, col=c, row=r) for k in cards for c in cols for r in rows]


class Scene:
    """A scripted scene. `lines` reach the screen and hold it; the measured
    part runs from the first "stats" to the last one, or, with `while_text`,
    over the marks during which the text at a path reads a given value."""

    def __init__(self, key, title, lines, aim=None, audit=True, while_text=None, check=None, ab=()):
        self.key = key
        self.ab = ab              # extra --ab GROUP=JSON contents
        self.title = title
        self.lines = lines
        self.aim = aim            # CPU aim in % of one core, or None
        self.audit = audit        # without --ab-file the desktop SDK means audit mode
        self.while_text = while_text
        self.check = check        # a name "find" must show at the first mark

    def script(self):
        return "\n".join(self.lines) + "\nquit\n"

    def seconds(self):
        return sum(float(l.split()[1]) for l in self.lines if l.startswith("wait "))


# What a player taps away when it shows during a round: the one-time
# explanation of a power-up.
ROUND_ANSWERS = ["getItemsWindow/base_dialog/dialog_button"]


def daub_for(seconds, paths, every=1.0):
    """Clicks every cell once a second, as a player who daubs each ball
    within a second would; a cell not drawn yet ignores the tap."""
    out = []
    for _ in range(int(round(seconds / every))):
        out += ["click " + p for p in ROUND_ANSWERS + paths]
        out.append("wait %g" % every)
    return out


def home_idle(play, prize=True):
    lines = [
        "# first launch: the loading scene, then the home page",
        "wait 6",
        "find play_btn",
        "stats",
        "wait %g" % play,
        "stats",
    ]
    if prize:
        # The prize activity is on, as on the desktop: its lucky gift flies
        # across the page now and then.
        return Scene("home", "home page idle", lines, aim=5, check="play_btn")
    return Scene("homestill", "home, no prize", lines, aim=5, check="play_btn",
                 ab=['real_reward={"lucky_gift_switch":0}'])


def one_grid_round(play):
    return Scene("round1", "one-grid round", [
        "wait 6",
        "click main/home/play_btn",
        "# the ready animation, then the first ball",
        "wait 4",
        "find ball_container",
        "stats",
    ] + daub_for(play, cells([1])) + ["stats"], aim=25, check="ball_container")


def four_grid_round(play):
    return Scene("round4", "four-grid round", [
        "wait 6",
        "click main/home/center/addCard_btn/add",
        "wait 0.5",
        "click main/home/center/addCard_btn/add",
        "wait 0.5",
        "click main/home/play_btn",
        "# the first four-card round explains the flip button and waits for a tap",
        "wait 2",
        "click transparentBtn",
        "wait 4",
        "find ball_container",
        "stats",
    ] + daub_for(play, cells([1, 2])) + ["stats"], check="ball_container")


def slot_spin(_play):
    # The first tutorial round (audit mode off) draws its middle row's
    # numbers, so the fourth ball makes a bingo and the slot machine comes.
    # Real frames take real time and the script counts frames, so the spin's
    # moment is found afterwards: the marks while the machine says so.
    row = [CARD.format(card=1, col=c, row=3) for c in (1, 2, 4, 5)]
    lines = ["wait 6", "click main/home/play_btn", "wait 3"]
    for _ in range(int(40 / STEP)):
        lines += ["click " + p for p in row]
        lines += ["click main/game/game/top_layer/slotGuideLayer", "text " + SLOT_STATUS, "stats",
                  "wait %g" % STEP]
    return Scene("slot", "slot spin", lines, audit=False, while_text=(SLOT_STATUS, "SPINNING..."))


def cashout_screen(play):
    # The top bar's cash button opens the cash-out screen, a full-screen
    # window over the home page (which goes on moving under it).
    return Scene("cashout", "cash-out screen", [
        "wait 6",
        "click cash_icon",
        "wait 1",
        "find record_btn",
        "stats",
        "wait %g" % play,
        "stats",
    ], aim=5, audit=False, check="record_btn")


SCENES = [
    ("home", home_idle),
    ("homestill", lambda play: home_idle(play, prize=False)),
    ("round1", one_grid_round),
    ("round4", four_grid_round),
    ("slot", slot_spin),
    ("cashout", cashout_screen),
]


# ---------------------------------------------------------------- running

def proc_children(pid):
    """(pid, command name) of the processes whose parent is pid."""
    kids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                text = f.read()
        except OSError:
            continue
        close = text.rfind(")")
        name = text[text.find("(") + 1:close]
        fields = text[close + 2:].split()
        if len(fields) > 1 and int(fields[1]) == pid:
            kids.append((int(entry), name))
    return kids


def proc_cpu_seconds(pid):
    """utime + stime of a process from /proc/<pid>/stat, or None."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            text = f.read()
    except OSError:
        return None
    fields = text[text.rfind(")") + 2:].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Marks:
    """Reads the run's output as it comes: every "stats" line with the text
    last printed by a "text" command and the X server's CPU at that moment."""

    ECHO = re.compile(r"^\[(\d+)\] (\S+)(?: (.*))?$")

    def __init__(self):
        self.samples = []    # (last text, figures, X server CPU seconds or None)
        self.found = {}      # name -> whether "find" showed it, first time asked
        self.errors = 0
        self._expect = None  # the command whose answer the next line is
        self._text = None
        self._find = None

    def feed(self, line, xserver_cpu):
        m = self.ECHO.match(line)
        if m:
            self._expect = m.group(2)
            if self._expect == "find":
                self._find = m.group(3)
            return
        if line.startswith("error:"):
            self.errors += 1
            if self._expect == "text":
                self._text = None
            self._expect = None
            return
        if self._expect == "stats":
            try:
                self.samples.append((self._text, json.loads(line), xserver_cpu()))
            except ValueError:
                pass
        elif self._expect == "text":
            self._text = line
        elif self._expect == "find" and self._find not in self.found:
            self.found[self._find] = line != "(none shown)"
        self._expect = None


def time_limit(scene):
    """Seconds a scene may take: its frames at a quarter of the frame rate."""
    return 4 * scene.seconds() + 60


def run_scene(scene, binary, screen, workdir, dry_run):
    data = os.path.join(workdir, scene.key)
    os.makedirs(data, exist_ok=True)
    script = os.path.join(data, "scene.txt")
    with open(script, "w") as f:
        f.write(scene.script())
    stats_file = os.path.join(data, "stats.json")
    cmd = [binary, "--seed", str(SEED), "--data-dir", data, "--stats-file", stats_file, "--script", script]
    if not scene.audit:
        cmd += ["--ab-file", AB_FILE]
    for content in scene.ab:
        cmd += ["--ab", content]
    env = dict(os.environ)
    # The same conditions on every machine: no sound card, X11 only.
    env["SDL_AUDIODRIVER"] = "dummy"
    env["SDL_VIDEODRIVER"] = "x11"
    env.pop("WAYLAND_DISPLAY", None)
    if dry_run:
        cmd += ["--headless", "--virtual-time"]
    else:
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 %sx24 -nolisten tcp" % screen] + cmd

    marks = Marks()
    output = open(os.path.join(data, "output.txt"), "w")
    proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                            encoding="utf-8", errors="replace",
                            start_new_session=True, cwd=data)
    xserver = []

    def xserver_cpu():
        if dry_run:
            return None
        if not xserver:
            xserver.extend(pid for pid, name in proc_children(proc.pid) if name == "Xvfb")
        return proc_cpu_seconds(xserver[0]) if xserver else None

    # Frames are counted, not seconds: a slow window takes longer. A run
    # that hangs, silent or not, is ended by the timer.
    timed_out = threading.Event()

    def stop():
        timed_out.set()
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass

    timer = threading.Timer(time_limit(scene), stop)
    timer.start()
    try:
        for line in proc.stdout:
            output.write(line)
            marks.feed(line.rstrip("\n"), xserver_cpu)
    except KeyboardInterrupt:
        stop()
        raise
    finally:
        timer.cancel()
        try:
            proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
        proc.stdout.close()
        output.close()

    result = {"marks": marks, "timed_out": timed_out.is_set(), "status": proc.returncode, "final": None,
              "window": None}
    try:
        with open(stats_file) as f:
            result["final"] = json.load(f)
    except (OSError, ValueError):
        pass
    # The window is opened before the log file, so its line is in the output.
    try:
        with open(os.path.join(data, "output.txt"), errors="replace") as f:
            for line in f:
                m = re.search(r"window: (\d+x\d+) with the (\S+) renderer", line)
                if m:
                    result["window"] = (m.group(1), m.group(2))
    except OSError:
        pass
    return result


def measured(scene, marks):
    """The two marks that bound the measured part, or None."""
    s = marks.samples
    if scene.while_text:
        want = scene.while_text[1]
        start = next((i for i, (text, _, _) in enumerate(s) if text == want), None)
        if start is None:
            return None
        end = next((i for i in range(start + 1, len(s)) if s[i][0] != want), len(s) - 1)
        return (s[start], s[end]) if end > start else None
    return (s[0], s[-1]) if len(s) >= 2 else None


# ---------------------------------------------------------------- report

def pct(x):
    return "%.1f %%" % x


def report_row(scene, result, dry_run):
    marks = result["marks"]
    problem = None
    if result["timed_out"]:
        problem = "did not finish in time"
    elif scene.check and not marks.found.get(scene.check):
        problem = "did not reach its screen (no %s shown)" % scene.check
    span = measured(scene, marks)
    if span is None and problem is None:
        problem = "no measured part (--keep DIR keeps the run's output)"
    if result["final"] is None and problem is None:
        problem = "no stats file at exit (status %s; --keep DIR keeps the run's output)" % result["status"]
    row = {"scene": scene.title, "problem": problem}
    if span:
        (_, a, xa), (_, b, xb) = span
        wall = b["wall_s"] - a["wall_s"]
        run = b["frames_run"] - a["frames_run"]
        drawn = b["frames_drawn"] - a["frames_drawn"]
        row["frames"] = "%d/%d" % (drawn, run)
        # Virtual frames take no real time: only the counts mean anything.
        if wall > 0 and not dry_run:
            row["play"] = "%.1f s" % wall
            row["cpu"] = pct(100 * (b["cpu_s"] - a["cpu_s"]) / wall)
            row["xcpu"] = pct(100 * (xb - xa) / wall) if xa is not None and xb is not None else "-"
            row["fps"] = "%.1f" % (run / wall)
            if run > 0:
                row["per_frame"] = "%.1f ms" % (1000 * (b["cpu_s"] - a["cpu_s"]) / run)
    final = result["final"]
    if final:
        row["rss"] = "%.0f MB" % (final["peak_rss_kb"] / 1024)
        ff = final.get("first_frame_s")
        row["first"] = "%.2f s" % ff if ff is not None else "-"
        row["main"] = "%.2f s" % final["main_s"]
    row["aim"] = "<= %d %%" % scene.aim if scene.aim is not None else "-"
    return row


COLUMNS = [
    ("scene", "scene"), ("play", "play"), ("cpu", "game CPU"), ("aim", "aim"), ("per_frame", "per frame"),
    ("xcpu", "X server"),
    ("frames", "drawn/run"), ("fps", "fps"), ("rss", "peak RSS"), ("first", "first frame"), ("main", "to main"),
]


def print_table(rows):
    widths = [max(len(title), *(len(str(r.get(key, ""))) for r in rows)) for key, title in COLUMNS]
    print("  ".join(title.ljust(w) for (_, title), w in zip(COLUMNS, widths)))
    for r in rows:
        if r.get("note"):
            print(r["scene"].ljust(widths[0]) + "  " + r["note"])
            continue
        print("  ".join(str(r.get(key, "-")).ljust(w) for (key, _), w in zip(COLUMNS, widths)).rstrip())
        if r.get("problem"):
            print("  " + r["scene"] + ": " + r["problem"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", help="build folder holding the bingo binary (a Release build)")
    parser.add_argument("--scene", action="append", choices=[k for k, _ in SCENES],
                        help="run only this scene (repeatable)")
    parser.add_argument("--play", type=float, default=20, help="seconds held on the idle and round scenes")
    parser.add_argument("--screen", default="1920x1080", help="Xvfb screen size; the window is 9/10 of its height")
    parser.add_argument("--keep", help="keep each scene's script, output, log and stats under this folder")
    parser.add_argument("--dry-run", action="store_true",
                        help="headless on the virtual clock: checks that the scenes reach their screens")
    args = parser.parse_args()

    binary = os.path.join(os.path.abspath(args.build), "bingo")
    if not os.access(binary, os.X_OK):
        print("window benchmark: no binary at %s (build it first)" % binary)
        return 1
    if not re.fullmatch(r"\d{3,5}x\d{3,5}", args.screen):
        print("window benchmark: --screen needs WIDTHxHEIGHT, not %r" % args.screen)
        return 2
    if not args.dry_run and (not shutil.which("xvfb-run") or not shutil.which("Xvfb")):
        print("window benchmark: skipped, Xvfb is not installed (scripts/install-deps installs xvfb and xauth)")
        return 0

    chosen = [(k, make) for k, make in SCENES if not args.scene or k in args.scene]
    workdir = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="bingo-winbench-")
    os.makedirs(workdir, exist_ok=True)
    rows, windows = [], set()
    try:
        for key, make in chosen:
            scene = make(args.play)
            if scene.lines is None:
                rows.append({"scene": scene.title, "note": "not built yet"})
                continue
            print("window benchmark: %s ..." % scene.title, flush=True)
            result = run_scene(scene, binary, args.screen, workdir, args.dry_run)
            if result["window"]:
                windows.add(result["window"])
            rows.append(report_row(scene, result, args.dry_run))
    finally:
        if not args.keep:
            shutil.rmtree(workdir, ignore_errors=True)

    where = "headless on the virtual clock (dry run)" if args.dry_run else "in a window under Xvfb, screen %s" % args.screen
    print("== window benchmark: %s, seed %d" % (where, SEED))
    for size, renderer in sorted(windows):
        print("window %s, %s renderer" % (size, renderer))
    print_table(rows)
    print("game CPU: user+system time of the game's process (all threads) per second of play, 100 % = one core,")
    print("and per frame run;")
    print("X server: the same for Xvfb, which takes every presented frame; drawn/run: frames presented / frames run;")
    print("peak RSS: the whole run's; first frame: process start to the first frame presented (aim <= 0.25 s);")
    print("to main: process start to main() (loading the libraries). The rounds daub every drawn number within a second.")
    print("aims: home page idle <= 5 % of one core, a one-grid round <= 25 %; peak memory is reported.")
    if args.keep:
        print("scripts, outputs, logs and stats kept in %s" % workdir)
    return 0


if __name__ == "__main__":
    sys.exit(main())
