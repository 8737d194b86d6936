#!/usr/bin/env python3
"""Generates the exported function table of libtessel from its slot list.

Reads slots/*.tsv (the signature of every slot), bindings/*.tsv (how a slot
calls the engine) and bindings/*.types.tsv (the C++ type behind each engine
class), and writes the bridges, the table, the type records, the C header and
the linker's version script.

  generate.py --check            validate and print bound/unbound counts
  generate.py --out DIR          validate what exists and write the sources
  generate.py --out DIR --strict also fail when a slot is missing
"""

import argparse
import os
import re
import sys
from collections import OrderedDict, defaultdict

SLOT_COUNT = 2472
GUARDED_COUNT = 29
ERROR_STATE_NAMES = ["checkForException", "clearLastException", "getLastError", "getLastStacktrace"]

PRIMITIVES = {
    # name: (C type for parameters, C type for results, C++ type in the expression)
    "bool": ("bool", "bool", "bool"),
    "int8": ("int8_t", "int8_t", "int8_t"),
    "int16": ("int16_t", "int16_t", "int16_t"),
    "int32": ("int32_t", "int32_t", "int32_t"),
    "int64": ("int64_t", "int64_t", "int64_t"),
    "uint8": ("uint8_t", "uint8_t", "uint8_t"),
    "uint16": ("uint16_t", "uint16_t", "uint16_t"),
    "uint32": ("uint32_t", "uint32_t", "uint32_t"),
    "uint64": ("uint64_t", "uint64_t", "uint64_t"),
    "char": ("uint16_t", "uint16_t", "char16_t"),
    "float": ("float", "float", "float"),
    "double": ("double", "double", "double"),
    "string": ("const char*", "char*", "std::string"),
    "pointer": ("void*", "void*", "void*"),
    "typerecord": ("const libtessel_TypeRecord*", "const libtessel_TypeRecord*", "const ::tessel::api::TypeRecord*"),
}

# Boxed numbers: C++ type and the runtime record.
BOXES = {
    "Byte": ("int8_t", "boxByte"),
    "Short": ("int16_t", "boxShort"),
    "Int": ("int32_t", "boxInt"),
    "Long": ("int64_t", "boxLong"),
    "Float": ("float", "boxFloat"),
    "Double": ("double", "boxDouble"),
    "Char": ("char16_t", "boxChar"),
    "Boolean": ("bool", "boxBoolean"),
    "Unit": ("std::monostate", "boxUnit"),
    "UByte": ("uint8_t", "boxUByte"),
    "UShort": ("uint16_t", "boxUShort"),
    "UInt": ("uint32_t", "boxUInt"),
    "ULong": ("uint64_t", "boxULong"),
}

# Elements of lists of numbers.
LIST_NUMBERS = {
    "int": "Int", "int32": "Int", "long": "Long", "int64": "Long", "short": "Short", "int16": "Short",
    "byte": "Byte", "int8": "Byte", "float": "Float", "double": "Double", "bool": "Boolean",
    "boolean": "Boolean", "char": "Char",
}

ARRAYS = {
    "floatarray": ("float", "floatArray", "FloatArray"),
    "bytearray": ("int8_t", "byteArray", "ByteArray"),
    "doublearray": ("double", "doubleArray", "DoubleArray"),
    "intarray": ("int32_t", "intArray", "IntArray"),
}

CXX_KEYWORDS = set("""alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
decltype default delete do double dynamic_cast else enum explicit export extern false float for friend goto if
inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public
register reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch
template this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile
wchar_t while xor xor_eq restrict""".split())

CLASS_KINDS = {"type", "instance", "entry", "create", "get", "assign", "function"}
KINDS = CLASS_KINDS | {"service", "packagefunction"}


class SpecError(Exception):
    pass


def mangle(path):
    return re.sub(r"[^A-Za-z0-9_]", "_", path)


class Type:
    """One parsed type of the slot list."""

    def __init__(self, text):
        self.text = text
        self.nullable = text.endswith("?")
        core = text[:-1] if self.nullable else text
        self.core = core
        self.element = None
        if core == "nothing":
            self.kind = "nothing"
        elif core in PRIMITIVES:
            self.kind = "prim"
        elif core in ARRAYS:
            self.kind = "array"
        elif core == "block":
            self.kind = "block"
        elif core == "any":
            self.kind = "any"
        elif core.startswith("box<") and core.endswith(">"):
            self.kind = "box"
            self.element = core[4:-1]
            if self.element not in BOXES:
                raise SpecError("unknown box kind in " + text)
        elif core.startswith("list<") and core.endswith(">"):
            self.kind = "list"
            inner = core[5:-1]
            if inner == "any" or inner == "any?":
                self.element = "any"
            elif inner in LIST_NUMBERS:
                self.element = ("box", LIST_NUMBERS[inner])
            elif re.fullmatch(r"[A-Za-z_$][A-Za-z0-9_$]*(\.[A-Za-z_$][A-Za-z0-9_$]*)*\??", inner):
                self.element = ("class", inner.rstrip("?"))
            else:
                raise SpecError("unknown list element in " + text)
        elif re.fullmatch(r"[A-Za-z_$][A-Za-z0-9_$]*(\.[A-Za-z_$][A-Za-z0-9_$]*)+", core) or re.fullmatch(r"[A-Z][A-Za-z0-9_$]*", core):
            self.kind = "class"
        else:
            raise SpecError("unknown type " + text)

    def classes(self):
        if self.kind == "class":
            return [self.core]
        if self.kind == "list" and isinstance(self.element, tuple) and self.element[0] == "class":
            return [self.element[1]]
        return []

    def c_type(self, result):
        if self.kind == "nothing":
            return "void"
        if self.kind == "prim":
            return PRIMITIVES[self.core][1 if result else 0]
        if self.kind == "class":
            return "libtessel_kref_" + mangle(self.core)
        if self.kind == "list":
            return "libtessel_kref_List"
        if self.kind == "box":
            return "libtessel_kref_" + self.element
        if self.kind == "array":
            return "libtessel_kref_" + ARRAYS[self.core][2]
        if self.kind == "block":
            return "libtessel_kref_Block"
        return "libtessel_kref_Any"

    def zero(self):
        if self.kind == "nothing":
            return ""
        if self.kind == "prim":
            if self.core in ("string", "pointer", "typerecord"):
                return "nullptr"
            return "{}"
        return "{nullptr}"


