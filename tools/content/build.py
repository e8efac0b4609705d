"""The output side of the generators: every file goes through one `Build`, which writes it under
the assets root, rasterises pictures and renders sounds in parallel, and remembers what it made
so that stale files can be swept and scene files can check the names they point at."""

import concurrent.futures
import os
import shutil
import subprocess
import tempfile

from . import scene as scenes

SEARCH_PATHS = ("Armatures", "misc", "scenes", "sounds", "promotion")


class BuildError(Exception):
    pass


# The only fonts a picture may use: the DejaVu families scripts/deps.sh installs. A face found
# anywhere else on a machine (a user's fonts, another package's) would change the pixels.
FONT_DIRS = ("/usr/share/fonts/truetype/dejavu",)
FONT_FILES = ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
              "DejaVuSans-BoldOblique.ttf")
FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
%s  <cachedir>%s</cachedir>
  <config></config>
</fontconfig>
"""


def _sealed_env(home):
    """An environment that no state of this machine reaches: an empty home and config folders
    of the run's own, no audio server, one locale, fontconfig limited to FONT_DIRS."""
    for sub in ("config", "cache", "data", "runtime"):
        os.makedirs(os.path.join(home, sub), exist_ok=True)
    os.chmod(os.path.join(home, "runtime"), 0o700)
    conf = os.path.join(home, "fonts.conf")
    with open(conf, "w", encoding="utf-8") as f:
        f.write(FONTS_CONF % ("".join("  <dir>%s</dir>\n" % d for d in FONT_DIRS),
                              os.path.join(home, "cache", "fontconfig")))
    return {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "FONTCONFIG_FILE": conf,
        "PULSE_SERVER": "unix:" + os.path.join(home, "no-audio-server"),
        "LC_ALL": "C.UTF-8",
        "TZ": "UTC",
        "SOURCE_DATE_EPOCH": "0",
    }


def run(cmd, **kw):
    """Runs a tool in a sealed environment of its own (see _sealed_env); a failure stops the
    build with the tool's own message. Returns what the tool wrote to its standard output."""
    with tempfile.TemporaryDirectory(prefix="heartmend-tool-") as home:
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              env=_sealed_env(home), stdin=subprocess.DEVNULL, **kw)
    if done.returncode != 0:
        raise BuildError("%s failed:\n%s" % (" ".join(cmd[:3]), done.stderr.decode(errors="replace")))
    return done.stdout


