"""The program's own fixed tables, as the test tool print_fixed_texts writes them at build time
(fixed_texts.json in the build's tests folder, named by KARTINI_FIXED_TEXTS; CTest sets it)."""

import functools
import json
import os


@functools.cache
def tables():
    path = os.environ.get("KARTINI_FIXED_TEXTS")
    if not path:
        raise RuntimeError("KARTINI_FIXED_TEXTS names no file: set it to the build's "
                           "tests/fixed_texts.json, or run the case through CTest")
    with open(path, encoding="utf-8") as file:
        return json.load(file)