class Slot:
    def __init__(self, group, fields, line):
        if len(fields) != 9:
            raise SpecError("%s:%d: expected 9 columns, found %d" % (group, line, len(fields)))
        self.group = group
        self.number = int(fields[0])
        self.scope = fields[1]
        self.kind = fields[2]
        self.member = fields[3]
        self.params = []
        if fields[4].strip():
            for part in fields[4].split(";"):
                if ":" not in part:
                    raise SpecError("%s:%d: parameter without type: %s" % (group, line, part))
                name, type_text = part.split(":", 1)
                self.params.append((name.strip(), Type(type_text.strip())))
        self.result = Type(fields[5].strip())
        self.guarded = fields[6].strip() == "1"
        self.fixed = fields[7].strip() if fields[7].strip() not in ("", "-") else None
        self.host = fields[8].strip() == "1"
        if self.kind not in KINDS:
            raise SpecError("%s:%d: unknown kind %s" % (group, line, self.kind))

    def has_self(self):
        if self.params and self.params[0][0] == "self":
            return False
        return self.kind in ("get", "assign", "function") and self.scope not in ("-", "", "<root>")

    def where(self):
        return "%s.%s" % (self.scope, self.member) if self.scope not in ("-", "", "<root>") else self.member


def read_tsv(path):
    rows = []
    with open(path, encoding="utf-8") as handle:
        lines = handle.read().split("\n")
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip() or line.startswith("#"):
            continue
        rows.append((number, line.split("\t")))
    return rows


def load(root, only=None):
    slots = {}
    problems = []
    slot_dir = os.path.join(root, "slots")
    for name in sorted(os.listdir(slot_dir)):
        if not name.endswith(".tsv"):
            continue
        group = name[:-4]
        for line, fields in read_tsv(os.path.join(slot_dir, name)):
            try:
                slot = Slot(group, fields, line)
            except (SpecError, ValueError) as error:
                problems.append("%s: %s" % (name, error))
                continue
            if slot.number in slots:
                problems.append("slot %d appears in %s and %s" % (slot.number, slots[slot.number].group, group))
                continue
            if not 0 <= slot.number < SLOT_COUNT:
                problems.append("slot %d out of range in %s" % (slot.number, group))
                continue
            slots[slot.number] = slot

    bindings = {}
    types = {}
    scope_headers = {}
    binding_dir = os.path.join(root, "bindings")
    if os.path.isdir(binding_dir):
        for name in sorted(os.listdir(binding_dir)):
            path = os.path.join(binding_dir, name)
            if only is not None and name.split(".")[0] not in only:
                continue
            if name.endswith(".headers.tsv"):
                for line, fields in read_tsv(path):
                    if len(fields) >= 2:
                        scope_headers.setdefault(fields[0].strip(), []).extend(
                            h.strip() for h in fields[1].split(";") if h.strip() and h.strip() != "-")
            elif name.endswith(".types.tsv"):
                for line, fields in read_tsv(path):
                    fields = fields + ["-"] * (6 - len(fields))
                    cls, cxx, header, superclass, interfaces, flags = [f.strip() for f in fields[:6]]
                    if cls in types:
                        problems.append("class %s has types rows in two files" % cls)
                        continue
                    types[cls] = {
                        "cxx": None if cxx in ("", "-") else cxx,
                        "headers": [] if header in ("", "-") else [h for h in header.split(";") if h],
                        "super": None if superclass in ("", "-") else superclass,
                        "interfaces": [] if interfaces in ("", "-") else [i for i in interfaces.split(";") if i],
                        "interface": "interface" in flags.split(";"),
                        "record": next((f[7:] for f in flags.split(";") if f.startswith("record=")), None),
                        "file": name,
                    }
            elif name.endswith(".tsv"):
                for line, fields in read_tsv(path):
                    if len(fields) < 2:
                        problems.append("%s:%d: expected slot and expression" % (name, line))
                        continue
                    try:
                        number = int(fields[0])
                    except ValueError:
                        problems.append("%s:%d: bad slot number" % (name, line))
                        continue
                    if number in bindings:
                        problems.append("slot %d bound in %s and %s" % (number, bindings[number][1], name))
                        continue
                    bindings[number] = ("\t".join(fields[1:]).strip(), name)
    return slots, bindings, types, scope_headers, problems


