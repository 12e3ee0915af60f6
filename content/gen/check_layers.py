#!/usr/bin/python3
"""Test: the content generators keep to their layers (layers.py).

usage: check_layers.py [--planted] FOLDER

Every module of FOLDER has a layer, and none imports a module of a higher layer, neither
at the top of the file nor inside a function. With --planted the check runs on copies of
FOLDER with an upward import planted into one module, and passes only when it catches
every one.
"""
import ast
import os
import shutil
import sys
import tempfile

import layers


def imported_names(tree):
    """(line, module) of every import in tree, wherever it stands, and of import_module
    calls with a fixed name."""
    for node in sorted(ast.walk(tree), key=lambda n: getattr(n, 'lineno', 0)):
        if isinstance(node, ast.Import):
            for alias in node.names:
                yield node.lineno, alias.name.split('.')[0]
        elif isinstance(node, ast.ImportFrom) and node.module and not node.level:
            yield node.lineno, node.module.split('.')[0]
        elif (isinstance(node, ast.Call) and getattr(node.func, 'attr', getattr(node.func, 'id', None))
              in ('import_module', '__import__') and node.args and isinstance(node.args[0], ast.Constant)):
            yield node.lineno, str(node.args[0].value).split('.')[0]


def breaches(folder):
    """What breaks the layering in folder, one message each."""
    level = layers.level_of()
    names = [layer for layer, _ in layers.LAYERS]
    ours = {f[:-3] for f in os.listdir(folder) if f.endswith('.py')}
    found = []
    for module in sorted(ours):
        if module not in level:
            found.append('%s.py: in no layer of layers.py' % module)
            continue
        with open(os.path.join(folder, module + '.py')) as f:
            tree = ast.parse(f.read(), module + '.py')
        for line, other in imported_names(tree):
            if other in ours and level.get(other, len(names)) > level[module]:
                found.append('%s.py:%d: %s (%s) imports %s (%s)' % (
                    module, line, module, names[level[module]], other,
                    names[level[other]] if other in level else 'no layer'))
    return found


# (module, text added at its end): an upward import at the top and one inside a function
PLANTS = (
    ('kinds', 'import lettering\n'),
    ('lettering', '\n\ndef planted():\n    import figures\n    return figures\n'),
    ('hud', '\n\ndef planted():\n    from word_looks import words_look\n    return words_look\n'),
    ('symbol_looks', '\n\ndef planted():\n    import importlib\n    return importlib.import_module("pictures")\n'),
)


def planted_misses(folder):
    """The plants the check fails to catch."""
    misses = []
    for module, text in PLANTS:
        with tempfile.TemporaryDirectory() as tmp:
            for f in os.listdir(folder):
                if f.endswith('.py'):
                    shutil.copy(os.path.join(folder, f), tmp)
            with open(os.path.join(tmp, module + '.py'), 'a') as f:
                f.write(text)
            if not any(b.startswith(module + '.py:') for b in breaches(tmp)):
                misses.append('an upward import planted in %s.py went unnoticed' % module)
    return misses


def main():
    args = sys.argv[1:]
    planted = args[:1] == ['--planted']
    folder = args[-1] if args[planted:] else os.path.dirname(os.path.abspath(__file__))
    problems = planted_misses(folder) if planted else breaches(folder)
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


if __name__ == '__main__':
    main()
