#!/usr/bin/python3
"""Checks the copyright file of the package, read from standard input.

It must be machine-readable (Debian's copyright format 1.0, parsed strictly), every licence it
names must come with its text, the program must be under GPL-3+, and the typeface built into
the executable must carry the copyright holders and the licence text that Debian's
fonts-liberation2 gives for it. Lintian checks the format of a copyright file only in source
packages, so nothing else would notice a broken one here.

    check_copyright.py FONTS_COPYRIGHT < copyright
"""
import re
import sys

from debian import copyright as dep5


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def words(text):
    """The text with its line breaks and runs of spaces made single spaces."""
    return re.sub(r"\s+", " ", text).strip()


def main():
    try:
        ours = dep5.Copyright(sys.stdin, strict=True)
    except dep5.Error as error:
        fail(f"the copyright file is not machine-readable: {error}")

    # A licence is spelt out where it is named, or in a paragraph of its own.
    texts = {p.license.synopsis: p.license.text for p in ours.all_license_paragraphs()}
    for paragraph in ours.all_files_paragraphs():
        licence = paragraph.license
        if not licence.text and not texts.get(licence.synopsis):
            fail(f"the licence {licence.synopsis} of {' '.join(paragraph.files)} has no text")

    program = ours.find_files_paragraph("app/main.cpp")
    if program is None or program.license.synopsis != "GPL-3+":
        fail("the program's sources are not under GPL-3+")

    fonts = ours.find_files_paragraph("fonts/LiberationSans-Regular.ttf")
    if fonts is None or fonts.license.synopsis != "OFL-1.1":
        fail("the embedded Liberation Sans is not under OFL-1.1")

    with open(sys.argv[1], encoding="utf-8") as source:
        font_package = dep5.Copyright(source, strict=False)
    theirs = font_package.find_files_paragraph("LiberationSans-Regular.ttf")
    if theirs is None:
        fail(f"{sys.argv[1]} does not say who holds the typeface's copyright")
    if words(fonts.copyright) != words(theirs.copyright):
        fail("the typeface's copyright holders differ from fonts-liberation2's:\n"
             f"{fonts.copyright}\n  against\n{theirs.copyright}")
    # Debian's copy has lost the two dashes of "-- in part or in whole --" to question marks.
    theirs_text = words(theirs.license.text).replace(" ? ", " -- ")
    if words(fonts.license.text or texts["OFL-1.1"]) != theirs_text:
        fail("the SIL Open Font License text differs from the one fonts-liberation2 ships")


if __name__ == "__main__":
    main()