def validate(slots, strict):
    problems = []
    missing = [n for n in range(SLOT_COUNT) if n not in slots]
    if missing and strict:
        problems.append("%d slots missing, first %s" % (len(missing), missing[:10]))
    if not missing:
        guarded = [s.number for s in slots.values() if s.guarded]
        if len(guarded) != GUARDED_COUNT:
            problems.append("%d guarded slots, expected %d" % (len(guarded), GUARDED_COUNT))
        fixed = sorted(s.fixed for s in slots.values() if s.fixed)
        builders = [f for f in fixed if f not in ERROR_STATE_NAMES]
        if len(builders) != 24 or any(name not in fixed for name in ERROR_STATE_NAMES):
            problems.append("fixed names: %d builder entries and %s" % (len(builders), fixed))
    names = defaultdict(list)
    for slot in slots.values():
        if slot.fixed:
            names[slot.fixed].append(slot.number)
    for name, numbers in names.items():
        if len(numbers) > 1:
            problems.append("fixed name %s on slots %s" % (name, numbers))
    return problems, missing


# ---------------------------------------------------------------------------
# Classes and type records


def split_scope(path):
    """Package and class name of a dotted class path."""
    parts = path.split(".")
    for index, part in enumerate(parts):
        if part[:1].isupper() or part.startswith("$"):
            return ".".join(parts[:index]), ".".join(parts[index:])
    return ".".join(parts[:-1]), parts[-1]


class ClassInfo:
    def __init__(self, path, row):
        self.path = path
        self.package, self.name = split_scope(path)
        self.row = row or {}
        self.cxx = self.row.get("cxx")
        self.headers = self.row.get("headers", [])
        self.super = self.row.get("super")
        self.interfaces = self.row.get("interfaces", [])
        self.is_interface = self.row.get("interface", False)
        self.external_record = self.row.get("record")
        self.id = mangle(path)

    def record(self):
        return self.external_record or "::tessel::api::gen::rec_" + self.id


def collect_classes(slots, types):
    paths = OrderedDict()
    for slot in sorted(slots.values(), key=lambda s: s.number):
        if slot.kind in CLASS_KINDS and slot.scope not in ("-", ""):
            paths[slot.scope] = True
        for _, param_type in slot.params:
            for cls in param_type.classes():
                paths[cls] = True
        for cls in slot.result.classes():
            paths[cls] = True
    for cls, row in types.items():
        paths[cls] = True
        for other in ([row["super"]] if row["super"] else []) + row["interfaces"]:
            paths[other] = True
    return OrderedDict((p, ClassInfo(p, types.get(p))) for p in paths)


def all_interfaces(info, classes, seen=None):
    seen = seen if seen is not None else []
    chain = []
    current = info
    while current:
        chain.append(current)
        current = classes.get(current.super) if current.super else None
    for member in chain:
        for name in member.interfaces:
            target = classes.get(name)
            if target and target.path not in seen:
                seen.append(target.path)
                all_interfaces(target, classes, seen)
    return seen


def descendants(info, classes):
    """Classes whose objects are instances of `info`, deepest first."""
    out = []
    for other in classes.values():
        if other is info:
            continue
        if is_subtype(other, info, classes):
            out.append(other)

    def depth(c):
        d = 0
        cur = c
        while cur and cur.super and d < 50:
            cur = classes.get(cur.super)
            d += 1
        return d + len(all_interfaces(c, classes))

    out.sort(key=depth, reverse=True)
    return out


def is_subtype(info, wanted, classes):
    if wanted.is_interface:
        return wanted.path in all_interfaces(info, classes)
    current = classes.get(info.super) if info.super else None
    steps = 0
    while current and steps < 50:
        if current is wanted:
            return True
        current = classes.get(current.super) if current.super else None
        steps += 1
    return False


# ---------------------------------------------------------------------------
# Code


def c_quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def param_name(name):
    return name + "_" if name in CXX_KEYWORDS else name


def expand_macros(expression, classes):
    def replace(match):
        macro, path, rest = match.group(1), match.group(2).strip(), match.group(3)
        info = classes.get(path)
        if not info:
            raise SpecError("@%s names unknown class %s" % (macro, path))
        if macro == "record":
            return "(&" + info.record() + ")"
        if macro == "maker":
            return "(&::tessel::api::gen::make_" + info.id + ")"
        if macro == "make":
            return "::tessel::api::gen::make_" + info.id + "(" + rest
        return "::tessel::api::gen::as_" + info.id + "(" + rest

    return re.sub(r"@(make|as|record|maker)\(\s*([A-Za-z0-9_.$]+)\s*(?:,\s*|\))(.*)",
                  lambda m: replace(m) if m.group(1) not in ("record", "maker") else replace(m) + m.group(3),
                  expression, flags=re.S) if "@" in expression else expression


def expand_all(expression, classes):
    previous = None
    while previous != expression:
        previous = expression
        expression = expand_macros(expression, classes)
    return expression


