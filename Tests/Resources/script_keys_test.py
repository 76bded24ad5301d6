"""Checks that every script value the client's code asks for is defined by a packaged script file.

A key is a text literal handed to a lookup, or a named constant that holds one. A key that is built at run time,
a prefix followed by a number, is checked for every number that the code can produce; the code's own tables and
constants say which. A lookup of any other form fails the test, so that no key goes unchecked.

Usage: script_keys_test.py SOURCE_FOLDER RESOURCE_FOLDER
"""

import re
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

CODE_FOLDERS = ("Classes", "GameLib", "Engine", "Host")
# They define the lookups, and pass on the keys of their callers (or the prefixes, which are read where they are given).
LOOKUP_DEFINITIONS = {"ScriptData.h", "utility.h", "utility_Text.cpp", "NoticeMsg.h", "NoticeMsg.cpp",
                      "ResultTexts.h", "ResultTexts.cpp"}
LOOKUP = re.compile(r"\b(ScriptData<[\w:]+>(?:\s+\w+)?|getScriptString|getScriptReplaceValue(?:Str)?|"
                    r"ShowTopMsgByScript|ShowNoticeMsgByScript)\s*\(")
# A prefix that the code completes with a number: the lookup, and the name of the numbers that it completes it with.
PREFIXED = re.compile(r"\b(?:rightsText\(\s*\w+\s*,\s*\"(\w+)\"\s*,\s*(\w+)\s*\)|"
                      r"appendRuleText\(\s*\w+\s*,\s*\"(\w+)\"\s*,\s*\w+\s*,\s*(\w+)\s*\))")
LITERAL = re.compile(r'"((?:\\.|[^"\\])*)"')
COMMENT = re.compile(r'("(?:\\.|[^"\\\n])*")|//[^\n]*|/\*.*?\*/', re.S)

# Keys that no packaged file holds, each with the reason.
NOT_PACKAGED = {
    "address": "the config file gives it, and start-up refuses a file without it",
    "Port": "the config file gives it, and start-up refuses a file without it",
    "XZDDKindID": "the deployment's script values name the kind of the second table; without it none is built",
}
# Lookups whose key the caller chooses at run time, each with the reason.
PASSED_ON = {
    ("GameManagerBase.cpp", "key"): "a game server names the text of its own message, which none of ours sends",
}


def strip_comments(text):
    return COMMENT.sub(lambda match: match[1] or "", text)


def arguments(text, start):
    """The arguments of the call whose parenthesis opens just before `start`."""
    found, depth, begin, index = [], 0, start, start
    while index < len(text):
        char = text[index]
        if char == '"':
            index = LITERAL.match(text, index).end()
            continue
        if char in "([{":
            depth += 1
        elif char in ")]}" and depth > 0:
            depth -= 1
        elif char == ")" or (char == "," and depth == 0):
            found.append(text[begin:index].strip())
            if char == ")":
                return found
            begin = index + 1
        index += 1
    raise ValueError("unbalanced call")


def constant(text, name):
    """The literal that a named constant of the file holds, or its number."""
    found = re.search(r"\b" + re.escape(name) + r"\s*=\s*(\"(?:\\.|[^\"\\])*\"|-?\d+)\s*;", text)
    if not found:
        return None
    value = found[1]
    return LITERAL.fullmatch(value)[1] if value.startswith('"') else int(value)


def right_numbers(text, table):
    """The numbers of a table of {number, bit} pairs."""
    body = re.search(r"\b" + re.escape(table) + r"\[\]\s*=\s*\{(.*?)\};", text, re.S)[1]
    return [int(number) for number, _ in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*\}", body)]


