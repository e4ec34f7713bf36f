#!/usr/bin/env python3
"""Checks that every source file a comment names exists, so that a comment does not keep
pointing at a file that moved or went away.

Reads the comments of the code in src/, tests/, tools/, bench/, web/, scripts/ and fuzz/ (// and
/* */ in C++ and JavaScript, # in shell, Python and CMake) and takes from them every word that
looks like a file of the project's own sources: a name ending in .cpp, .h, .sh, .py, .js, .cmake
or .html, with or without folders. A name with folders must exist from the project's root, from
src/, tools/ or tests/, or beside the file that names it; a bare name must be some file's name in
the project. Prints each one that does not and exits 1.
    scripts/check_comment_paths.py [ROOT]
"""
import os
import re
import subprocess
import sys

FOLDERS = ["src", "tests", "tools", "bench", "web", "scripts", "fuzz"]
SLASH_COMMENT = {".cpp", ".h", ".js"}
HASH_COMMENT = {".sh", ".py", ".cmake", ""}
SOURCE_NAME = re.compile(r"(?<![\w./*-])([\w./-]*[\w-]\.(?:cpp|h|sh|py|js|cmake|html))(?![\w*])")


def comments(path, text):
    """(line number, comment text) of every comment in the file."""
    ext = os.path.splitext(path)[1]
    if os.path.basename(path) == "CMakeLists.txt":
        ext = ".cmake"
    if ext in SLASH_COMMENT:
        for m in re.finditer(r"//[^\n]*|/\*.*?\*/", strip_strings(text), re.S):
            yield text.count("\n", 0, m.start()) + 1, m.group(0)
    elif ext in HASH_COMMENT:
        for number, line in enumerate(text.split("\n"), 1):
            if line.startswith("#!"):
                continue
            m = re.search(r"(^|\s)#(.*)$", line)
            if m:
                yield number, m.group(2)
        if ext == ".py":
            for m in re.finditer(r'^[ \t]*"""(.*?)"""', text, re.S | re.M):
                yield text.count("\n", 0, m.start()) + 1, m.group(1)


def strip_strings(text):
    """The text with the insides of C++ string and character literals blanked (same length), so
    that a "//" in a string is not taken for a comment."""
    def blank(m):
        return m.group(0)[0] + re.sub(r"[^\n]", " ", m.group(0)[1:-1]) + m.group(0)[-1]
    return re.sub(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text)


def project_files(root):
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                            cwd=root, capture_output=True, text=True, check=True).stdout.split()
    return [f for f in listed if os.path.exists(os.path.join(root, f))]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    files = project_files(root)
    names = {os.path.basename(f) for f in files}
    stale = []
    for rel in files:
        if rel.split("/")[0] not in FOLDERS:
            continue
        path = os.path.join(root, rel)
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except (UnicodeDecodeError, IsADirectoryError):
            continue
        here = os.path.dirname(rel)
        for number, comment in comments(rel, text):
            for m in SOURCE_NAME.finditer(comment):
                name = m.group(1).lstrip("./") if m.group(1).startswith("./") else m.group(1)
                if "/" not in name:
                    found = name in names
                else:
                    found = any(os.path.exists(os.path.join(root, base, name))
                                for base in ("", "src", "tools", "tests", here))
                if not found:
                    stale.append(f"{rel}:{number}: names {name}, which does not exist")
    for line in stale:
        print(line)
    if stale:
        print(f"{len(stale)} comments name files that do not exist")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