class BridgeWriter:
    def __init__(self, classes):
        self.classes = classes

    def usable(self, slot):
        """Why the slot cannot be bound (None when it can)."""
        needed = []
        if slot.has_self() or slot.kind in ("instance", "entry", "create"):
            needed.append(slot.scope)
        for _, param_type in slot.params:
            needed += param_type.classes()
        needed += slot.result.classes()
        for path in needed:
            if not self.classes[path].cxx:
                return "class %s has no C++ type" % path
        return None

    def signature(self, slot, name, with_names=True):
        params = []
        if slot.has_self():
            params.append(("self", Type(slot.scope)))
        params += slot.params
        parts = []
        for pname, ptype in params:
            c_type = ptype.c_type(False)
            parts.append("%s a_%s" % (c_type, pname) if with_names else c_type)
        return "%s %s(%s)" % (slot.result.c_type(True), name, ", ".join(parts) if parts else "void")

    def header_member(self, slot, member_name):
        params = []
        if slot.has_self():
            params.append(("self", Type(slot.scope)))
        params += slot.params
        parts = ["%s %s" % (ptype.c_type(False), pname) for pname, ptype in params]
        return "%s (*%s)(%s);" % (slot.result.c_type(True), member_name, ", ".join(parts) if parts else "void")

    def convert_param(self, pname, ptype, lines):
        var = param_name(pname)
        arg = "a_" + pname
        quoted = c_quote(pname)
        k = ptype.kind
        if k == "prim":
            core = ptype.core
            if core == "string":
                if ptype.nullable:
                    lines.append("const std::optional<std::string> %s = ::tessel::api::textInOptional(%s);" % (var, arg))
                else:
                    lines.append("const std::string %s = ::tessel::api::textIn(%s, %s);" % (var, arg, quoted))
            elif core == "typerecord":
                lines.append("const ::tessel::api::TypeRecord* %s = reinterpret_cast<const ::tessel::api::TypeRecord*>(%s);"
                             % (var, arg))
            elif core == "char":
                lines.append("const char16_t %s = static_cast<char16_t>(%s);" % (var, arg))
            elif core == "pointer":
                lines.append("void* %s = %s;" % (var, arg))
            else:
                lines.append("const %s %s = %s;" % (PRIMITIVES[core][2], var, arg))
        elif k == "class":
            info = self.classes[ptype.core]
            if ptype.nullable:
                lines.append("auto %s_ref = ::tessel::api::gen::argOptional_%s(%s.pinned, %s);" % (var, info.id, arg, quoted))
                lines.append("auto* %s = %s_ref.pointer();" % (var, var))
            else:
                lines.append("auto %s_ref = ::tessel::api::gen::arg_%s(%s.pinned, %s);" % (var, info.id, arg, quoted))
                lines.append("auto& %s = %s_ref.get();" % (var, var))
        elif k == "list":
            element = ptype.element
            if element == "any":
                if ptype.nullable:
                    lines.append("::tessel::api::ListValue* %s = %s.pinned ? &::tessel::api::heldArg<::tessel::api::ListValue>(%s.pinned, &::tessel::api::records::list, %s) : nullptr;"
                                 % (var, arg, arg, quoted))
                else:
                    lines.append("auto& %s = ::tessel::api::heldArg<::tessel::api::ListValue>(%s.pinned, &::tessel::api::records::list, %s);"
                                 % (var, arg, quoted))
                return
            if element[0] == "box":
                cxx, record = BOXES[element[1]]
                convert = ("::tessel::api::listArg<%s>(%s.pinned, %s, [](::tessel::api::Object& e) { return ::tessel::api::elementValue<%s>(e, &::tessel::api::records::%s, %s); })"
                           % (cxx, arg, quoted, cxx, record, quoted))
                storage = cxx
            else:
                info = self.classes[element[1]]
                storage = info.cxx
                convert = ("::tessel::api::listArg<%s>(%s.pinned, %s, [](::tessel::api::Object& e) { return %s(::tessel::api::gen::argObject_%s(e, %s).get()); })"
                           % (storage, arg, quoted, storage, info.id, quoted))
            if ptype.nullable:
                lines.append("std::optional<std::vector<%s>> %s;" % (storage, var))
                lines.append("if (%s.pinned) %s = %s;" % (arg, var, convert))
            else:
                lines.append("std::vector<%s> %s = %s;" % (storage, var, convert))
        elif k == "box":
            cxx, record = BOXES[ptype.element]
            lines.append("const std::optional<%s> %s = ::tessel::api::unboxOptional<%s>(%s.pinned, &::tessel::api::records::%s, %s);"
                         % (cxx, var, cxx, arg, record, quoted))
        elif k == "array":
            cxx, record, _ = ARRAYS[ptype.core]
            if ptype.nullable:
                lines.append("std::vector<%s>* %s = %s.pinned ? &::tessel::api::heldArg<std::vector<%s>>(%s.pinned, &::tessel::api::records::%s, %s) : nullptr;"
                             % (cxx, var, arg, cxx, arg, record, quoted))
            else:
                lines.append("auto& %s = ::tessel::api::heldArg<std::vector<%s>>(%s.pinned, &::tessel::api::records::%s, %s);"
                             % (var, cxx, arg, record, quoted))
        elif k == "block":
            lines.append("auto& %s = ::tessel::api::heldArg<::tessel::api::Block>(%s.pinned, &::tessel::api::records::block, %s);"
                         % (var, arg, quoted))
        elif k == "any":
            lines.append("::tessel::api::Object* %s = ::tessel::api::resolveHandle(%s.pinned, %s);" % (var, arg, quoted))
            if not ptype.nullable:
                lines.append("if (!%s) ::tessel::api::failNull(%s);" % (var, quoted))

    def result_expression(self, rtype, expression):
        """C++ statement(s) returning the converted value of `expression`."""
        k = rtype.kind
        if k == "nothing":
            return "static_cast<void>(%s);\nreturn;" % expression
        if k == "prim":
            core = rtype.core
            if core == "string":
                return "return ::tessel::api::textOut(%s);" % expression
            if core == "typerecord":
                return "return reinterpret_cast<const libtessel_TypeRecord*>(%s);" % expression
            if core == "pointer":
                return "return ::tessel::api::pointerResult(%s);" % expression
            return "return static_cast<%s>(%s);" % (PRIMITIVES[core][1], expression)
        if k == "class":
            info = self.classes[rtype.core]
            ref = "::tessel::api::objectResult<%s>(%s, &::tessel::api::gen::make_%s, &%s)" % (
                info.cxx, expression, info.id, info.record())
        elif k == "list":
            element = rtype.element
            if element == "any":
                ref = "::tessel::api::listResult(%s, [](const ::tessel::api::Ref& e) { return e; })" % expression
            elif element[0] == "box":
                cxx, record = BOXES[element[1]]
                ref = ("::tessel::api::listResult(%s, [](const auto& e) { return ::tessel::api::makeObject<%s>(&::tessel::api::records::%s, static_cast<%s>(e)); })"
                       % (expression, cxx, record, cxx))
            else:
                info = self.classes[element[1]]
                ref = ("::tessel::api::listResult(%s, [](const auto& e) { return ::tessel::api::objectResult<%s>(e, &::tessel::api::gen::make_%s, &%s); })"
                       % (expression, info.cxx, info.id, info.record()))
        elif k == "box":
            cxx, record = BOXES[rtype.element]
            ref = "::tessel::api::boxResult<%s>(%s, &::tessel::api::records::%s)" % (cxx, expression, record)
        elif k == "array":
            cxx, record, _ = ARRAYS[rtype.core]
            ref = "::tessel::api::arrayResult<%s>(%s, &::tessel::api::records::%s)" % (cxx, expression, record)
        else:
            ref = "::tessel::api::Ref(%s)" % expression
        return "return {::tessel::api::newHandle(%s)};" % ref

    def bridge(self, slot, name, expression, visibility):
        lines = []
        head = 'extern "C" %s %s' % (visibility, self.signature(slot, name, with_names=True))
        body = []
        if slot.kind == "type":
            info = self.classes[slot.scope]
            return '%s\n{\n    return reinterpret_cast<const libtessel_TypeRecord*>(&%s);\n}\n' % (head, info.record())
        if slot.guarded:
            body.append("::tessel::internal::clearLastException();")
        body.append("try {")
        inner = []
        if slot.has_self():
            self.convert_param("self", Type(slot.scope), inner)
        if "selfRef" in expression and (slot.has_self() or (slot.params and slot.params[0][0] == "self")):
            inner.append("const ::tessel::api::Ref selfRef = ::tessel::api::sharedOfHandle(a_self.pinned, \"self\");")
        for pname, ptype in slot.params:
            self.convert_param(pname, ptype, inner)
        value = expression.strip()
        if value.startswith("{"):
            value = "[&]() " + value + "()"
        if slot.kind in ("instance", "entry"):
            info = self.classes[slot.scope]
            inner.append("static const ::tessel::api::Ref theObject = ::tessel::api::objectResult<%s>(%s, &::tessel::api::gen::make_%s, &%s);"
                         % (info.cxx, value, info.id, info.record()))
            inner.append("return {::tessel::api::newHandle(theObject)};")
        elif slot.kind == "create":
            info = self.classes[slot.scope]
            inner.append("return {::tessel::api::newHandle(::tessel::api::objectResult<%s>(%s, &::tessel::api::gen::make_%s, &%s))};"
                         % (info.cxx, value, info.id, info.record()))
        else:
            inner += self.result_expression(slot.result, value).split("\n")
        body += ["    " + line for line in inner]
        body.append("} catch (...) {")
        if slot.guarded:
            body.append("    ::tessel::api::storeGuardedFailure();")
        else:
            body.append("    ::tessel::api::reportUnhandled(%s);" % c_quote(slot.where()))
        zero = slot.result.zero()
        body.append("    return %s;" % zero if zero else "    return;")
        body.append("}")
        lines.append(head)
        lines.append("{")
        lines += ["    " + line for line in body]
        lines.append("}")
        return "\n".join(lines) + "\n"

    def unavailable(self, slot, name, visibility, reason):
        params = []
        if slot.has_self():
            params.append(Type(slot.scope))
        params += [t for _, t in slot.params]
        head = 'extern "C" %s %s %s(%s)' % (visibility, slot.result.c_type(True), name,
                                          ", ".join(t.c_type(False) for t in params) if params else "void")
        zero = slot.result.zero()
        return ("// %s\n%s\n{\n    ::tessel::api::reportUnavailable(%s, %s);\n    return%s;\n}\n"
                % (reason, head, c_quote(slot.where()), "true" if slot.guarded else "false",
                   " " + zero if zero else ""))


