"""The ways a generator under Resources/ can say how a file is made.

A recipe has a key, which changes whenever its result would, and makes its file on request.
"""

import ast
import functools
import hashlib
import inspect
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path


def digest(*parts):
    """A hash of texts and byte strings."""
    result = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else part.encode()
        result.update(b"%d:%s" % (len(data), data))
    return result.hexdigest()[:32]


def run(*command, stdin=b""):
    """Runs a program and returns its standard output; a failure carries the program's own complaint."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


@functools.cache
def font_file(family):
    """The file of an installed font. Asking first keeps a silent substitute out of the cache."""
    families, file = run("fc-match", "--format=%{family}\n%{file}", family).decode().split("\n")
    if family not in families.split(","):
        raise RuntimeError(f"the font {family} is not installed")
    return Path(file)


@functools.cache
def _renderer_version():
    return run("rsvg-convert", "--version")


@functools.cache
def _source_digest(module_name):
    """A hash of a module and of all it imports from its own package, directly or not."""
    package = module_name.partition(".")[0]
    sources, waiting = {}, [module_name]
    while waiting:
        name = waiting.pop()
        file = getattr(sys.modules.get(name), "__file__", None)
        if name in sources or not file or name.partition(".")[0] != package:
            continue
        sources[name] = Path(file).read_bytes()
        for node in ast.walk(ast.parse(sources[name])):
            if isinstance(node, ast.Import):
                waiting += [alias.name for alias in node.names]
            elif isinstance(node, ast.ImportFrom):
                if node.level:
                    raise RuntimeError(f"{name}: generators import by full name")
                waiting += [node.module, *(f"{node.module}.{alias.name}" for alias in node.names)]
    return digest(*(sources[name] for name in sorted(sources)))


@dataclass(frozen=True)
class Image:
    """A PNG rendered from SVG text."""

    svg: str

    def key(self):
        return digest(_renderer_version(), self.svg)

    def make(self, target):
        target.write_bytes(run("rsvg-convert", "--format=png", stdin=self.svg.encode()))


@dataclass(frozen=True)
class Font:
    """A link to an installed font."""

    family: str

    def key(self):
        return digest("font", str(font_file(self.family)))

    def make(self, target):
        target.symlink_to(font_file(self.family))


class Call:
    """The file that `function(target, *arguments)` writes; this is how sounds are made.

    The function stands at the top level of a module, and its arguments are plain values. The target has the
    output's extension and lies in an empty folder, which the function may use for scratch files.
    """

    def __init__(self, function, *arguments):
        self.function = function
        self.arguments = arguments

    def key(self):
        module = inspect.getmodule(self.function).__name__
        return digest(_source_digest(module), self.function.__qualname__, repr(self.arguments))

    def make(self, target):
        self.function(target, *self.arguments)
