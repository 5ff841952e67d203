"""Makes docs/reference/ from the comments in the services' headers.

With --check it changes nothing, and fails when a page is out of date or an export has no comment.
"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# What a host passes or gets for a C++ type; the first that matches counts.
HOST_TYPES = [
    (r"^void$", ""),
    (r"Arguments", "any values"),
    (r"vector|Array", "array"),
    (r"^Value&$|NumberBuffer|TextBuffer", "by reference"),
    (r"Value", "any"),
    (r"string|WindowsText", "text"),
    (r"bool", "logical"),
    (r"Date", "date"),
    (r"Block", "code block"),
    (r"Point", "{x, y}"),
    (r"Size", "{width, height}"),
    (r"Class", "class"),
    (r"Part|XbpWindow|Edit", "window part"),
    (r"Font", "font"),
    (r"PresSpace", "presentation space"),
    (r"TIniFile", "object"),
    (r"", "number"),
]


DECLARATION = re.compile(
    r"(?P<comment>(?:^///.*\n)+)(?:\[\[\w+\]\] )?(?P<result>[\w:<>& ]+?) "
    r"(?P<name>\w+)\((?P<parameters>[^;]*?)\);",
    re.M,
)


def host_type(cpp):
    return next(name for pattern, name in HOST_TYPES if re.search(pattern, cpp))


def parameter(declared):
    cpp, name = re.fullmatch(r"(.*?) (\w+)(?: = .*)?", declared.strip(), re.S).groups()
    optional = re.search(r"Opt<|const Value&|Part|shared_ptr", cpp)
    return f"{name}{'?' if optional else ''}: {host_type(cpp)}"


def item(export):
    parameters = ", ".join(map(parameter, filter(None, export["parameters"].split(","))))
    result = host_type(export["result"])
    comment = " ".join(export["comment"].replace("///", "").split())
    return f"- `{export['name']}({parameters})`{result and ' → ' + result}<br>\n  {comment}"


def topic(path, missing):
    """The section of one header; the exports that it describes are taken out of `missing`."""
    header = path.read_text()
    exports = [each for each in DECLARATION.finditer(header) if each["name"] in missing]
    if not exports:
        return []
    missing.difference_update(each["name"] for each in exports)
    introduction = re.match(r"#pragma once\n\n((?://.*\n)*)", header)[1]
    return [
        f"## {path.stem.replace('_', ' ').capitalize()}",
        re.sub(r"^// ?", "", introduction, flags=re.M).replace("\n  ", "\n    ").strip(),
        "\n".join(map(item, exports)),
    ]


def page(folder, names):
    missing = set(names)
    blocks = [
        f"# {folder}",
        f"Made by `./run format` from the headers of `src/{folder}/`. "
        "[How to read it](../reference.md).",
    ]
    for path in sorted((ROOT / "src" / folder).glob("*.h")):
        blocks += topic(path, missing)
    if missing:
        sys.exit(f"no header of src/{folder} describes {', '.join(sorted(missing))}")
    return "\n\n".join(filter(None, blocks)) + "\n"


def main():
    exports = (ROOT / "include/kreto/exports.h").read_text()
    for folder, lines in re.findall(r"KRETO_(\w+)_EXPORTS\(X\) \\\n((?:  X\(.*\n)+)", exports):
        path = ROOT / "docs/reference" / f"{folder.lower()}.md"
        text = page(folder.lower(), re.findall(r"X\((\w+)\)", lines))
        if "--check" not in sys.argv:
            path.parent.mkdir(exist_ok=True)
            path.write_text(text)
        elif not path.exists() or path.read_text() != text:
            sys.exit(f"{path.relative_to(ROOT)} is out of date")


main()