SERVICE = [
    # number, name, C result, C params, body
    (0, "ReleaseHandle", "void", "libtessel_NativePtr handle", "::tessel::api::releaseHandle(handle);"),
    (1, "ReleaseString", "void", "char* text", "::tessel::api::releaseText(text);"),
    (2, "IsInstance", "bool", "libtessel_NativePtr handle, const libtessel_TypeRecord* type",
     "try {\n        ::tessel::api::Object* object = ::tessel::api::resolveHandle(handle, \"handle\");\n"
     "        if (!object) ::tessel::api::failNull(\"handle\");\n"
     "        return ::tessel::api::isInstanceOf(object->type(), reinterpret_cast<const ::tessel::api::TypeRecord*>(type));\n"
     "    } catch (...) {\n        ::tessel::api::reportUnhandled(\"IsInstance\");\n        return false;\n    }"),
]


def service_box_slots():
    out = []
    number = 3
    for box in ["Byte", "Short", "Int", "Long", "Float", "Double", "Char", "Boolean"]:
        cxx, record = BOXES[box]
        c_value = {"Char": "uint16_t", "Boolean": "bool"}.get(box, cxx)
        out.append((number, "Box" + box, "libtessel_kref_" + box, "%s value" % c_value,
                    "try {\n        return {::tessel::api::newHandle(::tessel::api::makeObject<%s>(&::tessel::api::records::%s, static_cast<%s>(value)))};\n"
                    "    } catch (...) {\n        ::tessel::api::reportUnhandled(\"Box%s\");\n        return {nullptr};\n    }"
                    % (cxx, record, cxx, box)))
        out.append((number + 1, "Unbox" + box, c_value, "libtessel_kref_%s box" % box,
                    "try {\n        return static_cast<%s>(::tessel::api::heldArg<%s>(box.pinned, &::tessel::api::records::%s, \"box\"));\n"
                    "    } catch (...) {\n        ::tessel::api::reportUnhandled(\"Unbox%s\");\n        return {};\n    }"
                    % (c_value, cxx, record, box)))
        number += 2
    out.append((19, "BoxUnit", "libtessel_kref_Unit", "void",
                "try {\n        return {::tessel::api::newHandle(::tessel::api::unitObject())};\n"
                "    } catch (...) {\n        ::tessel::api::reportUnhandled(\"BoxUnit\");\n        return {nullptr};\n    }"))
    number = 20
    for box in ["UByte", "UShort", "UInt", "ULong"]:
        cxx, record = BOXES[box]
        out.append((number, "Box" + box, "libtessel_kref_" + box, "%s value" % cxx,
                    "try {\n        return {::tessel::api::newHandle(::tessel::api::makeObject<%s>(&::tessel::api::records::%s, value))};\n"
                    "    } catch (...) {\n        ::tessel::api::reportUnhandled(\"Box%s\");\n        return {nullptr};\n    }"
                    % (cxx, record, box)))
        out.append((number + 1, "Unbox" + box, cxx, "libtessel_kref_%s box" % box,
                    "try {\n        return ::tessel::api::heldArg<%s>(box.pinned, &::tessel::api::records::%s, \"box\");\n"
                    "    } catch (...) {\n        ::tessel::api::reportUnhandled(\"Unbox%s\");\n        return {};\n    }"
                    % (cxx, record, box)))
        number += 2
    return out