def tool_version(tool):
    """The first line a tool prints of its version, for naming it beside a differing file."""
    try:
        done = subprocess.run([tool, "--version"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, timeout=20)
    except (OSError, subprocess.TimeoutExpired):
        return tool + " (not found)"
    lines = [ln.strip() for ln in done.stdout.decode(errors="replace").splitlines() if ln.strip()]
    return " ".join(lines[0].split("  Data at")[0].split()) if lines else tool


def package_versions(packages):
    """'name version' of Debian packages (fonts are packages, not tools with a version flag)."""
    out = []
    for pkg in packages:
        done = subprocess.run(["dpkg-query", "-W", "-f=${Version}", pkg], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        out.append("%s %s" % (pkg, done.stdout.decode().strip() if done.returncode == 0
                              else "(not installed)"))
    return out


# Flat vector art needs no 32 bits a pixel: a palette of at most 256 colours (with alpha) keeps
# it to the eye at a third of the size, in the repository, the download and the game's memory.
# Fixed settings and no dithering, so the same picture always gives the same bytes.
QUANTISE = ["pngquant", "--quality=80-98", "--speed=1", "--nofs", "--strip", "--force"]
# pngquant's answer when no palette reaches the quality: the picture stays as it was drawn.
QUALITY_NOT_MET = 99


def quantise(full):
    """Replaces the PNG `full` by its palette version when that is good enough and smaller."""
    out = full + ".quantised"
    with tempfile.TemporaryDirectory(prefix="heartmend-tool-") as home:
        done = subprocess.run(QUANTISE + ["--output", out, "--", full], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=_sealed_env(home), stdin=subprocess.DEVNULL)
    if done.returncode == QUALITY_NOT_MET:
        return
    if done.returncode != 0:
        raise BuildError("pngquant failed on %s:\n%s" % (full, done.stderr.decode(errors="replace")))
    if os.path.getsize(out) < os.path.getsize(full):
        os.replace(out, full)
    else:
        os.remove(out)


def rasterise(cmd, full):
    run(cmd)
    quantise(full)


class Build:
    def __init__(self, root, jobs=None):
        self.root = os.path.abspath(root)
        self.made = {}          # relative path -> kind
        self.scenes = {}        # relative path -> scene document (for checks)
        self.pictures = {}      # relative path -> (width, height)
        self.tools = {}         # relative path -> the outside tools that made it
        self.work = tempfile.mkdtemp(prefix="heartmend-content-")
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=jobs or os.cpu_count() or 4)
        self.pending = []

    # --- names ---------------------------------------------------------------------------

    def resolve(self, name):
        """The relative path the game finds `name` at (root first, then each search path),
        among the files made so far; None when nothing matches."""
        for candidate in [name] + ["%s/%s" % (p, name) for p in SEARCH_PATHS]:
            if candidate in self.made:
                return candidate
        return None

    def _claim(self, rel, kind):
        if rel in self.made:
            raise BuildError("%s is made twice" % rel)
        top = rel.split("/", 1)[0]
        if top not in SEARCH_PATHS:
            raise BuildError("%s is outside the search-path folders" % rel)
        self.made[rel] = kind
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        return full

    def _write(self, full, data):
        mode = "wb" if isinstance(data, bytes) else "w"
        with open(full, mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": "\n"})) as f:
            f.write(data)

    # --- kinds of output -----------------------------------------------------------------

    def picture(self, rel, svg):
        """Rasterises `svg` (a look.Svg) to the PNG `rel` (RGBA, the Svg's pixel size)."""
        full = self._claim(rel, "picture")
        self.pictures[rel] = (svg.width, svg.height)
        self.tools[rel] = ("rsvg-convert", "pngquant", "fonts")
        source = os.path.join(self.work, rel.replace("/", "__") + ".svg")
        self._write(source, svg.render())
        self.pending.append(self.pool.submit(
            rasterise, ["rsvg-convert", "--format=png", "-w", str(svg.width), "-h", str(svg.height),
                        "-o", full, source], full))
        return rel

    def scene(self, rel, document):
        """Writes a scene file after checking it (names, tracks, embedded files)."""
        scenes.check(document, rel, self)
        full = self._claim(rel, "scene")
        self.scenes[rel] = document
        self._write(full, scenes.dumps(document))
        return rel

    def text(self, rel, content, kind="text"):
        self._write(self._claim(rel, kind), content)
        return rel

    def sound(self, rel, render):
        """`render(wav_path, work_dir)` makes a WAV; it is then encoded to the MP3 `rel`."""
        full = self._claim(rel, "sound")
        from . import audio
        self.tools[rel] = (("espeak-ng",) if getattr(render, "kind", "") == "voice" else ()) + \
            ("sox", "lame")
        self.pending.append(self.pool.submit(audio.finish, render, full, self.work, rel))
        return rel

    def keep(self, rel):
        """An empty marker file that keeps a folder in git."""
        return self.text(rel, "", "marker")

    # --- end -----------------------------------------------------------------------------

    def finish(self):
        errors = []
        for job in self.pending:
            try:
                job.result()
            except BuildError as e:
                errors.append(str(e))
        self.pool.shutdown()
        shutil.rmtree(self.work, ignore_errors=True)
        if errors:
            raise BuildError("\n".join(errors))

    def stale(self):
        """Files under the root that this build did not make."""
        out = []
        for top in SEARCH_PATHS:
            base = os.path.join(self.root, top)
            for folder, _, files in os.walk(base):
                for f in files:
                    rel = os.path.relpath(os.path.join(folder, f), self.root).replace(os.sep, "/")
                    if rel not in self.made:
                        out.append(rel)
        return sorted(out)
