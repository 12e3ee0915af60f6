#!/usr/bin/python3
"""Checks the screens' include rule over a source tree (the folder holding Screens/).

A screen folder (src/Screens/Menu, src/Screens/Story, ...) includes its own headers, the
screen framework (the files of src/Screens itself and src/Screens/Effects) and the match
framework (the arena and the mode screens of src/Screens/Game); it makes its own
folder's screens itself and any other folder's screen through Screens/Destinations.
The rules of story mode, the extras, the minigames and the engine include no screen.
The match screens (src/Screens/Game) include nothing of the story or the extras: their
one view of a story is the stage link they are handed. Only the story's own screens
(src/Screens/Story) name the story's stage table. No header outside src/Screens declares
a function that is defined under it.

usage: check_screen_includes.py SRC
       check_screen_includes.py --expect FILE SRC
Prints one line per breach and fails when there is one; with --expect it passes only
when the breaches found are exactly the lines of FILE (how the check is itself tested).
"""

import os
import re
import sys

# What another screen folder may include of src/Screens/Game.
MATCH_FRAMEWORK = {
    "Game/GameScreen.h",
    "Game/GameMode.h",
    "Game/GameEffectLayer.h",
    "Game/SinglePlayerScreen.h",
    "Game/TwoPlayerScreen.h",
    "Game/PuzzleScreen.h",
    "Game/StageLink.h",
}

# Folders whose code never includes a screen.
NO_SCREENS = ("Engine", "Story", "Extras", "Minigames")

# The screen framework and the effects may be made anywhere.
SHARED_FOLDERS = ("", "Effects")

DESTINATIONS = "Screens/Destinations.cpp"

# The story's stage table, its selected row and the lookups that give a row, which only
# the story's screens reach.
STAGE_TABLE = re.compile(r"\b(storyStages|STAGE_iCurrent|storyStageAt|STORY_CurrentStage|getStoryStage)\b")

INCLUDE = re.compile(r'^\s*#\s*include\s+"Screens/([^"]+)"', re.M)
RULES_INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:Story|Extras)/[^"]+)"', re.M)
# A free function's definition or declaration at the start of a line: its name, then its
# parameters, then a body or a semicolon.
FUNCTION = r"^(?![ \t])(?!(?:return|else|typedef|using|namespace)\b)[\w:<>,*& \t]*?[\s*&]([A-Za-z_]\w*)\s*\(([^;{}]*)\)\s*(?:const\s*)?"
DEFINITION = re.compile(FUNCTION + r"\{", re.M)
DECLARATION = re.compile(FUNCTION + r";", re.M)
CLASS = re.compile(r"^\s*class\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+)", re.M)
NEW = re.compile(r"\bnew\s+(\w+)\s*[({]")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def sources(root):
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, root).replace(os.sep, "/"), path


def screen_folder(rel):
    """The folder under Screens a file lies in ('' for Screens itself), or None."""
    parts = rel.split("/")
    if parts[0] != "Screens":
        return None
    return parts[1] if len(parts) > 2 else ""


def code_of(path):
    with open(path, encoding="utf-8") as f:
        return COMMENT.sub("", f.read())


def screen_classes(files):
    """Every class that derives from Screen, by the screen folder of its header."""
    bases, folder_of = {}, {}
    for rel, code in files.items():
        folder = screen_folder(rel)
        if folder is None or not rel.endswith(".h"):
            continue
        for name, base in CLASS.findall(code):
            bases[name] = base
            folder_of[name] = folder

    def is_screen(name, seen=()):
        if name == "Screen":
            return True
        return name in bases and name not in seen and is_screen(bases[name], seen + (name,))

    return {name: folder for name, folder in folder_of.items() if is_screen(name)}


def include_allowed(folder, target):
    target_folder = target.split("/")[0] if "/" in target else ""
    if target_folder in SHARED_FOLDERS or target_folder == folder:
        return True
    return folder not in SHARED_FOLDERS and target in MATCH_FRAMEWORK


def signature(name, parameters):
    """A function told from its overloads by its name and its number of parameters."""
    parameters = re.sub(r"<[^<>]*>", "", parameters).strip()
    return name, 0 if parameters in ("", "void") else parameters.count(",") + 1


def screen_functions(files):
    """The free functions defined in the .cpp files under Screens, by signature."""
    defined = {}
    for rel, code in files.items():
        if screen_folder(rel) is not None and rel.endswith(".cpp"):
            for name, parameters in DEFINITION.findall(code):
                defined.setdefault(signature(name, parameters), rel)
    return defined


def breaches(root):
    files = {rel: code_of(path) for rel, path in sources(root)}
    screens = screen_classes(files)
    screen_defined = screen_functions(files)
    found = []
    for rel, code in sorted(files.items()):
        if rel == DESTINATIONS:
            continue
        folder = screen_folder(rel)
        top = rel.split("/")[0]
        for target in INCLUDE.findall(code):
            if top in NO_SCREENS:
                found.append(f"{rel}: includes a screen header: Screens/{target}")
            elif folder is not None and not include_allowed(folder, target):
                found.append(f"{rel}: includes another screen folder's header: Screens/{target}")
        if folder is not None and folder != "Story":
            for name in sorted(set(STAGE_TABLE.findall(code))):
                found.append(f"{rel}: a screen outside the story's names the story's stage table: {name}")
        if folder == "Game":
            for target in RULES_INCLUDE.findall(code):
                found.append(f"{rel}: a match screen includes a rule of the story or the extras: {target}")
        if folder is None and rel.endswith(".h"):
            for name, parameters in DECLARATION.findall(code):
                where = screen_defined.get(signature(name, parameters))
                if where is not None:
                    found.append(f"{rel}: declares {name}, which {where} defines")
        for name in NEW.findall(code):
            made_in = screens.get(name)
            if made_in is not None and made_in not in SHARED_FOLDERS and made_in != folder:
                found.append(f"{rel}: makes {name} of Screens/{made_in} instead of going through Destinations")
    return found


def main(argv):
    expect = None
    if len(argv) == 4 and argv[1] == "--expect":
        expect, root = argv[2], argv[3]
    elif len(argv) == 2:
        root = argv[1]
    else:
        print(__doc__.split("\n\n")[2], file=sys.stderr)
        return 2
    found = breaches(root)
    for line in found:
        print(line)
    if expect is None:
        return 1 if found else 0
    with open(expect, encoding="utf-8") as f:
        wanted = [line.strip() for line in f if line.strip()]
    missed = sorted(set(wanted) - set(found))
    for line in missed:
        print(f"not found: {line}")
    return 0 if not missed and sorted(found) == sorted(wanted) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