def rule_bits(text, bit):
    """The bits that a file's rule helper is called with: literal ones, or those of its loop over a range."""
    helper = re.search(r"void \w+::(\w+)\([^)]*\bint " + re.escape(bit) + r"\b[^)]*\)", text)[1]
    bits = [int(value) for value in re.findall(helper + r"\(\s*\w+\s*,\s*\w+\s*,\s*(\d+)\s*,\s*true\s*\)", text)]
    loop = re.search(r"for \(int (\w+) = (\w+); \1 <= (\w+); \+\+\1\)\s*" + helper +
                     r"\(\s*\w+\s*,\s*[\w.]+\s*,\s*\1\s*,\s*\1 != (\w+)\s*\)", text)
    if loop:
        last = max(constant(text, name) for name in re.findall(r"ruleTexts\((\w+)\)", text))
        bits += [value for value in range(constant(text, loop[2]), last + 1) if value != constant(text, loop[4])]
    return bits


class ScriptKeysTest(unittest.TestCase):
    sources = None
    resources = None

    def setUp(self):
        self.defined = set()
        for file in self.resources.rglob("*.xml"):
            for element in ElementTree.parse(file).getroot().iter():
                if element.tag.startswith("ScriptValue") or element.tag == "ReplaceStr":
                    self.defined.add(element.get("Key"))
        self.assertIn("NetError", self.defined)
        self.files = {path: strip_comments(path.read_text()) for folder in CODE_FOLDERS
                      for path in (self.sources / folder).rglob("*") if path.suffix in (".h", ".cpp")}

    def named_key(self, text, argument):
        """The literal of a named constant: of this file, or else of the one constant of that name in the code."""
        name = argument.split("::")[-1]
        value = constant(text, name)
        if value is None:
            values = {found for other in self.files.values() if (found := constant(other, name)) is not None}
            value = values.pop() if len(values) == 1 else None
        return value if isinstance(value, str) else None

    def asked(self):
        """Each key that the code asks for, with where; and the lookups that this test cannot read."""
        keys, unread = [], []
        for path, text in self.files.items():
            where = path.relative_to(self.sources)
            for found in PREFIXED.finditer(text):
                prefix, numbers = (found[1], right_numbers(text, found[2])) if found[1] else \
                    (found[3], rule_bits(text, found[4]))
                self.assertTrue(numbers, f"{where}: no numbers for {prefix}")
                keys += [(f"{prefix}{number}", where) for number in numbers]
            for found in LOOKUP.finditer(text):
                argument, *rest = arguments(text, found.end())
                if rest[:1] == ["false"]:
                    continue  # a lookup that may find nothing
                built = re.fullmatch(r'(?:utility::)?toString\("(\w+)",\s*(\w+)\)', argument)
                literals = LITERAL.findall(argument)
                if built:
                    loops = re.findall(r"for \(int " + built[2] + r" = 0; " + built[2] + r" < (\w+);",
                                       text[:found.start()])
                    self.assertTrue(loops, f"{where}: no loop gives the numbers of {built[1]}")
                    keys += [(f"{built[1]}{number}", where) for number in range(constant(text, loops[-1]))]
                elif literals:
                    keys += [(literal, where) for literal in literals]
                elif self.named_key(text, argument):
                    keys.append((self.named_key(text, argument), where))
                elif path.name not in LOOKUP_DEFINITIONS and (path.name, argument) not in PASSED_ON:
                    unread.append(f"{where}: {found[0]}({argument})")
        return keys, unread

    def test_every_key_asked_for_is_packaged(self):
        keys, unread = self.asked()
        self.assertEqual(unread, [], "lookups whose keys this test cannot tell")
        self.assertGreater(len(keys), 100)
        missing = sorted({f"{key} ({where})" for key, where in keys
                          if key not in self.defined and key not in NOT_PACKAGED})
        self.assertEqual(missing, [], "keys that no packaged script file defines")

    def test_the_exceptions_are_still_needed(self):
        keys = {key for key, _ in self.asked()[0]}
        self.assertEqual([key for key in NOT_PACKAGED if key not in keys or key in self.defined], [])


if __name__ == "__main__":
    ScriptKeysTest.resources = Path(sys.argv.pop())
    ScriptKeysTest.sources = Path(sys.argv.pop())
    unittest.main()