def member_names(slots):
    names = {}
    used = set()
    for number in range(SLOT_COUNT):
        slot = slots.get(number)
        if number < 28:
            continue
        if slot is None:
            name = "slot%d" % number
        elif slot.scope in ("-", "", "<root>"):
            name = mangle(slot.member)
        else:
            name = mangle(slot.scope) + "_" + mangle(slot.member)
        if name in used:
            name = "%s_%d" % (name, number)
        used.add(name)
        names[number] = name
    return names


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as handle:
            if handle.read() == text:
                return
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(text)


def generate(root, out, slots, bindings, classes, scope_headers):
    writer = BridgeWriter(classes)
    names = member_names(slots)
    service = SERVICE + service_box_slots()
    service_numbers = {s[0] for s in service}
    os.makedirs(out, exist_ok=True)

    # --- header
    h = []
    h.append("/* The exported function table of libtessel. Generated; do not edit. */")
    h.append("#ifndef LIBTESSEL_API_H\n#define LIBTESSEL_API_H\n")
    h.append("#include <stdbool.h>\n#include <stdint.h>\n")
    h.append('#ifdef __cplusplus\nextern "C" {\n#endif\n')
    h.append("typedef void* libtessel_NativePtr;")
    h.append("typedef struct libtessel_TypeRecord libtessel_TypeRecord;")
    kref_names = ["Any", "List", "Block", "FloatArray", "ByteArray", "DoubleArray", "IntArray"] + list(BOXES)
    kref_names += [info.id for info in classes.values()]
    seen = set()
    for name in kref_names:
        if name in seen:
            continue
        seen.add(name)
        h.append("typedef struct { libtessel_NativePtr pinned; } libtessel_kref_%s;" % name)
    h.append("")
    h.append("typedef struct {")
    for number in range(SLOT_COUNT):
        if number in service_numbers:
            entry = next(s for s in service if s[0] == number)
            h.append("    /* %d */ %s (*%s)(%s);" % (number, entry[2], entry[1], entry[3]))
            continue
        slot = slots.get(number)
        if slot is None:
            h.append("    /* %d */ void (*slot%d)(void);" % (number, number))
        else:
            h.append("    /* %d */ %s" % (number, writer.header_member(slot, names[number])))
    h.append("} libtessel_SymbolTable;\n")
    h.append("const libtessel_SymbolTable* libtessel_symbols(void);")
    h.append("bool IsInstance(libtessel_NativePtr object, const libtessel_TypeRecord* type);")
    for number in sorted(slots):
        slot = slots[number]
        if slot.fixed:
            h.append(writer.signature(slot, slot.fixed, with_names=True).replace(" a_", " ") + ";")
    h.append('\n#ifdef __cplusplus\n}\n#endif\n\n#endif')
    write_if_changed(os.path.join(out, "libtessel_api.h"), "\n".join(h) + "\n")

    # --- type records
    r = ['// Generated; do not edit.', '#include "api/runtime/FailureReport.h"', '#include "api/runtime/TypeRecord.h"', '',
         'namespace tessel::api::gen {', '']
    for info in classes.values():
        if not info.external_record:
            r.append("extern const TypeRecord rec_%s;" % info.id)
    r.append("")
    for info in classes.values():
        if info.external_record:
            continue
        interfaces = [classes[p] for p in all_interfaces(info, classes)]
        r.append("static const TypeRecord* const ifaces_%s[] = {%s};" % (
            info.id, ", ".join(["&" + c.record() for c in interfaces] + ["nullptr"])))
        superclass = "nullptr" if info.is_interface else (
            "&" + classes[info.super].record() if info.super else "&::tessel::api::records::any")
        r.append("const TypeRecord rec_%s{%s, %s, ifaces_%s, %s, %s};" % (
            info.id, "true" if info.is_interface else "false", superclass, info.id,
            c_quote(info.package), c_quote(info.name)))
    r.append("\n} // namespace tessel::api::gen")
    write_if_changed(os.path.join(out, "records.cpp"), "\n".join(r) + "\n")

    # --- per-class helpers
    def declarations(infos):
        d = ["namespace tessel::api::gen {"]
        for info in infos:
            if not info.external_record:
                d.append("extern const TypeRecord rec_%s;" % info.id)
            if not info.cxx:
                continue
            s = info.cxx
            d.append("Ref make_%s(%s value);" % (info.id, s))
            d.append("ArgRef<%s> argObject_%s(Object& object, const char* parameter);" % (s, info.id))
            d.append("ArgRef<%s> arg_%s(void* handle, const char* parameter);" % (s, info.id))
            d.append("ArgRef<%s> argOptional_%s(void* handle, const char* parameter);" % (s, info.id))
            d.append("%s* as_%s(Object* object);" % (s, info.id))
        d.append("} // namespace tessel::api::gen")
        return d

    def includes_for(infos):
        headers = []
        for info in infos:
            for header in info.headers:
                if header not in headers:
                    headers.append(header)
        return ['#include "%s"' % h_ for h_ in headers]

    bound = [i for i in classes.values() if i.cxx]
    t = ["// Generated; do not edit.", "#include <memory>", "#include <optional>", "#include <string>",
         "#include <vector>", '#include "api/runtime/BridgeSupport.h"']
    t += includes_for(bound)
    t += ["", "using namespace ::tessel::api;", ""]
    t += declarations(classes.values())
    t += ["", "namespace tessel::api::gen {", ""]
    for info in bound:
        s = info.cxx
        subs = [d for d in descendants(info, classes) if d.cxx]
        t.append("Ref make_%s(%s value)\n{" % (info.id, s))
        if s.startswith("std::shared_ptr<"):
            for sub in subs:
                if sub.cxx.startswith("std::shared_ptr<") and sub.cxx != s:
                    inner = sub.cxx[len("std::shared_ptr<"):-1]
                    t.append("    if (auto derived = downcastShared<%s>(value))" % sub.cxx)
                    t.append("        return make_%s(std::move(*derived));" % sub.id)
        t.append("    return makeObject<%s>(&%s, std::move(value));\n}\n" % (s, info.record()))
        t.append("ArgRef<%s> argObject_%s(Object& object, const char* parameter)\n{" % (s, info.id))
        t.append("    if (object.type() == &%s)" % info.record())
        t.append("        return ArgRef<%s>(&heldValue<%s>(object));" % (s, s))
        for sub in subs:
            if sub.cxx == s:
                t.append("    if (object.type() == &%s)" % sub.record())
                t.append("        return ArgRef<%s>(&heldValue<%s>(object));" % (s, s))
            else:
                t.append("    if (object.type() == &%s) {" % sub.record())
                t.append("        if (auto converted = convertedValue<%s, %s>(object))" % (s, sub.cxx))
                t.append("            return ArgRef<%s>(std::in_place, std::move(*converted));" % s)
                t.append("    }")
        t.append("    failWrongType(object, &%s, parameter);\n}\n" % info.record())
        t.append("ArgRef<%s> arg_%s(void* handle, const char* parameter)\n{" % (s, info.id))
        t.append("    Object* object = resolveHandle(handle, parameter);")
        t.append("    if (!object)\n        failNull(parameter);")
        t.append("    return argObject_%s(*object, parameter);\n}\n" % info.id)
        t.append("ArgRef<%s> argOptional_%s(void* handle, const char* parameter)\n{" % (s, info.id))
        t.append("    Object* object = resolveHandle(handle, parameter);")
        t.append("    if (!object)\n        return ArgRef<%s>(static_cast<%s*>(nullptr));" % (s, s))
        t.append("    return argObject_%s(*object, parameter);\n}\n" % info.id)
        t.append("%s* as_%s(Object* object)\n{" % (s, info.id))
        t.append("    return object && object->type() == &%s ? &heldValue<%s>(*object) : nullptr;\n}\n" % (info.record(), s))
    t.append("} // namespace tessel::api::gen")
    write_if_changed(os.path.join(out, "classes.cpp"), "\n".join(t) + "\n")

    # --- bridges, one file per slot group
    groups = defaultdict(list)
    for number, slot in slots.items():
        if number not in service_numbers:
            groups[slot.group].append(slot)
    counts = {}
    written = []
    for group, members in sorted(groups.items()):
        members.sort(key=lambda s: s.number)
        used = []
        extra_headers = []
        code = []
        bound_count = 0
        for slot in members:
            visibility = '__attribute__((visibility("default")))' if slot.fixed else '__attribute__((visibility("hidden")))'
            name = slot.fixed or "tessel_api_slot_%d" % slot.number
            reason = writer.usable(slot)
            binding = bindings.get(slot.number)
            if slot.kind == "type":
                code.append(writer.bridge(slot, name, "", visibility))
                bound_count += 1
                if classes[slot.scope] not in used:
                    used.append(classes[slot.scope])
                continue
            if reason is None and binding is None:
                reason = "no binding"
            if reason is None:
                try:
                    for path in re.findall(r"@(?:make|as|maker)\(\s*([A-Za-z0-9_.$]+)", binding[0]):
                        if path in classes and not classes[path].cxx:
                            raise SpecError("class %s has no C++ type" % path)
                    expression = expand_all(binding[0], classes)
                    code.append(writer.bridge(slot, name, expression, visibility))
                    bound_count += 1
                    infos = []
                    if slot.has_self() or slot.kind in ("instance", "entry", "create"):
                        infos.append(classes[slot.scope])
                    for _, ptype in slot.params:
                        infos += [classes[c] for c in ptype.classes()]
                    infos += [classes[c] for c in slot.result.classes()]
                    for path in re.findall(r"@(?:make|as|record|maker)\(\s*([A-Za-z0-9_.$]+)", binding[0]):
                        infos.append(classes[path])
                    for info in infos:
                        if info not in used:
                            used.append(info)
                    for header in scope_headers.get(slot.scope, []):
                        if header not in extra_headers:
                            extra_headers.append(header)
                    continue
                except SpecError as error:
                    reason = str(error)
            code.append(writer.unavailable(slot, name, visibility, reason))
        counts[group] = (bound_count, len(members))
        f = ["// Generated; do not edit.", "#include <cstdint>", "#include <memory>", "#include <optional>",
             "#include <string>", "#include <vector>", "", '#include "libtessel_api.h"',
             '#include "api/runtime/BridgeSupport.h"', '#include "base/SafeOperations.h"']
        f += includes_for(used)
        f += ['#include "%s"' % h_ for h_ in extra_headers]
        f += ["", "using namespace ::tessel::api;", ""]
        f += declarations(used)
        f += ["", "#pragma GCC diagnostic ignored \"-Wunused-parameter\"",
              "#pragma GCC diagnostic ignored \"-Wunused-variable\"", ""]
        f += code
        path = "bridges_%s.cpp" % group
        write_if_changed(os.path.join(out, path), "\n".join(f) + "\n")
        written.append(path)

    # --- the table
    tb = ["// Generated; do not edit.", "#include <cstdint>", '#include "libtessel_api.h"',
          '#include "api/runtime/BridgeSupport.h"', "",
          "using namespace ::tessel::api;", "",
          "#pragma GCC diagnostic ignored \"-Wunused-parameter\"", ""]
    for entry in service:
        number, name, result, params, body = entry
        cname = "tessel_api_service_%s" % name
        tb.append('extern "C" __attribute__((visibility("hidden"))) %s %s(%s)\n{\n    %s\n}\n' % (result, cname, params, body))
    for number in range(SLOT_COUNT):
        if number in service_numbers or number in slots:
            continue
        tb.append('extern "C" __attribute__((visibility("hidden"))) void tessel_api_slot_%d(void)\n{\n'
                  '    ::tessel::api::reportUnavailable("slot %d", false);\n}\n' % (number, number))
    for number in sorted(slots):
        slot = slots[number]
        if number in service_numbers:
            continue
        name = slot.fixed or "tessel_api_slot_%d" % number
        tb.append('extern "C" %s;' % writer.signature(slot, name, with_names=False))
    tb.append("\nnamespace {\n\nconst libtessel_SymbolTable theTable = {")
    for number in range(SLOT_COUNT):
        if number in service_numbers:
            tb.append("    &tessel_api_service_%s," % next(s[1] for s in service if s[0] == number))
        elif number in slots:
            tb.append("    &%s," % (slots[number].fixed or "tessel_api_slot_%d" % number))
        else:
            tb.append("    &tessel_api_slot_%d," % number)
    tb.append("};\n\n} // namespace\n")
    tb.append('extern "C" __attribute__((visibility("default"))) const libtessel_SymbolTable* libtessel_symbols(void)\n{\n    return &theTable;\n}\n')
    tb.append('extern "C" __attribute__((visibility("default"))) bool IsInstance(libtessel_NativePtr object, const libtessel_TypeRecord* type)\n{\n'
              '    return object && ::tessel::api::isInstanceOf(static_cast<::tessel::api::Object*>(object)->type(),\n'
              '                                                 reinterpret_cast<const ::tessel::api::TypeRecord*>(type));\n}\n')
    write_if_changed(os.path.join(out, "table.cpp"), "\n".join(tb) + "\n")

    # --- version script
    exported = ["libtessel_symbols", "IsInstance"] + sorted(s.fixed for s in slots.values() if s.fixed)
    vs = "{\n  global:\n" + "".join("    %s;\n" % n for n in exported) + "  local:\n    *;\n};\n"
    write_if_changed(os.path.join(out, "libtessel_api.map"), vs)

    # The list of generated sources, for the build.
    write_if_changed(os.path.join(out, "sources.txt"),
                     "\n".join(["records.cpp", "classes.cpp", "table.cpp"] + written) + "\n")
    return counts


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--out")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--strict", action="store_true")
    parser.add_argument("--only", help="comma-separated binding groups to read (default: all)")
    args = parser.parse_args()

    slots, bindings, types, scope_headers, problems = load(args.root, set(args.only.split(",")) if args.only else None)
    more, missing = validate(slots, args.strict or args.check)
    problems += more
    classes = collect_classes(slots, types)
    for number, (expression, name) in bindings.items():
        if number not in slots and number >= 28:
            problems.append("%s binds slot %d, which the slot list lacks" % (name, number))
    counts = {}
    if args.out:
        counts = generate(args.root, args.out, slots, bindings, classes, scope_headers)
    if args.check:
        writer = BridgeWriter(classes)
        per_group = defaultdict(lambda: [0, 0])
        for slot in slots.values():
            per_group[slot.group][1] += 1
            if slot.kind == "type" or (slot.number in bindings and writer.usable(slot) is None) or slot.number < 28:
                per_group[slot.group][0] += 1
        for group, (bound, total) in sorted(per_group.items()):
            print("%-28s %5d of %5d bound" % (group, bound, total))
        print("slots listed: %d of %d" % (len(slots), SLOT_COUNT))
    for problem in problems:
        print("problem: " + problem, file=sys.stderr)
    if problems and (args.check or args.strict):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
